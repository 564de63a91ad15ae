/*
 * Drives an Animator through a small ship controller and checks state changes, clip events and
 * parameters. EventLog sits on the same object and receives the clip events as messages, so its
 * lists show what fired and when. Time moves either through the harness clock, which runs whole
 * engine frames, or through direct Update calls, which advance the animator alone. Play,
 * SetTrigger and SetBool only make a request; the state changes at the next advance, and Update(0)
 * is enough to apply it.
 */
#include "platform/anim/Animator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

// Records the clip events that reach its object, with the game time of each.
class EventLog : public plat::Behaviour {
 public:
  std::vector<std::string> events;
  std::vector<float> times;
  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    // Built on the first message and shared by all EventLog instances. The key is the function
    // name held in a clip event, so an event naming "Hit" or "End" lands in the method of that
    // name.
    static const plat::MessageTable<EventLog> table{{"Hit", &EventLog::Hit}, {"End", &EventLog::End}};
    return table.Invoke(*this, method, text);
  }
  void Hit(const std::string& text) { record("Hit:" + text); }
  void End() { record("End"); }

 private:
  // Both lists grow together, so times[i] belongs to events[i]; a test that clears one and then
  // reads times must clear the other too.
  void record(std::string event) {
    events.push_back(std::move(event));
    times.push_back(engine().time().time());
  }
};

// Idle loops over 2 s with an event at 0.5 s, fire runs 1 s with events at 0 and 0.375 s, and open
// lasts 0.5 s without events. No default state is named, and the tests rely on the animator
// starting in idle, the first in the list.
std::shared_ptr<plat::AnimatorController> shipController() {
  auto controller = std::make_shared<plat::AnimatorController>();
  controller->parameters = {{"Fire", plat::AnimatorParameterType::Trigger},
                            {"Open", plat::AnimatorParameterType::Bool},
                            {"Speed", plat::AnimatorParameterType::Float}};
  plat::AnimatorLayerTemplate layer;
  layer.states = {{"idle", 2.0f, true, 1.0f, {{0.5f, "Hit", "idle"}}},
                  {"fire", 1.0f, false, 1.0f, {{0.0f, "Hit", "start"}, {0.375f, "Hit", "fire"}}},
                  {"open", 0.5f, false, 1.0f, {}}};
  // The Fire trigger leads from idle to fire. Fire returns to idle without a condition, on its
  // exit time of 1.0, a full pass. The empty source name stands for any state, so Open leads to
  // open from wherever the layer is.
  layer.transitions = {{"idle", "fire", {{"Fire", plat::AnimatorCondition::Mode::If}}, false, 1.0f},
                       {"fire", "idle", {}, true, 1.0f},
                       {"", "open", {{"Open", plat::AnimatorCondition::Mode::If}}, false, 1.0f}};
  controller->layers = {layer};
  return controller;
}

struct Rig {
  // The default frame of 0.125 s is exact in binary and divides the event times evenly: 0.375 s is
  // 3 frames and 0.5 s is 4. Events therefore fall on a frame boundary, and their times can be
  // checked closely.
  explicit Rig(float frame = 0.125f) : h(frame) {
    plat::GameObject& object = h.engine().CreateObject("Ship");
    log = &object.AddComponent<EventLog>();
    animator = &object.AddComponent<plat::Animator>();
    animator->setController(shipController());
  }
  // Declared before the pointers because the objects they point to live in this harness's engine;
  // they are valid only as long as it is.
  testing_support::Harness h;
  EventLog* log;
  plat::Animator* animator;
};

TEST(AnimatorTest, ClipEventsFireAsTheFakeClockPassesThem) {
  Rig rig;
  rig.h.advance(1.2f);
  ASSERT_EQ(rig.log->events, (std::vector<std::string>{"Hit:idle"}));
  EXPECT_NEAR(rig.log->times[0], 0.5f, 1e-4f) << "in the frame whose clip time reaches 0.5 s";
  rig.h.advance(2.0f);
  EXPECT_EQ(rig.log->events.size(), 2u) << "a looping clip fires its events on each pass";
  // The second pass starts at 2.0 s, so its event comes at 2.0 + 0.5 = 2.5 s.
  EXPECT_NEAR(rig.log->times[1], 2.5f, 1e-4f);

  // A trigger switches at the next advance; the entry event fires then, the next 0.375 s later.
  rig.log->events.clear();
  rig.log->times.clear();
  rig.animator->SetTrigger("Fire");
  const float fired = rig.h.engine().time().time();
  rig.h.frames(1);
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("fire"));
  // Fire ends 1 s after it was entered, which leaves less than 0.5 s in idle. Idle's own event is
  // not reached, so exactly two events are expected.
  rig.h.advance(1.3f);
  ASSERT_EQ(rig.log->events, (std::vector<std::string>{"Hit:start", "Hit:fire"}));
  EXPECT_NEAR(rig.log->times[1] - rig.log->times[0], 0.375f, 1e-4f);
  EXPECT_NEAR(rig.log->times[0], fired + 0.125f, 1e-4f);
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "back after its exit time";
}

TEST(AnimatorTest, PlayUpdateZeroAndRunTimeEvents) {
  Rig rig;
  rig.animator->AddEvent("open", {0.5f, "End", ""});
  rig.animator->Play("open", 0, 0.0f);
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "Play applies at the next advance";
  // A zero step applies the pending Play without moving the clip, which is why normalizedTime is
  // exactly 0.
  rig.animator->Update(0.0f);
  plat::AnimatorStateInfo info = rig.animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("open"));
  EXPECT_EQ(info.normalizedTime, 0.0f);
  EXPECT_EQ(info.length, 0.5f);
  rig.animator->Update(0.5f);
  EXPECT_EQ(rig.log->events, (std::vector<std::string>{"End"})) << "an event added at run time, at the clip's end";
  EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);

  // The start time is a fraction of the clip, so 0.5 means 1 s into the 2 s idle clip. Layer -1
  // reaches layer 0 here.
  rig.animator->Play("idle", -1, 0.5f);
  rig.animator->Update(0.0f);
  EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  rig.animator->SetBool("Open", true);
  rig.animator->Update(0.0f);
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
  rig.animator->Update(0.1f);
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("open")) << "an any-state transition never re-enters";
  EXPECT_TRUE(rig.animator->GetBool("Open"));
}

// A pooled model is hidden and shown again for its next user: its animator must not keep
// the last user's parameters, or a change to a value the last user left makes no transition.
TEST(AnimatorTest, AHiddenObjectsAnimatorStartsAgainFromItsDefaults) {
  Rig rig;
  rig.animator->AddEvent("open", {0.25f, "End", ""});
  rig.animator->SetBool("Open", true);
  rig.animator->SetFloat("Speed", 2.0f);
  rig.animator->Update(0.0f);
  ASSERT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
  rig.animator->gameObject().SetActive(false);
  rig.animator->gameObject().SetActive(true);
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_FALSE(rig.animator->GetBool("Open"));
  EXPECT_EQ(rig.animator->GetFloat("Speed"), 0.0f);
  rig.log->events.clear();
  rig.animator->SetBool("Open", true);
  rig.animator->Update(0.0f);
  // The zero step before this enters open at time 0, so a quarter second lands exactly on the
  // added event.
  rig.animator->Update(0.25f);
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("open")) << "the same value set again transitions";
  EXPECT_EQ(rig.log->events, (std::vector<std::string>{"End"})) << "an event added at run time stays";
}

TEST(AnimatorTest, UnknownStatesAndParametersWarnAndChangeNothing) {
  Rig rig;
  testing_support::LogCapture log;
  rig.animator->Play("missing");
  rig.animator->Play("fire", 3);
  rig.animator->SetTrigger("Nope");
  rig.animator->SetFloat("Open", 1.0f);  // a bool, not a float
  // Speed is a Float, so reading it as an integer gives 0 and a warning.
  EXPECT_EQ(rig.animator->GetInteger("Speed"), 0);
  rig.animator->AddEvent("missing", {0.0f, "End", ""});
  rig.animator->GetCurrentAnimatorStateInfo(4);
  // Each of the seven calls above warns once. The controller has a single layer, so the layer
  // indices 3 and 4 are both out of range.
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 7);
  rig.animator->Update(0.0f);
  EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_FALSE(rig.animator->GetBool("Open"));
}

TEST(AnimatorTest, AClipFarShorterThanTheFrameSendsItsLastPassesOnly) {
  testing_support::Harness h;
  plat::GameObject& object = h.engine().CreateObject("Flicker");
  EventLog& log = object.AddComponent<EventLog>();
  auto controller = std::make_shared<plat::AnimatorController>();
  plat::AnimatorLayerTemplate layer;
  // One second holds about 1e30 passes of this clip. Sending the event for each would never
  // finish, so the animator has to limit the passes it reports, and the test bounds their number.
  layer.states = {{"blink", 1e-30f, true, 1.0f, {{0.0f, "End", ""}}}};
  controller->layers = {layer};
  auto& animator = object.AddComponent<plat::Animator>();
  animator.setController(controller);
  animator.Update(1.0f);
  EXPECT_GT(log.events.size(), 0u);
  EXPECT_LE(log.events.size(), 66u);
}

TEST(AnimatorTest, PhysicsModeAdvancesInsideEachFixedStep) {
  // 0.05 s frames over 0.02 s steps: the clip time follows the steps, not the frames.
  Rig rig(0.05f);
  rig.animator->setUpdateMode(plat::Animator::UpdateMode::AnimatePhysics);
  std::vector<float> clipTimes;
  struct Probe : plat::Behaviour {
    plat::Animator* animator = nullptr;
    std::vector<float>* seen = nullptr;
    // Idle is 2 s long, so normalizedTime times 2 is the clip time in seconds.
    void FixedUpdate() override { seen->push_back(animator->GetCurrentAnimatorStateInfo(0).normalizedTime * 2.0f); }
  };
  auto& probe = rig.animator->gameObject().AddComponent<Probe>();
  probe.animator = rig.animator;
  probe.seen = &clipTimes;
  rig.h.fixedSteps(5);
  ASSERT_GE(clipTimes.size(), 5u);
  // Comparing neighbours makes the result independent of whether the probe or the animator runs
  // first in a step. A clip advanced per frame would show 0 between steps of the same frame and
  // 0.05 across frames.
  for (std::size_t i = 1; i < clipTimes.size(); ++i) EXPECT_NEAR(clipTimes[i] - clipTimes[i - 1], 0.02f, 1e-5f);
  rig.animator->setEnabled(false);
  const float stopped = rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  rig.h.fixedSteps(3);
  // Exact equality is meant: a disabled animator must not advance at all, and once enabled it goes
  // on from the same place.
  EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, stopped);
  rig.animator->setEnabled(true);
  rig.h.fixedSteps(1);
  EXPECT_GT(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, stopped);
}

}  // namespace
