// The colonize ship's approach in battle as the battle reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "player/fleets/CombatUnit.h"
#include "tests/battle/factories/UnitModels.h"

namespace {

using unit_models::UnitStage;

// startZ is the z handed to the factory, not the place where the ship ends up: placing it for
// battle shifts it by the start distance. closesIn is the expected outcome, whether the ship flies
// in or stays where it is.
struct ApproachCase {
  const char* name;
  bool attacks;
  ColonizeAttackState state;
  float startZ;
  bool closesIn;
};

TEST(ColonizeBattle, TheShipClosesInWithItsShipsUntilTheStopDistanceOnlyInAColonizeBattle) {
  const CommonSetting& tuning = CommonSetting::Tuning();
  // Placed the start distance out along +z: at 2 from the centre.
  const float withinStop = 2.0f - float(tuning.殖民舰开始距中心点距离);
  // The two far cases start on opposite sides of the centre. In the third the start distance S
  // cancels out, 2 - S + S = 2, which lies within the stop distance. The last case differs from
  // the first in the battle's colonize state alone.
  const ApproachCase cases[] = {
      {"attacker far out", true, ColonizeAttackState::DoubleColonizeAttack, 10.0f, true},
      {"defender far out", false, ColonizeAttackState::DoubleColonizeAttack, -10.0f, true},
      {"within the stop distance", true, ColonizeAttackState::DoubleColonizeAttack, withinStop, false},
      {"no colonize battle", true, ColonizeAttackState::None, 10.0f, false},
  };
  for (const ApproachCase& c : cases) {
    SCOPED_TRACE(c.name);
    UnitStage stage;
    BattleManager::colonizeState = c.state;
    auto station = std::make_shared<ColonizeStation>();
    station->sid = 501;
    station->life = 4000.0f;
    station->fleets = {std::make_shared<CombatUnit>(5, std::int8_t{1}, plat::Vector3{1, 0, 2})};
    station->fleets[0]->curLifeRate = 1.0f;
    ColonizeFightFactory::ShipOf shipOf = [](std::int8_t) { return UnitStage::Row(); };
    auto* model = dynamic_cast<ColonizeShipBehaviour*>(
        ColonizeFightFactory::CreateForFight(station, nullptr, {0, 0, c.startZ}, shipOf, c.attacks));
    ASSERT_NE(model, nullptr) << "the battle's station is the model itself";
    ASSERT_EQ(model->gameObject().GetComponents<FightBehavior>().size(), 1u);
    EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*model)) << "the battle steps it";
    ASSERT_EQ(model->fightShips.size(), 1u);
    ShipBehaviour* ship = model->fightShips[0].get();
    // Set in the cases that never fly as well, so the flag alone does not say that the ship is
    // going to move.
    EXPECT_TRUE(model->isMove);

    const float modelZ = model->transform().position().z;
    const float shipZ = ship->transform().position().z;
    const bool flyingAtStart = ship->colonizeFly;
    int steps = 0;
    // A ship that stays put gets a single step. For the others 2000 is a ceiling: one that never
    // stopped would leave isMove set and fail the check below instead of hanging the test.
    for (; steps < 2000 && model->isMove; ++steps) {
      // Stepped by hand and not through the engine, so one turn of the loop is exactly one move
      // and the distance flown can be compared with steps times speed.
      model->C_FixedUpdate();
      if (!c.closesIn) break;
    }
    const float endZ = model->transform().position().z;
    if (!c.closesIn) {
      EXPECT_FLOAT_EQ(endZ, modelZ) << "never moving";
      EXPECT_FLOAT_EQ(ship->transform().position().z, shipZ);
      EXPECT_EQ(ship->colonizeFly, flyingAtStart) << "its ships are never marked as flying";
    } else {
      EXPECT_FALSE(model->isMove);
      EXPECT_LE(std::abs(endZ) - tuning.殖民舰飞停距中心点距离, 0.0f);
      // With the check above this pins the end to the width of one step. For a stop distance of 5
      // and a speed of 0.5, say, it has to be more than 4.5 and at most 5.
      EXPECT_GT(std::abs(endZ) + tuning.殖民舰对冲飞行速度 - tuning.殖民舰飞停距中心点距离, 0.0f)
          << "it stops at the first step within";
      const float shipMoved = ship->transform().position().z - shipZ;
      // The call that ends the flight still moves the ship, so it counts in steps as well.
      EXPECT_NEAR(shipMoved, (c.attacks ? -1.0f : 1.0f) * steps * tuning.殖民舰对冲飞行速度, 1e-3f)
          << "attackers follow toward -z, defenders toward +z, one step each";
      EXPECT_FALSE(ship->colonizeFly) << "cleared once the ship stopped";
      model->C_FixedUpdate();
      EXPECT_FLOAT_EQ(model->transform().position().z, endZ) << "stopped for good";
    }
  }
  BattleManager::colonizeState = ColonizeAttackState::None;
}

TEST(ColonizeBattle, AModelOutsideABattleStaysOutOfTheBattlesStepAndHash) {
  UnitStage stage;
  // Added straight to an object instead of being made by the factory, so nothing has placed it for
  // battle or entered it in the fight.
  auto& model = stage.rig.harness().engine().CreateObject("orbit model").AddComponent<ColonizeShipBehaviour>();
  EXPECT_FALSE(BattleSceneBehaviour::InFightInfo(model));
  EXPECT_FALSE(model.isMove) << "only a ship placed for battle approaches";
}

}  // namespace
