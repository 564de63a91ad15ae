/*
 * Feeds complete player snapshots through the protocol handlers and checks what the player record,
 * the log and the timer service hold afterwards. Most tests take the same full set of values,
 * change one part, turn it into a login reply and dispatch it. Two checks recur: Contribute, which
 * is read late, shows that the reader stayed in step with the bytes after a skipped record, and
 * equal counts of running and held timers show that no job was left behind.
 */
#include "player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "net/GameTcpClient.h"
#include "net/MessageDispatcher.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/ShipyardWire.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;
using player_tests::PlayerRig;
using testing_support::LogCapture;
using testing_support::LoopbackPeer;
using testing_support::SnapshotValues;
using testing_support::writeSnapshot;

// The shared starting point of the tests. It deliberately contains entries that do not all survive
// the read: research id 0, conversion pipeline 3, buff 20 twice and one equipment id twice. The
// full login test expects exactly one upgrade event, one conversion of each kind, one buff event
// and one piece of equipment from them.
SnapshotValues fullSnapshot() {
  SnapshotValues s;
  s.corpsId = "c-9";
  s.militaryIntegral = 11;
  s.darkMatter = 12;
  s.safeSeconds = 300;
  s.safeTimeCDs = {{1201, {}}};
  s.metal = 900;
  s.crystal = 400;
  s.energySeconds = 30;
  s.coin = 77;
  s.exp = 50;
  s.levelSid = 2;
  s.honorSid = 4;
  s.score = -5;
  s.flagShipType = 9;
  s.mine = 8;
  s.buildings = {{101, true}, {107, false}};
  s.shipTechs = {301};
  s.flagShips = {{401}};
  s.flagTechs = {302};
  s.fieldStars = {501};
  s.stations = {{601, 42}};
  s.researches = {301, 0};
  s.colonizeProduce = true;
  s.colonizeFix = true;
  s.fixUid = 42;
  s.colonizeUpgrades = {42};
  s.conversions = {1, 2, 3};
  s.achievements = {701};
  s.missionRefresh = true;
  s.missions = {801};
  s.reports = {5, 6};
  s.mails = {{1, 1}, {2, 3}};
  s.debris = {3};
  s.props = {{901, 4}};
  s.equipment = {{951, 70}, {951, 70}};  // the repeated unique id replaces the first
  s.gears = {{902, 2}};
  s.buffs = {20, 20};
  s.contribute = 66;
  s.lastReports = {};
  return s;
}

// The leading 1001 selects the handler and is consumed by whoever dispatches the message; the bool
// after it is read by the handler, which touches the snapshot only when it is true.
std::vector<std::uint8_t> loginReply(const SnapshotValues& values) {
  testing_support::Bytes body;
  body.i16(1001).b(true).append(writeSnapshot(values));
  return body.data();
}

class SnapshotTest : public ::testing::Test {
 protected:
  // The rig member is constructed before this body runs, so its reset of GeneralManager comes
  // before these registrations and not after them.
  SnapshotTest() {
    GeneralManager::RegistProtocal(1001, [](std::int16_t, ByteBuffer& b) {
      if (b.readBool()) Player::ReadSnapshot(b, SnapshotSource::Login);
    });
    // The rollback message has no success flag: its snapshot follows the id directly, which is why
    // the rollback test builds its own bytes instead of using loginReply.
    GeneralManager::RegistProtocal(1009, [](std::int16_t, ByteBuffer& b) { Player::ReadSnapshot(b, SnapshotSource::BattleRollback); });
  }

  // Calls the handler directly, without the network pump's dispatcher, so an exception thrown
  // while reading reaches the test. The payload has to start with one of the two ids registered in
  // the constructor.
  static void dispatch(std::vector<std::uint8_t> payload) {
    ByteBuffer b(std::move(payload));
    const std::int16_t id = b.readShort();
    GeneralManager::FindHandler(id)(id, b);
  }

  PlayerRig rig;
  LogCapture log;
};

TEST_F(SnapshotTest, FullLoginSnapshotThroughTheNetworkPath) {
  Corvane::Net::NetHooks hooks;
  // The client finds its handlers through the same registry as dispatch(), so the message that
  // crosses the socket ends in the handler registered by the fixture.
  hooks.findHandler = [](std::int16_t id) -> Corvane::Net::ReplyHandler { return GeneralManager::FindHandler(id); };
  Corvane::Net::GameTcpClient client(hooks);
  LoopbackPeer peer;
  ASSERT_EQ(client.PreConect(LoopbackPeer::kHost, peer.portText()), std::nullopt);
  ASSERT_EQ(client.Connect(), std::nullopt);
  ASSERT_TRUE(peer.accept());
  ASSERT_TRUE(peer.sendFrame(loginReply(fullSnapshot())));
  const auto deadline = std::chrono::steady_clock::now() + LoopbackPeer::kWait;
  // The rig left Player::player empty, so a non-null pointer means the reply has arrived and been
  // handled. The loop runs on the test's own thread, waits in steps of 20 ms and gives up at the
  // deadline; the assertion after it turns a timeout into a failure.
  while (!Player::player && std::chrono::steady_clock::now() < deadline) {
    client.waitForIncoming(std::chrono::milliseconds(20));
    client.Update();
  }
  ASSERT_NE(Player::player, nullptr);
  const Player& p = *Player::player;
  EXPECT_EQ(p.UserId(), "u-1");
  EXPECT_EQ(p.militaryIntegral, 11);
  EXPECT_EQ(p.darkMatter, 12);
  EXPECT_EQ(p.Coin(), 77);
  EXPECT_EQ(p.Metal(), 900);
  // The message carries remaining seconds and the record stores a point on the timer clock: 10 +
  // 30 = 40.
  EXPECT_FLOAT_EQ(p.nextEnergyIncrTime, rig.now + 30);
  EXPECT_EQ(p.Score(), -5);
  EXPECT_EQ(p.LevelSid(), 2);
  EXPECT_EQ(p.Buildings()->size(), 2u);
  EXPECT_NE(p.Buildings()->at(Player::BLD_COMMAND_CENTER)->upgradeEvent, nullptr);
  // The flagship map is not keyed by row id: the only ship, of row 401, is found under 9.
  EXPECT_EQ(p.FlagShips()->count(9), 1u);
  EXPECT_EQ(p.fieldStars.size(), 1u);
  EXPECT_EQ(p.unlock_newStar, 7);
  ASSERT_EQ(Player::player->ColonizeStationList().size(), 1u);
  auto station = Player::player->ColonizeStationList()[0];
  // Both fixUid and colonizeUpgrades name 42, the uid of the only station, so this one station is
  // under repair and holds an upgrade event as well.
  EXPECT_EQ(station->state, Player::CS_REPAIRING);
  EXPECT_NE(station->colonizeUpgradeEvent, nullptr);
  EXPECT_EQ(p.TechUpgradeEvents().size(), 1u);  // the id 0 entry adds nothing
  EXPECT_EQ(p.MetalConvertEvents().size(), 1u);
  EXPECT_EQ(p.CrystalConvertEvents().size(), 1u);  // pipeline 3 dropped
  EXPECT_EQ(p.Achievments()->size(), 1u);
  EXPECT_EQ(p.Missions()->size(), 1u);
  EXPECT_NE(p.missionRefreshEvent, nullptr);
  EXPECT_TRUE(Player::player->Reports().empty());  // the second list replaces the first
  EXPECT_EQ(Player::player->Mails().size(), 2u);
  EXPECT_EQ(p.DebrisList.size(), 1u);
  EXPECT_EQ(p.GetPropNum(901), 4);
  EXPECT_EQ(p.EquipDic()->size(), 1u);
  EXPECT_EQ(p.GetGearsNum(902), 2);
  EXPECT_EQ(Player::player->BuffActiveEvents().size(), 1u);
  EXPECT_EQ(p.Contribute(), 66);
  // Every timer the record holds is listed once on the timer service.
  EXPECT_EQ(TimeEventManager::Instance().count(), p.heldTimers().size());
  // Leaving out research id 0 and pipeline 3 is normal handling, so neither may log at Error
  // level.
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

TEST_F(SnapshotTest, UnknownRowInARecordListFailsTheReadThere) {
  SnapshotValues values = fullSnapshot();
  values.fieldStars = {501, 999};
  rig.makePlayer();
  // Holding 1 beforehand makes the 77 checked below proof that the failed message was applied up
  // to the coin.
  Player::player->Coin(1);
  // Through the dispatcher of the network pump, which reports and goes on.
  Corvane::Net::NetHooks hooks;
  hooks.findHandler = [](std::int16_t id) -> Corvane::Net::ReplyHandler { return GeneralManager::FindHandler(id); };
  std::vector<std::string> awaited;
  Corvane::Net::MessageDispatcher dispatcher(hooks, awaited);
  ByteBuffer message(loginReply(values));
  EXPECT_NO_THROW(dispatcher.dispatch(message));
  EXPECT_TRUE(log.contains("FieldStar sid err :999"));
  EXPECT_TRUE(log.contains("msg parser error id: 1001"));
  EXPECT_EQ(Player::player->Coin(), 77);            // read before the field stars
  EXPECT_TRUE(Player::player->Mails().empty());     // nothing after it applied
}

TEST_F(SnapshotTest, ABuildingOfAnUnknownRowIsSkippedWithItsJob) {
  SnapshotValues values = fullSnapshot();
  // The unknown building stands between two known ones and carries a running job, so 107 and
  // everything behind it come out right only if the whole skipped record, job included, has been
  // consumed.
  values.buildings = {{101, false}, {999, true}, {107, false}};
  dispatch(loginReply(values));
  EXPECT_TRUE(log.contains("read building err sid:999"));
  ASSERT_NE(Player::player->Buildings(), nullptr);
  EXPECT_EQ(Player::player->Buildings()->size(), 2u);  // the record after it read from the right place
  EXPECT_EQ(Player::player->Contribute(), 66);
  // The dropped record's job never started.
  EXPECT_EQ(TimeEventManager::Instance().count(), Player::player->heldTimers().size());
}

TEST_F(SnapshotTest, FixedRecordsOfUnknownRowsAreSkippedAndLogged) {
  SnapshotValues values = fullSnapshot();
  // In both lists the unknown id comes before the known one, so the known one is found only if the
  // reader steps over exactly one record.
  values.achievements = {799, 701};
  values.missions = {899, 801};
  // Row 302 does exist, and fullSnapshot lists it among the flagship techs; here it is refused
  // because it stands in the wrong list.
  values.shipTechs = {302};  // a flagship tech in the ship-tech list
  dispatch(loginReply(values));
  EXPECT_EQ(Player::player->Achievments()->size(), 1u);
  EXPECT_EQ(Player::player->Missions()->size(), 1u);
  EXPECT_EQ(Player::player->Contribute(), 66);  // the rest read from the right offsets
  // The log wording differs from the accessor names: "Mission" is logged for the unknown
  // achievement 799, "task" for the unknown mission 899.
  EXPECT_TRUE(log.contains("read Mission err sid:799"));
  EXPECT_TRUE(log.contains("read task err sid:899"));
  EXPECT_TRUE(log.contains("read shipTechs Erro Sid=302"));
}

TEST_F(SnapshotTest, AFlagshipOfAnUnknownRowIsSkippedWithItsRepairTimer) {
  // Both forms of the record are tried, with and without a repair timer, because the reader has to
  // step over either one.
  for (bool repairing : {false, true}) {
    SCOPED_TRACE(repairing ? "repairing" : "idle");
    // Without this, the message logged in the idle pass would satisfy the check of the repairing
    // pass.
    log.clear();
    SnapshotValues values = fullSnapshot();
    values.flagShips = {{999, repairing}, {401}};
    dispatch(loginReply(values));
    EXPECT_TRUE(log.contains("read ship Erro Sid=999"));
    ASSERT_NE(Player::player->FlagShips(), nullptr);
    ASSERT_EQ(Player::player->FlagShips()->size(), 1u);
    EXPECT_EQ(Player::player->FlagShips()->begin()->second->sid, 401);
    EXPECT_EQ(Player::player->Contribute(), 66);  // the rest read from the right offsets
    EXPECT_EQ(Player::player->Mails().size(), 2u);
    EXPECT_EQ(TimeEventManager::Instance().count(), Player::player->heldTimers().size());
  }
}

TEST_F(SnapshotTest, ShipyardQueuesAreReadPastWithoutTheShipyard) {
  SnapshotValues values = fullSnapshot();
  testing_support::Bytes queues;
  // One queue has an entry and the other is empty, so both forms have to be read past before
  // Contribute can come out as 66.
  testing_support::writeShipyardQueueSet(
      queues, {{.index = 0, .buildingType = 2, .entries = {{.type = 3, .count = 2, .buildTime = 100}}},
               {.index = 1, .buildingType = 3, .entries = {}}});
  values.shipyardQueues = queues.data();
  dispatch(loginReply(values));
  EXPECT_EQ(Player::player->Contribute(), 66);
}

TEST_F(SnapshotTest, HulkWithoutAFinitePositionIsLeftOutAndTheRestRead) {
  SnapshotValues values = fullSnapshot();
  values.debris = {3, 4};
  std::vector<std::uint8_t> reply = loginReply(values);
  // The second hulk's y, as the writer puts it: uid 4, level 1, then x, y, z of 1, 2, 3.
  testing_support::Bytes hulk;
  hulk.i32(4).u8(1).f32(1).f32(2).f32(3);
  // Searching for the bytes avoids a fixed offset that would shift with any change to the values
  // in front of the hulk. The uid 4 tells this record from the first hulk, which has uid 3.
  const auto at = std::search(reply.begin(), reply.end(), hulk.data().begin(), hulk.data().end());
  ASSERT_NE(at, reply.end());
  // Four bytes of 0xFF are a NaN as a 32-bit IEEE float in either byte order.
  const std::uint8_t nan[] = {0xFF, 0xFF, 0xFF, 0xFF};
  // Offset 9 is the start of y: 4 bytes of uid, 1 of level and 4 of x come before it.
  std::copy(std::begin(nan), std::end(nan), at + 9);
  dispatch(reply);
  ASSERT_NE(Player::player, nullptr);
  ASSERT_EQ(Player::player->DebrisList.size(), 1u);
  EXPECT_EQ(Player::player->DebrisList[0].uid, 3);
  EXPECT_EQ(Player::player->Contribute(), 66);  // read on in step after the refused hulk
  EXPECT_TRUE(log.contains("hulk 1 has no finite position"));
}

TEST_F(SnapshotTest, LoginSnapshotDropsEveryRunningTimerBeforeItFillsThePlayer) {
  dispatch(loginReply(fullSnapshot()));
  // Copied before the second login, so the old jobs can still be looked up once the record holds
  // new ones.
  const auto earlierJobs = Player::player->heldTimers();
  ASSERT_FALSE(earlierJobs.empty());
  auto& timers = TimeEventManager::Instance();
  int fired = 0;
  // These two timers belong to no player record. They show that a login clears the whole timer
  // service and not just the jobs the old record held.
  auto stray = timers.DelyAction(1.0f, [&fired] { ++fired; });
  timers.DelyAction(0.5f, 7, [&fired](TimeEvent&) { ++fired; });

  dispatch(loginReply(fullSnapshot()));
  EXPECT_FALSE(timers.contains(*stray));
  for (const auto& job : earlierJobs) EXPECT_FALSE(timers.contains(*job));
  EXPECT_EQ(timers.count(), Player::player->heldTimers().size()) << "only the new record's timers run";
  // Two seconds pass both delays, 1.0 and 0.5, so either stray timer would fire in this scan if it
  // were still listed.
  rig.now += 2.0f;
  timers.scan();
  EXPECT_EQ(fired, 0);
}

TEST_F(SnapshotTest, RollbackSnapshotLeavesNoDuplicatedTimers) {
  dispatch(loginReply(fullSnapshot()));
  // The count after one login is the baseline. The rollback is then applied twice, so timers added
  // on top of the old ones would show as a growing count.
  const auto once = TimeEventManager::Instance().count();
  testing_support::Bytes rollback;
  rollback.i16(1009).append(writeSnapshot(fullSnapshot()));
  dispatch(rollback.data());
  dispatch(rollback.data());
  EXPECT_EQ(TimeEventManager::Instance().count(), once);
  EXPECT_EQ(TimeEventManager::Instance().count(), Player::player->heldTimers().size());
}

TEST_F(SnapshotTest, ShortBodyFailsWithAReadError) {
  auto bytes = loginReply(fullSnapshot());
  // Half the body ends in the middle of the snapshot, so the reader runs out of bytes. The error
  // reaches the test because dispatch() does not catch it.
  bytes.resize(bytes.size() / 2);
  EXPECT_THROW(dispatch(bytes), Corvane::Net::ByteBufferError);
}

TEST_F(SnapshotTest, StationRefreshReadsIntoTheHeldStation) {
  dispatch(loginReply(fullSnapshot()));
  auto held = Player::player->ColonizeStationList()[0];
  testing_support::Bytes b;
  // Writes one complete record for station 42, the one already held, with a new name. Both lists
  // below use it, so they differ only in the announced count and in what follows.
  const auto record = [](testing_support::Bytes& into) {
    into.i16(601).i32(42).text("renamed").i16(0).i8(1).i32(5).b(false).i8(0).i8(0).i16(0).i16(0).u8(0).i32(0).i32(0);
  };
  // A list cut short in its second record leaves the held station as it was.
  testing_support::Bytes cut;
  // The count promises two records. The first is complete and would rename the station, the second
  // stops after its uid; the new name must therefore not be applied before the whole list has been
  // read.
  record(cut.i8(2));
  cut.i16(601).i32(42);
  ByteBuffer cutBuf(std::vector<std::uint8_t>(cut.data()));
  const std::string nameBefore = held->m_customName;
  // Guards the check below: if the station already had the new name, an unchanged name would prove
  // nothing.
  ASSERT_NE(nameBefore, "renamed");
  EXPECT_ANY_THROW(Player::player->bytesReadColonizeStationList(cutBuf, true));
  EXPECT_EQ(held->m_customName, nameBefore);
  record(b.i8(1));
  ByteBuffer buf(std::vector<std::uint8_t>(b.data()));
  auto list = Player::player->bytesReadColonizeStationList(buf, true);
  ASSERT_EQ(list->size(), 1u);
  // Compares pointers, not contents: the refresh has to update the existing station object, so
  // that whoever holds it sees the new name.
  EXPECT_EQ((*list)[0], held);
  EXPECT_EQ(held->m_customName, "renamed");
}

TEST_F(SnapshotTest, SecondSnapshotMarksOnlyUnseenPropsNew) {
  SnapshotValues values = fullSnapshot();
  dispatch(loginReply(values));
  EXPECT_FALSE(Player::player->PropDic()->at(901)->IsNew);  // no map held before the first read
  // Prop 901 only changes its amount from 4 to 5 and stays known. Prop 902 was not among the
  // earlier props and becomes new, although the first snapshot already had a gear with that same
  // id.
  values.props = {{901, 5}, {902, 1}};
  dispatch(loginReply(values));
  EXPECT_FALSE(Player::player->PropDic()->at(901)->IsNew);
  EXPECT_TRUE(Player::player->PropDic()->at(902)->IsNew);
}

}  // namespace

namespace {

// The finished missions' tab dots come from their derived state: 801 has no goal,
// so its record of progress 3 is finished; 802's goal of 5 is not reached.
TEST_F(SnapshotTest, FinishedMissionsRaiseTheirTabDotFromTheirState) {
  // The row has to be in the tables before the login, since a mission whose row is unknown is
  // skipped. Its type 4 would show up in the raised list if the unfinished mission wrongly got a
  // dot.
  auto goal = testing_support::row<Mission>(802);
  goal->needValue = 5;
  goal->type = 4;
  rig.tables->missionSample.Add(goal);
  std::vector<std::int16_t> raised;
  testing_support::PlayerFeaturesStub features;
  features.raiseMissionRedPoint = [&](std::int16_t type) { raised.push_back(type); };
  SnapshotValues values = fullSnapshot();
  values.missions = {802, 801};
  dispatch(loginReply(values));
  EXPECT_EQ(raised, std::vector<std::int16_t>{0}) << "only 801";
  EXPECT_EQ(Player::player->Missions()->begin()->first, 802) << "the map keeps arrival order";
}

}  // namespace
