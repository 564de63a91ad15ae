// The battle scenario's reply bodies read back with the fleet readers, so the session
// tests that push them start from bodies the side records accept.
#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "fleet/formation/FleetBattleSides.h"
#include "net/ByteBuffer.h"
#include "player/fleets/AtkFleet.h"
#include "tests/fleet/formation/FleetRig.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/Harness.h"

namespace {

using Corvane::Net::ByteBuffer;
using namespace testing_support;

// Puts the scenario's tables in place for each test, so the fleet readers can look up the rows
// that the bodies name. The component is reset in TearDown, before the shared pointer held here is
// released.
class ScenarioSidesTest : public ::testing::Test {
 protected:
  void SetUp() override { tables_ = ScenarioTables(); }
  void TearDown() override { SampleFactoryComponent::setTables(nullptr); }

 private:
  std::shared_ptr<SampleFactory> tables_;
};

TEST_F(ScenarioSidesTest, TheStartAndDrillBodiesReadAsFleetsToTheirLastByte) {
  BattleScenario scenario(7, NamedSide("raiders"), NamedSide("vanguard"));

  // The body is taken apart by hand instead of through its handler: a flag and a byte, then the
  // attacker's fleet, then the formation type. Reading that last byte correctly already requires
  // the fleet reader to have stopped at the right place.
  ByteBuffer start(scenario.body1008());
  EXPECT_TRUE(start.readBool());
  EXPECT_EQ(start.readByte(), 1);
  AtkFleet attacker;
  attacker.attackBytesRead(start);
  EXPECT_EQ(start.readByte(), 1) << "formation type";
  EXPECT_EQ(start.remaining(), 0);
  EXPECT_EQ(attacker.roleName, "Raider");
  ASSERT_TRUE(attacker.formations);
  EXPECT_EQ(attacker.formations->size(), 3u);
  EXPECT_EQ(attacker.ships.size(), 3u);
  // find returns a pointer to the stored shared pointer, so there are two things to check before
  // use: that track 52 has an entry, and that the entry holds a ship.
  ASSERT_TRUE(attacker.ships.find(52));
  const std::shared_ptr<Ship>& first = *attacker.ships.find(52);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->type, 1);
  EXPECT_EQ(first->weapons.size(), 1u);

  ByteBuffer drill(scenario.body1360());
  EXPECT_TRUE(drill.readBool());
  EXPECT_EQ(drill.readInt(), 7);
  EXPECT_EQ(drill.readUTF(), "Vanguard");
  // The second text is read only to move past it; the fleets begin right after.
  drill.readUTF();
  AtkFleet defender;
  // The drill body carries the defender before the attacker, and in each fleet the ships follow
  // the part with the formation type. Another order of calls would read one part as the other.
  defender.AttackFleetBytesReadWithFormationType(drill).BytesReadShips(drill);
  AtkFleet drillAttacker;
  drillAttacker.AttackFleetBytesReadWithFormationType(drill).BytesReadShips(drill);
  EXPECT_EQ(drill.remaining(), 0);
  ASSERT_TRUE(defender.ships.find(52));
  // The raiders' ship on track 52 has one weapon, so finding two here also shows that the sides
  // were not swapped.
  EXPECT_EQ((*defender.ships.find(52))->weapons.size(), 2u) << "type 4 carries two weapons";
  EXPECT_EQ(drillAttacker.ships.size(), 3u);
}

TEST_F(ScenarioSidesTest, AReplayCarriesTheUploadedRecordUnchanged) {
  BattleScenario scenario(7, NamedSide("raiders"), NamedSide("outpost"));
  const auto record = RecordBytes({RecordEntry::Jump(120, 255, true, {1, 2, 3}), RecordEntry::End(1500, 30.0f)});
  ByteBuffer upload;
  // The header ahead of the record takes 2 + 1 + 1 + 8 = 12 bytes, and the record has to be found
  // behind it.
  upload.writeShort(3020);
  upload.writeByte_(1);
  upload.writeByte_(1);
  upload.writeLong(9001);
  upload.writeBytes(record);
  const auto payload = upload.byteArry();
  EXPECT_EQ(BattleScenario::RecordOfUpload(payload), record);
  const auto replay = scenario.body1601FromUpload(payload);
  // The size check must stop the test when it fails, because the next line steps back from the end
  // by the record's length and would otherwise leave the vector.
  ASSERT_GE(replay.size(), record.size());
  EXPECT_TRUE(std::equal(record.begin(), record.end(), replay.end() - std::ptrdiff_t(record.size())));
  // Five bytes end inside the long, so the header is incomplete and there is no record to return.
  EXPECT_THROW(BattleScenario::RecordOfUpload(std::span(payload).first(5)), std::invalid_argument);
  // int32 2; then the jump: type, offset, frame, master flag, slot, point.
  ByteBuffer read{std::vector<std::uint8_t>(record)};
  EXPECT_EQ(read.readInt(), 2);
  EXPECT_EQ(read.readByte_(), 2);
  read.readFloat();
  EXPECT_EQ(read.readInt(), 120);
  EXPECT_TRUE(read.readBool());
  // The slot comes back as 255 and not as -1, so readByte_ reads the byte as unsigned.
  EXPECT_EQ(read.readByte_(), 255);
}

// The session's readying and start replies read the scenario's bodies to their end.
class ScenarioRepliesTest : public ::testing::Test {
 protected:
  // The members exist before this body runs, so the harness and the rig are up when the side
  // readers, tables and hook are installed.
  ScenarioRepliesTest() {
    InstallFleetBattleSides();
    tables_ = ScenarioTables();
    battleSessionHooks().battleReady = [this] { ++readied; };
    requests.install();
  }
  // The battleReady hook captures this fixture, so it must not outlive it.
  ~ScenarioRepliesTest() override {
    battleSessionHooks() = {};
  }

  // Passes one body to a reply handler and checks that no byte is left over, so each delivery in
  // these tests also proves that the handler read its body whole.
  void deliver(void (*handler)(ByteBuffer&), std::vector<std::uint8_t> body) {
    ByteBuffer in{std::move(body)};
    handler(in);
    EXPECT_EQ(in.remaining(), 0);
  }

  // The readying replies fade the camera on the running engine.
  Harness harness;
  fleet_tests::FleetRig rig;
  std::shared_ptr<SampleFactory> tables_;
  RequestRecorder requests;
  int readied = 0;
};

TEST_F(ScenarioRepliesTest, EachReadyingAndStartBodyReadsWholeIntoTheSides) {
  BattleScenario pvp(7, NamedSide("raiders"), NamedSide("outpost"));
  deliver(&BattleManager::GET_RANDOM_PLAYER_RECV_COMMAND, pvp.body1007());
  ASSERT_TRUE(BattleManager::defender());
  const AtkFleet& station = *BattleManager::defender();
  ASSERT_TRUE(station.guard) << "the outpost's station";
  EXPECT_FLOAT_EQ(station.guard->CurrentLife(), 8000.0f);
  EXPECT_EQ(station.ships.size(), 3u) << "three ship types";
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_READY);
  EXPECT_EQ(readied, 1);

  // The start reply fills in the attacker for the defender that the previous reply readied, which
  // is why both bodies come from the same scenario. It does not fire the ready hook: the count
  // goes from 1 to 2 only with the drill below.
  deliver(&BattleManager::FIGHT_RECV_COMMAND, pvp.body1008());
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_IN_BATTLE);
  ASSERT_TRUE(BattleManager::attacker());
  EXPECT_EQ(BattleManager::attacker()->formationType, 1);
  EXPECT_EQ(BattleManager::attacker()->uid, -1);

  BattleScenario drill(8, NamedSide("raiders"), NamedSide("vanguard"));
  deliver(&BattleManager::AtkFleetDrill_Rsp, drill.body1360());
  EXPECT_EQ(BattleManager::battleMode, BattleType::AtkFleet_Drill);
  EXPECT_EQ(readied, 2);

  // The attacker is a station this time, and that is what makes the expected state ColonizeAttack.
  BattleScenario colonize(9, NamedSide("bastion"), NamedSide("raiders"));
  deliver(&BattleManager::BATTLE_READY_OVER, colonize.body1545(int(BattleType::RANK)));
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::ColonizeAttack);
  ASSERT_TRUE(BattleManager::attacker() && BattleManager::attacker()->guard);
  EXPECT_EQ(BattleManager::attacker()->guard->uid, 77);
  EXPECT_EQ(readied, 3);
  EXPECT_EQ(requests.count(3006, 31), 0u) << "every row of the scenario is known";
}

// Both colonize readying bodies: stations whole (refineries, turrets, placed ships,
// guards) on the side they come from, the other side a station or a fleet.
TEST_F(ScenarioRepliesTest, TheColonizeBattleBodiesReadTheirStationsWhole) {
  // The fixture's constructor has already put these tables in use, so the extra rows are added to
  // the same object. They must be there before a body is read, since a station with an unknown row
  // is skipped and reported by request 3006/31.
  AddColonizeScenarioRows(*tables_);
  // Each row pairs a body builder with the handler that reads that layout, so the loop can treat
  // both replies alike.
  struct Case {
    const char* name;
    BattleScenario scenario;
    void (*handler)(ByteBuffer&);
    std::vector<std::uint8_t> (BattleScenario::*body)() const;
    ColonizeAttackState state;
    bool defenderIsStation;
  };
  const Case cases[] = {
      {"1541", BattleScenario(11, NamedSide("colony"), NamedSide("frontier")),
       &BattleManager::GET_COLONIZE_ATTACKDOUBLE_BACK, &BattleScenario::body1541,
       ColonizeAttackState::DoubleColonizeAttack, true},
      {"1543", BattleScenario(12, NamedSide("colony"), NamedSide("raiders")), &BattleManager::GET_COLONIZE_ATTACK_BACK,
       &BattleScenario::body1543, ColonizeAttackState::ColonizeAttack, false},
  };
  int expectedReadied = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deliver(c.handler, (c.scenario.*c.body)());
    // The hook's counter runs on across the rows, so the expected count grows by one with each and
    // is not reset.
    EXPECT_EQ(readied, ++expectedReadied);
    EXPECT_EQ(BattleManager::colonizeState, c.state);
    ASSERT_TRUE(BattleManager::attacker() && BattleManager::defender());
    // The attacker is the colony in both rows and is always checked as a station. The defender
    // joins the list only in the row where it is one too.
    std::vector<std::pair<const ScenarioSide*, const AtkFleet*>> stations{{&c.scenario.attacker(), BattleManager::attacker().get()}};
    if (c.defenderIsStation) stations.emplace_back(&c.scenario.defender(), BattleManager::defender().get());
    for (const auto& [side, read] : stations) {
      ASSERT_TRUE(read->guard) << side->name;
      const ColonizeStation& station = *read->guard;
      // The uid is compared with that of the scenario's own side, which ties each station read to
      // the side it was written from.
      EXPECT_EQ(station.uid, side->stationUid);
      EXPECT_EQ(station.fleets.size(), 50u);
      EXPECT_EQ(station.buildings.size(), 2u) << "both refineries";
      EXPECT_EQ(station.forts->size(), 2u);
      EXPECT_EQ(station.guards.size(), 2u);
      EXPECT_EQ(read->ships.size(), 5u) << "five ship types";
    }
    if (!c.defenderIsStation) {
      // The row before left a station as the defender in the same global manager, so this also
      // shows that the new reply replaced it.
      EXPECT_FALSE(BattleManager::defender()->guard);
      EXPECT_EQ(BattleManager::defender()->ships.size(), 3u) << "the raiders' three tracks";
    }
  }
  EXPECT_EQ(requests.count(3006, 31), 0u) << "every row the stations name is known";
}

}  // namespace
