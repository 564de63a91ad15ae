/*
 * Fights whole battles through a Skirmish and compares them step by step, by state hash and by
 * count of random draws. Each battle goes through Build, Run and Clear, and a later battle in the
 * same process must not depend on an earlier one. A live battle leaves a record, which a second
 * Build takes to replay it from the same seed. Comparing every step shows where two battles part,
 * which the outcome alone would hide.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/tables/SampleFactory.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "tests/support/Skirmish.h"
#include "tests/support/TableRows.h"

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
  // Only the steps both runs have are compared first, and stepDraws is read with the same bound,
  // so it needs an entry for each hash. If the shared part is equal, the first extra step counts
  // as the difference: runs of 5 and 7 steps give 6. Two empty runs give -1.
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
  // Two runs without steps would compare as equal, so the checks below mean something only once
  // the battle has run.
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
  // Taken before Clear; the shared pointer keeps the record alive for the replays after the live
  // battle is gone.
  std::shared_ptr<BattleRecord> record = skirmish.record();
  ASSERT_TRUE(record);
  ASSERT_FALSE(record->actions.empty()) << "every death is recorded";
  skirmish.Clear();

  skirmish.Build({kDeterminismSeed, 12, record});
  // The replay gets the live battle's step count as its limit, so both runs can have the same
  // number of hashes.
  SkirmishResult replay = skirmish.Run(live.steps);
  skirmish.Clear();
  EXPECT_EQ(firstDifference(live, replay), -1);
  EXPECT_EQ(live.outcome, replay.outcome);

  // Without its deaths the replay's units do not die, and the battle goes another way.
  skirmish.Build({kDeterminismSeed, 12, std::make_shared<BattleRecord>()});
  // The empty record still makes this a replay. If it matched the live battle, the equal hashes
  // above would not prove that the recorded deaths are applied.
  SkirmishResult deathless = skirmish.Run(live.steps);
  skirmish.Clear();
  EXPECT_NE(firstDifference(live, deathless), -1);
}

// A red blueprint whose skill weapon names a cure skill with an extra range, and research
// rows of every skirmish ship type that unlock it at level 2.
std::shared_ptr<const Blueprint> researchedSkillBlueprint(BattleRig& rig, std::int32_t researchLevel) {
  SampleFactory& tables = rig.editTables();
  // The weapon row marks that the tables are already filled. This function is called several times
  // on one rig, and the rows must go in only once.
  if (!tables.weaponSample.get(30990)) {
    auto skill = rig.Row(16);
    skill->sid = 9016;
    skill->blueMapParamsAdd = 20.0f;
    rig.AddRow(*skill);
    auto weapon = testing_support::row<Weapon>(30990);
    weapon->buffsids = "9016";
    tables.weaponSample.Add(weapon);
    for (std::int8_t type = 1; type <= 5; ++type) {
      for (std::int32_t level = 1; level <= 2; ++level) {
        // The level stays below 10, so the ids do not collide: type 1 level 1 gives 911, type 5
        // level 2 gives 952.
        auto research = testing_support::row<BlueprintResearch>(std::int16_t(900 + type * 10 + level));
        research->shipType = type;
        research->researchLevel = level;
        // Level 1 has a row that unlocks nothing, and level 0 has no row.
        research->unLockSkill = level == 2;
        research->addTypeStr = "12";
        research->addValueStr = "100,0.5";
        tables.blueprintResearchSample.Add(research);
      }
    }
  }
  auto blueprint = std::make_shared<Blueprint>();
  blueprint->sid = 9001;
  blueprint->level = 7;
  blueprint->uid = 1;
  blueprint->weaponSid = 30990;
  blueprint->researchLevel = researchLevel;
  return blueprint;
}

TEST(DeterminismTest, ResearchedGoldBlueprintsOnBothSidesReplayHashForHash) {
  BattleRig rig;
  Skirmish skirmish(rig);
  const auto gold = researchedSkillBlueprint(rig, 2);
  // The research reaches the battle: the skill of the gold blueprint releases its extra.
  for (std::int32_t level : {0, 2}) {
    ::Ship carrier;
    carrier.type = 1;
    // The shared blueprint is const, so a copy is made to set its ship type, one of the five types
    // that have research rows.
    auto fitted = std::make_shared<Blueprint>(*researchedSkillBlueprint(rig, level));
    fitted->shipType = 1;
    carrier.EquipedBPData = fitted;
    ASSERT_EQ(carrier.SelfAttribs().size(), 1u);
    EXPECT_EQ(carrier.SelfAttribs().front()->canReleaseExtraBuff, level == 2);
  }
  // The null record makes this a live battle. The same gold blueprint must go into each Build
  // here, or the runs would differ in their setup.
  skirmish.Build({kDeterminismSeed, 12, nullptr, gold});
  SkirmishResult live = skirmish.Run(kDeterminismCap);
  std::shared_ptr<BattleRecord> record = skirmish.record();
  skirmish.Clear();
  ASSERT_TRUE(record);

  skirmish.Build({kDeterminismSeed, 12, record, gold});
  SkirmishResult replay = skirmish.Run(live.steps);
  skirmish.Clear();
  EXPECT_EQ(firstDifference(live, replay), -1) << "the replay of a battle with researched blueprints";
  EXPECT_EQ(live.outcome, replay.outcome);

  // A second live battle, after the replay, shows that the blueprint carries no state from one
  // battle into the next.
  skirmish.Build({kDeterminismSeed, 12, nullptr, gold});
  SkirmishResult again = skirmish.Run(kDeterminismCap);
  skirmish.Clear();
  EXPECT_EQ(firstDifference(live, again), -1) << "run twice";
}

}  // namespace
