#include <gtest/gtest.h>

#include "platform/core/FramePacer.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace std::chrono_literals;

struct Paced {
  testing_support::FakeClock clock;
  std::vector<std::chrono::nanoseconds> sleeps;
  plat::FramePacer pacer{clock, [this](std::chrono::nanoseconds d) {
                           sleeps.push_back(d);
                           clock.advance(d);
                         }};
  // One frame that takes `work` of real time, then the pacer's wait.
  void frame(std::chrono::nanoseconds work, int fps = 30) {
    clock.advance(work);
    pacer.WaitForNextFrame(fps);
  }
};

TEST(FramePacer, SleepsOnlyWhatIsLeftOfEachPeriod) {
  Paced p;
  p.frame(0ms);
  p.frame(10ms);
  p.frame(33ms);
  EXPECT_EQ(p.sleeps, (std::vector<std::chrono::nanoseconds>{33333333ns, 23333333ns, 333333ns}));
  EXPECT_EQ(p.clock.monotonic(), 99999999ns);
}

TEST(FramePacer, ALateFrameCatchesUpAndAStallRestartsTheSchedule) {
  Paced p;
  p.frame(50ms);  // late by less than a period: no sleep, the next frame is due sooner
  p.frame(0ms);
  EXPECT_EQ(p.sleeps, (std::vector<std::chrono::nanoseconds>{16666666ns}));
  p.sleeps.clear();
  p.frame(1s);  // a stall: no burst of frames afterwards
  p.frame(0ms);
  EXPECT_EQ(p.sleeps, (std::vector<std::chrono::nanoseconds>{33333333ns}));
}

TEST(FramePacer, NoTargetRateNeverSleeps) {
  Paced p;
  p.frame(1ms, 0);
  p.frame(1ms, -1);
  EXPECT_TRUE(p.sleeps.empty());
}

}  // namespace
