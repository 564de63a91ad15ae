/*
 * Checks the parts that keep a battle repeatable: a clock that counts fixed steps, a check on
 * draws from the battle generator, and a hash of the state at each step. The clock derives its
 * time from the step count, the check counts battle draws made outside the fixed step, and the
 * step logs are compared to find where two runs part. The check's switches are state of the whole
 * process, so a test must put them back.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/sim/BattleClock.h"
#include "platform/sim/BattleRandom.h"
#include "platform/sim/DrawCheck.h"
#include "platform/sim/StateHash.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::sim::BattleClock;
using plat::sim::DrawCheck;

TEST(BattleClock, CountsStepsFromTheEpochInDoubleAndHoldsWhilePaused) {
  BattleClock clock(0.02f);
  EXPECT_EQ(clock.time(), 256.0f);
  for (int i = 0; i < 115; ++i) clock.Advance();
  // Time is worked out in double and rounded to float once: 256 + 115 * 0.02 is about 258.3.
  // Adding 0.02f to a float at each step would gather a rounding error.
  EXPECT_EQ(clock.time(), float(256.0 + 115 * double(0.02f)));
  clock.setPaused(true);
  clock.Advance();
  EXPECT_EQ(clock.steps(), 115);
  clock.setPaused(false);
  clock.Reset();
  EXPECT_EQ(clock.time(), 256.0f);
  // A 2.3 s timer lasts the same number of steps at any step count.
  auto stepsFor = [](std::int64_t startStep) {
    BattleClock c(0.02f);
    for (std::int64_t i = 0; i < startStep; ++i) c.Advance();
    float end = c.time() + 2.3f;
    int n = 0;
    while (c.time() < end) {
      c.Advance();
      ++n;
    }
    return n;
  };
  EXPECT_EQ(stepsFor(0), stepsFor(9000));
}

// Draws once in each fixed step and, when asked, once in each Update as well. The generator is not
// owned and must be set before the first frame.
class Drawer : public plat::Behaviour {
 public:
  void FixedUpdate() override { generator->value(); }
  void Update() override {
    if (drawInUpdate) generator->value();
  }
  plat::Random* generator = nullptr;
  bool drawInUpdate = false;
};

TEST(DrawCheck, ADrawOutsideTheStepWhileABattleRunsIsAnAssertionAndCounted) {
  testing_support::Harness h;
  plat::sim::BattleRandom battle(7);
  bool wasEnabled = DrawCheck::enabled();
  DrawCheck::setEnabled(true);
  DrawCheck::ResetCount();
  battle.value();  // no battle running yet
  DrawCheck::setBattleRunning(true);
  auto& drawer = h.engine().CreateObject("drawer").AddComponent<Drawer>();
  drawer.generator = &battle;
  testing_support::LogCapture log;
  h.frames(3);
  EXPECT_EQ(DrawCheck::offStepDraws(), 0u);
  drawer.drawInUpdate = true;
  h.frames(2);
  // Two frames with one Update each give two; the draws made in the fixed steps still don't count.
  EXPECT_EQ(DrawCheck::offStepDraws(), 2u);
  EXPECT_EQ(log.count(plat::LogLevel::Assert, "the battle-only generator drawn outside the battle step"), 2);
  plat::Random visual(7);
  visual.value();  // a visual generator is never checked
  EXPECT_EQ(DrawCheck::offStepDraws(), 2u);
  // Put back before the test ends, as the battle flag, the switch and the count outlive it.
  DrawCheck::setBattleRunning(false);
  DrawCheck::setEnabled(wasEnabled);
  DrawCheck::ResetCount();
}

TEST(StateHash, FloatsHashByBitsAndTheLogNamesTheFirstDifference) {
  plat::sim::StateHash zero, negativeZero;
  zero.Add("v", 0.0f);
  // The two zeros compare equal as floats, but the sign bit differs, and a replay must notice
  // that.
  negativeZero.Add("v", -0.0f);
  EXPECT_NE(zero.value(), negativeZero.value());

  plat::sim::StepLog a, b;
  for (int step = 1; step <= 3; ++step) {
    plat::sim::StateHash x(true), y(true);
    x.Add("ship", plat::Vector3{1, 2, float(step)});
    // Only y at step 2 differs, 2.5 against 2.0. A vector is hashed axis by axis under names such
    // as "ship.y", so the report can name the axis as well as the step.
    y.Add("ship", plat::Vector3{1, step == 2 ? 2.5f : 2.0f, float(step)});
    a.Record(step, x);
    b.Record(step, y);
  }
  EXPECT_EQ(plat::sim::StepLog::FirstDifference(a, a), "");
  std::string difference = plat::sim::StepLog::FirstDifference(a, b);
  EXPECT_NE(difference.find("step 2"), std::string::npos) << difference;
  EXPECT_NE(difference.find("\"ship.y\""), std::string::npos) << difference;
  plat::sim::StepLog shorter;
  shorter.Record(1, plat::sim::StateHash());
  EXPECT_NE(plat::sim::StepLog::FirstDifference(a, shorter), "");
}

// The hash is FNV-1a over each value's eight bytes, lowest first, whatever shortcut Mix
// takes: kept digests and replays depend on these exact bits.
TEST(StateHash, MixesEightBytesOfEachValueAsFnv1a) {
  // Picked around byte borders: values that fill one byte, start the next, use only the highest or
  // fill all eight. Zero counts too, since its eight multiplications still change the hash.
  const std::uint64_t values[] = {0u,           1u,          0xFFu,        0x100u,      0x12345u,
                                  0x3F800000u,  0xFFFFFFFFu, 0x100000000u, 0xFF00000000000000u,
                                  0x0123456789ABCDEFu, 0xFFFFFFFFFFFFFFFFu};
  plat::sim::StateHash hash;
  // The standard 64-bit FNV offset basis; the multiplier below is the matching prime.
  std::uint64_t expected = 14695981039346656037ull;
  for (std::uint64_t bits : values) {
    hash.Add("v", bits);
    for (int i = 0; i < 8; ++i) {
      expected ^= (bits >> (8 * i)) & 0xFFu;
      expected *= 1099511628211ull;
    }
    // The hash runs on from value to value, so after a first mismatch the later ones fail too;
    // look at the first.
    EXPECT_EQ(hash.value(), expected) << std::hex << bits;
  }
}

}  // namespace
