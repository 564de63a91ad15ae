/*
 * Starts coroutines on a probe component, steps the engine frame by frame and checks when they
 * resume and what ends them. The probe and the routines write into one shared call list, so the
 * order of its entries shows where in a frame a wait ends. Tests empty that list with take() or
 * filter it with of() before comparing. Where the release of a routine matters, a guard object
 * inside the coroutine raises a flag as its frame is destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/RoutineScheduler.h"
#include "tests/support/Harness.h"
#include "tests/support/HarnessProbe.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::CallList;
using testing_support::Harness;
using testing_support::Probe;
using Calls = std::vector<std::string>;

// Sets a flag when the coroutine's frame is destroyed, to show its locals are released.
struct FrameGuard {
  bool* released;
  ~FrameGuard() { *released = true; }
};

class RoutineTest : public ::testing::Test {
 protected:
  // The members' order matters: the owner is made from the engine and the list, so both must be
  // built before it. On the way out the engine is destroyed before the list, which can still take
  // calls made during teardown.
  RoutineTest() : owner(h.engine().CreateObject("owner").AddComponent<Probe>(list, "O")) {}

  // Records "<name> <step>" after each wait, for `steps` steps.
  template <class MakeWait>
  plat::Routine steps(std::string name, int count, MakeWait makeWait, bool* released = nullptr) {
    // Declared before the guard, so it is destroyed after it and the guard's last write has a
    // valid target when no flag was passed.
    bool unused = false;
    FrameGuard guard{released ? released : &unused};
    list.add(name + " 0");
    for (int step = 1; step <= count; ++step) {
      co_await makeWait();
      list.add(name + " " + std::to_string(step));
    }
  }
  std::int64_t frame() { return h.engine().time().frameCount(); }

  CallList list;
  Harness h;
  Probe& owner;
};

TEST_F(RoutineTest, TheFirstSegmentRunsInsideStartAndNextFrameWaitsOneFrame) {
  h.frames(1);
  list.take();
  plat::RoutineHandle handle = owner.StartRoutine(steps("r", 2, [] { return plat::NextFrame{}; }));
  EXPECT_EQ(list.take(), (Calls{"r 0"}));
  EXPECT_TRUE(handle.running());
  h.frames(1);
  // A routine waiting for the next frame resumes between Update and LateUpdate.
  EXPECT_EQ(list.take(), (Calls{"O.FixedUpdate", "O.Update", "r 1", "O.LateUpdate"}));
  h.frames(1);
  EXPECT_EQ(list.of("r "), (Calls{"r 2"}));
  EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, WaitForSecondsCountsScaledGameTime) {
  struct Case {
    float seconds;
    float timeScale;
    int frames;  // 0.02 s frames until the routine resumes
  };
  // The wait ends on the first frame at which enough scaled time has passed. At scale 0.5 a 0.02 s
  // frame adds 0.01 s, so 0.1 s takes 10 frames; 0.03 s is passed on the second frame, at 0.04 s.
  // Zero and negative waits still cost one frame.
  const Case cases[] = {{0.1f, 1.0f, 5}, {0.1f, 0.5f, 10}, {0.0f, 1.0f, 1}, {-1.0f, 1.0f, 1}, {0.03f, 1.0f, 2}};
  for (const Case& c : cases) {
    h.engine().time().setTimeScale(c.timeScale);
    std::int64_t began = frame();
    std::int64_t resumedAt = -1;
    // The lambda has no captures and gets what it needs as parameters, because the lambda object
    // is gone after this statement while the coroutine lives on. Captures would be read through a
    // dead object; parameters are kept in the coroutine's frame.
    owner.StartRoutine([](float s, std::int64_t& at, plat::Engine& e) -> plat::Routine {
      co_await plat::WaitForSeconds{s};
      at = e.time().frameCount();
    }(c.seconds, resumedAt, h.engine()));
    // More than the longest case's 10 frames, so the routine has finished before resumedAt, which
    // it holds by reference, goes out of scope.
    h.frames(12);
    EXPECT_EQ(resumedAt - began, c.frames) << c.seconds << " s at scale " << c.timeScale;
  }
}

// What runs on after a wait of seconds tells when that wait began; what runs on after
// another wait, or is started inside it, tells nothing, and the outer wait shows again after.
TEST_F(RoutineTest, ARoutineRunningOnAfterSecondsTellsWhenItsWaitBegan) {
  plat::RoutineScheduler& routines = h.engine().routines();
  std::vector<std::optional<std::int64_t>> seen;
  auto look = [&] { seen.push_back(routines.secondsWaitRunningOn()); };
  h.frames(1);
  // One 0.02 s frame has run, so this is 20,000 microseconds. The routine must later report this
  // moment, when its wait began, and not the time at which it resumed.
  const std::int64_t began = h.engine().time().timeMicros();
  owner.StartRoutine([](std::function<void()> look, Probe& owner) -> plat::Routine {
    look();
    // 0.05 s is passed on the third frame; the wait for one more frame then ends on the fourth,
    // well within the six run below.
    co_await plat::WaitForSeconds{0.05f};
    look();
    // The inner routine's first segment runs inside this call, so its look() comes third, between
    // the two made by the outer routine.
    owner.StartRoutine([](std::function<void()> look) -> plat::Routine {
      look();
      co_return;
    }(look));
    look();
    co_await plat::NextFrame{};
    look();
  }(look, owner));
  h.frames(6);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_FALSE(seen[0]) << "started, not resumed";
  EXPECT_EQ(seen[1], began);
  EXPECT_FALSE(seen[2]) << "a routine started inside it";
  EXPECT_EQ(seen[3], began) << "back in the outer routine";
  EXPECT_FALSE(seen[4]) << "after a frame's wait";
  EXPECT_FALSE(routines.secondsWaitRunningOn()) << "outside every routine";
}

TEST_F(RoutineTest, EndOfFrameFixedStepAndUntilResumeAtTheirPoints) {
  h.frames(1);
  bool open = false;
  owner.onCall = [&](Probe& self, std::string_view call) {
    // Starts the three routines once, inside the second frame's Update, so that their first
    // resumption can be placed within that frame or after it.
    if (call != "Update" || frame() != 2) return;
    self.StartRoutine(steps("end", 1, [] { return plat::WaitForEndOfFrame{}; }));
    self.StartRoutine(steps("fixed", 1, [] { return plat::WaitForFixedStep{}; }));
    self.StartRoutine(steps("until", 1, [&] { return plat::WaitUntil([&] { return open; }); }));
  };
  list.take();
  h.frames(1);
  // The end-of-frame wait resumes after LateUpdate of the same frame. The fixed step of this frame
  // is already over, so that routine has to wait for the next one.
  EXPECT_EQ(list.take(), (Calls{"O.FixedUpdate", "O.Update", "end 0", "fixed 0", "until 0", "O.LateUpdate", "end 1"}));
  h.frames(2);
  EXPECT_EQ(list.of("fixed"), (Calls{"fixed 1"}));
  EXPECT_EQ(list.of("until"), Calls{});
  open = true;
  h.frames(1);
  EXPECT_EQ(list.of("until"), (Calls{"until 1"}));
}

struct Countdown : plat::Wait {
  int left;
  explicit Countdown(int polls) : left(polls) {}
  // Each poll changes the count, so the number of calls matters: from 3 it goes to 2, 1 and 0, and
  // the third poll is the first to answer true.
  bool Ready(plat::Engine&) override { return --left <= 0; }
};

TEST_F(RoutineTest, AWaitOfANewKindIsPolledOncePerFrame) {
  owner.StartRoutine([](CallList& calls) -> plat::Routine {
    Countdown request(3);
    calls.add("custom 0");
    co_await plat::WaitFor(request);
    calls.add("custom 1");
  }(list));
  // Two polls leave the count at 1. Had starting the routine polled as well, it would already have
  // resumed here.
  h.frames(2);
  EXPECT_EQ(list.of("custom"), (Calls{"custom 0"}));
  h.frames(1);
  EXPECT_EQ(list.of("custom"), (Calls{"custom 0", "custom 1"}));
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatName) {
  bool released = false;
  owner.StartRoutine("scan", steps("a", 5, [] { return plat::NextFrame{}; }, &released));
  owner.StartRoutine("scan", steps("b", 5, [] { return plat::NextFrame{}; }));
  owner.StartRoutine("other", steps("c", 5, [] { return plat::NextFrame{}; }));
  h.frames(1);
  // Both routines started under this name end, and an unknown name is ignored. The flag is checked
  // before another frame runs, so the coroutine's locals are released by the stop itself.
  owner.StopRoutine("scan");
  owner.StopRoutine("no such routine");
  EXPECT_TRUE(released);
  list.take();
  h.frames(1);
  EXPECT_EQ(list.of("a"), Calls{});
  EXPECT_EQ(list.of("b"), Calls{});
  EXPECT_EQ(list.of("c"), (Calls{"c 2"}));
}

TEST_F(RoutineTest, LeavingTheActiveHierarchyEndsRoutinesButDisablingDoesNot) {
  plat::GameObject& parent = h.engine().CreateObject("parent");
  owner.gameObject().SetParent(&parent);
  plat::RoutineHandle kept = owner.StartRoutine(steps("kept", 3, [] { return plat::NextFrame{}; }));
  owner.setEnabled(false);
  h.frames(1);
  EXPECT_EQ(list.of("kept"), (Calls{"kept 0", "kept 1"}));
  bool released = false;
  // The component is still disabled here, and starting a routine on it works all the same; what
  // counts is whether the object is active.
  plat::RoutineHandle ended = owner.StartRoutine(steps("ended", 3, [] { return plat::NextFrame{}; }, &released));
  parent.SetActive(false);
  EXPECT_FALSE(kept.running());
  EXPECT_FALSE(ended.running());
  EXPECT_TRUE(released);
  // Activating the parent again does not bring back routines that ended when it was switched off.
  parent.SetActive(true);
  h.frames(3);
  EXPECT_EQ(list.of("ended"), (Calls{"ended 0"}));
}

TEST_F(RoutineTest, ADestroyedOwnerNeverResumesEvenWhenItDestroysItselfInside) {
  bool released = false;
  plat::Ref<Probe> self = owner;
  owner.StartRoutine([](Probe& me, CallList& calls, bool* flag) -> plat::Routine {
    FrameGuard guard{flag};
    co_await plat::NextFrame{};
    // The owner goes while its own routine is running. The current segment still runs on to its
    // next co_await, and after that the frame is released without being resumed.
    plat::DestroyImmediate(me.gameObject());
    calls.add("after destroy");
    co_await plat::NextFrame{};
    calls.add("never");
  }(owner, list, &released));
  h.frames(3);
  EXPECT_EQ(list.of("after destroy").size(), 1u);
  EXPECT_EQ(list.of("never").size(), 0u);
  EXPECT_TRUE(released);
  EXPECT_FALSE(self);
}

TEST_F(RoutineTest, ARoutineMayStopItselfByName) {
  owner.StartRoutine("loop", [](Probe& me, CallList& calls) -> plat::Routine {
    for (int i = 0;; ++i) {
      calls.add("loop " + std::to_string(i));
      // Stopping does not cut the segment short: the code goes on to the co_await and is not
      // resumed from there, so "loop 2" is missing.
      if (i == 1) me.StopRoutine("loop");
      co_await plat::NextFrame{};
    }
  }(owner, list));
  h.frames(4);
  EXPECT_EQ(list.of("loop"), (Calls{"loop 0", "loop 1"}));
}

TEST_F(RoutineTest, FailuresAndInactiveOwnersAreLoggedNotThrown) {
  testing_support::LogCapture log;
  owner.StartRoutine("bad", []() -> plat::Routine {
    co_await plat::NextFrame{};
    throw std::runtime_error("timer action broke");
  }());
  h.frames(2);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "routine \"bad\" of testing_support::Probe on \"owner\" failed: timer action broke"), 1);

  owner.gameObject().SetActive(false);
  // The refused routine does not run even its first segment, so "refused 0" is not recorded; the
  // caller gets a handle that is not running.
  plat::RoutineHandle refused = owner.StartRoutine(steps("refused", 1, [] { return plat::NextFrame{}; }));
  EXPECT_FALSE(refused.running());
  EXPECT_EQ(list.of("refused"), Calls{});
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "not active"), 1);
  // Neither the routine that threw nor the refused one is left in the scheduler.
  EXPECT_EQ(h.engine().routines().waitingCount(), 0u);
}

}  // namespace
