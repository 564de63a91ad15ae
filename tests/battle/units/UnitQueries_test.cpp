// The units' queries through the battle scene's grid index take the battle the course the
// world's answers take, and the next battle's index holds nothing of the last one.
#include <algorithm>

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

SkirmishResult fight(bool indexed, int perSide) {
  IndexSwitch path(indexed);
  BattleRig rig;
  Skirmish skirmish(rig);
  skirmish.Build({.seed = 11, .perSide = perSide});
  SkirmishResult result = skirmish.Run(600);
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
