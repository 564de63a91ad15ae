#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/StateHash.h"
#include "core/RandomNew.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;

TEST(BattleStateHashTest, EveryPartOfTheStateMovesTheHash) {
  BattleRig rig;
  auto& a = rig.Ship("a", BattleCamp::Attacker, {});
  auto& d = rig.Ship("d", BattleCamp::Defender, {});
  rig.harness().frames(1);
  const std::uint64_t base = BattleStateHash::Of().value();
  EXPECT_EQ(BattleStateHash::Of().value(), base) << "reading changes nothing";

  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<void()> undo;
  };
  std::vector<Case> cases = {
      {"life", [&] { a.record->setCurrentLife(10.0f); }, [&] { a.record->setCurrentLife(1000.0f); }},
      {"pose", [&] { d.transform().setPosition({0, 0, 1}); }, [&] { d.transform().setPosition({}); }},
      {"target", [&] { a.m_target = &d; }, [&] { a.m_target = nullptr; }},
      {"side", [&] { d.setBattleCamp(BattleCamp::Reinforcement); }, [&] { d.setBattleCamp(BattleCamp::Defender); }},
      {"frame", [] { ++BattleSceneBehaviour::battleFrame; }, [] { --BattleSceneBehaviour::battleFrame; }},
      {"buffs", [&] { a.AddBattleBuff(rig.Row(4)); }, [] {}},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_NE(BattleStateHash::Of().value(), base) << c.name;
    c.undo();
  }
  const std::uint64_t withBuff = BattleStateHash::Of().value();
  std::int32_t seed = RandomNew::state();
  RandomNew::Range();
  EXPECT_NE(BattleStateHash::Of().value(), withBuff) << "the battle generator";
  RandomNew::seed(seed);
}

TEST(BattleStateHashTest, KeptEntriesNameTheValues) {
  BattleRig rig;
  rig.Ship("a", BattleCamp::Attacker, {});
  rig.harness().frames(1);
  plat::sim::StateHash hash = BattleStateHash::Of(true);
  std::vector<std::string> labels;
  for (const auto& entry : hash.entries()) labels.push_back(entry.label);
  for (const char* label : {"frame", "RandomNew", "engine random", "entry", "kind", "side", "position.x",
                            "rotation.w", "life", "target", "ai state"}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
  }
}

}  // namespace

namespace {

TEST(BattleStateHashTest, ABattleSeededAgainHashesAsAtItsFirstSeedWhateverWasDrawnBefore) {
  testing_support::BattleRig rig;
  BattleManager::SeedBattle(7);
  const std::uint64_t seeded = BattleStateHash::Of().value();
  for (int i = 0; i < 5; ++i) RandomNew::Range();
  EXPECT_NE(BattleStateHash::Of().value(), seeded);
  BattleManager::SeedBattle(7);
  EXPECT_EQ(BattleStateHash::Of().value(), seeded) << "the draws are counted from the battle's seed";
}

}  // namespace
