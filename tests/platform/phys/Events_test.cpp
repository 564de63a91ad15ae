/*
 * Checks which contact events reach which objects, in what order and in which step. A test builds
 * an EventStage, puts Recorders on the objects it listens to, changes the scene, runs fixed steps
 * and compares what take() returns. All Recorders append to the one list that journal points at,
 * so the order between receivers is checked as well as the events themselves. The stage has to
 * exist before any event arrives, because it sets that pointer and clears it when it goes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/phys/Contacts.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Vector3;
using plat::phys::Collider;
using plat::phys::Collision;
using testing_support::StageRig;

// Every event in one list across all recorders, as "<receiver> <call> <other>".
std::vector<std::string>* journal = nullptr;

class Recorder : public plat::Behaviour, public plat::phys::ContactReceiver {
 public:
  void OnTriggerEnter(Collider& other) override { note("enter", other); }
  void OnTriggerStay(Collider& other) override { note("stay", other); }
  void OnTriggerExit(Collider& other) override { note("exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    // The collision names the other collider, so a Recorder on the rock writes "rock hit ship".
    note("hit", *c.collider);
    lastPoint = c.point;
  }
  Vector3 lastPoint;
  // Disables this collider when it gets its first event.
  Collider* disableOnEvent = nullptr;

 private:
  // The entry is written before the collider is disabled, so the event that causes the disabling
  // still shows in the journal.
  void note(const char* call, Collider& other) {
    journal->push_back(gameObject().name() + " " + call + " " + other.gameObject().name());
    if (disableOnEvent) disableOnEvent->setEnabled(false);
  }
};

struct EventStage : StageRig {
  EventStage() { journal = &events; }
  ~EventStage() { journal = nullptr; }
  Recorder& record(Collider& c) { return c.gameObject().AddComponent<Recorder>(); }
  // Exchanging with an empty list makes each take() cover just the events since the one before.
  std::vector<std::string> take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

TEST(ContactEvents, TriggerEntersOnceStaysAndExitsInPairOrder) {
  EventStage stage;
  auto& zone = stage.box("zone", {0, 0, 0}, {4, 4, 4});
  zone.setIsTrigger(true);
  auto& ship = stage.sphere("ship", {10, 0, 0});
  // The body is needed: a trigger and a collider with no body between them report nothing, as the
  // table in PairingRules shows.
  stage.body(ship);
  stage.record(zone);
  stage.record(ship);
  stage.steps(1);
  EXPECT_TRUE(stage.take().empty());
  ship.transform().setPosition({1, 0, 0});
  stage.steps(1);
  EXPECT_EQ(stage.take(), (std::vector<std::string>{"zone enter ship", "ship enter zone"}));
  // Two further steps give one stay per step and side, and no second enter. The zone hears first
  // in each pair; it was created first.
  stage.steps(2);
  EXPECT_EQ(stage.take(), (std::vector<std::string>{"zone stay ship", "ship stay zone", "zone stay ship",
                                                     "ship stay zone"}));
  ship.transform().setPosition({10, 0, 0});
  stage.steps(1);
  EXPECT_EQ(stage.take(), (std::vector<std::string>{"zone exit ship", "ship exit zone"}));
  // The world counts a pair once, although both sides were told: two enter lines in the journal,
  // one enter here.
  EXPECT_EQ(stage.world().eventCounts().enters, 1u);
  EXPECT_EQ(stage.world().eventCounts().exits, 1u);
}

TEST(ContactEvents, ExitsThenEntersThenStaysAndEventsReachTheBodysObject) {
  EventStage stage;
  auto& a = stage.box("a", {0, 0, 0}, {2, 2, 2});
  auto& b = stage.box("b", {20, 0, 0}, {2, 2, 2});
  a.setIsTrigger(true);
  b.setIsTrigger(true);
  plat::GameObject& hull = stage.engine().CreateObject("hull");
  // The hull has a body but no collider of its own. Its Recorder hears events because part, a
  // child, belongs to that body.
  hull.AddComponent<plat::phys::Rigidbody>().setIsKinematic(true);
  auto& part = stage.sphere("part", {0.5f, 0, 0}, 0.5f, &hull);
  stage.record(a);
  stage.record(b);
  stage.record(part);
  hull.AddComponent<Recorder>();
  stage.steps(2);
  // Drops the enters and stays from the starting overlap with a, so the next list holds the move
  // alone.
  stage.take();
  // part sits 0.5 ahead of the hull, so it lands at x = 19.5, inside b (19 to 21) and clear of a
  // (-1 to 1).
  hull.transform().setPosition({19.0f, 0, 0});  // leaves a, enters b
  stage.steps(1);
  EXPECT_EQ(stage.take(), (std::vector<std::string>{"a exit part", "part exit a", "hull exit a", "b enter part",
                                                     "part enter b", "hull enter b"}));
}

TEST(ContactEvents, PairingRules) {
  struct Case {
    const char* name;
    // The kinematic flags count only where the matching body flag is set.
    bool triggerA, triggerB, bodyA, bodyB, kinematicA, kinematicB;
    int layerA, layerB;
    const char* expected;  // "enter", "hit" or ""
  } cases[] = {
      {"trigger and kinematic body", true, false, false, true, false, true, 0, 0, "enter"},
      {"trigger with its own body", true, false, true, false, true, false, 0, 0, "enter"},
      {"trigger without any body", true, false, false, false, false, false, 0, 0, ""},
      {"two triggers, one body", true, true, false, true, false, true, 0, 0, "enter"},
      {"solids, one moving body", false, false, false, true, false, false, 0, 0, "hit"},
      {"solids, kinematic only", false, false, true, true, true, true, 0, 0, ""},
      {"solids, no body", false, false, false, false, false, false, 0, 0, ""},
      {"layers that do not meet", true, false, false, true, false, true, 19, 19, ""},
      {"layers 19 and 18 meet", true, false, false, true, false, true, 19, 18, "enter"},
  };
  for (const Case& c : cases) {
    EventStage stage;
    auto& a = stage.box("a", {0, 0, 0});
    auto& b = stage.box("b", {0.5f, 0, 0});
    a.setIsTrigger(c.triggerA);
    b.setIsTrigger(c.triggerB);
    if (c.bodyA) stage.body(a, c.kinematicA);
    if (c.bodyB) stage.body(b, c.kinematicB);
    a.gameObject().setLayer(c.layerA);
    b.gameObject().setLayer(c.layerB);
    // Only a has a Recorder, so a reported pair gives one line instead of two.
    stage.record(a);
    stage.steps(1);
    std::vector<std::string> got = stage.take();
    if (*c.expected) {
      EXPECT_EQ(got, std::vector<std::string>{std::string("a ") + c.expected + " b"}) << c.name;
    } else {
      EXPECT_TRUE(got.empty()) << c.name;
    }
  }

  // Not a table row, since both colliders must share a body on their parent. They overlap and one
  // is a trigger, so separate bodies would have given an enter.
  EventStage same;
  plat::GameObject& ship = same.engine().CreateObject("ship");
  ship.AddComponent<plat::phys::Rigidbody>();
  auto& hull = same.box("hullPart", {0, 0, 0}, Vector3::one, &ship);
  same.box("sensor", {0, 0, 0}, Vector3::one, &ship).setIsTrigger(true);
  same.record(hull);
  same.steps(1);
  EXPECT_TRUE(same.take().empty()) << "one body for both";
}

TEST(ContactEvents, ACollisionEntersOnceWithTheCentreOfTheBoundsOverlap) {
  EventStage stage;
  auto& rock = stage.box("rock", {0, 0, 0}, {2, 2, 2});
  auto& ship = stage.box("ship", {1.5f, 0.5f, 0}, {2, 2, 2});
  // false makes the body non-kinematic; two solids report nothing when their bodies are all
  // kinematic.
  stage.body(ship, false);
  Recorder& seen = stage.record(rock);
  stage.steps(3);
  EXPECT_EQ(stage.take(), std::vector<std::string>{"rock hit ship"});
  // On x the boxes span -1 to 1 and 0.5 to 2.5, so they share 0.5 to 1 with centre 0.75. On y they
  // share -0.5 to 1, centre 0.25.
  EXPECT_EQ(seen.lastPoint, (Vector3{0.75f, 0.25f, 0}));
}

TEST(ContactEvents, EndsWithoutExitOnDisableDeactivateOrDestroy) {
  for (int how = 0; how < 3; ++how) {
    EventStage stage;
    auto& zone = stage.box("zone", {0, 0, 0}, {4, 4, 4});
    zone.setIsTrigger(true);
    auto& ship = stage.sphere("ship", {0, 0, 0});
    stage.body(ship);
    stage.record(zone);
    stage.steps(1);
    stage.take();
    if (how == 0) ship.setEnabled(false);
    if (how == 1) ship.gameObject().SetActive(false);
    if (how == 2) plat::Destroy(ship.gameObject());
    // Two steps, so that an exit arriving one step late would be caught too.
    stage.steps(2);
    EXPECT_TRUE(stage.take().empty()) << how;
    // Coming back counts as a new contact: the zone gets an enter, not a stay, so the old pair was
    // forgotten.
    if (how == 0) {
      ship.setEnabled(true);
      stage.steps(1);
      EXPECT_EQ(stage.take(), std::vector<std::string>{"zone enter ship"});
    }
  }
}

// Adds a trigger inside the zone during its FixedUpdate, once.
class Spawner : public plat::Behaviour {
 public:
  // The new object stays at the origin, inside the zone. It brings both the trigger and the body,
  // as the zone in this test has neither.
  void FixedUpdate() override {
    if (done) return;
    done = true;
    auto& shot = engine().CreateObject("shot").AddComponent<plat::phys::SphereCollider>();
    shot.setIsTrigger(true);
    shot.gameObject().AddComponent<plat::phys::Rigidbody>().setIsKinematic(true);
    stepAdded = engine().time().fixedStepCount();
  }
  bool done = false;
  std::int64_t stepAdded = 0;
};

TEST(ContactEvents, AColliderAddedInAStepReportsAtThatStepsEnd) {
  EventStage stage;
  auto& zone = stage.box("zone", {0, 0, 0}, {4, 4, 4});
  stage.record(zone);
  auto& spawner = stage.engine().CreateObject("spawner").AddComponent<Spawner>();
  stage.steps(1);  // Start, then the step whose FixedUpdate adds the shot
  ASSERT_TRUE(spawner.done);
  EXPECT_EQ(stage.take(), std::vector<std::string>{"zone enter shot"});
  // Equal counts show that the enter came in the very step that added the shot, not a later one.
  EXPECT_EQ(stage.engine().time().fixedStepCount(), spawner.stepAdded);
}

TEST(ContactEvents, AColliderDisabledByAHandlerGetsNothingMoreThatStep) {
  EventStage stage;
  auto& zone = stage.box("zone", {0, 0, 0}, {4, 4, 4});
  zone.setIsTrigger(true);
  auto& first = stage.sphere("first", {0, 0, 0});
  auto& second = stage.sphere("second", {1, 0, 0});
  stage.body(first);
  stage.body(second);
  Recorder& zoneRecorder = stage.record(zone);
  stage.record(first);
  stage.record(second);
  // Set before the first step, so the zone goes out while that step's events are still being
  // handed out.
  zoneRecorder.disableOnEvent = &zone;
  stage.steps(1);
  // The zone's first event disables it: neither the other side of that pair nor the second
  // pair hears anything more.
  EXPECT_EQ(stage.take(), std::vector<std::string>{"zone enter first"});
  // One more step shows that the disabled zone causes no late exit or stay for the two spheres,
  // which still have Recorders.
  stage.steps(1);
  EXPECT_TRUE(stage.take().empty());
}

}  // namespace
