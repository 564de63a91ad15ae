// Pairs that no receiver watches skip their exact test; a receiver that turns up later,
// between steps or from a handler within a step, hears what testing every pair gives.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/phys/Contacts.h"
#include "tests/support/StageRig.h"

namespace {

using plat::GameObject;
using plat::Vector3;
using plat::phys::Collider;
using plat::phys::Collision;
using testing_support::StageRig;

// Every event heard, as "<step> <receiver> <call> <other>".
std::vector<std::string>* heard = nullptr;
int heardStep = 0;

void hear(const GameObject& self, const char* call, const Collider& other) {
  heard->push_back(std::to_string(heardStep) + " " + self.name() + " " + call + " " + other.gameObject().name());
}

// Hears every event, then does what the derived class adds.
class Witness : public plat::Behaviour, public plat::phys::ContactReceiver {
 public:
  void OnTriggerEnter(Collider& other) override { react("enter", other); }
  void OnTriggerStay(Collider& other) override { react("stay", other); }
  void OnTriggerExit(Collider& other) override { react("exit", other); }
  void OnCollisionEnter(const Collision& c) override { react("hit", *c.collider); }

 protected:
  virtual void act() {}

 private:
  void react(const char* call, Collider& other) {
    hear(gameObject(), call, other);
    act();
  }
};

// On each event, gives the next object of its list a witness.
class Recruiter : public Witness {
 public:
  std::vector<plat::Ref<GameObject>> recruits;

 private:
  void act() override {
    if (recruits.empty()) return;
    if (GameObject* next = recruits.front().get()) next->AddComponent<Witness>();
    recruits.erase(recruits.begin());
  }
};

// On each event, moves the next object of its list under the hull.
class Adopter : public Witness {
 public:
  plat::Ref<GameObject> hull;
  std::vector<plat::Ref<GameObject>> orphans;

 private:
  void act() override {
    if (orphans.empty()) return;
    GameObject* orphan = orphans.front().get();
    if (orphan && hull.get() && orphan != &gameObject()) orphan->SetParent(hull.get());
    orphans.erase(orphans.begin());
  }
};

struct HearingStage : StageRig {
  explicit HearingStage(bool everyPair) {
    heard = &events;
    heardStep = 0;
    world().setTestEveryPair(everyPair);
  }
  ~HearingStage() { heard = nullptr; }
  void step() {
    ++heardStep;
    steps(1);
  }
  std::vector<std::string> take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

// Two turned trigger boxes that touch, on kinematic bodies.
struct TouchingBoxes {
  explicit TouchingBoxes(HearingStage& stage)
      : a(stage.box("a", {0, 0, 0}, {2, 2, 2})), b(stage.box("b", {1.9f, 0.3f, 0}, {2, 2, 2})) {
    a.setIsTrigger(true);
    b.transform().setEulerAngles({10, 35, 5});
    stage.body(a);
    stage.body(b);
  }
  Collider& a;
  Collider& b;
};

TEST(WatchedPairs, AWitnessAddedBetweenStepsHearsWhatTheLastStepsTestWouldHaveGiven) {
  for (bool everyPair : {false, true}) {
    HearingStage stage(everyPair);
    TouchingBoxes pair(stage);
    stage.step();
    stage.step();
    pair.a.gameObject().AddComponent<Witness>();
    stage.step();
    EXPECT_EQ(stage.take(), std::vector<std::string>{"3 a stay b"}) << everyPair;

    // Unwatched again, then watched from the step that finds them apart.
    plat::DestroyImmediate(*pair.a.gameObject().GetComponent<Witness>());
    stage.step();
    pair.b.transform().setPosition({6, 0, 0});
    pair.b.gameObject().AddComponent<Witness>();
    stage.step();
    EXPECT_EQ(stage.take(), (std::vector<std::string>{"5 b exit a"})) << everyPair;
  }
}

TEST(WatchedPairs, AWitnessOnANewBodysObjectHearsAStay) {
  for (bool everyPair : {false, true}) {
    HearingStage stage(everyPair);
    auto& zone = stage.box("zone", {0, 0, 0}, {4, 4, 4});
    zone.setIsTrigger(true);
    GameObject& hull = stage.engine().CreateObject("hull");
    hull.AddComponent<plat::phys::Rigidbody>().setIsKinematic(true);
    hull.AddComponent<Witness>();
    auto& part = stage.sphere("part", {1, 0, 0});
    stage.body(part);
    stage.step();
    // The part's own body goes and the hull's takes over: the hull's witness now watches.
    plat::DestroyImmediate(*part.gameObject().GetComponent<plat::phys::Rigidbody>());
    part.gameObject().SetParent(&hull);
    stage.step();
    EXPECT_EQ(stage.take(), std::vector<std::string>{"2 hull stay zone"}) << everyPair;
  }
}

TEST(WatchedPairs, AWitnessAddedByAHandlerHearsTheRestOfThatStep) {
  for (bool everyPair : {false, true}) {
    HearingStage stage(everyPair);
    // Registration order: the early pair, the recruiter's pair, the late pair.
    TouchingBoxes early(stage);
    auto& zone = stage.box("zone", {20, 0, 0}, {4, 4, 4});
    zone.setIsTrigger(true);
    auto& ship = stage.sphere("ship", {40, 0, 0});
    stage.body(ship);
    auto& late = stage.box("late", {-20, 0, 0}, {2, 2, 2});
    late.setIsTrigger(true);
    auto& other = stage.box("other", {-19, 0, 0}, {2, 2, 2});
    stage.body(other);
    Recruiter& recruiter = zone.gameObject().AddComponent<Recruiter>();
    recruiter.recruits = {plat::Ref<GameObject>(&late.gameObject()), plat::Ref<GameObject>(&early.a.gameObject())};
    stage.step();
    ship.transform().setPosition({21, 0, 0});
    stage.step();
    // The late pair comes after the recruiter's in the step's order, the early one before.
    EXPECT_EQ(stage.take(), (std::vector<std::string>{"2 zone enter ship", "2 late stay other"})) << everyPair;
    // The next event gives the early pair a witness after its place in the order.
    stage.step();
    EXPECT_EQ(stage.take(), (std::vector<std::string>{"3 zone stay ship", "3 late stay other"})) << everyPair;
    stage.step();
    EXPECT_EQ(stage.take(), (std::vector<std::string>{"4 a stay b", "4 zone stay ship", "4 late stay other"}))
        << everyPair;
  }
}

// A crowd of boxes and spheres, triggers and solids, bodies of every kind, moved at random;
// witnesses come and go between steps and from handlers, colliders change parents. The
// events heard are those of a run that tests every pair.
std::vector<std::string> crowdEvents(unsigned seed, bool everyPair) {
  HearingStage stage(everyPair);
  std::mt19937 random(seed);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  auto chance = [&](float p) { return uniform(0, 1) < p; };
  auto place = [&] { return Vector3{uniform(-6, 6), uniform(-1, 1), uniform(-6, 6)}; };
  std::vector<GameObject*> hulls;
  for (int i = 0; i < 3; ++i) {
    GameObject& hull = stage.engine().CreateObject("hull" + std::to_string(i));
    hull.transform().setPosition(place());
    hull.AddComponent<plat::phys::Rigidbody>().setIsKinematic(i != 0);
    hulls.push_back(&hull);
  }
  std::vector<Collider*> colliders;
  for (int i = 0; i < 40; ++i) {
    std::string name = "c" + std::to_string(i);
    Collider* c = nullptr;
    if (chance(0.7f)) {
      c = &stage.box(name, place(), {uniform(0.5f, 3), uniform(0.5f, 3), uniform(0.5f, 3)});
    } else {
      c = &stage.sphere(name, place(), uniform(0.3f, 1.5f));
    }
    c->transform().setEulerAngles({uniform(0, 360), uniform(0, 360), uniform(0, 360)});
    c->setIsTrigger(chance(0.6f));
    if (chance(0.6f)) stage.body(*c, chance(0.5f));
    if (chance(0.1f)) c->gameObject().AddComponent<Witness>();
    colliders.push_back(c);
  }
  auto anyObject = [&]() -> GameObject& {
    return colliders[std::uniform_int_distribution<std::size_t>(0, colliders.size() - 1)(random)]->gameObject();
  };
  for (int i = 0; i < 4; ++i) {
    Recruiter& recruiter = anyObject().AddComponent<Recruiter>();
    for (int k = 0; k < 6; ++k) recruiter.recruits.emplace_back(&anyObject());
  }
  hulls[1]->AddComponent<Witness>();
  for (int i = 0; i < 2; ++i) {
    Adopter& adopter = anyObject().AddComponent<Adopter>();
    adopter.hull = plat::Ref<GameObject>(hulls[1]);
    for (int k = 0; k < 8; ++k) {
      GameObject& orphan = anyObject();
      // Without a body of its own, so that the hull's takes over.
      if (!orphan.GetComponent<plat::phys::Rigidbody>()) adopter.orphans.emplace_back(&orphan);
    }
  }
  for (int step = 0; step < 120; ++step) {
    for (Collider* c : colliders) {
      if (chance(0.3f)) c->transform().setPosition(c->transform().position() + place() * 0.15f);
      if (chance(0.1f)) c->transform().Rotate({0, uniform(-30, 30), 0});
    }
    if (chance(0.15f)) anyObject().AddComponent<Witness>();
    if (chance(0.1f)) {
      if (auto* witness = anyObject().GetComponent<Witness>()) plat::DestroyImmediate(*witness);
    }
    if (chance(0.05f)) {
      GameObject& moved = anyObject();
      if (moved.parent() || chance(0.5f)) {
        moved.SetParent(nullptr);
      } else {
        moved.SetParent(hulls[std::uniform_int_distribution<std::size_t>(0, hulls.size() - 1)(random)]);
      }
    }
    if (chance(0.03f)) hulls[0]->AddComponent<Witness>();
    stage.step();
  }
  return stage.take();
}

TEST(WatchedPairs, ACrowdHearsWhatTestingEveryPairGives) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    std::vector<std::string> every = crowdEvents(seed, true);
    EXPECT_GT(every.size(), 100u) << seed;
    EXPECT_EQ(crowdEvents(seed, false), every) << seed;
  }
}

}  // namespace
