/*
 * Checks the requests that deaths in battle send, by calling the BattleManager senders directly
 * and reading back what a recorder caught. Turret, guard and flagship deaths are compared as raw
 * bytes, ship deaths as decoded messages. The replay flag is a static, so each test sets it back
 * to false right after its replay calls.
 */
#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "player/fleets/CombatUnit.h"
#include "tests/support/BattleRig.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SentFightLog.h"

namespace {

TEST(DeathRequests, TurretGuardAndFlagshipDeathsAreSentWithTheirBodiesButNeverInAReplay) {
  for (bool replay : {false, true}) {
    testing_support::RequestRecorder requests;
    requests.install();
    BattleSceneBehaviour::inReplayMode = replay;
    BattleManager::sendTurretDie(3, true);
    BattleManager::sendGuardDie(0x01020304, false);
    BattleManager::sendFlagshipDie();
    // Cleared before the checks: a failing ASSERT leaves the test at once and would keep later
    // tests in replay mode.
    BattleSceneBehaviour::inReplayMode = false;
    if (replay) {
      EXPECT_TRUE(requests.sent.empty());
      continue;
    }
    ASSERT_EQ(requests.sent.size(), 3u);
    EXPECT_EQ(requests.last(3006, 9)->body, (std::vector<std::uint8_t>{3, 1}));
    const auto& guard = requests.last(3006, 25)->body;
    // The number 0x01020304 takes four bytes and the flag one, 5 in all, with the flag last.
    ASSERT_EQ(guard.size(), 5u);
    EXPECT_EQ(guard.back(), 0);
    EXPECT_TRUE(requests.last(3006, 12)->body.empty());
    EXPECT_FALSE(requests.last(3006, 9)->watched);
  }
}

TEST(DeathRequests, ShipDeathsAreReportedInOrderWithTheirCellOrUid) {
  testing_support::BattleRig rig;
  BattleManager::ResetForTests();
  testing_support::SentRequests sent;
  // The scene stands at z 10 and the ship at z 12, so the locz expected below is 12 - 10 = 2.
  BattleSceneBehaviour::current->transform().setPosition({0, 0, 10});
  testing_support::UnitSetup at;
  at.position = {1, 0, 12};
  auto& ship = rig.Ship("s", BattleCamp::Attacker, at);
  ship.formationUid = 44;
  ship.bldType = 6;
  ship.formationUnit = std::make_shared<CombatUnit>();
  ship.formationUnit->setLocation(2, 3, 4);
  ship.ship()->type = 9;
  // With true the death names the ship's cell, with false its formationUid; the last argument
  // comes back as boomindex.
  BattleManager::SendShipDie(ship, true, 1);
  BattleManager::SendShipDie(ship, false, 2);
  BattleSceneBehaviour::inReplayMode = true;
  BattleManager::SendShipDie(ship, false, 2);
  BattleSceneBehaviour::inReplayMode = false;
  const auto deaths = testing_support::SentShipDeaths(sent);
  ASSERT_EQ(deaths.size(), 2u);
  const auto& cell = deaths[0];
  EXPECT_EQ(cell.head.boomindex(), 1);
  EXPECT_EQ(cell.head.formationtype(), 1);
  EXPECT_TRUE(cell.head.attacker());
  EXPECT_EQ(cell.head.boomtype(), 1) << "the attacking side";
  EXPECT_EQ(cell.cell.buildingtype(), 6);
  EXPECT_EQ(cell.cell.z(), 2);
  EXPECT_EQ(cell.cell.y(), 4);
  EXPECT_EQ(cell.cell.shiptype(), 9);
  EXPECT_FLOAT_EQ(cell.cell.locz(), 2.0f);
  const auto& byUid = deaths[1];
  EXPECT_EQ(byUid.head.boomindex(), 2);
  EXPECT_EQ(byUid.head.formationtype(), 2);
  EXPECT_EQ(byUid.byUid.uid(), 44);
  BattleManager::ResetForTests();
}

}  // namespace
