/*
 * Checks the arithmetic of a single countdown against a clock set by hand, without an engine or a
 * running scan. Starting one fixes its end time from the clock and the time left, and lists it
 * with the shared service; time left, over state and elapsed fraction are then derived from that
 * end time.
 */
#include "core/timer/TimeEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"

namespace {

// A clock the test sets, and a service emptied before and after.
class TimeEventTest : public ::testing::Test {
 protected:
  // The clock reads a member of this fixture, so the destructor has to uninstall it before the
  // fixture goes away.
  TimeEventTest() {
    setTimerClock([this] { return now; });
    TimeEventManager::Instance().Release();
  }
  ~TimeEventTest() override {
    setTimerClock({});
    TimeEventManager::Instance().Release();
  }
  float now = 100.0f;
};

// Reads 32-bit integers in order, as the wire buffer does.
struct IntReader {
  std::vector<std::int32_t> values;
  std::size_t next = 0;
  // Reading past the last value throws, so a reader that takes too many integers fails the test.
  std::int32_t readInt() { return values.at(next++); }
};

TEST_F(TimeEventTest, StartupCountsFromNowAndListsTheCountdown) {
  auto event = std::make_shared<TimeEvent>();
  event->RemainTime(30.0f);
  event->startup();
  EXPECT_EQ(event->startTime, 100.0f);
  EXPECT_EQ(event->endTime, 130.0f);
  EXPECT_TRUE(TimeEventManager::Instance().contains(*event));
  now = 110.0f;
  EXPECT_EQ(event->RemainTime(), 20.0f);
  EXPECT_FALSE(event->isOver());
  now = 131.0f;
  EXPECT_EQ(event->RemainTime(), 0.0f);
  EXPECT_TRUE(event->isOver());
  EXPECT_TRUE(TimeEventManager::Instance().contains(*event));  // the scan takes it, not isOver
}

TEST_F(TimeEventTest, ReadingTheTimeLeftBeforeTheFirstStartClearsIt) {
  auto event = std::make_shared<TimeEvent>();
  event->RemainTime(30.0f);
  // With no end time set, the getter writes 0 over the stored 30. A startup after such a read
  // therefore ends immediately, at 100 + 0.
  EXPECT_EQ(event->RemainTime(), 0.0f);
  EXPECT_EQ(event->remainTime, 0.0f);
  EXPECT_FALSE(event->isOver());
  event->startup();
  EXPECT_EQ(event->endTime, now);
}

TEST_F(TimeEventTest, ElapsedFraction) {
  struct Case {
    const char* name;
    bool started;
    std::int32_t remain;
    std::int32_t all;
    float at;
    float expected;
  };
  // The fraction is (all - left) / all, held at 1 past the end. With 50 of 100 left at time 100,
  // time 125 leaves 25 and gives 0.75. A whole duration of 0 yields 0 instead of a division by
  // zero.
  const Case cases[] = {
      {"not started", false, 0, 100, 150.0f, 0.0f},
      {"resumed half way", true, 50, 100, 100.0f, 0.5f},
      {"three quarters", true, 50, 100, 125.0f, 0.75f},
      {"past the end", true, 50, 100, 500.0f, 1.0f},
      {"no whole duration", true, 5, 0, 102.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    now = 100.0f;
    auto event = std::make_shared<TimeEvent>();
    if (c.started) event->InitEvent(c.remain, c.all);
    now = c.at;
    const float percent = event->getPercent();
    EXPECT_FALSE(std::isnan(percent));
    EXPECT_FLOAT_EQ(percent, c.expected);
  }
}

TEST_F(TimeEventTest, FractionWithADeltaLooksBackAndStoresNothing) {
  auto event = std::make_shared<TimeEvent>();
  event->InitEvent(100, 100);
  now = 150.0f;
  // The end is at 200, so 50 is left at 150; looking back 10 makes that 60, and (100 - 60) / 100 =
  // 0.4.
  EXPECT_FLOAT_EQ(event->getPercent(10.0f), 0.4f);
  EXPECT_EQ(event->remainTime, 100.0f);
  auto dely = std::make_shared<DelyEvent>(2.0f, [] {});
  dely->startup();
  // A DelyEvent sets no whole duration, so it has no fraction to report even once started.
  EXPECT_EQ(dely->getPercent(1.0f), 0.0f);
}

TEST_F(TimeEventTest, BytesReadTakesTheTimeLeftThenTheWholeDurationAndStarts) {
  // The order matters: 40 is the time left and gives the end 100 + 40, while 90 is only the whole
  // duration.
  IntReader reader{{40, 90}};
  auto event = std::make_shared<TimeEvent>();
  event->bytesRead(reader);
  EXPECT_EQ(event->remainTime, 40.0f);
  EXPECT_EQ(event->allTime, 90.0f);
  EXPECT_EQ(event->endTime, 140.0f);
  EXPECT_TRUE(TimeEventManager::Instance().contains(*event));
}

TEST_F(TimeEventTest, DelyEventsCarryTheirActionAndValueWithoutStarting) {
  int ran = 0;
  DelyEvent plain(1.5f, [&] { ++ran; });
  EXPECT_EQ(plain.remainTime, 1.5f);
  EXPECT_EQ(plain.allTime, 0.0f);
  EXPECT_EQ(plain.endTime, 0.0f);
  // The action receives the base type, and the downcast holds because the event passes itself.
  DelyEvent carrying(2.0f, 7, [&](TimeEvent& e) { ran += static_cast<DelyEvent&>(e).m_cacheInt; });
  carrying.timeOverActionWithParm(carrying);
  EXPECT_EQ(ran, 7);
  EXPECT_EQ(carrying.className(), "DelyEvent");
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
}

}  // namespace
