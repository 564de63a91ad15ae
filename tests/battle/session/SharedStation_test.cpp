/*
 * Turns a SharedLayout into a side with SharedSide, then into units in the scene with
 * SideStationFight, and checks the two steps in turn. The layout names its units by table sid, so
 * the rows that SharedStage adds decide which of them come through.
 */
#include "battle/session/spawn/SharedStation.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/session/BattleManager.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Refinery.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/CombatUnit.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/TableRows.h"

namespace {

using testing_support::row;
using unit_models::UnitStage;

SharedLayout::Unit placed(std::int16_t sid, std::int32_t uid, const plat::Vector3& at = {}) {
  SharedLayout::Unit unit;
  unit.sid = sid;
  unit.uid = uid;
  unit.position = at;
  return unit;
}

// The unit stage's tables with station 501 (the "colony" model), turret 3001 ("turret_n"),
// refinery 1101 (type 31) and guard 701.
struct SharedStage : UnitStage {
  SharedStage() {
    auto station = row<ColonizeStation>(501);
    station->path = "colony";
    station->life = 4000.0f;
    station->type = 1;
    tables->colonizeStation.Add(station);
    tables->fortSample.Add(UnitStage::Turret("turret_n"));
    auto refinery = row<RefineBuilding>(1101);
    refinery->type = 31;
    tables->buildingSample.Add(refinery);
    tables->guardSatelliteSample.Add(row<GuardSatellite>(701));
    // The template registry is static and outlives a stage, while each test builds a new one, so
    // the type is registered only when it is not there yet.
    if (!plat::ui::TemplateRegistry::Has("ColonizeShipBehaviour")) {
      plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour");
    }
  }

  // Builds a layout with a good unit of each sort, plus a ship 999 and a turret 998 that have no
  // table row. The two ships of sid 1004 share one type but differ in uid, place and level.
  static SharedLayout layout() {
    SharedLayout l;
    l.coloSid = 501;
    l.skinSid = 7;
    SharedLayout::Unit first = placed(1004, 5, {1, 0, 2});
    first.level = 3;
    first.modelLevel = 2;
    SharedLayout::Unit second = placed(1004, 6, {-1, 0, 2});
    second.level = 9;  // the side keeps the first ship of a type
    l.shipUnits = {first, second, placed(999, 7)};
    SharedLayout::Unit turret = placed(3001, 40);
    turret.index = 2;
    l.turretUnits = {turret, placed(998, 41)};
    l.buildUnits = {placed(1101, 0, {2, 0, 0})};
    l.guardUnits = {placed(701, 77, {0, 0, -3})};
    return l;
  }
};

TEST(SharedStation, TheSideHoldsACopyOfTheStationWithTheLayoutsUnitsAndLeavesOutUnknownRows) {
  SharedStage stage;
  std::shared_ptr<AtkFleet> side = SharedSide(SharedStage::layout());
  ASSERT_NE(side, nullptr);
  const std::shared_ptr<ColonizeStation>& station = side->guard;
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(station->sid, 501);
  EXPECT_EQ(station->m_skinSid, 7);
  EXPECT_NE(station.get(), stage.tables->colonizeStation.get(501).get()) << "a copy, not the table's row";

  ASSERT_EQ(station->fleets.size(), 2u) << "the ship of an unknown row is left out";
  EXPECT_EQ(station->fleets[1]->uid, 6);
  EXPECT_EQ(station->fleets[1]->Position, (plat::Vector3{-1, 0, 2}));
  EXPECT_EQ(station->fleets[1]->ShipType(), 4);
  std::shared_ptr<Ship> ship = side->getShip(4);
  ASSERT_NE(ship, nullptr);
  // Level 3 and model level 2 come from the first ship of type 4. The second, with level 9, still
  // gets its own entry in fleets but does not replace the ship.
  EXPECT_EQ(ship->equipLevel, 3);
  EXPECT_EQ(ship->modelLevel(), 2);

  ASSERT_EQ(station->forts->size(), 1u);
  // Turrets are found by the layout's index, here 2, and neither by the uid of 40 nor by their
  // place in the list.
  const std::shared_ptr<Fort>* turret = station->forts->find(2);
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ((*turret)->uid, 40);
  EXPECT_EQ((*turret)->index, 2);
  ASSERT_NE(station->GetRefineByType(31), nullptr);
  EXPECT_EQ(station->GetRefineByType(31)->position(), (plat::Vector3{2, 0, 0}));
  ASSERT_EQ(station->guards.size(), 1u);
  EXPECT_EQ(station->guards[0]->uid, 77);
  EXPECT_EQ(station->guards[0]->position(), (plat::Vector3{0, 0, -3}));

  SharedLayout unknown = SharedStage::layout();
  // An unknown unit is merely left out, but without a row for the station itself there is no side
  // at all.
  unknown.coloSid = 502;
  EXPECT_EQ(SharedSide(unknown), nullptr);
}

TEST(SharedStation, TheSharedSideIsMadeAsTheDefendingStationWithItsShipsAndTurret) {
  SharedStage stage;
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  plat::GameObject& parent = stage.rig.harness().engine().CreateObject("battle");
  // The false asks for the defending side, as the camp checked below shows.
  std::optional<StationFight> fight = SideStationFight(SharedSide(SharedStage::layout()), false, parent, {0, 0, 10});
  ASSERT_TRUE(fight);
  ASSERT_TRUE(fight->station);
  EXPECT_EQ(fight->station->battleCamp(), BattleCamp::Defender);
  EXPECT_EQ(fight->station->gameObject().tag(), "1");
  ASSERT_EQ(fight->fightShips.size(), 2u);
  auto* ship = dynamic_cast<ShipBehaviour*>(fight->fightShips[1].get());
  ASSERT_NE(ship, nullptr);
  // The uid given in the layout reaches the ship in the scene, and the second fleet entry becomes
  // the second fighting ship.
  EXPECT_EQ(ship->formationUid, 6);
  ASSERT_EQ(fight->fightTurrets.size(), 1u);

  // A null side gives an empty result, so what SharedSide returns for an unknown station can be
  // passed straight on.
  EXPECT_FALSE(SideStationFight(nullptr, false, parent, {}));
}

}  // namespace
