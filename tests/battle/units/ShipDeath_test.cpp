/*
 * Kills ships and checks who bears the loss: the owned stock, a formation cell, a map fleet, the
 * battle record or the death report. DeathStage replaces the global service hooks with counting
 * ones, and its Kill helper zeroes a ship's life and calls DieHandler directly. The tests then
 * read the counters, the recorded actions and the sent requests. Battle mode, colonize state,
 * player and map marches are globals that a test sets after building its stage and before the
 * kill. The last two tests bypass Kill and call DestroyHandler or destroy the game object.
 */
#include <gtest/gtest.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/UnitActions.h"
#include "battle/session/mapwar/MapWarFleets.h"
#include "battle/units/FleetServices.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Progress.h"
#include "core/tables/rows/UnitServices.h"
#include "player/Player.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/CombatUnit.h"
#include "player/fleets/Formation.h"
#include "player/map/Slg.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/FakeOrbitCamera.h"
#include "tests/support/SentFightLog.h"

namespace {

using plat::Vector3;
using unit_models::UnitStage;

// The owned stock and formations as the fleet hooks see them.
struct Stock {
  // Null stands for a ship type the player has no stack of. The hooks below read it when they are
  // called, so a test may set it after install().
  std::shared_ptr<Ship> owned;
  int decreased = 0;
  int emptiedCells = 0;
  FleetServices::Cell lastCell;

  // The hooks capture this object, so they must be removed before it is destroyed. They ignore the
  // id they are given, because a test kills ships of a single type.
  void install() {
    FleetServices& f = fleetServices();
    f.ownedShip = [this](std::int8_t) { return owned; };
    // Lowers the same object that ownedShip hands out, so a test can read the new count
    // afterwards: a stack of 3 becomes 2. It needs a non-null owned.
    f.decrShip = [this](std::int8_t) {
      ++decreased;
      owned->Count(std::int16_t(owned->Count() - 1));
    };
    // Keeps the cell it was asked to empty, so a test can check the address as well as the number
    // of calls.
    f.emptyFormationCell = [this](const FleetServices::Cell& c) {
      ++emptiedCells;
      lastCell = c;
      return true;
    };
  }
};

// A stage with the services, record and request log that a death touches. The table tests build
// one per row, which starts the counters at zero and the record empty.
struct DeathStage : UnitStage {
  Stock stock;
  testing_support::SentRequests sent;
  DeathStage() {
    stock.install();
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
    rig.Start();
  }
  // This body runs before the members are destroyed, so the hooks that point into stock are gone
  // while stock still exists. The map war hook and the player are set by some tests only and would
  // otherwise leak into the next row.
  ~DeathStage() {
    fleetServices() = {};
    unitServices().inMapWar = nullptr;
    Player::player.reset();
  }
  // Builds a full-life ship in cell (1, 2, 3) with uid 31 in fleet 77; the factory argument 4 is
  // the building type that the records and cells are checked against. In the default argument,
  // Ship before :: still means the type, since lookup there skips functions such as this one.
  ShipBehaviour& Ship(BattleCamp side, std::int32_t kind = Ship::KIND_NORMAL) {
    auto unit = std::make_shared<CombatUnit>(31, std::int8_t{1}, Vector3{});
    unit->curLifeRate = 1.0f;
    unit->setLocation(1, 2, 3);
    ShipBehaviour* ship = ShipBehaviorFactory::CreateAttackShip(UnitStage::Row(kind), nullptr, side, 0, unit, {}, 4, true);
    EXPECT_NE(ship, nullptr);
    ship->formationUid = 31;
    ship->fleetUid = 77;
    // Puts the ship in its side's list, from which the carried-out death record later has to
    // remove it.
    BattleSceneBehaviour::SideOf(*ship).emplace_back(ship);
    return *ship;
  }
  // Life goes to zero before the handler runs, as in a real death. Stock, record and report can be
  // checked as soon as this returns, while the model goes only when later frames or steps run.
  static void Kill(ShipBehaviour& ship) {
    ship.record->setCurrentLife(0.0f);
    ship.DieHandler();
  }
};

std::shared_ptr<Ship> stack(std::int16_t count) {
  auto owned = std::make_shared<Ship>();
  owned->Count(count);
  return owned;
}

// Each row changes one condition from the first, in which a stack of 3 drops to 2 and the cell
// stays filled. A stack that exists with count 0 has nothing to take away, so the formation cell
// is emptied instead. With no stack at all (-1) neither happens.
TEST(ShipDeath, APlayersLostShipLeavesTheStockOrItsFormationCell) {
  struct Case {
    const char* what;
    BattleType mode;
    BattleCamp side;
    std::int16_t inStock;  // -1: no owned stack
    bool mission60;
    int decreased;
    int emptied;
  };
  const Case cases[] = {
      {"PVE with 3 in stock", BattleType::NONE, BattleCamp::Attacker, 3, false, 1, 0},
      {"the last of its type", BattleType::NONE, BattleCamp::Attacker, 0, false, 0, 1},
      {"reinforcement", BattleType::NONE, BattleCamp::Reinforcement, 3, false, 1, 0},
      {"practice battle", BattleType::RANK, BattleCamp::Attacker, 3, false, 0, 0},
      {"EVP", BattleType::EVP, BattleCamp::Attacker, 3, false, 0, 0},
      {"defending side", BattleType::NONE, BattleCamp::Defender, 3, false, 0, 0},
      {"not owned", BattleType::NONE, BattleCamp::Attacker, -1, false, 0, 0},
      {"mission 60", BattleType::NONE, BattleCamp::Attacker, 3, true, 0, 0},
  };
  for (const Case& c : cases) {
    DeathStage stage;
    BattleManager::battleMode = c.mode;
    stage.stock.owned = c.inStock < 0 ? nullptr : stack(c.inStock);
    // The mission's presence under key 60 is what counts here; the Mission itself is left as
    // constructed.
    if (c.mission60) {
      Player::player = std::make_shared<Player>();
      auto missions = std::make_shared<Player::MissionMap>();
      (*missions)[60] = std::make_shared<Mission>();
      Player::player->Missions(missions);
    }
    ShipBehaviour& ship = stage.Ship(c.side);
    DeathStage::Kill(ship);
    EXPECT_EQ(stage.stock.decreased, c.decreased) << c.what;
    EXPECT_EQ(stage.stock.emptiedCells, c.emptied) << c.what;
    // The ship's own unit has type 1, and it drops to 0 only in the row where the cell is emptied.
    EXPECT_EQ(ship.formationUnit->ShipType(), c.emptied ? 0 : 1) << c.what;
    if (c.decreased) {
      EXPECT_EQ(stage.stock.owned->Count(), 2) << c.what;
    }
    if (c.emptied) {
      EXPECT_EQ(stage.stock.lastCell.bldType, 4);
      EXPECT_EQ(stage.stock.lastCell.w, 3);
    }
    EXPECT_EQ(testing_support::SentShipDeaths(stage.sent).size(), 1u) << "reported in every case: " << c.what;
  }
}

// A map fleet whose formation of track 4 holds the ship's cell (1, 2, 3), and one more
// ship when `another`.
std::shared_ptr<AtkFleet> mapFleet(bool another) {
  // Indices start at 0, so the cell (1, 2, 3) needs a W of at least 4.
  auto formation = std::make_shared<Formation>();
  formation->bindBldType = 4;
  formation->W = 4;
  // The unit list is rebuilt to H * L * W entries to match the W just set, with a separate unit
  // for each cell so that changing one leaves the others alone.
  formation->units.clear();
  for (int i = 0; i < formation->H * formation->L * formation->W; ++i) formation->units.push_back(std::make_shared<CombatUnit>());
  formation->Cell(1, 2, 3)->ShipType(1);
  if (another) formation->Cell(0, 0, 0)->ShipType(1);
  auto fleet = std::make_shared<AtkFleet>();
  fleet->formationsDic.insert(4, formation);
  return fleet;
}

// Covers a march without a fleet, a fleet that keeps one more ship, and a fleet whose only ship
// dies. Only the third loses its march.
TEST(ShipDeath, OnTheMapTheShipsCellOfItsFleetEmptiesAndAFleetLeftWithoutShipsLeavesTheMarchDisplay) {
  using Found = MapWarFleets::FleetCell;
  for (const Found found : {Found::NoFleet, Found::Emptied, Found::FleetEmpty}) {
    DeathStage stage;
    unitServices().inMapWar = [] { return true; };
    stage.stock.owned = stack(5);
    ShipBehaviour& ship = stage.Ship(BattleCamp::Attacker);
    auto march = std::make_shared<FleetMarch>();
    if (found != Found::NoFleet) march->slgATK = mapFleet(found == Found::Emptied);
    // The march is filed under the ship's fleetUid, 77, the key by which it is looked up after the
    // death.
    Slg::instance().slgAtkMarth[ship.fleetUid] = march;
    DeathStage::Kill(ship);
    EXPECT_EQ(Slg::instance().GetAtkFleetMarch(ship.fleetUid) == nullptr, found == Found::FleetEmpty);
    // The local pointer keeps the fleet alive even after its march has left the map, so the
    // emptied cell can still be read.
    if (march->slgATK) {
      EXPECT_EQ((*march->slgATK->formationsDic.find(4))->Cell(1, 2, 3)->ShipType(), 0);
    }
    // The map is a singleton that the stage's destructor does not clear, so each row resets it.
    Slg::ResetForTests();
    EXPECT_EQ(stage.stock.decreased, 0);
    EXPECT_EQ(stage.stock.emptiedCells, 0) << "the saved formations keep their cells";
    EXPECT_EQ(testing_support::SentShipDeaths(stage.sent).size(), 1u);
  }
}

// A ship is named either by its cell (form 1) or by its uid (form 2). In a double colonize attack
// both sides go by uid; in a colonize attack the reinforcement goes by uid and the defender by
// cell. In the other states the attacker goes by cell, and the defender does so in the two fleet
// modes listed but by uid in mode NONE. Reinforcements are flagged as attackers.
TEST(ShipDeath, TheDeathRecordAndReportFollowTheColonizeStateAndSide) {
  struct Case {
    ColonizeAttackState state;
    BattleCamp side;
    BattleType mode;
    bool byCell;  // FormationShipDestoryAction, else ShipDestoryAction
    std::int32_t form;
    bool attackerFlag;
  };
  using S = ColonizeAttackState;
  const Case cases[] = {
      {S::DoubleColonizeAttack, BattleCamp::Attacker, BattleType::NONE, false, 2, true},
      {S::DoubleColonizeAttack, BattleCamp::Defender, BattleType::NONE, false, 2, false},
      {S::ColonizeAttack, BattleCamp::Reinforcement, BattleType::NONE, false, 2, true},
      {S::ColonizeAttack, BattleCamp::Defender, BattleType::NONE, true, 1, false},
      {S::None, BattleCamp::Attacker, BattleType::NONE, true, 1, true},
      {S::ColonizeDefend, BattleCamp::Attacker, BattleType::NONE, true, 1, true},
      {S::None, BattleCamp::Defender, BattleType::SLG_ATTACK_FORMATION, true, 1, false},
      {S::ColonizeDefend, BattleCamp::Defender, BattleType::AtkFleet_Drill, true, 1, false},
      {S::None, BattleCamp::Defender, BattleType::NONE, false, 2, false},
  };
  for (const Case& c : cases) {
    DeathStage stage;
    BattleManager::colonizeState = c.state;
    BattleManager::battleMode = c.mode;
    ShipBehaviour& ship = stage.Ship(c.side);
    DeathStage::Kill(ship);
    const std::string label = std::to_string(int(c.state)) + "/" + std::to_string(int(c.side)) + "/" +
                              std::to_string(int(c.mode));
    ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 1u) << label;
    // The record still owns the action, so this pointer holds only until the record is carried out
    // below.
    const ReAction* action = BattleSceneBehaviour::record->actions.front().get();
    if (c.byCell) {
      auto* cell = dynamic_cast<const FormationShipDestoryAction*>(action);
      ASSERT_NE(cell, nullptr) << label;
      EXPECT_EQ(cell->buildingType, 4);
      EXPECT_EQ(cell->H, 1);
      EXPECT_EQ(cell->L, 2);
      EXPECT_EQ(cell->W, 3);
      EXPECT_EQ(cell->shipType, 1);
      EXPECT_EQ(cell->isAttacker, FightBehavior::IsAttacker(c.side));
    } else {
      auto* byUid = dynamic_cast<const ShipDestoryAction*>(action);
      ASSERT_NE(byUid, nullptr) << label;
      EXPECT_EQ(byUid->uid, 31);
      EXPECT_EQ(byUid->isAttacker, FightBehavior::IsAttacker(c.side));
    }
    const auto reports = testing_support::SentShipDeaths(stage.sent);
    ASSERT_EQ(reports.size(), 1u);
    const auto& report = reports.front();
    EXPECT_EQ(report.head.formationtype(), c.form) << label;
    EXPECT_EQ(report.head.attacker(), c.attackerFlag) << label;
    if (c.form == 2) {
      EXPECT_EQ(report.byUid.uid(), 31);
    } else {
      EXPECT_EQ(report.cell.buildingtype(), 4);
      // The report's x takes the middle index of (1, 2, 3), which the recorded action calls L.
      EXPECT_EQ(report.cell.x(), 2) << "the cell's row";
    }
    // Carried out, the record takes the ship out of its side and destroys it.
    plat::Ref<plat::GameObject> model = ship.gameObject();
    // The list is fetched while the ship still exists, because SideOf needs the ship and the steps
    // below destroy it.
    auto& side = BattleSceneBehaviour::SideOf(ship);
    stage.rig.Steps(2);
    EXPECT_FALSE(model) << label;
    EXPECT_TRUE(side.empty()) << label;
  }
}

// A global, because the listener is a plain function and cannot capture a counter. The test resets
// it before listening.
int flivverDeaths = 0;
void onFlivverDie(ShipBehaviour*) { ++flivverDeaths; }

TEST(ShipDeath, AnAircraftBroadcastsItsDeathAndGoesWithoutRecord) {
  DeathStage stage;
  flivverDeaths = 0;
  auto handle = Messenger::AddListener(EGameEvent::E_Flivver_Die, &onFlivverDie);
  auto& carrier = stage.rig.harness().engine().CreateObject("carrier");
  ShipBehaviour* aircraft = ShipBehaviorFactory::CreateFlivver(carrier, {}, 1005);
  ASSERT_NE(aircraft, nullptr);
  // Taken before the kill; the reference turns false once the object is destroyed, so it can be
  // tested without touching the dead aircraft.
  plat::Ref<plat::GameObject> model = aircraft->gameObject();
  DeathStage::Kill(*aircraft);
  // Unregistered before the checks, so a failing check cannot leave the listener behind for later
  // tests.
  Messenger::RemoveListener(handle);
  EXPECT_EQ(flivverDeaths, 1);
  EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty());
  EXPECT_TRUE(testing_support::SentShipDeaths(stage.sent).empty());
  stage.rig.harness().frames(1);
  EXPECT_FALSE(model);
}

// A replay must not repeat the losses of the battle it shows: the stack stays at 3 and nothing is
// recorded or sent.
TEST(ShipDeath, NothingIsRecordedInAReplayOrForAFlagship) {
  {
    DeathStage stage;
    stage.stock.owned = stack(3);
    BattleSceneBehaviour::inReplayMode = true;
    DeathStage::Kill(stage.Ship(BattleCamp::Attacker));
    // The flag is static and the stage does not restore it, so it is switched back by hand.
    BattleSceneBehaviour::inReplayMode = false;
    EXPECT_EQ(stage.stock.decreased, 0);
    EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty());
    EXPECT_TRUE(testing_support::SentShipDeaths(stage.sent).empty());
  }
  {
    DeathStage stage;
    DeathStage::Kill(stage.Ship(BattleCamp::Attacker, Ship::KIND_FLAG));
    EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty());
  }
}

TEST(ShipDeath, TheDestroyHandlerEndsBuffsAndFreesTheTargetsClaim) {
  DeathStage stage;
  ShipBehaviour& ship = stage.Ship(BattleCamp::Attacker);
  ShipBehaviour& enemy = stage.Ship(BattleCamp::Defender);
  // Sets up the claim from both ends: the enemy lists this ship as its selector, and the ship
  // holds the enemy as its target.
  ship.ship()->lockTarget = true;
  enemy.AddBeSelected(ship.ship());
  ship.m_target = &enemy;
  ship.AddBattleBuff(stage.rig.Row(2));
  // Without this check, the one after DestroyHandler would also pass if the buff had never been
  // added.
  ASSERT_TRUE(ship.HasBuff<HidingBuff>());
  ship.DestroyHandler();
  EXPECT_FALSE(ship.HasBuff<HidingBuff>());
  EXPECT_TRUE(enemy.CanBeSelected(nullptr));
  // The claim's entry stays in the dictionary under the ship's type, but its value is now null.
  EXPECT_EQ(*enemy.beSelectedDic.find(ship.ship()->type), nullptr);
}

// The camera moves only if it was following the lost ship and the battle is still running; the
// other two rows each break one of these conditions.
TEST(ShipDeath, AShipGoneUnderTheBattleCameraHandsItToTheAttackingSide) {
  struct Case {
    const char* label;
    bool inBattle;
    bool cameraOnShip;
    bool toAttacker;
  };
  for (const Case& c : {Case{"followed, in battle", true, true, true},
                        Case{"another followed", true, false, false},
                        Case{"followed, battle over", false, true, false}}) {
    SCOPED_TRACE(c.label);
    DeathStage stage;
    ShipBehaviour& attacker = stage.Ship(BattleCamp::Attacker);
    ShipBehaviour& defender = stage.Ship(BattleCamp::Defender);
    auto& elsewhere = stage.rig.harness().engine().CreateObject("elsewhere");
    auto camera = std::make_shared<testing_support::FakeOrbitCamera>();
    BattleOrbitCamera::Install(camera);
    plat::GameObject* start = c.cameraOnShip ? &defender.gameObject() : &elsewhere;
    camera->target = start;
    if (!c.inBattle) BattleManager::sceneState = BattleState::BATTLE_END;
    // Destroys the object without Kill, so the handover has to come from the destruction itself
    // and not from DieHandler. It takes effect in the frame that follows.
    plat::Destroy(defender.gameObject());
    stage.rig.harness().frames(1);
    BattleOrbitCamera::Install(nullptr);
    if (c.toAttacker) {
      EXPECT_EQ(camera->target, &attacker.gameObject());
    } else {
      // Compares addresses only. In the row where the battle is over, the object behind start no
      // longer exists and must not be dereferenced.
      EXPECT_EQ(camera->target, start);
    }
  }
}

}  // namespace
