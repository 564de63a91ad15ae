// The map battle's ready reply 4010 reads its raw side blocks with the battle replies'
// own readers into the fleet's side records.
#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleSides.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/station/StationFight.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/formation/AtkFleet.h"
#include "fleet/formation/BattleSideReaders.h"
#include "net/ByteBuffer.h"
#include "tests/fleet/formation/FleetRig.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/Harness.h"
#include "tests/support/RequestRecorder.h"

namespace {

using Corvane::Net::ByteBuffer;
using namespace testing_support;

class MapWarSidesTest : public ::testing::Test {
 protected:
  MapWarSidesTest() {
    InstallBattleSideReaders();
    InstallMapWarReplies();
    tables_ = ScenarioTables();
    battleSessionHooks().battleReady = [this] { ++readied; };
    mapWarServices().decodeReady = [this](std::span<const std::uint8_t>, MapBattleReady& out) {
      out = ready;
      return true;
    };
    requests.install();
  }
  ~MapWarSidesTest() override {
    mapWarServices() = {};
    battleSideServices() = {};
    battleSessionHooks() = {};
    BattleManager::ResetForTests();
    SampleFactoryComponent::setTables(nullptr);
  }

  // 4010 with a one-byte message, then the scenario's side blocks; the bytes left unread.
  std::int32_t deliver(const BattleScenario& scenario) {
    ByteBuffer body;
    body.writeInt(1);
    body.writeByte(0);
    body.writeBytes(scenario.sideBlocks());
    ByteBuffer in{body.byteArry()};
    MapWarBattles::CORPS_WAR_MATCH_NPC(in);
    return in.remaining();
  }

  Harness harness;
  fleet_tests::FleetRig rig;
  std::shared_ptr<SampleFactory> tables_;
  RequestRecorder requests;
  MapBattleReady ready;
  int readied = 0;
};

TEST_F(MapWarSidesTest, AFleetAgainstAStationReadsBothBlocksWhole) {
  ready.atk_fomation_type = 1;
  ready.def_formation_type = 2;
  ready.def_role_name = "Keeper";
  ready.random_seed = 5;
  EXPECT_EQ(deliver(BattleScenario(5, NamedSide("raiders"), NamedSide("outpost"))), 0);

  ASSERT_TRUE(BattleManager::attacker() && BattleManager::defender());
  const AtkFleet& attacker = *BattleManager::attacker();
  ASSERT_TRUE(attacker.formations);
  EXPECT_EQ(attacker.formations->size(), 3u);
  EXPECT_EQ(attacker.ships.size(), 3u);
  EXPECT_FALSE(attacker.guard);
  EXPECT_EQ(attacker.formationType, 1) << "outside a map war a fleet attacks a station as a fleet";

  const AtkFleet& defender = *BattleManager::defender();
  ASSERT_TRUE(defender.guard);
  EXPECT_EQ(defender.guard->uid, 77);
  EXPECT_EQ(defender.guard->colonizeState, 0) << "a fleet attacks";
  EXPECT_FLOAT_EQ(defender.guard->CurrentLife(), 8000.0f);
  EXPECT_EQ(defender.ships.size(), 3u);
  EXPECT_EQ(defender.roleName, "Keeper");
  EXPECT_EQ(BattleManager::battleMode, BattleType::SLG);
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::None);
  EXPECT_EQ(readied, 1);
  EXPECT_EQ(requests.count(3006, 31), 0u);
}

TEST_F(MapWarSidesTest, AStationAgainstAFleetAndAnUnknownStationRow) {
  ready.atk_fomation_type = 2;
  ready.def_formation_type = 1;
  EXPECT_EQ(deliver(BattleScenario(6, NamedSide("bastion"), NamedSide("raiders"))), 0);
  ASSERT_TRUE(BattleManager::attacker() && BattleManager::attacker()->guard);
  EXPECT_EQ(BattleManager::attacker()->guard->colonizeState, 1);
  EXPECT_EQ(BattleManager::attacker()->formationType, 2);
  const StationFightRecord* block = StationFightOf(*BattleManager::attacker()->guard);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->fleets.size(), 12u) << "the bastion's placed ships";
  ASSERT_TRUE(BattleManager::defender());
  EXPECT_EQ(BattleManager::defender()->ships.size(), 3u);
  EXPECT_EQ(BattleManager::battleMode, BattleType::SLG_ATTACK_FORMATION);
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::ColonizeAttack);

  // A station row the tables lack: one 3006/31, no station, its fight block left unread.
  ScenarioSide lost = NamedSide("outpost");
  lost.stationSid = 999;
  ready.atk_fomation_type = 1;
  ready.def_formation_type = 2;
  EXPECT_GT(deliver(BattleScenario(7, NamedSide("raiders"), lost)), 0);
  EXPECT_EQ(requests.count(3006, 31), 1u);
  ASSERT_TRUE(BattleManager::defender());
  EXPECT_FALSE(BattleManager::defender()->guard);
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::None);
  EXPECT_EQ(readied, 2);
}

}  // namespace
