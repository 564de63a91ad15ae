/*
 * Checks that installing the fleet module connects battle code to it through registered functions
 * and interfaces. Each test starts from a fresh rig with the installation done, then goes through
 * the fleet services, the battle side managers or the share builders and looks at what arrives on
 * the other side.
 */
#include "fleet/FleetWiring.h"

#include <gtest/gtest.h>

#include "battle/session/BattleSideManagers.h"
#include "battle/units/FleetServices.h"
#include "fleet/defend/DefendManager.h"
#include "platform/ui/Localization.h"
#include "player/corps/CorpsManager.h"
#include "tests/fleet/formation/FleetRig.h"

namespace {

using namespace fleet_tests;

struct Wired : ::testing::Test {
  Wired() { InstallFleet(); }
  // This body runs before rig is destroyed, so the registered functions are dropped while the
  // manager they may use still exists.
  ~Wired() override { fleetServices() = {}; }
  FleetRig rig;
};

TEST_F(Wired, TheBattleEmptiesCellsOfSavedFormations) {
  ByteBuffer out;
  writeFormationList(out, {FormationRecord::filled(53, 1, 2)});
  ByteBuffer in = readable(out);
  rig.manager->bytesReadFleets(in, 0);
  FleetServices& s = fleetServices();
  EXPECT_TRUE(s.emptyFormationCell({53, 0, 0, 1}));
  EXPECT_EQ(rig.manager->GetFormation(53)->getUnitCount(), 1);
  EXPECT_FALSE(s.emptyFormationCell({53, 3, 0, 0})) << "outside the grid";
  EXPECT_FALSE(s.emptyFormationCell({54, 0, 0, 0})) << "no formation of that track";
}

TEST_F(Wired, TheBattleSessionReachesTheFleetsManagersThroughTheirRegistration) {
  BattleSideManagers* managers = battleSideManagers().get();
  ASSERT_NE(managers, nullptr);
  EXPECT_FALSE(managers->HasShipInFleet()) << "no formation holds a ship";
  // The flag is set on the fleet's side, then read and cleared through the battle interface, which
  // covers both directions.
  DefendManager::isTurret = true;
  EXPECT_TRUE(managers->IsTurret());
  managers->ClearTurret();
  EXPECT_FALSE(DefendManager::isTurret);
}

TEST_F(Wired, TheSharedFormationAndColonyLayoutNameThePlayersCorps) {
  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->corpsName = "Nova";
  const FightUnitLists none_placed;
  const DefendUnitLists units{none_placed.ships, none_placed.refines, none_placed.guards};
  std::optional<ShareMsg> fleet = rig.manager->BuildShare(1);
  ASSERT_TRUE(fleet);
  EXPECT_EQ(fleet->corpsName, "Nova");
  EXPECT_EQ(DefendManager::BuildShareColoMsg(0, 0, units).corpsName, "Nova");
  // myCorp is static: dropping it sets up the case of a player without a corps and also leaves
  // nothing behind for later tests.
  CorpsManager::myCorp.reset();
  const std::string none = plat::ui::Localization::Get("No_Corps");
  EXPECT_EQ(rig.manager->BuildShare(1)->corpsName, none) << "without a corps";
  EXPECT_EQ(DefendManager::BuildShareColoMsg(0, 0, units).corpsName, none);
}

}  // namespace
