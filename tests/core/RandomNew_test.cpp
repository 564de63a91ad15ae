/*
 * Pins the generator's exact values, the number of state steps each call takes and its reports to
 * the draw check. The state is static and shared by the process, so a test seeds it before
 * drawing, and each result depends on the draws made since that seed. A change that keeps values
 * in range but takes one step more or fewer still fails here.
 */
#include "core/RandomNew.h"

#include <gtest/gtest.h>

#include "platform/sim/DrawCheck.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Compared as bits because a rounded decimal would hide a change in the last place. 0x3F7FFFFE
// lies two representable values below 1.0f, and 0x30000001 one above 2^-31.
TEST(RandomNewTest, ConstantsHaveTheirBitPatterns) {
  EXPECT_EQ(std::bit_cast<uint32_t>(RandomNew::FLOAT_MAX), 0x3F7FFFFEu);
  EXPECT_EQ(std::bit_cast<uint32_t>(RandomNew::FLOAT_AM), 0x30000001u);
}

TEST(RandomNewTest, CheckValuesAfterSeedOne) {
  RandomNew::seed(1);
  EXPECT_EQ(RandomNew::Range(), 520949737);
  EXPECT_EQ(RandomNew::Range(), 1831876918);
  EXPECT_EQ(RandomNew::Range(), 1346630739);
  EXPECT_EQ(RandomNew::seed(), 1);  // the seed set, not the state

  // The same steps read as fractions: 520949737 / 2^31 is about 0.242586 and 1831876918 / 2^31
  // about 0.853034.
  RandomNew::seed(1);
  EXPECT_FLOAT_EQ(RandomNew::RangeFloat(), 0.24258615f);
  EXPECT_FLOAT_EQ(RandomNew::RangeFloat(), 0.85303426f);
}

TEST(RandomNewTest, WorkedSequenceIsExact) {
  // One running sequence, so the order of the calls matters. The second step, 1831876918, leaves
  // 18 modulo 100, and the third, 1346630739, leaves 9 modulo 10. Range(5, 6) has one possible
  // result and takes no step, so the last call uses the fourth.
  RandomNew::seed(1);
  EXPECT_EQ(RandomNew::Range(0.0f, 10.0f), 2.4258616f);
  EXPECT_EQ(RandomNew::Range(0, 100), 18);
  EXPECT_EQ(RandomNew::Range(10, 0), 9);
  EXPECT_EQ(RandomNew::Range(5, 6), 5);
  EXPECT_EQ(RandomNew::Range(-1.0f, 1.0f), 0.81744707f);
}

// Number of steps each call takes decides replays: compare the state after
// the call with the state after that many plain steps.
int32_t nextAfter(int steps) {
  for (int i = 0; i < steps; ++i) RandomNew::Range();
  return RandomNew::Range();
}

// The upper integer bound is excluded, so equal bounds or bounds one apart leave a single result
// and cost no step. Reversed bounds are put in order first: (-2, -3) gives -3.
TEST(RandomNewTest, StepsConsumedPerCall) {
  struct Case {
    const char* name;
    int steps;
    void (*call)();
  } cases[] = {
      {"int equal bounds", 0, [] { EXPECT_EQ(RandomNew::Range(4, 4), 4); }},
      {"int bounds one apart", 0, [] { EXPECT_EQ(RandomNew::Range(-3, -2), -3); }},
      {"int bounds one apart reversed", 0, [] { EXPECT_EQ(RandomNew::Range(-2, -3), -3); }},
      {"int bounds two apart", 1, [] { EXPECT_LE(RandomNew::Range(7, 9), 8); }},
      {"int reversed bounds", 1, [] { EXPECT_LT(RandomNew::Range(10, 0), 10); }},
      {"float equal bounds", 0, [] { EXPECT_EQ(RandomNew::Range(2.5f, 2.5f), 2.5f); }},
      {"float NaN bound", 0, [] { EXPECT_TRUE(std::isnan(RandomNew::Range(std::nanf(""), 1.0f))); }},
      {"float reversed bounds", 1, [] {
         const float v = RandomNew::Range(3.0f, -1.0f);
         EXPECT_GE(v, -1.0f);
         EXPECT_LT(v, 3.0f);
       }},
      {"plain float", 1, [] { EXPECT_LE(RandomNew::RangeFloat(), RandomNew::FLOAT_MAX); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RandomNew::seed(99);
    // Worked out first from the same seed; seeding again below then starts the measured call from
    // an identical state.
    const int32_t expected = nextAfter(c.steps);
    RandomNew::seed(99);
    // nextAfter has drawn as well, so the counter must start over here.
    RandomNew::ResetDrawCount();
    c.call();
    // Read before the next line, whose own draw would raise the count.
    EXPECT_EQ(RandomNew::drawCount(), static_cast<std::uint64_t>(c.steps));
    EXPECT_EQ(RandomNew::Range(), expected);
  }
}

TEST(RandomNewTest, ExtremeStatesStayInRange) {
  // The masked state is 0: the step gives 0, and the next continues from 0.
  RandomNew::seed(RandomNew::MASK);
  EXPECT_EQ(RandomNew::Range(), 0);
  RandomNew::seed(0);
  const int32_t fromZero = RandomNew::Range();
  RandomNew::seed(RandomNew::MASK);
  RandomNew::Range();
  EXPECT_EQ(RandomNew::Range(), fromZero);

  // The last seed cancels the mask, so the step starts from the smallest int32 itself.
  for (int32_t seed : {-1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                       std::numeric_limits<int32_t>::min() ^ RandomNew::MASK}) {
    RandomNew::seed(seed);
    for (int i = 0; i < 1000; ++i) {
      const int32_t r = RandomNew::Range();
      ASSERT_GE(r, 0) << seed;
      ASSERT_LE(r, RandomNew::M - 1) << seed;
    }
  }
  RandomNew::seed(-7);
  const int32_t a = RandomNew::Range();
  RandomNew::seed(-7);
  EXPECT_EQ(RandomNew::Range(), a);
}

// A span past the 32-bit range must not wrap to a value outside the bounds.
TEST(RandomNewTest, WideIntegerSpanStaysWithinBounds) {
  // hi - lo is 4294967295, and hi - (-10) is 2147483657; neither fits in an int32. The second call
  // also passes its bounds reversed.
  constexpr int32_t lo = std::numeric_limits<int32_t>::min();
  constexpr int32_t hi = std::numeric_limits<int32_t>::max();
  RandomNew::seed(12345);
  for (int i = 0; i < 100; ++i) {
    const int32_t v = RandomNew::Range(lo, hi);
    ASSERT_LT(v, hi);
    const int32_t w = RandomNew::Range(hi, -10);
    ASSERT_GE(w, -10);
    ASSERT_LT(w, hi);
  }
}

// Every step reports to the off-step check, so a draw between steps of a running
// battle is caught whichever call made it.
TEST(RandomNewTest, ADrawOutsideTheBattleStepIsCounted) {
  testing_support::Harness h;
  // The switch belongs to the process, so its earlier value is kept and put back at the end.
  const bool wasEnabled = plat::sim::DrawCheck::enabled();
  plat::sim::DrawCheck::setEnabled(true);
  plat::sim::DrawCheck::ResetCount();
  plat::sim::DrawCheck::setBattleRunning(true);
  testing_support::LogCapture log;
  RandomNew::seed(1);
  RandomNew::Range(0, 100);
  RandomNew::Range(0.0f, 1.0f);
  // Seeding is not a draw, so only the two Range calls count, one integer and one float.
  EXPECT_EQ(plat::sim::DrawCheck::offStepDraws(), 2u);
  EXPECT_EQ(log.count(plat::LogLevel::Assert, "the battle generator drawn outside the battle step"), 2);
  plat::sim::DrawCheck::setBattleRunning(false);
  plat::sim::DrawCheck::setEnabled(wasEnabled);
  plat::sim::DrawCheck::ResetCount();
}

}  // namespace
