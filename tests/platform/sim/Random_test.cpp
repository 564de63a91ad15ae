/*
 * Checks the seeded generator and the choice of generator the engine draws from. Equal seeds must
 * give equal sequences over mixed integer and float draws, and a saved state must replay them. The
 * engine's generator is the running battle's while one is set, and the global visual one
 * otherwise.
 */
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include "platform/sim/BattleRandom.h"

namespace {

TEST(Random, ASeedRepeatsItsSequenceAndIntegerRangesExcludeTheUpperBound) {
  plat::Random a(42), b(42), c(43);
  bool sawLow = false, sawHigh = false, differs = false;
  for (int i = 0; i < 2000; ++i) {
    int x = a.Range(3, 7);
    EXPECT_EQ(x, b.Range(3, 7));
    if (x != c.Range(3, 7)) differs = true;
    ASSERT_GE(x, 3);
    ASSERT_LT(x, 7);
    sawLow |= x == 3;
    sawHigh |= x == 6;
    float f = a.Range(-1.0f, 1.0f);
    // Drawn and thrown away, so that b and c stay at the same place in their sequences as a.
    b.Range(-1.0f, 1.0f);
    c.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh && differs);
  EXPECT_EQ(a.Range(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    // With the bounds reversed the first one is still the excluded one... here 3 is never given
    // and 7 can be.
    int x = a.Range(7, 3);  // (3, 7]
    ASSERT_GT(x, 3);
    ASSERT_LE(x, 7);
  }
  // The width of this range, 2^32 - 1, doesn't fit an int, so it must not be worked out in one.
  int wide = a.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());

  plat::Random::State saved = a.state();
  float next = a.value();
  a.setState(saved);
  EXPECT_EQ(a.value(), next);
  // By now a has drawn far more than b; seeding again must drop all of that.
  a.InitState(42);
  b.InitState(42);
  EXPECT_EQ(a.value(), b.value());
}

TEST(EngineRandom, IsTheRunningBattleGeneratorElseTheVisualOne) {
  EXPECT_EQ(&plat::sim::EngineRandom(), &plat::Random::global());
  plat::sim::BattleRandom battle(3);
  plat::sim::SetRunningBattleRandom(&battle);
  EXPECT_EQ(&plat::sim::EngineRandom(), &battle);
  EXPECT_EQ(plat::sim::RunningBattleRandom(), &battle);
  // The setter keeps a plain pointer to a local generator, so it is cleared before that one goes
  // out of scope.
  plat::sim::SetRunningBattleRandom(nullptr);
  EXPECT_EQ(&plat::sim::EngineRandom(), &plat::Random::global());
}

}  // namespace
