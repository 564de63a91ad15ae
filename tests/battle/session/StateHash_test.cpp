/*
 * Hashes the running battle, changes one piece of its state, hashes again and compares the two
 * values. The rig supplies units and a stepped frame, while the frame counter, RandomNew and the
 * running battle generator are static state that the tests share, so several of them put a value
 * back or clear the generator before they end. Asking for kept entries gives a second view of the
 * same hash, with a label beside each value, and that view shows what went in.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/session/BattleManager.h"
#include "battle/session/StateHash.h"
#include "core/RandomNew.h"
#include "platform/math/Random.h"
#include "platform/sim/BattleRandom.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"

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
  // Each undo returns the battle to the state behind base, so the next case measures its own
  // change alone. The buff has an empty undo and stays on the ship, which is why it must be last:
  // a case placed after it would differ from base through the buff and pass without testing
  // anything.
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
  // The buff is still on, so the generator check needs this new reference; compared with base it
  // would pass even if the draw counted for nothing.
  const std::uint64_t withBuff = BattleStateHash::Of().value();
  // The state is taken before the draw and handed back to seed below, so the extra draw is not
  // carried into later tests.
  std::int32_t seed = RandomNew::state();
  RandomNew::Range();
  EXPECT_NE(BattleStateHash::Of().value(), withBuff) << "the battle generator";
  RandomNew::seed(seed);
}

TEST(BattleStateHashTest, KeptEntriesNameTheValues) {
  BattleRig rig;
  BattleManager::SeedBattle(3);
  rig.Ship("a", BattleCamp::Attacker, {});
  rig.harness().frames(1);
  plat::sim::StateHash hash = BattleStateHash::Of(true);
  std::vector<std::string> labels;
  for (const auto& entry : hash.entries()) labels.push_back(entry.label);
  for (const char* label : {"frame", "RandomNew", "engine random", "entry", "kind", "side", "position.x",
                            "rotation.w", "life", "target", "ai state"}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
  }
  // The running generator is static and would otherwise be seen by the next test.
  plat::sim::SetRunningBattleRandom(nullptr);
}

TEST(BattleStateHashTest, WithoutABattleGeneratorTheHashLogsOnceAndNeverReadsTheVisualOne) {
  BattleRig rig;
  rig.Ship("a", BattleCamp::Attacker, {});
  rig.harness().frames(1);
  plat::sim::SetRunningBattleRandom(nullptr);
  BattleStepHashes::Restart();
  testing_support::LogCapture log;
  const plat::sim::StateHash refused = BattleStateHash::Of(true);
  // This draw falls between two hashes that must be equal.
  plat::Random::global().Range(0, 100);
  EXPECT_EQ(BattleStateHash::Of().value(), refused.value()) << "the visual generator's draws do not count";
  EXPECT_EQ(log.count(plat::LogLevel::Error, "no battle generator is installed"), 1);
  const auto& entries = refused.entries();
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const plat::sim::StateHash::Entry& e) {
    return e.label == "no battle generator" && e.bits == BattleStateHash::kNoBattleGenerator;
  }));

  plat::sim::BattleRandom battle(5);
  plat::sim::SetRunningBattleRandom(&battle);
  const std::uint64_t seeded = BattleStateHash::Of().value();
  battle.Range(0, 100);
  EXPECT_NE(BattleStateHash::Of().value(), seeded) << "the battle generator's draws count";
  // The generator is a local of this test, so the static pointer to it has to be cleared before
  // the scope ends.
  plat::sim::SetRunningBattleRandom(nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 1);
}

}  // namespace

namespace {

TEST(BattleStateHashTest, ABattleSeededAgainHashesAsAtItsFirstSeedWhateverWasDrawnBefore) {
  testing_support::BattleRig rig;
  BattleManager::SeedBattle(7);
  const std::uint64_t seeded = BattleStateHash::Of().value();
  // Five draws move the hash, and seeding with 7 again must bring back the first value, so a
  // running total of draws kept across seeds would fail here.
  for (int i = 0; i < 5; ++i) RandomNew::Range();
  EXPECT_NE(BattleStateHash::Of().value(), seeded);
  BattleManager::SeedBattle(7);
  EXPECT_EQ(BattleStateHash::Of().value(), seeded) << "the draws are counted from the battle's seed";
}

}  // namespace
