/*
 * Runs the countdown service through real engine frames and checks when, in what order and how
 * often its actions fire. A countdown enters the shared list when started, and a scan routine
 * hosted by an engine object walks that list and fires whatever has ended. Actions run inside that
 * walk, so several tests start, cancel, replace or release countdowns from within an action. The
 * service is a singleton that outlives each test, which is why the fixture empties it on both
 * sides.
 */
#include "core/timer/TimeEventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/timer/TimerClock.h"
#include "core/timer/TimerGuard.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

// An empty component, needed because routines are started on a component; the scan runs on one,
// and another plays the owner that dies.
class Scanner : public plat::Behaviour {};

// An engine on a fake clock with the scan running on a long-lived object.
class TimeEventManagerTest : public ::testing::Test {
 protected:
  // The service is emptied before the scan starts, so no countdown left by an earlier test can
  // fire into this one.
  TimeEventManagerTest() {
    setTimerClock({});
    timers().Release();
    timers().setErrorReport({});
    // Off the clock's zero: an end time of 0 means "not started".
    h.frames(1);
    scanner = &h.engine().CreateObject("Boot");
    scanner->AddComponent<Scanner>().StartRoutine("timer", timers().timer());
  }
  // Queued actions and the reporter capture locals of the test body by reference, and those are
  // already gone here. Dropping both keeps a later test from calling into them.
  ~TimeEventManagerTest() override {
    timers().Release();
    timers().setErrorReport({});
  }
  static TimeEventManager& timers() { return TimeEventManager::Instance(); }
  float now() { return h.engine().time().realtimeSinceStartup(); }

  testing_support::LogCapture log;
  testing_support::Harness h;
  plat::GameObject* scanner = nullptr;
  std::vector<std::string> fired;
};

TEST_F(TimeEventManagerTest, FiresWithinOneScanPeriodAndOneFrameOfItsEnd) {
  for (float delay : {0.0f, 0.05f, 0.5f, 1.234f}) {
    SCOPED_TRACE(delay);
    const float started = now();
    float firedAt = -1.0f;
    timers().DelyAction(delay, [&] { firedAt = now(); });
    EXPECT_LT(firedAt, 0.0f);  // never during the start
    // The cap of 200 frames turns a countdown that never fires into a failed check rather than an
    // endless loop.
    for (int frame = 0; frame < 200 && firedAt < 0.0f; ++frame) h.frames(1);
    EXPECT_GE(firedAt, started + delay);
    // The end can fall just after a pass, so the action may wait one whole scan period, plus a
    // frame because passes happen only on frames. The last term absorbs float rounding.
    EXPECT_LE(firedAt, started + delay + TimeEventManager::SEC + h.frameSeconds() + 1e-4f);
  }
}

TEST_F(TimeEventManagerTest, APassFiresInListOrderOncePerListedOccurrence) {
  auto a = std::make_shared<DelyEvent>(0.0f, [&] { fired.push_back("a"); });
  auto b = std::make_shared<DelyEvent>(0.0f, [&] { fired.push_back("b"); });
  auto twice = std::make_shared<DelyEvent>(0.0f, [&] { fired.push_back("twice"); });
  auto removed = std::make_shared<DelyEvent>(0.0f, [&] { fired.push_back("removed"); });
  auto neverStarted = std::make_shared<DelyEvent>(0.0f, [&] { fired.push_back("never"); });
  a->startup();
  twice->startup();
  b->startup();
  // Starting again adds a second entry instead of moving the first, so the list reads a, twice, b,
  // twice.
  twice->startup();
  removed->startup();
  removed->startup();
  // Takes out a single entry: removed was listed twice, so it still fires once.
  timers().removeTimeEvent(removed);
  timers().removeTimeEvent(nullptr);
  // Listed without being started, its end time stays 0, which the scan does not treat as over.
  timers().addTimeEvent(neverStarted);
  h.advance(0.2f);
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "twice", "b", "twice", "removed"}));
  EXPECT_EQ(timers().count(), 1u);  // the one never started stays listed and silent
  EXPECT_EQ(a->remainTime, 0.0f);
}

TEST_F(TimeEventManagerTest, AFailingActionIsReportedAndThePassGoesOn) {
  std::vector<std::string> reports;
  timers().setErrorReport([&](const std::string& condition, const std::string&, plat::LogLevel level) {
    reports.push_back(condition);
    EXPECT_EQ(level, plat::LogLevel::Exception);
  });
  auto failing = std::make_shared<DelyEvent>(0.0f, [] { throw std::runtime_error("boom"); });
  // This slot runs after timeOverAction, so the throw there skips it; only the next countdown's
  // action shows up in fired.
  failing->timeOverActionWithParm = [&](TimeEvent&) { fired.push_back("second action"); };
  failing->startup();
  timers().DelyAction(0.0f, [&] { fired.push_back("next"); });
  h.advance(0.2f);
  // The condition is built from a fixed prefix, the class name DelyEvent and the exception's text,
  // boom, with no separators.
  EXPECT_EQ(reports, (std::vector<std::string>{"TimeEvent errDelyEventboom"}));
  EXPECT_EQ(fired, (std::vector<std::string>{"next"}));
  EXPECT_FALSE(timers().contains(*failing));

  // A second round shows that the scan routine itself survived the exception and still serves new
  // countdowns.
  timers().DelyAction(0.0f, [&] { fired.push_back("later"); });
  h.advance(0.2f);
  EXPECT_EQ(fired.back(), "later");
}

TEST_F(TimeEventManagerTest, TheCountdownFiringIsKnownWhileItsActionsRunOnly) {
  std::vector<const TimeEvent*> seen;
  auto first = std::make_shared<DelyEvent>(0.0f, [&] {
    seen.push_back(timers().firing());
    throw std::runtime_error("boom");
  });
  auto second = std::make_shared<DelyEvent>(0.0f, [&] { seen.push_back(timers().firing()); });
  second->timeOverActionWithParm = [&](TimeEvent&) { seen.push_back(timers().firing()); };
  first->startup();
  second->startup();
  EXPECT_EQ(timers().firing(), nullptr);
  h.advance(0.2f);
  // The first countdown appears once, as its only action threw; the second appears twice because
  // both of its action slots run while it is the one firing.
  EXPECT_EQ(seen, (std::vector<const TimeEvent*>{first.get(), second.get(), second.get()}));
  EXPECT_EQ(timers().firing(), nullptr);  // also after an action that threw
}

TEST_F(TimeEventManagerTest, WithoutAReporterAFailureGoesToTheLog) {
  timers().DelyAction(0.0f, [] { throw plat::MissingReference("gone"); });
  h.advance(0.2f);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "TimeEvent errDelyEventgone"), 1);
}

TEST_F(TimeEventManagerTest, ActionsMayStartAndCancelCountdownsInsideThePass) {
  // Captured by reference because it is assigned only after the first countdown is queued. The
  // action reads it during the advance, when it is already set.
  std::shared_ptr<DelyEvent> cancelled;
  std::int64_t firstFrame = 0;
  std::int64_t chainedFrame = 0;
  timers().DelyAction(0.0f, [&] {
    firstFrame = h.engine().time().frameCount();
    timers().removeTimeEvent(cancelled);
    timers().DelyAction(0.0f, [&] { chainedFrame = h.engine().time().frameCount(); });
  });
  cancelled = timers().DelyAction(0.0f, [&] { fired.push_back("cancelled"); });
  h.advance(0.2f);
  // Rules out a false match below: had neither action run, both frame numbers would still be 0 and
  // equal.
  EXPECT_NE(firstFrame, 0);
  // An entry appended during a pass is reached by that same pass if it is already due, so a zero
  // delay chained from an action costs no extra frame.
  EXPECT_EQ(chainedFrame, firstFrame);
  EXPECT_TRUE(fired.empty());
}

TEST_F(TimeEventManagerTest, AnActionMayReplaceTheActionsOfItsOwnCountdown) {
  auto event = std::make_shared<DelyEvent>(0.0f, nullptr);
  auto big = std::make_shared<std::vector<std::string>>(100, std::string(64, 'x'));
  // The closure holds the event that holds the closure, a cycle that lasts until the action clears
  // its own slot.
  event->timeOverAction = [&, event, big] {
    fired.push_back(big->front().substr(0, 1));
    event->timeOverAction = nullptr;  // destroys the captures of the running action
    // Still uses the captured event after the slot was cleared, so the service must keep the
    // running callable alive until it returns. The second slot is read only afterwards, which is
    // why the replacement runs in the same firing.
    event->timeOverActionWithParm = [&](TimeEvent&) { fired.push_back("replaced"); };
  };
  event->startup();
  // Leaves the closure as the only holder of the strings.
  big.reset();
  h.advance(0.2f);
  EXPECT_EQ(fired, (std::vector<std::string>{"x", "replaced"}));
}

TEST_F(TimeEventManagerTest, ReleaseDropsEveryCountdownEvenFromInsideAnAction) {
  timers().DelyAction(0.0f, [&] {
    fired.push_back("releases");
    timers().Release();
  });
  timers().DelyAction(0.0f, [&] { fired.push_back("dropped in the pass"); });
  auto dropped = timers().DelyAction(5.0f, [&] { fired.push_back("dropped"); });
  h.advance(0.2f);
  EXPECT_EQ(fired, (std::vector<std::string>{"releases"}));
  EXPECT_EQ(timers().count(), 0u);

  timers().DelyAction(0.0f, [&] { fired.push_back("after"); });
  // Six seconds passes the five-second end of the dropped countdown, so its silence proves it was
  // really unlisted, while the new one shows the service works on after a release.
  h.advance(6.0f);
  EXPECT_EQ(fired, (std::vector<std::string>{"releases", "after"}));
  EXPECT_EQ(dropped->remainTime, 5.0f);  // a dropped countdown keeps its fields
}

TEST_F(TimeEventManagerTest, ACountdownWhoseOwnerIsGoneDoesNotCallIntoIt) {
  plat::GameObject& panel = h.engine().CreateObject("Panel");
  auto* owner = &panel.AddComponent<Scanner>();
  auto model = std::make_shared<std::string>("model");
  timers().DelyAction(0.5f, WhileAlive(plat::Ref<Scanner>(owner), [&, owner] { fired.push_back(owner->name()); }));
  // The guard also takes a weak pointer, here with the overload that carries a value. The action
  // dereferences model, which is null by the time the countdown ends.
  timers().DelyAction(0.5f, 3, WhileAlive(std::weak_ptr<std::string>(model), [&](TimeEvent&) { fired.push_back(*model); }));
  plat::Destroy(panel);
  model.reset();
  h.advance(1.0f);
  EXPECT_TRUE(fired.empty());
  // Guarded countdowns still run out and leave the list; only the call into the owner is skipped.
  EXPECT_EQ(timers().count(), 0u);
}

TEST_F(TimeEventManagerTest, TheScanEndsWithItsOwner) {
  plat::Destroy(*scanner);
  timers().DelyAction(0.0f, [&] { fired.push_back("fired"); });
  h.advance(0.5f);
  EXPECT_TRUE(fired.empty());
  h.engine().CreateObject("Boot again").AddComponent<Scanner>().StartRoutine("timer", timers().timer());
  // No frame is advanced in between: starting the routine runs its first pass at once, and the
  // countdown that waited in the list fires there.
  EXPECT_EQ(fired, (std::vector<std::string>{"fired"}));
}

}  // namespace
