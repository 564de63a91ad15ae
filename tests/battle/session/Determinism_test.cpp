#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/Skirmish.h"

namespace {

using testing_support::BattleRig;
using testing_support::Skirmish;
using testing_support::SkirmishResult;

constexpr std::uint32_t kDeterminismSeed = 20260;
constexpr int kDeterminismCap = 900;

SkirmishResult fight(Skirmish& skirmish, std::uint32_t seed) {
  skirmish.Build({seed, 20});
  SkirmishResult result = skirmish.Run(kDeterminismCap);
  skirmish.Clear();
  return result;
}

// The first step whose hash or draw count differs, or -1.
int firstDifference(const SkirmishResult& a, const SkirmishResult& b) {
  std::size_t n = std::min(a.stepHashes.size(), b.stepHashes.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a.stepHashes[i] != b.stepHashes[i] || a.stepDraws[i] != b.stepDraws[i]) return int(i) + 1;
  }
  return a.stepHashes.size() == b.stepHashes.size() ? -1 : int(n) + 1;
}

TEST(DeterminismTest, ABattleFromOneSeedRepeatsStepForStepInOneProcess) {
  BattleRig rig;
  Skirmish skirmish(rig);
  SkirmishResult first = fight(skirmish, kDeterminismSeed);
  ASSERT_GT(first.steps, 0);
  EXPECT_GT(first.stepDraws.back(), 0u) << "the battle draws";
  EXPECT_LT(first.survivors.size(), 40u) << "the sides fight: " << first.outcome << " after " << first.steps;
  SkirmishResult second = fight(skirmish, kDeterminismSeed);
  EXPECT_EQ(firstDifference(first, second), -1) << "run twice";

  // A preview and an earlier battle of another seed leave nothing the next battle sees.
  skirmish.Preview(6);
  SkirmishResult other = fight(skirmish, kDeterminismSeed + 1);
  EXPECT_NE(firstDifference(first, other), -1) << "another seed fights another battle";
  skirmish.Preview(3);
  SkirmishResult third = fight(skirmish, kDeterminismSeed);
  EXPECT_EQ(firstDifference(first, third), -1) << "after a preview and an earlier battle";
  EXPECT_EQ(first.outcome, third.outcome);
  EXPECT_EQ(first.digest, third.digest);
}

TEST(DeterminismTest, AReplayOfTheRecordHashesAlikeAtEveryStepAndItsDeathsComeFromTheRecord) {
  BattleRig rig;
  Skirmish skirmish(rig);
  skirmish.Build({kDeterminismSeed, 12});
  SkirmishResult live = skirmish.Run(kDeterminismCap);
  std::shared_ptr<BattleRecord> record = skirmish.record();
  ASSERT_TRUE(record);
  ASSERT_FALSE(record->actions.empty()) << "every death is recorded";
  skirmish.Clear();

  skirmish.Build({kDeterminismSeed, 12, record});
  SkirmishResult replay = skirmish.Run(live.steps);
  skirmish.Clear();
  EXPECT_EQ(firstDifference(live, replay), -1);
  EXPECT_EQ(live.outcome, replay.outcome);

  // Without its deaths the replay's units do not die, and the battle goes another way.
  skirmish.Build({kDeterminismSeed, 12, std::make_shared<BattleRecord>()});
  SkirmishResult deathless = skirmish.Run(live.steps);
  skirmish.Clear();
  EXPECT_NE(firstDifference(live, deathless), -1);
}

}  // namespace
