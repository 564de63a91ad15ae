#include "battle/session/station/ColonizeFight.h"

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/station/StationFight.h"
#include "battle/units/CombatUnit.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "strategy/colonize/ColonizeShipBehaviour.h"
#include "tests/battle/factories/UnitModels.h"

namespace {

using unit_models::UnitStage;

TEST(ColonizeFight, AStationMakesItsPlacedShipsAndTurretsAndFindsThemByUidAndSlot) {
  UnitStage stage;
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  auto station = std::make_shared<ColonizeStation>();
  station->sid = 501;
  station->life = 4000.0f;
  auto record = std::make_shared<StationFightRecord>();
  record->fleets = {std::make_shared<CombatUnit>(5, std::int8_t{1}, plat::Vector3{1, 0, 2}),
                    std::make_shared<CombatUnit>(6, std::int8_t{1}, plat::Vector3{-1, 0, 2}),
                    std::make_shared<CombatUnit>(7, std::int8_t{9}, plat::Vector3{0, 0, 0})};
  auto turret = UnitStage::Turret("turret_n");
  turret->index = 2;
  record->forts.insert(2, turret);
  station->fightRecord = record;
  ColonizeFightFactory::ShipOf shipOf = [](std::int8_t type) { return type == 1 ? UnitStage::Row() : nullptr; };

  ColonizeFight* fight = ColonizeFightFactory::CreateForFight(station, nullptr, {0, 0, 10}, shipOf, true);
  ASSERT_NE(fight, nullptr);
  EXPECT_EQ(fight->gameObject().tag(), "0");
  EXPECT_NEAR(fight->transform().eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_EQ(fight->transform().position(), BattleManager::GetColonizeShipPos(true, {0, 0, 10}));
  EXPECT_EQ(fight->battleCamp(), BattleCamp::Attacker);
  ASSERT_NE(fight->gameObject().GetComponent<ColonizeShipBehaviour>(), nullptr);
  EXPECT_EQ(fight->gameObject().GetComponent<ColonizeShipBehaviour>()->colonizeStation, station);
  ASSERT_EQ(fight->fightShips.size(), 2u) << "a ship type the side does not hold makes no ship";
  ASSERT_EQ(fight->fightTurrets.size(), 1u);
  EXPECT_NE(fight->fightTurrets[0]->GetFightable(), turret.get()) << "the unit fights with its own copy";

  auto* six = dynamic_cast<ShipBehaviour*>(fight->findShip(6));
  ASSERT_NE(six, nullptr);
  EXPECT_EQ(six->formationUid, 6);
  EXPECT_EQ(fight->findFort(2), static_cast<FightBehavior*>(fight->fightTurrets[0].get()));
  EXPECT_EQ(dynamic_cast<BattleStationTargets*>(static_cast<plat::Behaviour*>(fight)), fight)
      << "the record's destroy actions find the station's units through it";
  const StationFight view = fight->View();
  EXPECT_EQ(view.station.get(), fight);
  EXPECT_EQ(view.fightShips.size(), 2u);
  EXPECT_EQ(fight->findFort(1), nullptr);
  EXPECT_EQ(fight->findGuard(1), nullptr);
  EXPECT_EQ(fight->findBuild(3), nullptr);
  six->gameObject().SetActive(false);
  EXPECT_EQ(fight->findShip(6), nullptr) << "only an active ship is found";

  EXPECT_EQ(ColonizeFightFactory::CreateForFight(nullptr, nullptr, {}, shipOf, false), nullptr);
}

}  // namespace
