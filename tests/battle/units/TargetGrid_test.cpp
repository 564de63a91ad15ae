// The nearest-first target search picks what the full scan of the list picks, in random
// battles whose units move, turn, die and leave the list between searches.
#include "battle/units/TargetGrid.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/UnitQueries.h"
#include "platform/phys/Collider.h"
#include "platform/phys/GridIndex.h"
#include "tests/support/Skirmish.h"

namespace {

using plat::Vector3;
using testing_support::BattleRig;
using testing_support::Skirmish;
using testing_support::SkirmishResult;

// Sets the shared switch for one scope and puts the old value back, even when a failed ASSERT
// leaves the test early. The old value is saved in the initializer, before the body overwrites it.
struct TargetGridSwitch {
  explicit TargetGridSwitch(bool on) : before(UnitQueries::settings().targetGrid) { UnitQueries::settings().targetGrid = on; }
  ~TargetGridSwitch() { UnitQueries::settings().targetGrid = before; }
  bool before;
};

struct GridBattle {
  std::uint32_t seed;
  int perSide;
  float ringScale;
};

// The switch is declared before the rig and so destroyed after it: the chosen search is in force
// while the battle is built, run and cleared.
SkirmishResult fightWithTargetGrid(bool grid, const GridBattle& battle) {
  TargetGridSwitch path(grid);
  BattleRig rig;
  Skirmish skirmish(rig);
  skirmish.Build({.seed = battle.seed, .perSide = battle.perSide, .ringScale = battle.ringScale});
  SkirmishResult result = skirmish.Run(700);
  skirmish.Clear();
  return result;
}

TEST(TargetGrid, BattlesHashAlikeStepForStepWithTheGridSearchAndWithTheFullScan) {
  const GridBattle battles[] = {{5, 8, 1.0f}, {12, 60, 1.0f}, {21, 60, 4.0f}};
  for (const GridBattle& battle : battles) {
    SCOPED_TRACE(battle.seed);
    SkirmishResult grid = fightWithTargetGrid(true, battle);
    SkirmishResult scan = fightWithTargetGrid(false, battle);
    // 0 is the answer for two runs with no differing step. The step count below guards against two
    // battles that agree only because they ended at once.
    EXPECT_EQ(testing_support::FirstDifferingStep(grid.stepHashes, scan.stepHashes), 0);
    EXPECT_EQ(grid.digest, scan.digest);
    EXPECT_GT(grid.steps, 100);
  }
}

// The full scan's answer: the least distance among the admitted, ties to the lower index.
std::int64_t fullScanPick(const UnitList& list, const Vector3& at, float diagonal, const TargetGrid::Admits& admits) {
  std::int64_t found = -1;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < list.size(); ++i) {
    FightBehavior* unit = list[i].get();
    if (!unit) continue;
    float d = AIState::Distance(*unit, at, diagonal);
    // Strict less-than keeps the first of equals: distances 7, 4, 4 at indexes 0, 1, 2 give 1. The
    // admission rule is asked only about a unit that would win, so it can't count on seeing them
    // all. With none admitted the answer stays -1.
    if (d < best && admits(i, d)) {
      best = d;
      found = std::int64_t(i);
    }
  }
  return found;
}

TEST(TargetGrid, PicksAsTheFullScanFromRandomPointsWhileTheBattleRuns) {
  // The index has one reader of its notes: this record, not the units' own searches.
  TargetGridSwitch scanning(false);
  BattleRig rig;
  Skirmish skirmish(rig);
  skirmish.Build({.seed = 9, .perSide = 50, .ringScale = 2.0f});
  // One grid serves both lists through the whole battle, so whatever it keeps between searches has
  // to follow units that move, die or leave.
  TargetGrid grid;
  std::mt19937 random(17);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  int searches = 0, picked = 0;
  for (int step = 0; step < 400 && Skirmish::SideFights(true) && Skirmish::SideFights(false); ++step) {
    skirmish.Step();
    plat::phys::GridIndex* index = BattleSceneBehaviour::unitIndex();
    ASSERT_NE(index, nullptr);
    for (const UnitList* list : {&BattleSceneBehaviour::Attackers, &BattleSceneBehaviour::Defenders}) {
      for (int q = 0; q < 6; ++q) {
        // From a unit of the list now and then (its own distance ties nobody), else anywhere.
        Vector3 at{uniform(-120, 120), uniform(-3, 3), uniform(-120, 120)};
        if (q == 0 && !list->empty()) {
          if (FightBehavior* unit = (*list)[std::size_t(step) % list->size()].get()) at = unit->transform().position();
        }
        float diagonal = uniform(0, 6);
        // The six queries mix the limits: 0 and 3 have no upper bound, the odd ones refuse units
        // up to a random distance, and query 3 also takes even indexes only.
        float below = q % 3 == 0 ? std::numeric_limits<float>::infinity() : uniform(5, 60);
        float farther = q % 2 ? uniform(0, 10) : -1.0f;
        int parity = q % 4;
        // The upper bound is checked here as well as passed to the grid, because the full scan
        // isn't given it and could otherwise pick a unit beyond it. Written as negations, the
        // tests also refuse a distance that is not a number.
        auto admits = [&](std::size_t i, float d) {
          if (!(d < below) || !(d > farther)) return false;
          return parity != 3 || i % 2 == 0;
        };
        // The full scan never answers -2, so a search that reports success without writing its
        // result fails the comparison.
        std::int64_t found = -2;
        ASSERT_TRUE(grid.Nearest(*index, *list, at, diagonal, below, admits, found));
        std::int64_t expected = fullScanPick(*list, at, diagonal, admits);
        ASSERT_EQ(found, expected) << "step " << step << " query " << q;
        if (found >= 0) ++picked;
        ++searches;
      }
    }
  }
  // A step makes 12 searches, six for each list, so more than 1000 needs at least 84 steps. The
  // next check keeps the agreement from resting mostly on searches that found nobody.
  EXPECT_GT(searches, 1000);
  EXPECT_GT(picked, searches / 4);
  skirmish.Clear();
}

TEST(TargetGrid, AUnitAsNearAsTheBestWinsOnlyWithALowerIndex) {
  TargetGridSwitch scanning(false);
  BattleRig rig;
  Skirmish skirmish(rig);
  skirmish.Build({.seed = 4, .perSide = 30});
  skirmish.Step();
  const UnitList& list = BattleSceneBehaviour::Defenders;
  ASSERT_GT(list.size(), 20u);
  FightBehavior& low = *list[3];
  FightBehavior& high = *list[17];
  // The same shape and pose but for the side of the point each stands on.
  auto* lowBox = dynamic_cast<plat::phys::BoxCollider*>(low.m_colider.get());
  auto* highBox = dynamic_cast<plat::phys::BoxCollider*>(high.m_colider.get());
  ASSERT_TRUE(lowBox && highBox);
  // Equal size, centre, scale and rotation leave position as the only difference, so that the two
  // distances can come out exactly equal. The ASSERT_EQ below compares them without tolerance: a
  // tiny gap would be no tie.
  highBox->setSize(lowBox->size());
  highBox->setCenter(lowBox->center());
  high.transform().setLocalScale(low.transform().localScale());
  high.transform().setRotation(low.transform().rotation());
  TargetGrid grid;
  plat::phys::GridIndex& index = *BattleSceneBehaviour::unitIndex();
  auto admitsAll = [](std::size_t, float) { return true; };
  // The second round swaps the sides, so index 3 has to win by its index and not by where it
  // stands.
  for (float across : {30.0f, -30.0f}) {
    SCOPED_TRACE(across);
    low.transform().setPosition({across, 0, 0});
    high.transform().setPosition({-across, 0, 0});
    const Vector3 at{0, 0, 0};
    ASSERT_EQ(AIState::Distance(low, at, 0.5f), AIState::Distance(high, at, 0.5f));
    // Only the two can be picked, so the tie decides.
    auto onlyTheTwo = [&](std::size_t i, float) { return i == 3 || i == 17; };
    std::int64_t found = -1;
    ASSERT_TRUE(grid.Nearest(index, list, at, 0.5f, std::numeric_limits<float>::infinity(), onlyTheTwo, found));
    EXPECT_EQ(found, 3);
    // With everyone admitted a third unit may be nearer than the two, so the expected index comes
    // from the full scan.
    ASSERT_TRUE(grid.Nearest(index, list, at, 0.5f, std::numeric_limits<float>::infinity(), admitsAll, found));
    EXPECT_EQ(found, fullScanPick(list, at, 0.5f, admitsAll));
  }
  skirmish.Clear();
}

}  // namespace
