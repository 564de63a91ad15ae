/*
 * Pins down the scalar math functions with fixed inputs, including halves, NaN, values too large
 * for int and angles that cross 360. Most checks are tables of cases, while the SmoothDamp tests
 * step through simulated frames and carry a velocity variable from one call to the next. The last
 * test runs a long mixed sequence twice and demands identical bits.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cmath>
#include <limits>

namespace Mathf = plat::Mathf;

namespace {
const float kNaN = std::numeric_limits<float>::quiet_NaN();
}

TEST(Mathf, ConversionsToIntRoundHalvesToEvenAndSaturate) {
  struct Case {
    float in;
    int round, floor, ceil;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 0.49999997f is the largest
  // float below one half: adding 0.5 to it in float gives exactly 1, so rounding by floor(x + 0.5)
  // would wrongly return 1. Values outside the int range stick at its ends, and NaN gives 0.
  const Case cases[] = {
      {2.5f, 2, 2, 3},        {3.5f, 4, 3, 4},     {-2.5f, -2, -3, -2},
      {-0.5f, 0, -1, 0},      {0.49999997f, 0, 0, 1}, {1.5f, 2, 1, 2},
      {1e10f, INT_MAX, INT_MAX, INT_MAX}, {-1e10f, INT_MIN, INT_MIN, INT_MIN}, {kNaN, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
  }
  EXPECT_EQ(Mathf::Round(-2.5f), -2.0f);
  // Negative zero compares equal to zero, so only the sign bit shows that it was kept.
  EXPECT_TRUE(std::signbit(Mathf::Round(-0.4f)));
}

TEST(Mathf, ScalarHelpersFollowTheEngine) {
  struct Case {
    const char* name;
    float got, want;
  };
  // PingPong(3, 2) runs up to 2 and comes back by 1, giving 1. DeltaAngle(180, 0) lands on the
  // boundary and must be +180, not -180. LerpAngle adds half of the 20 degree turn to 350 and
  // returns 360 without wrapping it to 0.
  const Case cases[] = {
      {"Sign(0)", Mathf::Sign(0.0f), 1.0f},
      {"Sign(-0)", Mathf::Sign(-0.0f), 1.0f},
      {"Sign(-2)", Mathf::Sign(-2.0f), -1.0f},
      {"Sign(NaN)", Mathf::Sign(kNaN), -1.0f},
      {"Clamp01(1.5)", Mathf::Clamp01(1.5f), 1.0f},
      {"Clamp(5,0,3)", Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f},
      {"Lerp clamps", Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f},
      {"LerpUnclamped", Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
      {"InverseLerp equal ends", Mathf::InverseLerp(5.0f, 5.0f, 3.0f), 0.0f},
      {"InverseLerp", Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f},
      {"Repeat(-1,3)", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
      {"Repeat(7,3)", Mathf::Repeat(7.0f, 3.0f), 1.0f},
      {"PingPong(3,2)", Mathf::PingPong(3.0f, 2.0f), 1.0f},
      {"PingPong(2.5,2)", Mathf::PingPong(2.5f, 2.0f), 1.5f},
      {"PingPong(4.5,2)", Mathf::PingPong(4.5f, 2.0f), 0.5f},
      {"DeltaAngle(1080,90)", Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f},
      {"DeltaAngle(10,350)", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
      {"DeltaAngle(350,10)", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
      {"DeltaAngle(180,0)", Mathf::DeltaAngle(180.0f, 0.0f), 180.0f},
      {"LerpAngle(350,10,.5)", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
      {"MoveTowards", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
      {"MoveTowards arrives", Mathf::MoveTowards(0.0f, 1.0f, 3.0f), 1.0f},
      {"MoveTowardsAngle", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
      {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
      {"SmoothStep(.5)", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
      {"SmoothStep clamps", Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f},
  };
  // Exact comparison works here because each expected value can be represented exactly as a float.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(Mathf, ApproximatelyUsesARelativeTolerance) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The tolerance grows with the operands: a gap of 0.5 passes at a million, while a gap of 1e-6
  // next to zero does not.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
}

TEST(Mathf, SmoothDampArrivesWithoutOvershootAndSurvivesAZeroStep) {
  float velocity = 0.0f;
  float value = 0.0f;
  // 200 steps of 0.02 make 4 seconds, over thirteen times the smoothing time of 0.3.
  for (int i = 0; i < 200; ++i) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);

  // A paused frame (no time passed) at the target must not poison the velocity.
  velocity = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
  EXPECT_FALSE(std::isnan(velocity));

  // The angle form goes the short way round: from 350 towards 10 it rises.
  velocity = 0.0f;
  const float next = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.1f, 1000.0f, 0.02f);
  EXPECT_GT(next, 350.0f);
  EXPECT_GT(velocity, 0.0f);
}

TEST(Mathf, SameInputsGiveTheSameBits) {
  // Replays depend on this: one sequence of operations, one result.
  auto run = [] {
    float v = 0.0f, x = 1.0f;
    for (int i = 0; i < 1000; ++i) {
      x = Mathf::SmoothDampAngle(x, static_cast<float>(i % 360), v, 0.2f, 500.0f, 0.02f);
      x = Mathf::LerpAngle(x, Mathf::Sin(x) * 90.0f, 0.3f);
    }
    return x;
  };
  const float a = run();
  const float b = run();
  // Comparing bytes is stricter than ==, which treats 0 and -0 as equal.
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}
