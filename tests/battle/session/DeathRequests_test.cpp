#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/CombatUnit.h"
#include "battle/units/ShipBehaviour.h"
#include "tests/support/BattleRig.h"
#include "tests/support/RequestRecorder.h"

namespace {

TEST(DeathRequests, TurretGuardAndFlagshipDeathsAreSentWithTheirBodiesButNeverInAReplay) {
  for (bool replay : {false, true}) {
    testing_support::RequestRecorder requests;
    requests.install();
    BattleSceneBehaviour::inReplayMode = replay;
    BattleManager::sendTurretDie(3, true);
    BattleManager::sendGuardDie(0x01020304, false);
    BattleManager::sendFlagshipDie();
    BattleSceneBehaviour::inReplayMode = false;
    if (replay) {
      EXPECT_TRUE(requests.sent.empty());
      continue;
    }
    ASSERT_EQ(requests.sent.size(), 3u);
    EXPECT_EQ(requests.last(3006, 9)->body, (std::vector<std::uint8_t>{3, 1}));
    const auto& guard = requests.last(3006, 25)->body;
    ASSERT_EQ(guard.size(), 5u);
    EXPECT_EQ(guard.back(), 0);
    EXPECT_TRUE(requests.last(3006, 12)->body.empty());
    EXPECT_FALSE(requests.last(3006, 9)->watched);
  }
}

TEST(DeathRequests, ShipDeathsAreKeptInOrderWithTheirCellOrUid) {
  testing_support::BattleRig rig;
  BattleManager::ResetForTests();
  BattleSceneBehaviour::current->transform().setPosition({0, 0, 10});
  testing_support::UnitSetup at;
  at.position = {1, 0, 12};
  auto& ship = rig.Ship("s", BattleCamp::Attacker, at);
  ship.formationUid = 44;
  ship.bldType = 6;
  ship.formationUnit = std::make_shared<CombatUnit>();
  ship.formationUnit->setLocation(2, 3, 4);
  ship.ship()->type = 9;
  BattleManager::SendShipDie(ship, true, 1);
  BattleManager::SendShipDie(ship, false, 2);
  BattleSceneBehaviour::inReplayMode = true;
  BattleManager::SendShipDie(ship, false, 2);
  BattleSceneBehaviour::inReplayMode = false;
  ASSERT_EQ(BattleManager::shipDeaths.size(), 2u);
  const ShipDieRecord& cell = BattleManager::shipDeaths[0];
  EXPECT_EQ(cell.index, 0);
  EXPECT_EQ(cell.form, 1);
  EXPECT_TRUE(cell.attacker);
  EXPECT_EQ(cell.camp, int(BattleCamp::Attacker));
  EXPECT_EQ(cell.bldType, 6);
  EXPECT_EQ(cell.h, 2);
  EXPECT_EQ(cell.w, 4);
  EXPECT_EQ(cell.shipType, 9);
  EXPECT_FLOAT_EQ(cell.position.z, 2.0f);
  const ShipDieRecord& byUid = BattleManager::shipDeaths[1];
  EXPECT_EQ(byUid.index, 1);
  EXPECT_EQ(byUid.form, 2);
  EXPECT_EQ(byUid.formationUid, 44);
  BattleManager::ResetForTests();
}

}  // namespace
