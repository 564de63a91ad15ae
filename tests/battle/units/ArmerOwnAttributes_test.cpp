// A ship's own attributes in battle: the package's ship row whose attributes are a cloak,
// a bow shield and a hardened hull, made by the battle's factories on the package's
// hull, holds them as buffs from its battle set-up; they act on its hits, a colonize
// fleet's ship and a ship that opens fire lose the cloak, the fleet button lists them,
// and a fitted blueprint's skill waits among them for its release.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/buffs/BlueMapBuffs.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/DamageBuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/factories/UnitComponents.h"
#include "battle/screens/fight/FleetButton.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/rows/Items.h"
#include "platform/res/Package.h"
#include "player/fleets/CombatUnit.h"
#include "player/fleets/Formation.h"
#include "tests/support/BattleRig.h"
#include "tests/support/BattleScenario.h"
#include "ui/services/TemplateFiles.h"

namespace {

// The package's ship row with own attributes, and its blueprint skill weapon.
constexpr std::int16_t kWarden = 5111;
constexpr std::int16_t kRepairSkillWeapon = 5261;
constexpr std::int8_t kTrack = 52;

struct OwnAttributeStage {
  testing_support::BattleRig rig;
  std::shared_ptr<SampleFactory> tables;
  testing_support::TestShip* enemy = nullptr;

  OwnAttributeStage() {
    RegisterUnitComponents();
    ProcessServices services;
    services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
    setProcessServices(std::move(services));
    rig.AddTemplates(LoadTemplateFromPackage);
    tables = testing_support::ScenarioTables();
    enemy = &rig.Ship("enemy", BattleCamp::Defender);
  }
  ~OwnAttributeStage() { setProcessServices({}); }

  std::shared_ptr<Ship> Row() const { return tables->shipSample.getInstance(kWarden); }

  // An attacking fleet's ship of the row, facing +z at the origin, on its side's list.
  ShipBehaviour& Attacker(std::shared_ptr<Ship> row = nullptr) {
    if (!row) row = Row();
    auto cell = std::make_shared<CombatUnit>(1, row->type, plat::Vector3{});
    cell->curLifeRate = 1.0f;
    ShipBehaviour* ship =
        ShipBehaviorFactory::CreateAttackShip(row, nullptr, BattleCamp::Attacker, 0, cell, {}, kTrack, true);
    if (!ship) throw std::runtime_error("no ship of the row");
    BattleSceneBehaviour::Attackers.emplace_back(*ship);
    return *ship;
  }

  static float Life(const ShipBehaviour& ship) { return ship.record->CurrentLife(); }
};

TEST(ArmerOwnAttributes, TheRowsAttributesAreHeldFromTheSetUpAndActOnItsHits) {
  OwnAttributeStage stage;
  ASSERT_EQ(stage.Row()->SelfAttribs().size(), 3u) << "the package's row names its attributes";
  ShipBehaviour& ship = stage.Attacker();
  ASSERT_EQ(ship.mSelfAttrib.size(), 3u);
  for (const auto& buff : ship.mSelfAttrib) {
    EXPECT_EQ(buff->Holder(), &ship);
    EXPECT_EQ(buff->Releaser(), &ship);
  }
  EXPECT_TRUE(ship.GetAttrib<HidingBuff>());
  EXPECT_FALSE(ship.CanBeFind()) << "the cloak hides it from the start";
  auto* shield = ship.GetAttrib<DefendBuff>();
  ASSERT_NE(shield, nullptr) << "the bow shield is one of its own attributes";
  EXPECT_FLOAT_EQ(shield->shieldValue, 200.0f);  // 0.2 of its life
  EXPECT_EQ(ship.getBuff<ShieldBuff>(), shield) << "hits find the shield";
  ASSERT_TRUE(ship.GetAttrib<ReduceInjuryBuff>());
  stage.rig.Start();

  // From behind the hardened hull alone halves the hit; from the front the shield first
  // takes half of it from its pool.
  stage.rig.Hit(ship, 100, stage.enemy, nullptr, {0, 0, 1});
  EXPECT_FLOAT_EQ(OwnAttributeStage::Life(ship), 950.0f);
  stage.rig.Hit(ship, 100, stage.enemy, nullptr, {0, 0, -1});
  EXPECT_FLOAT_EQ(OwnAttributeStage::Life(ship), 925.0f);
  EXPECT_FLOAT_EQ(shield->shieldValue, 150.0f);
  // They do not run out; its own attack soon reveals it (the enemy stands in reach).
  stage.rig.Steps(50);
  EXPECT_EQ(ship.GetAttrib<DefendBuff>(), shield);
  EXPECT_TRUE(ship.GetAttrib<ReduceInjuryBuff>());
  EXPECT_FALSE(ship.GetAttrib<HidingBuff>());
}

TEST(ArmerOwnAttributes, AColonizeFleetsShipAndAnAttackerThatOpensFireLoseTheCloakOnly) {
  OwnAttributeStage stage;
  auto cell = std::make_shared<CombatUnit>(7, std::int8_t{11}, plat::Vector3{2, 0, 3});
  cell->curLifeRate = 1.0f;
  ShipBehaviour* fleetShip = ShipBehaviorFactory::CreateShip(stage.Row(), nullptr, cell, true, 0.0f);
  ASSERT_NE(fleetShip, nullptr);
  EXPECT_FALSE(fleetShip->GetAttrib<HidingBuff>()) << "a colonize fleet's ship never starts hidden";
  EXPECT_TRUE(fleetShip->CanBeFind());
  EXPECT_TRUE(fleetShip->GetAttrib<DefendBuff>());
  EXPECT_TRUE(fleetShip->GetAttrib<ReduceInjuryBuff>());

  ShipBehaviour& ship = stage.Attacker();
  stage.rig.Start();
  ASSERT_TRUE(ship.GetAttrib<HidingBuff>());
  ship.StartFire();
  EXPECT_FALSE(ship.GetAttrib<HidingBuff>()) << "an attacker that opens fire is revealed";
  EXPECT_TRUE(ship.CanBeFind());
  EXPECT_EQ(ship.mSelfAttrib.size(), 2u);
  EXPECT_TRUE(ship.weapons.front()->CanFire);
}

TEST(ArmerOwnAttributes, TheFleetButtonListsTheActiveOnesInSortOrder) {
  OwnAttributeStage stage;
  ShipBehaviour& ship = stage.Attacker();
  auto formation = std::make_shared<Formation>();
  formation->m_ships.emplace_back(ship);
  FleetButton button(formation);
  const auto icons = [&button] {
    std::vector<std::string> out;
    for (const auto& item : button.BuffList.items()) out.push_back(item->IconProperty.get());
    return out;
  };
  button.RefreshBuff();
  EXPECT_EQ(icons(), (std::vector<std::string>{"IC_buff_cloak", "IC_buff_bowshield", "IC_buff_hull"}));
  stage.rig.Start();
  ship.StartFire();
  button.RefreshBuff();
  EXPECT_EQ(icons(), (std::vector<std::string>{"IC_buff_bowshield", "IC_buff_hull"}));
}

TEST(ArmerOwnAttributes, AFittedBlueprintsSkillWaitsAmongThemUntilItsRelease) {
  OwnAttributeStage stage;
  auto row = stage.Row();
  auto blueprint = std::make_shared<Blueprint>();
  blueprint->sid = testing_support::scenario::kBlueprint;
  blueprint->weaponSid = kRepairSkillWeapon;
  row->EquipedBPData = blueprint;
  ShipBehaviour& ship = stage.Attacker(row);
  auto* repair = ship.GetAttrib<BlueMapCureBuff>();
  ASSERT_NE(repair, nullptr) << "the skill is the first own attribute";
  EXPECT_EQ(ship.mSelfAttrib.front().get(), repair);
  EXPECT_FALSE(repair->IsActive());
  stage.rig.Start();
  stage.rig.Hit(ship, 1200, stage.enemy, nullptr, {0, 0, 1}, false);  // halved by the hull
  ASSERT_FLOAT_EQ(OwnAttributeStage::Life(ship), 400.0f);
  stage.rig.Steps(3);
  EXPECT_FLOAT_EQ(OwnAttributeStage::Life(ship), 400.0f) << "a player's skill waits for its release";

  Messenger::Broadcast(EGameEvent::E_ReleaseBlueMap, std::int32_t{kTrack});
  EXPECT_FLOAT_EQ(OwnAttributeStage::Life(ship), 650.0f);  // a quarter of its life back
  EXPECT_FALSE(ship.GetAttrib<BlueMapCureBuff>()) << "spent";
}

}  // namespace
