// The units' queries through the battle scene's grid index take the battle the course the
// world's answers take, and the next battle's index holds nothing of the last one.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/UnitQueries.h"
#include "platform/phys/Collider.h"
#include "platform/phys/GridIndex.h"
#include "platform/phys/Physics.h"
#include "tests/support/Skirmish.h"

namespace {

using testing_support::BattleRig;
using testing_support::Skirmish;
using testing_support::SkirmishResult;

struct IndexSwitch {
  explicit IndexSwitch(bool on) : before(UnitQueries::settings().useIndex) { UnitQueries::settings().useIndex = on; }
  ~IndexSwitch() { UnitQueries::settings().useIndex = before; }
  bool before;
};

// afterRun: called before the battle is cleared, its scene and index still there.
SkirmishResult fight(bool indexed, int perSide, unsigned seed = 11, int steps = 600,
                     const std::function<void(const SkirmishResult&)>& afterRun = {}) {
  IndexSwitch path(indexed);
  BattleRig rig;
  Skirmish skirmish(rig);
  skirmish.Build({.seed = seed, .perSide = perSide});
  SkirmishResult result = skirmish.Run(steps);
  if (afterRun) afterRun(result);
  skirmish.Clear();
  return result;
}

TEST(UnitQueries, ABattleHashesAlikeStepForStepThroughTheIndexAndThroughTheWorld) {
  for (int perSide : {6, 40}) {
    SkirmishResult indexed = fight(true, perSide);
    SkirmishResult world = fight(false, perSide);
    EXPECT_EQ(testing_support::FirstDifferingStep(indexed.stepHashes, world.stepHashes), 0) << perSide;
    EXPECT_EQ(indexed.digest, world.digest);
    EXPECT_GT(indexed.steps, 100);
  }
}

// The index's contact pairs against Bullet's pair search at every step of a battle (ships,
// shots fired and returned, deaths): the same pairs, each with the same side first, so the
// same events in the same order; the hashes match the world's path at every step.
TEST(UnitQueries, TheIndexsContactPairsAreBulletsAtEveryStepOfABattle) {
  struct CheckPairs {
    CheckPairs() { UnitQueries::settings().checkContactPairs = true; }
    ~CheckPairs() { UnitQueries::settings().checkContactPairs = false; }
  };
  for (int perSide : {6, 40, 120}) {
    SCOPED_TRACE(perSide);
    CheckPairs check;
    SkirmishResult checked = fight(true, perSide, 5, 400, [](const SkirmishResult& run) {
      plat::phys::GridIndex* index = BattleSceneBehaviour::unitIndex();
      ASSERT_NE(index, nullptr);
      EXPECT_TRUE(index->checksContactPairs());
      EXPECT_GE(index->contactPairsChecked(), std::uint64_t(run.steps));
      EXPECT_EQ(index->contactPairMismatches(), 0u);
    });
    SkirmishResult world = fight(false, perSide, 5, 400);
    EXPECT_EQ(testing_support::FirstDifferingStep(checked.stepHashes, world.stepHashes), 0);
    EXPECT_EQ(checked.digest, world.digest);
  }
}

TEST(UnitQueries, TheNextBattlesFirstQuerySeesNoneOfTheLastBattlesUnits) {
  BattleRig rig;
  Skirmish skirmish(rig);
  skirmish.Build({.seed = 3, .perSide = 10});
  skirmish.Run(120);
  std::vector<plat::Ref<plat::phys::Collider>> last;
  for (const auto& ship : skirmish.ships()) {
    if (ShipBehaviour* live = ship.get(); live && live->m_colider) last.emplace_back(*live->m_colider);
  }
  ASSERT_FALSE(last.empty());
  skirmish.Clear();
  skirmish.Build({.seed = 4, .perSide = 3});
  plat::phys::GridIndex* index = BattleSceneBehaviour::unitIndex();
  ASSERT_NE(index, nullptr);
  std::vector<plat::phys::Collider*> found;
  index->OverlapSphere(plat::Vector3::zero, 1e4f, plat::phys::kAllLayers, found);
  EXPECT_EQ(found, plat::phys::Physics::OverlapSphere(plat::Vector3::zero, 1e4f));
  for (const auto& old : last) {
    if (plat::phys::Collider* still = old.get()) {
      EXPECT_EQ(std::count(found.begin(), found.end(), still), 0);
    }
  }
  EXPECT_FALSE(found.empty());
  skirmish.Clear();
}

}  // namespace
