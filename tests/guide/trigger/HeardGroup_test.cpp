/*
 * Checks in what order live triggers and plain listeners of one bus event are called when
 * neighbouring triggers share a registration, and what happens when triggers come and go. A firing
 * trigger and a plain listener both write "ran" and their name to one journal, and frame() clears
 * it, broadcasts once and returns it, so its result is the call order. The tests change who
 * listens through init, release or dropping the last pointer, some of them from inside a firing
 * through Note::deed. Journal and bus are shared by the whole process, so the fixture resets both
 * before and after each test.
 */
#include "guide/trigger/HeardGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "guide/trigger/ListenedEvents.h"
#include "guide/trigger/Trigger.h"
#include "tests/guide/trigger/TriggerRig.h"

namespace {

using Corvane::Trigger::Trigger;
using trigger_tests::journal;
using trigger_tests::note;

// Live triggers on the camera's per-frame event beside plain listeners of it: the
// order of a broadcast is the order one registration per event would give.
class HeardGroupTest : public ::testing::Test {
 protected:
  HeardGroupTest() {
    Messenger::ResetForTests();
    journal().clear();
  }
  ~HeardGroupTest() override {
    // Cleared first, because the tests' deeds hold local variables by reference and those are gone
    // by the time the fixture is torn down.
    trigger_tests::Note::deed = nullptr;
    for (const auto& t : made) t->release();
    Messenger::ResetForTests();
    journal().clear();
  }

  // A trigger whose firing notes `name`; live unless asked otherwise.
  std::shared_ptr<Trigger> trigger(const std::string& name, bool live = true) {
    auto t = std::make_shared<Trigger>();
    t->events = {std::make_shared<WhenCamerRotateEnd>()};
    t->actions = {note(name)};
    if (live) t->init();
    made.push_back(t);
    return t;
  }
  void plain(const std::string& name) {
    Messenger::AddListener(EGameEvent::E_WhenCamerRotateEnd,
                           Listener<>(this, name, [name] { journal().push_back("ran " + name); }));
  }
  std::vector<std::string> frame() {
    journal().clear();
    Messenger::Broadcast(EGameEvent::E_WhenCamerRotateEnd);
    return journal();
  }
  static std::vector<std::string> ran(std::initializer_list<const char*> names) {
    std::vector<std::string> lines;
    for (const char* n : names) lines.push_back(std::string("ran ") + n);
    return lines;
  }

  std::vector<std::shared_ptr<Trigger>> made;
};

TEST_F(HeardGroupTest, TheBusOrderIsKeptAroundOtherListenersAndAcrossReactivation) {
  plain("a");
  auto t1 = trigger("t1");
  auto t2 = trigger("t2");
  plain("b");
  auto t3 = trigger("t3");
  EXPECT_EQ(frame(), ran({"a", "t1", "t2", "b", "t3"}));
  // The four are a, the pair t1 and t2, b, and t3. t3 needs its own registration, since joining
  // the pair's would run it ahead of b.
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_WhenCamerRotateEnd), 4u) << "t1 and t2 share one registration";

  t1->release();
  t1->init();
  EXPECT_EQ(frame(), ran({"a", "t2", "b", "t3", "t1"})) << "a reactivated trigger comes last";

  for (const auto& t : {t1, t2, t3}) t->release();
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_WhenCamerRotateEnd), 2u);
  EXPECT_EQ(frame(), ran({"a", "b"}));
}

TEST_F(HeardGroupTest, AFiringThatRemovesOrAddsTriggersChangesOnlyLaterBroadcasts) {
  auto t1 = trigger("t1");
  auto t2 = trigger("t2");
  auto t3 = trigger("t3");
  auto t4 = trigger("t4", false);
  trigger_tests::Note::deed = [&](const std::string& text) {
    if (text != "t1") return;
    t2->release();
    t4->init();
  };
  EXPECT_EQ(frame(), ran({"t1", "t3"})) << "the removed trigger is not called, the added one not yet";
  // The deed runs again in this broadcast, so t2 is released and t4 initialised a second time; t4
  // is still called just once.
  EXPECT_EQ(frame(), ran({"t1", "t3", "t4"}));
}

TEST_F(HeardGroupTest, AGroupReadyingItsMembersAheadPassesOverThoseGoneMidBroadcast) {
  // Long enough for the group to ready members' walks ahead of the one it calls.
  std::vector<std::shared_ptr<Trigger>> ts;
  for (int i = 0; i < 12; ++i) ts.push_back(trigger("t" + std::to_string(i)));
  trigger_tests::Note::deed = [&](const std::string& text) {
    if (text != "t0") return;
    ts[3]->release();
    // Dropped without release: its event leaves the group with it.
    std::erase(made, ts[9]);
    ts[9].reset();
  };
  EXPECT_EQ(frame(), ran({"t0", "t1", "t2", "t4", "t5", "t6", "t7", "t8", "t10", "t11"}));
}

TEST_F(HeardGroupTest, ABusCleanupSilencesTheGroupAndANewTriggerListensAfresh) {
  auto t1 = trigger("t1");
  Messenger::Cleanup();
  EXPECT_TRUE(frame().empty());
  auto t2 = trigger("t2");
  EXPECT_EQ(frame(), ran({"t2"}));
  // t1 was live when the bus was cleaned, so its release comes after its registration has gone; it
  // must not take t2's new one with it.
  t1->release();
  EXPECT_EQ(frame(), ran({"t2"}));
}

TEST_F(HeardGroupTest, AnEventListensOnceItsCopyNeverAndADroppedOneLeaves) {
  auto t1 = trigger("t1");
  std::shared_ptr<Corvane::Trigger::Event> event = t1->events.front();
  // The trigger's init has already set this event listening, so a second init throws instead of
  // registering it twice.
  EXPECT_THROW(event->init(), ListenerException);
  std::shared_ptr<Corvane::Trigger::Event> copy = event->Clone();
  copy->Release();
  copy.reset();
  EXPECT_EQ(frame(), ran({"t1"})) << "the copy's release and end leave the original listening";

  // A live trigger dropped without release takes its event off the bus with it.
  made.clear();
  t1.reset();
  // With the trigger gone this pointer is the sole owner, so the reset below really ends the
  // event, and its end must take it off the bus.
  ASSERT_EQ(event.use_count(), 1);
  event.reset();
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_WhenCamerRotateEnd), 0u);
  EXPECT_TRUE(frame().empty());
}

}  // namespace
