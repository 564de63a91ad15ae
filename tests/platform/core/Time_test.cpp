/*
 * Steps the engine with chosen frame lengths and checks game time, which is capped and scaled,
 * against real time, which is neither.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(Time, FrameDeltaIsCappedAndScaledWhileRealTimeRunsOn) {
  struct Case {
    float frameSeconds;
    float timeScale;
    float delta;
  };
  // The cap is applied before the scale: a 1 s frame is cut to 1/3 s, and scale 0.5 then makes it
  // 1/6 s.
  const Case cases[] = {{0.02f, 1.0f, 0.02f}, {0.02f, 2.0f, 0.04f}, {1.0f, 1.0f, 1.0f / 3.0f}, {1.0f, 0.5f, 1.0f / 6.0f}, {0.02f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    testing_support::Harness h(c.frameSeconds);
    h.engine().time().setTimeScale(c.timeScale);
    h.frames(3);
    const plat::Time& time = h.engine().time();
    EXPECT_NEAR(time.deltaTime(), c.delta, 1e-6) << c.frameSeconds << " s at " << c.timeScale;
    EXPECT_NEAR(time.time(), 3 * c.delta, 1e-5);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), c.frameSeconds);
    EXPECT_FLOAT_EQ(time.realtimeSinceStartup(), 3 * c.frameSeconds);
    EXPECT_EQ(time.frameCount(), 3);
  }
}

TEST(Time, RealTimeIsReadAfreshAndGameTimeIsExactOverManyFrames) {
  testing_support::Harness h(0.02f);
  h.clock().advanceSeconds(5.0);
  EXPECT_FLOAT_EQ(h.engine().time().realtimeSinceStartup(), 5.0f);
  // Raised so that the 5.02 s frame below is not cut to the default 1/3 s.
  h.engine().time().setMaximumDeltaTime(10.0f);
  h.frames(1);  // 5 s waited before it, plus its own 0.02 s
  h.advance(60.0f);
  EXPECT_EQ(h.engine().time().timeMicros(), 65'020'000);
  // 65.02 s of game time divided by steps of 0.02 s gives 3251.
  EXPECT_EQ(h.engine().time().fixedStepCount(), 3251);
}

TEST(Time, SettingsOutOfRangeAreRefusedWithAWarning) {
  testing_support::LogCapture log;
  plat::EngineSettings settings;
  settings.time.fixedDeltaTime = 0.05f;
  testing_support::Harness h(0.02f, settings);
  plat::Time& time = h.engine().time();
  EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.05f);
  time.setTimeScale(-1.0f);
  // NaN is refused as well as negative values.
  time.setTimeScale(std::numeric_limits<float>::quiet_NaN());
  time.setFixedDeltaTime(0.0f);
  time.setMaximumDeltaTime(-0.5f);
  EXPECT_FLOAT_EQ(time.timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.05f);
  EXPECT_NEAR(time.maximumDeltaTime(), 1.0f / 3.0f, 1e-6);
  // One warning for each of the four refused settings, which keep their earlier values.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "refused"), 4);
}

}  // namespace
