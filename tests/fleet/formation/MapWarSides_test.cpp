// The map battle's ready reply 4010 reads its raw side blocks with the battle replies'
// own readers into the fleet's side records.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/mapwar/MapWarSchema.h"
#include "battle/session/station/StationFight.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/formation/FleetBattleSides.h"
#include "net/ByteBuffer.h"
#include "platform/sim/BattleRandom.h"
#include "player/fleets/AtkFleet.h"
#include "proto/SlgClient.pb.h"
#include "proto/Write.h"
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
    InstallFleetBattleSides();
    InstallMapWarReplies();
    tables_ = ScenarioTables();
    battleSessionHooks().battleReady = [this] { ++readied; };
    // The message bytes are ignored and success is reported, so the fields of ready alone tell the
    // handler what kind of side each block holds.
    mapWarServices().decodeReady = [this](std::span<const std::uint8_t>, MapBattleReady& out) {
      out = ready;
      return true;
    };
    requests.install();
  }
  // The services, hooks and BattleManager state are global, and the installed lambdas hold this
  // fixture's address, so they are cleared before the object goes away.
  ~MapWarSidesTest() override {
    mapWarServices() = {};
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
  // Keeps the scenario tables alive for the whole test. The destructor body unsets them in the
  // component before this member is released.
  std::shared_ptr<SampleFactory> tables_;
  RequestRecorder requests;
  MapBattleReady ready;
  int readied = 0;
};

TEST_F(MapWarSidesTest, AFleetAgainstAStationReadsBothBlocksWhole) {
  // Type 1 is a fleet and type 2 a station. They must agree with the scenario's sides, since a
  // block is read according to its type: raiders are a fleet, the outpost is a station.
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
  // This is the name set in the ready message above.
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
  // The station's own state follows from who attacks: 1 when it is the attacker, as here, and 0
  // when a fleet attacks it. The battle mode and the manager's colonizeState change along with it.
  EXPECT_EQ(BattleManager::attacker()->guard->colonizeState, 1);
  EXPECT_EQ(BattleManager::attacker()->formationType, 2);
  EXPECT_EQ(BattleManager::attacker()->guard->fleets.size(), 12u) << "the bastion's placed ships";
  ASSERT_TRUE(BattleManager::defender());
  EXPECT_EQ(BattleManager::defender()->ships.size(), 3u);
  EXPECT_EQ(BattleManager::battleMode, BattleType::SLG_ATTACK_FORMATION);
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::ColonizeAttack);

  // A station row the tables lack: one 3006/31, no station; its fight block and life are
  // skipped, so the reply is read to its end.
  ScenarioSide lost = NamedSide("outpost");
  // Only this local copy of the side gets the unknown row id.
  lost.stationSid = 999;
  ready.atk_fomation_type = 1;
  ready.def_formation_type = 2;
  EXPECT_EQ(deliver(BattleScenario(7, NamedSide("raiders"), lost)), 0);
  EXPECT_EQ(requests.count(3006, 31), 1u);
  // The side record itself is still made; only its station is absent.
  ASSERT_TRUE(BattleManager::defender());
  EXPECT_FALSE(BattleManager::defender()->guard);
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::None);
  // Both deliveries of this test count, so the battle is readied even when the station row is
  // unknown.
  EXPECT_EQ(readied, 2);
}

// 4010 as the server sends it: the sized ready message, then both side blocks, read
// by the session's own decoder.
class MapWarMessages : public MapWarSidesTest {
 protected:
  MapWarMessages() {
    mapWarServices().decodeReady = MapWarSchema::decodeReady;
    mapWarServices().showStatusBar = [this] { ++bars; };
    mapWarServices().addAmmo = [this](std::int32_t type, std::int32_t index, std::int32_t count) {
      ammo.push_back({type, index, count});
      return true;
    };
    message.mutable_result_info()->set_is_success(true);
    message.set_random_seed(5);
    message.set_atk_fomation_type(1);
    message.set_def_formation_type(2);
    message.set_def_role_name("Keeper");
    // The arrays list index, count and type, while the addAmmo recorder stores type, index and
    // count. The entry {1, 4, 2} is therefore expected back as {2, 1, 4}.
    for (auto [index, count, type] : {std::array{1, 4, 2}, std::array{2, 1, 5}}) {
      Proto::TakeOnAmmo& entry = *message.add_ammo();
      entry.set_index(index);
      entry.set_count(count);
      entry.set_type(type);
    }
  }

  // The frame's body: the message, then the first `restBytes` of the side blocks.
  std::vector<std::uint8_t> frame(const std::vector<std::uint8_t>& blocks, std::size_t restBytes) const {
    // The length prefix covers the message alone, so cutting the side blocks leaves a message that
    // still decodes. restBytes must not exceed the size of blocks.
    const std::string bytes = Proto::serialize(message);
    ByteBuffer body;
    body.writeInt(static_cast<std::int32_t>(bytes.size()));
    body.writeBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    body.writeBytes({blocks.data(), restBytes});
    return body.byteArry();
  }

  Proto::LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION message;
  std::vector<std::array<std::int32_t, 3>> ammo;
  int bars = 0;
};

TEST_F(MapWarMessages, AReadyFrameSeedsReadsBothSidesAndLoadsTheAmmunition) {
  const BattleScenario scenario(5, NamedSide("raiders"), NamedSide("outpost"));
  const std::vector<std::uint8_t> blocks = scenario.sideBlocks();
  ByteBuffer in{frame(blocks, blocks.size())};
  // Cleared first so that a generator found afterwards can only have been set by this frame.
  plat::sim::SetRunningBattleRandom(nullptr);
  MapWarBattles::CORPS_WAR_MATCH_NPC(in);
  EXPECT_EQ(in.remaining(), 0);
  EXPECT_NE(plat::sim::RunningBattleRandom(), nullptr);
  ASSERT_TRUE(BattleManager::attacker() && BattleManager::defender());
  EXPECT_EQ(BattleManager::attacker()->ships.size(), 3u);
  ASSERT_TRUE(BattleManager::defender()->guard);
  EXPECT_EQ(BattleManager::defender()->guard->uid, 77);
  EXPECT_EQ(BattleManager::defender()->roleName, "Keeper");
  EXPECT_EQ(BattleManager::battleMode, BattleType::SLG);
  EXPECT_EQ(ammo, (std::vector<std::array<std::int32_t, 3>>{{2, 1, 4}, {5, 2, 1}})) << "type, slot, count";
  EXPECT_EQ(readied, 1);
  // The status bar belongs to the failure path: the test of cut frames sees it once for each frame
  // that throws.
  EXPECT_EQ(bars, 0);
}

TEST_F(MapWarMessages, AReadyFrameCutAtAnyBlockBoundaryChangesNothing) {
  // Each side's block is as long alone as beside the other.
  const std::size_t attackerBlock = BattleScenario(5, NamedSide("raiders"), NamedSide("raiders")).sideBlocks().size() / 2;
  const BattleScenario scenario(5, NamedSide("raiders"), NamedSide("outpost"));
  const std::vector<std::uint8_t> blocks = scenario.sideBlocks();
  ASSERT_GT(blocks.size(), attackerBlock);
  // Two recognisable objects stand in as the sides held before the frame. Comparing pointers
  // afterwards shows whether the handler replaced either one, even with an equal record.
  const std::shared_ptr<AtkFleet> heldAttacker = std::make_shared<AtkFleet>();
  const std::shared_ptr<AtkFleet> heldDefender = std::make_shared<AtkFleet>();
  // Two raider blocks are equally long, so half of their total is the attacker's length. The cuts
  // leave no blocks, half the attacker, the whole attacker without a defender, and everything but
  // the last byte.
  for (std::size_t cut : {std::size_t{0}, attackerBlock / 2, attackerBlock, blocks.size() - 1}) {
    SCOPED_TRACE(cut);
    BattleManager::attacker(heldAttacker);
    BattleManager::defender(heldDefender);
    plat::sim::SetRunningBattleRandom(nullptr);
    ByteBuffer in{frame(blocks, cut)};
    EXPECT_THROW(MapWarBattles::CORPS_WAR_MATCH_NPC(in), Corvane::Net::ByteBufferError);
    // The third cut is the telling one: the attacker's block reads completely, yet it must not be
    // stored until the defender's has been read too.
    EXPECT_EQ(BattleManager::attacker(), heldAttacker);
    EXPECT_EQ(BattleManager::defender(), heldDefender);
    // The generator also has to wait for both blocks, although its seed was already known from the
    // decoded message.
    EXPECT_EQ(plat::sim::RunningBattleRandom(), nullptr);
    EXPECT_FALSE(BattleManager::isSlginBattle);
    EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  }
  // The message with its two ammunition entries decoded in all four rounds, so an empty list shows
  // that loading comes after the sides are read.
  EXPECT_TRUE(ammo.empty());
  EXPECT_EQ(readied, 0);
  EXPECT_EQ(bars, 4);
}

}  // namespace
