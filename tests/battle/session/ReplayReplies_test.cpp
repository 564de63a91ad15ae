/*
 * Feeds hand-written replay replies to ReplayReport::Bttle_Report and reads back the bytes
 * ReplayUpload sends, so both directions of the replay exchange are checked at byte level.
 * writeSide and replyBody lay the fields out in the order the reader takes them, and a change to
 * that order has to be made on both sides. The outcome of a reply lands in static members of
 * BattleManager and BattleSceneBehaviour, so the tests look there and not at a return value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/ReplayReport.h"
#include "battle/session/ReplayUpload.h"
#include "battle/session/UnitActions.h"
#include "battle/session/record/RecordActions.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Buildings.h"
#include "net/ByteBuffer.h"
#include "player/BattleReport.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/Slg.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UnitTables.h"

namespace replay_replies_test {

using Corvane::Net::ByteBuffer;
using WireBytes = std::vector<std::uint8_t>;

// SetUp adds a station row for this sid. The tests use 999 for a station that has no row.
constexpr std::int16_t kStation = 501;
constexpr std::int32_t kFleetUid = 31;

// A station fight block is its current life here.
void installStationFight() {
  // The hook must consume exactly the one float that writeSide puts down as the fight block.
  // Reading more or less would shift the maximum life and everything after it.
  AtkFleet::readStationFight = [](ByteBuffer& b, ColonizeStation& station, bool) {
    station.curlife = b.readFloat();
    return true;
  };
}

// Writes one side of the battle. Kind 1 is a fleet and ends after its empty lists; any other kind
// is written as a station, which is how the kinds 3 and 3 in the table below still give a body
// that can be read.
void writeSide(ByteBuffer& b, std::int8_t kind, const std::string& name, std::int16_t stationSid = kStation) {
  b.writeUTF("id-" + name);
  b.writeUTF(name);
  b.writeInt(12);
  if (kind == 1) {
    b.writeInt(kFleetUid);
    b.writeByte(0);  // formations
    b.writeByte(0);  // formation type
    b.writeByte(0);  // ships by key
    return;
  }
  b.writeByte(0);  // ships by type
  b.writeShort(stationSid);
  b.writeFloat(800.0f);  // fight block: current life
  b.writeFloat(500.0f);  // maximum life, below the current one
}

// Builds a whole accepted reply: the success flag, a number, the two kinds, the two sides and then
// the record. The attacker's side is written first although its station is the last parameter, so
// replyBody(2, 2, kStation, 999) gives the attacker the unknown station.
WireBytes replyBody(std::int8_t attacker, std::int8_t defender, std::int16_t defenderStation = kStation,
                    std::int16_t attackerStation = kStation) {
  ByteBuffer b;
  b.writeBool(true);
  b.writeInt(7);
  b.writeByte(attacker);
  b.writeByte(defender);
  writeSide(b, attacker, "attacker", attackerStation);
  writeSide(b, defender, "defender", defenderStation);
  // The record comes last, so its two actions are read back correctly only if both sides before it
  // were consumed to the byte.
  BattleRecord record;
  auto jump = std::make_shared<FleetJumpReAction>(0, false, plat::Vector3{0, 0, 10});
  jump->frame = 10;
  auto end = std::make_shared<ReplayEnd>();
  end->frame = 40;
  record.actions = {jump, end};
  record.bytesWrite(b);
  return b.byteArry();
}

class ReplayRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installStationFight();
    auto tables = testing_support::unitTables();
    tables->colonizeStation.Add(testing_support::row<ColonizeStation>(kStation));
    SampleFactoryComponent::setTables(tables);
    requests.install();
  }
  // These are static members and global hooks that outlive the fixture's objects. Without the
  // reset, a later test would start with this one's sides, modes and recording flag.
  void TearDown() override {
    AtkFleet::readStationFight = {};
    battleSessionHooks() = {};
    Slg::ResetForTests();
    BattleRecord::recordComputerAction = false;
    BattleRecord::evpName.clear();
    BattleManager::m_attacker = nullptr;
    BattleManager::m_defender = nullptr;
    BattleManager::colonizeState = ColonizeAttackState::None;
    BattleManager::slgType = SlgBattleType::shipDouble;
    BattleManager::battleMode = BattleType::NONE;
    BattleManager::sceneState = BattleState::BATTLE_END;
  }
  void reply(WireBytes body) {
    ByteBuffer in(std::move(body));
    ReplayReport::Bttle_Report(in);
  }

  testing_support::BattleRig rig;
  testing_support::RequestRecorder requests;
  testing_support::LogCapture log;
};

TEST_F(ReplayRepliesTest, TheKindsGiveTheMapShapeTheStationsAndTheMode) {
  struct Case {
    std::int8_t attacker, defender;
    bool inSlg;
    SlgBattleType slgType;
    ColonizeAttackState shape;
    BattleType mode;
    int defenderStationState;  // -1: a fleet
    int attackerFormationType;  // 0: as the record came
  };
  using S = SlgBattleType;
  using C = ColonizeAttackState;
  // Each row gives the two kinds and whether a map battle is on, then what the reply must set. A
  // fleet against a station shows the difference: outside the map the attacker's formation type
  // becomes 1 and the mode stays NONE, while on the map the type stays 0 as written and the mode
  // is SLG.
  const Case cases[] = {
      {1, 1, false, S::shipDouble, C::None, BattleType::NONE, -1, 0},
      {1, 1, true, S::shipDouble, C::None, BattleType::SLG_ATTACK_FORMATION, -1, 0},
      {1, 2, false, S::shipAttack, C::None, BattleType::NONE, 0, 1},
      {1, 2, true, S::shipAttack, C::ColonizeDefend, BattleType::SLG, 0, 0},
      {2, 1, false, S::colAttaack, C::ColonizeAttack, BattleType::NONE, -1, 2},
      {2, 2, false, S::colDouble, C::DoubleColonizeAttack, BattleType::NONE, 1, 2},
      {2, 2, true, S::colDouble, C::DoubleColonizeAttack, BattleType::SLG, 1, 2},
      // Kinds outside the table: both stations, and the map type of no battle (not the
      // one an earlier battle left).
      {3, 3, false, S::shipDouble, C::DoubleColonizeAttack, BattleType::NONE, 1, 2},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.attacker) + "," + std::to_string(c.defender) + (c.inSlg ? " slg" : "");
    // Starts from the value an earlier battle might have left, so the row of unknown kinds passes
    // only if the reply itself sets shipDouble.
    BattleManager::slgType = SlgBattleType::colAttaack;
    BattleManager::battleMode = BattleType::NONE;
    Slg::instance().CurSlgType = c.inSlg ? SlgType::CorpsWar : SlgType::None;
    reply(replyBody(c.attacker, c.defender));
    EXPECT_EQ(BattleManager::slgType, c.slgType) << label;
    EXPECT_EQ(BattleManager::colonizeState, c.shape) << label;
    EXPECT_EQ(BattleManager::battleMode, c.mode) << label;
    ASSERT_TRUE(BattleManager::m_attacker && BattleManager::m_defender) << label;
    const AtkFleet& attacker = *BattleManager::m_attacker;
    const AtkFleet& defender = *BattleManager::m_defender;
    EXPECT_EQ(attacker.roleName, "attacker") << label;
    EXPECT_EQ(defender.roleName, "defender") << label;
    EXPECT_EQ(attacker.formationType, c.attackerFormationType) << label;
    if (c.attacker == 1) {
      EXPECT_EQ(attacker.uid, kFleetUid) << label;  // the fleet block read
    } else {
      ASSERT_TRUE(attacker.guard) << label;
      EXPECT_EQ(attacker.guard->colonizeState, 1) << label;
    }
    if (c.defenderStationState < 0) {
      EXPECT_FALSE(defender.guard) << label;
    } else {
      ASSERT_TRUE(defender.guard) << label;
      EXPECT_EQ(defender.guard->colonizeState, c.defenderStationState) << label;
      // The body gives a current life of 800 and a maximum of 500. The maximum goes up to 800; the
      // current life is not cut down to 500.
      EXPECT_EQ(defender.guard->life, 800.0f) << label;  // raised to the kept current life
      EXPECT_EQ(defender.guard->CurrentLife(), 800.0f) << label;
      EXPECT_EQ(defender.formationType, 2) << label;
    }
    // The record is the rest of the reply, and the driver replays it.
    ASSERT_TRUE(BattleSceneBehaviour::record) << label;
    EXPECT_EQ(BattleSceneBehaviour::record->actions.size(), 2u) << label;
    EXPECT_TRUE(BattleSceneBehaviour::inReplayMode) << label;
    EXPECT_TRUE(BattleSceneBehaviour::isOldPackage) << label;
    // All cases run on the same rig, so the replay's scene is cleared before the next reply is
    // read.
    BattleSceneBehaviour::ClearScene();
  }
}

TEST_F(ReplayRepliesTest, AMissingStationRowReportsTheErrorAndTheReplayStillReads) {
  // The defender's station has no row. The missing row is reported as request 3006/31, the side is
  // kept without a guard, and the record behind it is still read.
  reply(replyBody(1, 2, 999));
  EXPECT_EQ(requests.count(3006, 31), 1u);
  ASSERT_TRUE(BattleManager::m_defender);
  EXPECT_FALSE(BattleManager::m_defender->guard);
  ASSERT_TRUE(BattleSceneBehaviour::record);
  EXPECT_EQ(BattleSceneBehaviour::record->actions.size(), 2u);
}

// The unknown station's fight block is skipped, so the side after it is read whole.
TEST_F(ReplayRepliesTest, AnUnknownStationRowIsSkippedAndTheNextSideIsReadWhole) {
  reply(replyBody(2, 2, kStation, 999));
  EXPECT_EQ(requests.count(3006, 31), 1u);
  EXPECT_TRUE(log.contains("999"));
  ASSERT_TRUE(BattleManager::m_attacker && BattleManager::m_defender);
  EXPECT_FALSE(BattleManager::m_attacker->guard);
  EXPECT_EQ(BattleManager::m_defender->roleName, "defender");
  ASSERT_TRUE(BattleManager::m_defender->guard);
  EXPECT_EQ(BattleManager::m_defender->guard->life, 800.0f);
  ASSERT_TRUE(BattleSceneBehaviour::record);
  EXPECT_EQ(BattleSceneBehaviour::record->actions.size(), 2u);
}

TEST_F(ReplayRepliesTest, ARefusedReplayOnlyWarns) {
  ByteBuffer b;
  b.writeBool(false);
  b.writeUTF("replay_gone");
  // A value that can be recognised afterwards: a refusal carries only the flag and a message, so
  // reading it must leave the battle type as it was.
  BattleManager::slgType = SlgBattleType::colDouble;
  reply(b.byteArry());
  EXPECT_FALSE(BattleManager::m_attacker);
  EXPECT_FALSE(BattleSceneBehaviour::inReplayMode);
  EXPECT_EQ(BattleManager::slgType, SlgBattleType::colDouble);
}

TEST_F(ReplayRepliesTest, TheUploadEndsTheRecordThirtyFramesAndTwoSecondsLater) {
  BattleRecord record;
  record.addReAction(std::make_shared<PointFireReAction>(4));
  rig.Start();
  // Running the battle first moves the clock and the frame count on, so the end marker's frame and
  // time are checked against a battle under way.
  rig.Steps(100);
  const float now = BattleSceneBehaviour::clock().time();
  // Without a report key the call returns with the record untouched: it still holds one action, so
  // no end marker was added either.
  ReplayUpload::SendBattleReplayUpload(std::nullopt, &record);
  EXPECT_TRUE(requests.sent.empty());  // no report, no upload
  EXPECT_EQ(record.actions.size(), 1u);

  // Switched on only after the first action was added. The jump added next is therefore the single
  // computer action saved, while the record itself keeps both.
  BattleRecord::recordComputerAction = true;
  BattleRecord::evpName = "mine";
  record.addReAction(std::make_shared<FleetJumpReAction>(1, false, plat::Vector3{}));
  // The uid has eight different bytes, so a value cut short or with bytes swapped would not read
  // back equal.
  ReplayUpload::SendBattleReplayUpload(ReplayUpload::ReportKey{3, 0x0102030405060708}, &record);
  ASSERT_EQ(requests.sent.size(), 2u);
  EXPECT_EQ(requests.sent[0].mainId, 3020);
  EXPECT_EQ(requests.sent[0].subId, 1);
  EXPECT_EQ(requests.sent[1].mainId, 3004);
  EXPECT_EQ(requests.sent[1].subId, 3);
  // The upload switches the recording off once the computer actions are sent, which is why the
  // second upload below sends only 3020/1.
  EXPECT_FALSE(BattleRecord::recordComputerAction);
  EXPECT_TRUE(log.contains("send success whith namemine"));

  ByteBuffer upload(WireBytes(requests.sent[0].body));
  EXPECT_EQ(upload.readByte_(), 3);
  EXPECT_EQ(upload.readLong(), 0x0102030405060708);
  auto sent = BattleRecord::bytesRead(upload);
  // The three are the point fire, the jump and the end marker that the upload appended.
  ASSERT_EQ(sent->actions.size(), 3u);
  const ReAction& end = *sent->actions.back();
  EXPECT_EQ(end.type, ReplayEnd::kType);
  // The marker lies 31 frames past the current one: at a battleFrame of 100 it would get 131. Its
  // time is counted from the start of the recording, with two seconds added.
  EXPECT_EQ(end.frame, BattleSceneBehaviour::battleFrame + 1 + 30);
  EXPECT_FLOAT_EQ(end.timeOffset, now - BattleSceneBehaviour::recordStartTime + 2.0f);

  ByteBuffer saved(WireBytes(requests.sent[1].body));
  EXPECT_EQ(saved.readUTF(), "mine");
  BattleRecord computer;
  computer.BytesReadComputerAction(saved);
  ASSERT_EQ(computer.computerActions.size(), 1u);
  EXPECT_EQ(computer.computerActions[0]->type, FleetJumpReAction::kType);

  // A second battle sends no 3004/3.
  ReplayUpload::SendBattleReplayUpload(ReplayUpload::ReportKey{3, 1}, &record);
  EXPECT_EQ(requests.count(3004, 3), 1u);
  EXPECT_EQ(requests.count(3020, 1), 2u);
}

TEST_F(ReplayRepliesTest, TheInstalledUploadNamesTheReportAndCarriesTheDriversRecord) {
  InstallReplayReplies();
  // The hook is handed only a report, so the record it uploads has to be the driver's, set here
  // before the call.
  BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
  auto report = std::make_shared<BattleReport>();
  report->type = 2;
  report->uid = 41;
  battleSessionHooks().sendReplayUpload(report);
  ASSERT_EQ(requests.count(3020, 1), 1u);
  ByteBuffer b(WireBytes(requests.last(3020, 1)->body));
  EXPECT_EQ(b.readByte_(), 2);
  EXPECT_EQ(b.readLong(), 41);
  EXPECT_EQ(BattleRecord::bytesRead(b)->actions.size(), 1u);  // the end marker
  // A null report sends nothing, so the count stays at the one request made above.
  battleSessionHooks().sendReplayUpload(nullptr);
  EXPECT_EQ(requests.count(3020, 1), 1u);
}

TEST_F(ReplayRepliesTest, AChatReplayAsksByCodeAndUser) {
  ReplayUpload::SendChatBattleReplay(99, "u7");
  ASSERT_EQ(requests.count(3020, 3), 1u);
  ByteBuffer b(WireBytes(requests.last(3020, 3)->body));
  EXPECT_EQ(b.readLong(), 99);
  EXPECT_EQ(b.readUTF(), "u7");
}

}  // namespace replay_replies_test
