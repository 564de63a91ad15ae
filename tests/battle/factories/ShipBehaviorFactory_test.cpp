/*
 * Builds ships through the factory's entry points and checks what each one sets up: model, side,
 * colour, life, weapons and place. Each test first makes a UnitStage, which registers the
 * components, installs the model templates and tables and resets the battle state; the factory
 * reads all of these, so the stage must outlive the ships. Rows come from UnitStage::Row and
 * formation cells from cell(), whose life rate scales a ship's starting life. The last test
 * follows one pooled object through rent, return and rent again.
 */
#include "battle/factories/ShipBehaviorFactory.h"

#include <gtest/gtest.h>

#include "core/boot/CommonSetting.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/WeaponBehaviour.h"
#include "platform/log/Log.h"
#include "player/fleets/CombatUnit.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/LogCapture.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using plat::Vector3;
using unit_models::UnitStage;

// A formation cell at a fixed location. lifeRate is a share of full life: 0.5 on the stage's rows
// of life 1000 starts a ship at 500.
std::shared_ptr<CombatUnit> cell(float lifeRate, Vector3 position = {}, std::int32_t uid = 7) {
  auto unit = std::make_shared<CombatUnit>(uid, std::int8_t{1}, position);
  unit->curLifeRate = lifeRate;
  unit->setLocation(1, 2, 3);
  return unit;
}

// Compares by component with a small tolerance, since positions that went through mirroring or
// parent transforms need not be exact in float.
void expectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// With stage 3, path "P" becomes "P_03" for the three staged kinds and stays "P" for the others. A
// staged suffix on a flagship or turret would name a model that has no template.
TEST(ShipBehaviorFactory, ModelPathAddsTheStageForNormalMosquitoAndRestrictedKindsOnly) {
  struct Case {
    std::int32_t kind;
    const char* path;
  };
  const Case cases[] = {{Ship::KIND_NORMAL, "P_03"},  {Ship::KIND_MOSQUITO, "P_03"}, {Ship::KIND_RESTRICETED, "P_03"},
                        {Ship::KIND_FLAG, "P"},       {Ship::KIND_TURRET, "P"},     {Ship::KIND_CORPSHIP, "P"},
                        {Ship::KIND_FLIVVER, "P"}};
  for (const Case& c : cases) {
    Ship row;
    row.path = "P";
    row.kind = c.kind;
    row.modelLevel(3);
    EXPECT_EQ(ShipBehaviorFactory::ModelPath(row), c.path) << "kind " << c.kind;
  }
}

TEST(ShipBehaviorFactory, AMissingModelOrBehaviourLogsAndGivesNone) {
  UnitStage stage;
  testing_support::LogCapture log;
  auto row = UnitStage::Row();
  // Row() gives a normal ship of stage 1, so the path looked up, and logged, is "nowhere_01".
  row->path = "nowhere";
  EXPECT_EQ(ShipBehaviorFactory::CreateFightShip(row, nullptr), nullptr);
  EXPECT_EQ(ShipBehaviorFactory::Create(nullptr, nullptr), nullptr);
  EXPECT_TRUE(log.contains("Ship Obj is null=nowhere_01"));
  // The kind is switched to flagship so that "mount" gets no stage suffix and its template is
  // found. That model carries a turret base and no ShipBehaviour, which reaches the second
  // failure: an object exists but is no ship.
  row->path = "mount";
  row->kind = Ship::KIND_FLAG;
  EXPECT_EQ(ShipBehaviorFactory::CreateAttackShip(row, nullptr, BattleCamp::Attacker, 0, cell(1), {}, 1, true), nullptr);
  EXPECT_TRUE(log.contains("---->>>> ship no ShipBehaviour ship.path=mount"));
}

TEST(ShipBehaviorFactory, AttackShipIsNamedTaggedColouredAndEntersWithItsCellsLife) {
  UnitStage stage;
  struct Case {
    BattleCamp side;
    BattleType mode;
    const char* name;
    const char* tag;
    const char* colour;
  };
  // The colour depends on both side and mode. Defenders are red in mode NONE and blue in EVP,
  // where the attackers turn red, so the tag, not the material, tells the side.
  const Case cases[] = {
      {BattleCamp::Reinforcement, BattleType::NONE, "sup[2]N", "0", "ship_blue"},
      {BattleCamp::Attacker, BattleType::EVP, "atk[2]N", "0", "ship_red"},
      {BattleCamp::Defender, BattleType::NONE, "def[2]N", "1", "ship_red"},
      {BattleCamp::Defender, BattleType::EVP, "def[2]N", "1", "ship_blue"},
  };
  for (const Case& c : cases) {
    BattleManager::battleMode = c.mode;
    auto row = UnitStage::Row();
    ShipBehaviour* ship =
        ShipBehaviorFactory::CreateAttackShip(row, nullptr, c.side, 2, cell(0.5f), {1, 2, 3}, 5, false);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->gameObject().name(), c.name);
    EXPECT_EQ(ship->gameObject().tag(), c.tag);
    EXPECT_EQ(UnitStage::Colour(*ship), c.colour) << c.name << " mode " << int(c.mode);
    // Life 1000 times the cell's rate 0.5 gives 500.
    EXPECT_FLOAT_EQ(row->CurrentLife(), 500.0f);
    EXPECT_EQ(ship->battleCamp(), c.side);
    EXPECT_EQ(row->camp, c.side);
    EXPECT_EQ(row->bindBldType, 5);
    EXPECT_EQ(ship->bldType, 5);
    // The last argument was false, so the ship comes back fully set up but inactive.
    EXPECT_FALSE(ship->gameObject().activeSelf());
    expectNear(ship->transform().localPosition(), {1, 2, 3});
    EXPECT_EQ(ship->weapons.size(), 1u);
    EXPECT_TRUE(ship->targetLinker);
    EXPECT_TRUE(ship->shipRangeMark && ship->shipAlertMark);
  }
}

TEST(ShipBehaviorFactory, ColonizeFleetShipOfTheAttackersIsMirroredThroughTheColonizeShip) {
  UnitStage stage;
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  // Moved the start distance out (+ for the attacker, − for the defender), the attacker's
  // then mirrored through the colonize ship's z.
  const float start = float(CommonSetting::Tuning().殖民舰开始距中心点距离);
  // The cell stands at (3, 1, 25) and the colonize ship at z 20. Moving out gives z = 25 + start;
  // mirroring through 20 gives 40 - (25 + start) = 15 - start, and x turns from 3 to -3.
  auto attacking = ShipBehaviorFactory::CreateShip(UnitStage::Row(), nullptr, cell(1, {3, 1, 25}, 42), true, 20.0f);
  ASSERT_NE(attacking, nullptr);
  expectNear(attacking->transform().position(), {-3, 1, 15 - start});
  expectNear(attacking->DefendersPosition, {-3, 1, 15 - start});
  EXPECT_NEAR(attacking->transform().eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_EQ(attacking->gameObject().tag(), "0");
  EXPECT_EQ(attacking->formationUid, 42);
  EXPECT_EQ(UnitStage::Colour(*attacking), "ship_blue");
  // The defender is only moved, from 25 to 25 - start, and keeps its x. Mirroring it as well would
  // put it on the wrong side.
  auto defending = ShipBehaviorFactory::CreateShip(UnitStage::Row(), nullptr, cell(1, {3, 1, 25}), false, 20.0f);
  expectNear(defending->transform().position(), {3, 1, 25 - start});
  EXPECT_EQ(defending->gameObject().tag(), "1");
  EXPECT_EQ(defending->battleCamp(), BattleCamp::Defender);
  EXPECT_EQ(UnitStage::Colour(*defending), "ship_red");
}

TEST(ShipBehaviorFactory, CarrierAircraftTakeTheCarriersSide) {
  UnitStage stage;
  auto& carrier = stage.rig.harness().engine().CreateObject("carrier");
  // The carrier is a bare object without a ship component, so its layer is what the aircraft's
  // side is read from; layer 16 gives the attackers' tag "0".
  carrier.setLayer(16);
  ShipBehaviour* aircraft = ShipBehaviorFactory::CreateFlivver(carrier, {0, 0, 4}, 1005);
  ASSERT_NE(aircraft, nullptr);
  EXPECT_TRUE(aircraft->isFlivver);
  EXPECT_EQ(aircraft->gameObject().tag(), "0");
  EXPECT_EQ(aircraft->battleCamp(), BattleCamp::Attacker);
  EXPECT_EQ(UnitStage::Colour(*aircraft), "ship_blue");
  EXPECT_NEAR(aircraft->transform().eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_TRUE(aircraft->m_IsChildShip);
  EXPECT_EQ(aircraft->m_parentShipTran.get(), &carrier);
  // An id that yields no aircraft gives null, so callers must check the result before using it.
  EXPECT_EQ(ShipBehaviorFactory::CreateFlivver(carrier, {}, 999), nullptr);
}

TEST(ShipBehaviorFactory, MosquitoCarriesCopiesOfItsParentsFirstWeapon) {
  UnitStage stage;
  // The parent's first weapon, 30021, differs from both weapons in mosquito row 1003 (30011
  // twice), so the checks can tell a copied weapon from the row's own.
  auto parentRow = UnitStage::Row(Ship::KIND_NORMAL, 2, "30021,30001,30011");
  ShipBehaviour* parent =
      ShipBehaviorFactory::CreateAttackShip(parentRow, nullptr, BattleCamp::Attacker, 0, cell(0.5f), {}, 3, true);
  ASSERT_NE(parent, nullptr);
  auto& node = stage.rig.harness().engine().CreateObject("node");
  ShipBehaviour* mosquito = ShipBehaviorFactory::CreateMosquito(*parent, node, {0, 0, 2}, 1003, 6.0f, 0.25f);
  ASSERT_NE(mosquito, nullptr);
  const Ship* row = mosquito->ship();
  // The count stays that of the mosquito's row: two slots, each filled with a copy of the parent's
  // first weapon, although the parent has three.
  ASSERT_EQ(row->weapons.size(), 2u);
  for (const auto& weapon : row->weapons) {
    EXPECT_EQ(weapon->sid, 30021);
    // Different pointers: a weapon shared with the parent would let one ship's changes reach the
    // other.
    EXPECT_NE(weapon, parentRow->weapons.front());
  }
  EXPECT_EQ(mosquito->gameObject().name(), "hull_02");
  EXPECT_FLOAT_EQ(row->range, 6.0f);
  EXPECT_FLOAT_EQ(row->alert, 12.0f);
  // Full life 1000, times the parent's cell rate 0.5, times the share 0.25 passed in, gives 125.
  EXPECT_FLOAT_EQ(row->CurrentLife(), 1000.0f * 0.5f * 0.25f);
  EXPECT_TRUE(mosquito->isFlivver);
  EXPECT_EQ(mosquito->battleCamp(), BattleCamp::Attacker);
  EXPECT_FLOAT_EQ(mosquito->JumpDistance(), CommonSetting::Tuning().跃迁距离);
  expectNear(mosquito->transform().forward(), {0, 0, 1});
  // A parent without weapons leaves the mosquito the weapons of its own row.
  parentRow->weapons.clear();
  ShipBehaviour* plain = ShipBehaviorFactory::CreateMosquito(*parent, node, {0, 0, 2}, 1003, 6.0f, 0.25f);
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(plain->ship()->weapons.size(), 2u);
  EXPECT_EQ(plain->ship()->weapons.front()->sid, 30011);
}

// Mended: a sphere with no formation cell (its clone, a ship placed without one) split into
// mosquitoes with no life; such a ship starts at full life.
TEST(ShipBehaviorFactory, AMosquitosLifeIsTheSpheresFullLifeTimesItsCellsRateOrFullWithoutACell) {
  UnitStage stage;
  struct Case {
    const char* sphere;
    std::shared_ptr<CombatUnit> cell;
    bool clone;
    float life;
  };
  // On the half-life cell: 1000 * 0.5 * 0.25 = 125. Without a cell the rate counts as 1, giving
  // 250. A clone has no cell of its own, so it also gives 250, even though its parent's cell says
  // 0.5.
  const Case cases[] = {{"placed on a half-life cell", cell(0.5f), false, 1000.0f * 0.5f * 0.25f},
                        {"placed without a cell", nullptr, false, 1000.0f * 0.25f},
                        {"the clone of a ship on a half-life cell", cell(0.5f), true, 1000.0f * 0.25f}};
  auto& node = stage.rig.harness().engine().CreateObject("node");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sphere);
    ShipBehaviour* sphere =
        ShipBehaviorFactory::CreateAttackShip(UnitStage::Row(), nullptr, BattleCamp::Attacker, 0, c.cell, {}, 3, true);
    ASSERT_NE(sphere, nullptr);
    // From here the sphere is the clone, so the mosquito is split from a ship that was never given
    // a cell.
    if (c.clone) sphere = ShipBehaviorFactory::CreateCloneShip(*sphere, {5, 0, 0}, 0);
    ASSERT_NE(sphere, nullptr);
    ShipBehaviour* mosquito = ShipBehaviorFactory::CreateMosquito(*sphere, node, {0, 0, 2}, 1003, 6.0f, 0.25f);
    ASSERT_NE(mosquito, nullptr);
    // The rate and the share lower the current life only; full life stays 1000, so ratios of life
    // to full life remain meaningful.
    EXPECT_FLOAT_EQ(mosquito->ship()->life, 1000.0f);
    EXPECT_FLOAT_EQ(mosquito->ship()->CurrentLife(), c.life);
  }
}

TEST(ShipBehaviorFactory, CloneCopiesTheParentWithoutItsBlueprint) {
  UnitStage stage;
  auto parentRow = UnitStage::Row();
  parentRow->EquipedBPData = std::make_shared<Blueprint>();
  ShipBehaviour* parent =
      ShipBehaviorFactory::CreateAttackShip(parentRow, nullptr, BattleCamp::Defender, 0, cell(1), {}, 3, true);
  parent->transform().setEulerAngles({0, 90, 0});
  ShipBehaviour* clone = ShipBehaviorFactory::CreateCloneShip(*parent, {5, 0, 0}, 0);
  ASSERT_NE(clone, nullptr);
  // The clone gets its own record, which is why its blueprint can be dropped while the parent
  // keeps its own.
  EXPECT_NE(clone->record, parent->record);
  EXPECT_EQ(clone->ship()->EquipedBPData, nullptr);
  EXPECT_NE(parentRow->EquipedBPData, nullptr);
  EXPECT_EQ(clone->gameObject().tag(), "1");
  EXPECT_NEAR(clone->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST(ShipBehaviorFactory, APreviewRentedAndReturnedIsNeverABattleShip) {
  UnitStage stage;
  auto row = UnitStage::Row();
  ShipBehaviour* preview = ShipBehaviorFactory::CreateFormationShip(row, nullptr, cell(1), {1, 0, 0}, 2);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->gameObject().layer(), 11);
  EXPECT_EQ(preview->gameObject().GetChild(0)->layer(), 11);
  // Held as a Ref beyond the return to the pool, so the later ships' objects can be compared with
  // it.
  plat::Ref<plat::GameObject> previewObject = preview->gameObject();
  ResourcesLoader::returnObjectByName("hull_01", previewObject);
  ASSERT_EQ(ResourcesLoader::idleCount("hull_01"), 1u);
  // An idle copy of the same model is waiting, yet the battle ship must be a new object: the
  // preview was put on layer 11 and would bring its formation state into battle. The idle count
  // therefore stays at 1.
  ShipBehaviour* fighter = ShipBehaviorFactory::CreateFightShip(UnitStage::Row(), nullptr);
  ASSERT_NE(fighter, nullptr);
  EXPECT_NE(&fighter->gameObject(), previewObject.get());
  EXPECT_EQ(ResourcesLoader::idleCount("hull_01"), 1u);
  // The editor rents the idle copy again.
  ShipBehaviour* deployed = ShipBehaviorFactory::CreateDeployShip(UnitStage::Row(), nullptr, cell(1), {4, 0, 0}, false);
  ASSERT_NE(deployed, nullptr);
  EXPECT_EQ(&deployed->gameObject(), previewObject.get());
  EXPECT_EQ(deployed->gameObject().tag(), "UNIT");
  expectNear(deployed->transform().position(), {4, 0, 0});
  // The same model gets opposite physics by use: a deployed ship is frozen in place and rotation,
  // while a battle ship's body is free to move.
  ASSERT_TRUE(deployed->m_rig);
  EXPECT_EQ(deployed->m_rig->constraints(), plat::phys::kFreezePosition | plat::phys::kFreezeRotation);
  EXPECT_EQ(fighter->m_rig->constraints(), plat::phys::kFreezeNone);
}

}  // namespace
