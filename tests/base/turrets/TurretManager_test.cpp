/*
 * Drives the turret service with hand-built server replies, direct calls and a moved clock, and
 * checks the requests, events, warnings, worker counts and lists that result. The rig supplies the
 * player, stations 11 and 12 and a level 1 turret factory; the fixture adds event counters and
 * helpers that seed turrets. Starting a job takes a worker from the pool, and its end, by time
 * over, finish or a server list that drops it, gives the worker back. A turret sits in the idle
 * list or in a station's slot map, and install, uninstall and their replies move it between the
 * two.
 */
#include "base/turrets/TurretManager.h"

#include <gtest/gtest.h>

#include "tests/base/turrets/DefenceRig.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplyCases.h"

namespace {

using base_tests::DefenceRig;
using testing_support::Bytes;
using testing_support::FortEntry;
using testing_support::ReplyCase;
using testing_support::UnitTimer;
using testing_support::writeForts;
using testing_support::writeUnitTimers;

using StationPtr = std::shared_ptr<ColonizeStation>;
using FortPtr = std::shared_ptr<Fort>;

class TurretServiceTest : public ::testing::Test {
 protected:
  TurretServiceTest() {
    rig.count<FortPtr>(EGameEvent::E_OnFortAdded);
    rig.count<std::shared_ptr<TurretProduceEvent>, FortPtr>(EGameEvent::E_TURRET_BUILD_RSP);
    rig.count<std::int32_t>(EGameEvent::E_Turret_BuildDone);
    rig.count<FortPtr>(EGameEvent::E_TURRET_ADD);
    rig.count<std::int32_t, std::int32_t>(EGameEvent::E_TURRET_SELL_RSP);
    rig.count<std::shared_ptr<TurretUpgradeEvent>, std::int32_t>(EGameEvent::E_TURRET_UPGRADE_RSP);
    rig.count<>(EGameEvent::E_TURRET_BLD_DONE_RSP);
    rig.count<FortPtr>(EGameEvent::E_TURRET_UPG);
    rig.count<bool>(EGameEvent::E_TURRET_BUILD_CANCEL_RSP);
    rig.count<bool, std::int32_t>(EGameEvent::E_TURRET_UPGRADE_CANCEL_RSP);
    rig.count<bool, std::int16_t>(EGameEvent::E_TURRET_BUILD_FINISH_RSP);
    rig.count<bool, std::int32_t>(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP);
    rig.count<bool, std::int32_t>(EGameEvent::E_TURRET_INSTALL_RSP);
    rig.count<>(EGameEvent::E_OnUninstallTurret_Success);
    rig.count<StationPtr, std::int8_t, FortPtr>(EGameEvent::E_OnInstallTurret);
    rig.count<StationPtr, std::int8_t, FortPtr>(EGameEvent::E_OnUninstallTurret);
    rig.count<StationPtr, std::int8_t, FortPtr>(EGameEvent::E_OnDestroy_Colonize_Turret);
  }
  TurretManager& m() { return rig.turrets(); }
  // Indexing the map adds a zero for an event that was not broadcast, so an expected count of 0
  // needs no special case.
  int heard(EGameEvent e) { return rig.heard[e]; }
  // 1033 ok: a production of the row for the uid.
  void produced(std::int16_t sid, std::int32_t uid, std::int32_t remain = 100, std::int32_t total = 100) {
    Bytes b;
    // Order is success, row, uid, timer, then the crystal left; 900 differs from the rig's 1000,
    // so a test can see that the reply set it.
    b.b(true).i16(sid).i32(uid).timer(remain, total).i32(900);
    DefenceRig::reply(TurretManager::TURRET_BUILD_RSP, b);
  }
  void upgrading(std::int32_t uid, std::int32_t stationUid = 0) {
    Bytes b;
    b.b(true).i32(stationUid).i32(800).i32(uid).timer(50, 50);
    DefenceRig::reply(TurretManager::TURRET_UPGRADE_RSP, b);
  }
  std::vector<std::int32_t> idleUids() {
    std::vector<std::int32_t> out;
    for (const auto& f : m().FortList()) out.push_back(f->uid);
    return out;
  }
  // Files the turrets without a server message and without regard to the factory's limit: the
  // sorting test holds four while level 1 is full at two.
  void idle(std::initializer_list<std::pair<std::int16_t, std::int32_t>> units) {
    for (const auto& [sid, uid] : units) m().addTurret(DefenceRig::fort(sid, uid));
  }
  // Puts the turret straight into the station's slot map, with the slot as key and as index. No
  // request or reply runs, so a test that depends on the energy in use calls RefreshPopNum
  // afterwards. The station has to be one the player owns.
  void installed(std::int32_t station, std::int8_t slot, std::int16_t sid, std::int32_t uid) {
    auto f = DefenceRig::fort(sid, uid);
    f->index = slot;
    rig.stationOf(station)->forts->insert_or_assign(slot, f);
  }

  DefenceRig rig;
};

TEST_F(TurretServiceTest, RequestBytesAndWatchedFlags) {
  // sendRemoveTurret is given no station, yet its request names 11 (0B 00 00 00): the uid comes
  // from the station on show, so one has to be shown first.
  rig.show(rig.stationOf(11));
  m().SendProduceTurret(3001);
  m().SendSell(7);
  m().SendUpgradeTurret(7);
  m().SendOneBtnUpgradeTurret(7);
  m().SendFinishBuild(7);
  m().SendCancelBuild(7);
  m().SendFinishUpgrade(7);
  m().SendCancelUpgrade(7);
  m().sendInstallTurret(11, 7, 2);
  m().sendRemoveTurret(7, -1);
  // Numbers go out little-endian: row 3001 is 0x0BB9 and so B9 0B, and slot -1 is the byte FF. The
  // flag beside the bytes is the recorded watched value, false for the one-button upgrade, install
  // and remove.
  const std::vector<std::pair<std::string, bool>> expected = {
      {"C3 0B 01 B9 0B", true},           {"C3 0B 02 07 00 00 00", true}, {"C3 0B 03 07 00 00 00", true},
      {"C3 0B 04 07 00 00 00", false},    {"C1 0B 0E 07 00 00 00", true}, {"C1 0B 10 07 00 00 00", true},
      {"C1 0B 11 07 00 00 00", true},     {"C1 0B 13 07 00 00 00", true},
      {"C4 0B 01 0B 00 00 00 07 00 00 00 02", false}, {"C4 0B 02 0B 00 00 00 07 00 00 00 FF", false}};
  ASSERT_EQ(rig.sent.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rig.sent[i].hex, expected[i].first) << i;
    EXPECT_EQ(rig.sent[i].watched, expected[i].second) << i;
  }
}

TEST_F(TurretServiceTest, ProductionHoldsAWorkerUntilItsOneTimeOver) {
  produced(3001, 40);
  auto job = m().GetTurretProduceEvent(40);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->fortSid, 3001);
  EXPECT_EQ(rig.p().Crystal(), 900);
  EXPECT_EQ(SCVManager::AvaliableCount(), 3);
  EXPECT_EQ(heard(EGameEvent::E_OnFortAdded), 1);
  EXPECT_EQ(heard(EGameEvent::E_TURRET_BUILD_RSP), 1);
  EXPECT_TRUE(m().FortList().empty()) << "the finished turret arrives with 1042";

  // At 99 of 100 seconds nothing is sent yet. The next 1.5 seconds cross the end, and the 50 after
  // that would expose a timer that fires twice.
  rig.passTime(99.0f);
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_NEAR(job->Progress(), 0.99f, 1e-4);
  rig.passTime(1.5f);
  rig.passTime(50.0f);
  EXPECT_EQ(rig.sentHex(), std::vector<std::string>{"C1 0B 0F 28 00 00 00"});
  EXPECT_FALSE(rig.sent[0].watched);
  EXPECT_EQ(m().GetTurretProduceEvent(40), nullptr);
  EXPECT_EQ(SCVManager::AvaliableCount(), 4);
  EXPECT_EQ(heard(EGameEvent::E_Turret_BuildDone), 1);

  // The time over sent uid 40 (0x28) and dropped the job, but the turret is filed when this
  // message comes: a count byte, here 1, and then the records.
  Bytes add;
  add.u8(1);
  writeForts(add, {{3001, 40, -1, false}});
  DefenceRig::reply(TurretManager::TURRET_ADD, add);
  ASSERT_EQ(idleUids(), std::vector<std::int32_t>{40});
  EXPECT_TRUE(m().FortList()[0]->isNew);
  EXPECT_EQ(heard(EGameEvent::E_TURRET_ADD), 1);
}

TEST_F(TurretServiceTest, TheWorkerPoolFinishesAndNamesAProductionThroughTheService) {
  produced(3001, 40);
  // The pool keeps the job under a key made from its type and the turret uid, so this lookup also
  // proves that the production registered itself there.
  const auto* job = SCVManager::workingSCVs().find(SCVManager::GetEventKey(SCVEventType::TURRET_BUILD, 0, 40, 0));
  ASSERT_TRUE(job && *job);
  EXPECT_FALSE(SCVManager::GetStateText(true, SCVEventType::TURRET_BUILD, job->get()).empty());
  // Finishing through the pool sends the finish request and removes the job at once, without
  // waiting for a reply.
  EXPECT_TRUE(SCVManager::FinishNow(**job));
  EXPECT_EQ(rig.sentHex(), std::vector<std::string>{"C1 0B 0E 28 00 00 00"});
  EXPECT_EQ(m().GetTurretProduceEvent(40), nullptr);
}

TEST_F(TurretServiceTest, AZeroLengthJobReadsAsDoneAndTurnsIdle) {
  // Both times are 0, so a plain elapsed / total would be 0 / 0 and progress has to fall back to
  // 1. The job still exists until the clock next moves, and then ends with the usual time-over
  // message.
  produced(3001, 41, 0, 0);
  auto job = m().GetTurretProduceEvent(41);
  ASSERT_TRUE(job);
  EXPECT_FLOAT_EQ(job->Progress(), 1.0f) << "an ended timer without a total reads as finished";
  rig.passTime(0.1f);
  EXPECT_EQ(m().GetTurretProduceEvent(41), nullptr);
  EXPECT_EQ(rig.sentHex(), std::vector<std::string>{"C1 0B 0F 29 00 00 00"});
}

TEST_F(TurretServiceTest, EveryReplyById) {
  idle({{3001, 1}, {3101, 2}});
  installed(11, 0, 3001, 3);
  installed(12, 0, 3001, 4);
  // The cases share one rig and build on each other, so their order matters. Free workers go from
  // 4 to 3 when upgrade 2 starts, to 2 when upgrade 8 is listed, then back to 3 and 4 as the lists
  // shrink. Event counts and the last warning carry over in the same way.
  const std::vector<ReplyCase> cases = {
      {"1033 refused", 1033, [](Bytes& b) { b.b(false).text("no_crystal").i32(5); },
       [&] {
         EXPECT_EQ(rig.p().Crystal(), 5);
         EXPECT_EQ(rig.warnings.back(), "server:no_crystal");
         EXPECT_TRUE(m().TurretProduceEvents().empty());
       }},
      {"1034 idle sold", 1034, [](Bytes& b) { b.b(true).i32(0).i32(1).i32(77); },
       [&] {
         // Station uid 0 in the reply means the idle list, so turret 1 is taken from there; the
         // next case names station 11 and empties its slot instead.
         EXPECT_EQ(idleUids(), std::vector<std::int32_t>{2});
         EXPECT_EQ(rig.p().Crystal(), 77);
         EXPECT_EQ(heard(EGameEvent::E_TURRET_SELL_RSP), 1);
       }},
      {"1034 installed sold", 1034, [](Bytes& b) { b.b(true).i32(11).i32(3).i32(78); },
       [&] {
         EXPECT_TRUE(rig.stationOf(11)->forts->empty());
         EXPECT_EQ(heard(EGameEvent::E_OnDestroy_Colonize_Turret), 1);
       }},
      {"1034 refused", 1034, [](Bytes& b) { b.b(false).text("sell_fail"); },
       [&] { EXPECT_EQ(rig.warnings.back(), "server:sell_fail"); }},
      {"1035 refused: crystal first, then the text", 1035, [](Bytes& b) { b.b(false).i32(66).text("up_fail"); },
       [&] {
         // The refusals differ in layout: 1033 has the text before the crystal, 1035 has the
         // crystal first. Reading either in the other's order would garble both values.
         EXPECT_EQ(rig.p().Crystal(), 66);
         EXPECT_EQ(rig.warnings.back(), "server:up_fail");
         EXPECT_EQ(heard(EGameEvent::E_TURRET_UPGRADE_RSP), 0);
       }},
      {"1035 ok", 1035, [](Bytes& b) { b.b(true).i32(11).i32(60).i32(2).timer(30, 40); },
       [&] {
         ASSERT_TRUE(m().GetTurretUpgradeEvent(2));
         EXPECT_EQ(rig.p().Crystal(), 60);
         EXPECT_EQ(SCVManager::AvaliableCount(), 3);
         EXPECT_EQ(heard(EGameEvent::E_TURRET_UPGRADE_RSP), 1);
       }},
      {"1043 refused re-reads the upgrades silently", 1043,
       [](Bytes& b) {
         b.b(false);
         writeUnitTimers(b, {{0, 2, 10, 40}, {0, 8, 10, 40}}, false);
       },
       [&] {
         // Upgrade 2 is already running and keeps its worker, while 8 is new and takes one, so 3
         // free become 2. The last warning is still the one from the 1035 refusal.
         EXPECT_EQ(m().TurretUpgradeEvents().size(), 2u);
         EXPECT_EQ(SCVManager::AvaliableCount(), 2);
         EXPECT_EQ(rig.warnings.back(), "server:up_fail") << "no new warning";
       }},
      {"1045 refused", 1045,
       [](Bytes& b) {
         b.b(false).i32(11).text("cancel_fail");
         writeUnitTimers(b, {{0, 2, 10, 40}}, false);
       },
       [&] {
         EXPECT_EQ(m().TurretUpgradeEvents().size(), 1u);
         EXPECT_EQ(SCVManager::AvaliableCount(), 3) << "the dropped job's worker comes back";
         EXPECT_EQ(heard(EGameEvent::E_TURRET_UPGRADE_CANCEL_RSP), 1);
       }},
      {"1045 ok", 1045, [](Bytes& b) { b.b(true).i32(11).i32(61); },
       [&] {
         EXPECT_EQ(rig.p().Crystal(), 61);
         EXPECT_EQ(heard(EGameEvent::E_TURRET_UPGRADE_CANCEL_RSP), 2);
       }},
      {"1044 refused", 1044,
       [](Bytes& b) {
         b.b(false).text("finish_fail").i32(9);
         writeUnitTimers(b, {}, false);
       },
       [&] {
         EXPECT_EQ(rig.p().Coin(), 9);
         EXPECT_TRUE(m().TurretUpgradeEvents().empty());
         EXPECT_EQ(SCVManager::AvaliableCount(), 4);
         EXPECT_EQ(heard(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP), 1);
       }},
      {"1044 ok", 1044, [](Bytes& b) { b.b(true).i32(11).i32(8); }, [&] { EXPECT_EQ(rig.p().Coin(), 8); }},
      {"1046 upgraded in its station", 1046,
       [](Bytes& b) {
         b.i32(12);
         writeForts(b, {{3002, 4, 5, false}});
       },
       [&] {
         // The record says slot 5, but turret 4 was installed in slot 0. The service finds it by
         // uid and keeps the slot it already has.
         auto* slot = rig.stationOf(12)->forts->find(0);
         ASSERT_TRUE(slot) << "the upgraded turret keeps the slot of its uid";
         EXPECT_EQ((*slot)->sid, 3002);
         EXPECT_EQ((*slot)->colonizeUid, 12);
         EXPECT_EQ(heard(EGameEvent::E_TURRET_UPG), 1);
       }},
      {"1046 upgraded idle", 1046,
       [](Bytes& b) {
         b.i32(0);
         writeForts(b, {{3002, 2, -1, false}});
       },
       [&] {
         // One entry remains: turret 2 is replaced by its 3002 form, not added beside it.
         ASSERT_EQ(idleUids(), std::vector<std::int32_t>{2});
         EXPECT_EQ(m().FortList()[0]->sid, 3002);
       }},
      {"1039 ok", 1039, [](Bytes& b) { b.b(true); },
       [&] { EXPECT_EQ(heard(EGameEvent::E_TURRET_BLD_DONE_RSP), 1); }},
      {"1039 refused restarts the listed productions", 1039,
       [](Bytes& b) {
         b.b(false).text("not_yet");
         writeUnitTimers(b, {{3001, 50, 20, 100}}, true);
       },
       [&] {
         ASSERT_TRUE(m().GetTurretProduceEvent(50));
         EXPECT_EQ(rig.warnings.back(), "server:not_yet");
         EXPECT_EQ(heard(EGameEvent::E_TURRET_BLD_DONE_RSP), 2);
       }},
      {"1040 refused", 1040,
       [](Bytes& b) {
         b.b(false).text("finish_fail").i32(4);
         writeUnitTimers(b, {{3001, 50, 20, 100}}, true);
       },
       [&] {
         EXPECT_EQ(rig.p().Coin(), 4);
         EXPECT_EQ(heard(EGameEvent::E_TURRET_BUILD_FINISH_RSP), 1);
       }},
      {"1040 ok", 1040, [](Bytes& b) { b.b(true).i32(3); }, [&] { EXPECT_EQ(rig.p().Coin(), 3); }},
      {"1041 ok sets metal, as the game does", 1041, [](Bytes& b) { b.b(true).i32(444); },
       [&] {
         EXPECT_EQ(rig.p().Metal(), 444);
         EXPECT_EQ(heard(EGameEvent::E_TURRET_BUILD_CANCEL_RSP), 1);
       }},
      {"1041 refused", 1041,
       [](Bytes& b) {
         b.b(false).text("cancel_fail");
         writeUnitTimers(b, {}, true);
       },
       [&] {
         EXPECT_TRUE(m().TurretProduceEvents().empty());
         EXPECT_EQ(SCVManager::AvaliableCount(), 4);
       }},
      {"1317 appends new turrets", 1317,
       [](Bytes& b) {
         b.i16(2);
         writeForts(b, {{3101, 60, -1, false}, {3201, 61, -1, true}});
       },
       [&] {
         // 1317 has a 16-bit count where 1042 has a single byte, and it files its turrets without
         // the E_TURRET_ADD event. Turret 2 stays in front because the new ones are appended.
         EXPECT_EQ(idleUids(), (std::vector<std::int32_t>{2, 60, 61}));
         EXPECT_TRUE(m().FortList()[2]->isNew);
         EXPECT_TRUE(m().FortList()[2]->isDamage);
         EXPECT_EQ(heard(EGameEvent::E_TURRET_ADD), 0);
       }},
      {"1317 negative count reads nothing", 1317, [](Bytes& b) { b.i16(-3); },
       [&] { EXPECT_EQ(m().FortList().size(), 3u); }},
  };
  testing_support::runReplyCases(cases, [](std::int16_t id, const Bytes& body) { DefenceRig::reply(id, body); });
}

TEST_F(TurretServiceTest, AnUnknownRowFailsTheMessageAndChangesNothing) {
  idle({{3001, 1}});
  Bytes add;
  // The first record is good and the second names a row the tables lack. Turret 2 must not be
  // filed either, so the whole list has to be read before the first change.
  add.u8(2);
  writeForts(add, {{3101, 2, -1, false}, {3999, 3, -1, false}});
  Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(add.data()));
  EXPECT_THROW(m().OnAdd(b), Corvane::Net::BufferFormatError);
  EXPECT_EQ(idleUids(), std::vector<std::int32_t>{1});
  EXPECT_EQ(heard(EGameEvent::E_TURRET_ADD), 0);
}

TEST_F(TurretServiceTest, ATimerListStopsWhatItDropsAndKeepsTheLastOfATwice) {
  produced(3001, 5);
  produced(3001, 6);
  EXPECT_EQ(SCVManager::AvaliableCount(), 2);
  Bytes b;
  b.b(false).text("resync");
  // 6 is restarted with 80 seconds left, 5 is missing and so stops, and 7 comes twice, with 10 and
  // then 30 seconds; the second record wins.
  writeUnitTimers(b, {{3001, 6, 80, 100}, {3101, 7, 10, 100}, {3201, 7, 30, 100}}, true);
  DefenceRig::reply(TurretManager::TURRET_BLD_DONE_RSP, b);
  EXPECT_EQ(m().GetTurretProduceEvent(5), nullptr);
  ASSERT_TRUE(m().GetTurretProduceEvent(7));
  EXPECT_EQ(m().GetTurretProduceEvent(7)->fortSid, 3201) << "the last record of a uid named twice";
  EXPECT_EQ(SCVManager::AvaliableCount(), 2) << "5 gives its worker back, 7 takes one";
  // The clock reaches 50, past the 30 of turret 7, and then 100.5, past the 80 of turret 6.
  rig.passTime(50.0f);
  rig.passTime(50.5f);
  // Only the listed jobs end: 7 and 6 once each, neither the dropped 5 nor the first 7.
  EXPECT_EQ(rig.sentHex(), (std::vector<std::string>{"C1 0B 0F 07 00 00 00", "C1 0B 0F 06 00 00 00"}));
}

TEST_F(TurretServiceTest, GetFortsSortsEachPartStablyAndStampsTheStation) {
  idle({{3001, 30}, {3201, 31}, {3101, 20}, {3001, 21}});
  installed(11, 2, 3001, 5);
  installed(11, 0, 3201, 6);
  installed(12, 0, 3101, 4);
  std::vector<std::int32_t> order, stations;
  for (const auto& f : m().GetForts()) {
    order.push_back(f->uid);
    stations.push_back(f->colonizeUid);
  }
  // Idle ones come first: row 3201 (31), row 3101 (20), then row 3001 with 21 before 30, though 30
  // was filed earlier. Station 11 follows with row 3201 (6) before row 3001 (5), and station 12
  // comes last. Idle turrets are stamped with station 0.
  EXPECT_EQ(order, (std::vector<std::int32_t>{31, 20, 21, 30, 6, 5, 4}));
  EXPECT_EQ(stations, (std::vector<std::int32_t>{0, 0, 0, 0, 11, 11, 12}));
  EXPECT_EQ(idleUids(), (std::vector<std::int32_t>{30, 31, 20, 21})) << "the idle list keeps its order";
  EXPECT_EQ(m().GetForts()[0], m().FortList()[1]) << "the held objects, not copies";
  EXPECT_EQ(m().GetForts_Equipped(11).size(), 2u);
  EXPECT_TRUE(m().GetForts_Equipped(99).empty());
}

// On the strategic map a station's turrets are those of the map's own record of it.
TEST_F(TurretServiceTest, InstalledTurretsComeFromTheMapsStationsOnTheMap) {
  installed(11, 0, 3001, 5);
  // Station 11 now exists twice: the player's record holds turret 5, the map's holds 8 and 9. The
  // differing uids show which record was read.
  auto mapRecord = DefenceRig::station(11, "1,2", 5);
  auto f = DefenceRig::fort(3201, 8);
  f->index = 1;
  mapRecord->forts->insert_or_assign(1, f);
  mapRecord->forts->insert_or_assign(2, DefenceRig::fort(3101, 9));
  auto march = std::make_shared<FleetMarch>();
  march->slgColonize = std::make_shared<FleetColon>(mapRecord, 0);
  Slg& map = Slg::instance();
  map.slgColonMarth.insert_or_assign(11, march);
  map.CurSlgType = SlgType::CorpsWar;
  std::vector<std::int32_t> uids;
  for (const auto& fort : m().GetForts_Equipped(11)) uids.push_back(fort->uid);
  // The map is a shared singleton, so it is reset as soon as the uids are copied out: the checks
  // below need the map left, and a failed assertion must not leave it set for later tests.
  Slg::ResetForTests();
  EXPECT_EQ(uids, (std::vector<std::int32_t>{8, 9}));
  ASSERT_EQ(m().GetForts_Equipped(11).size(), 1u) << "off the map: the player's record";
  EXPECT_EQ(m().GetForts_Equipped(11)[0]->uid, 5);
}

TEST_F(TurretServiceTest, FullWarnsByTheFactorysLevel) {
  // At level 1 one idle turret passes and two are full; at level 2 two pass and three are full.
  // Full itself raises the warning, so the two full answers leave two entries, with a different
  // text at the second level.
  idle({{3001, 1}});
  EXPECT_FALSE(m().Full());
  idle({{3001, 2}});
  EXPECT_TRUE(m().Full());
  rig.factory(7202);
  EXPECT_FALSE(m().Full());
  idle({{3001, 3}});
  EXPECT_TRUE(m().Full());
  EXPECT_EQ(rig.warnings, (std::vector<std::string>{"turretMaxCountLimit", "turretMaxCountLimit2"}));
  (*rig.p().Buildings()).erase(Building::BLD_TURRETFACTORY);
  // Three turrets are idle here, yet without a factory there is no limit to reach.
  EXPECT_FALSE(m().Full());
}

TEST_F(TurretServiceTest, InstallChecksSlotAndEnergyBeforeSending) {
  auto home = rig.stationOf(11);
  rig.show(home);
  installed(11, 1, 3201, 9);
  home->RefreshPopNum();
  auto fort = DefenceRig::fort(3001, 40);  // needs 2 energy; 1 of 5 in use
  m().addTurret(fort);
  // Station 11 unlocks slots 0, 1 and 2, so 3 is locked, and 1 holds turret 9. Both refusals are
  // silent: no request and no warning.
  EXPECT_FALSE(m().InstallTurret(3, fort)) << "locked";
  EXPECT_FALSE(m().InstallTurret(1, fort)) << "taken";
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_TRUE(rig.warnings.empty());
  // The turret needs 2 and the station has 5: with 4 in use it would reach 6 and is refused, with
  // 3 it reaches exactly 5 and is allowed.
  home->m_currentPopNum = 4;
  EXPECT_FALSE(m().InstallTurret(0, fort));
  EXPECT_EQ(rig.warnings, std::vector<std::string>{"not_enough_energy"});
  home->m_currentPopNum = 3;
  EXPECT_TRUE(m().InstallTurret(0, fort));
  EXPECT_EQ(rig.sounds, std::vector<std::string>{"SE_Switch_Turret"});
  EXPECT_EQ(rig.sentHex(), std::vector<std::string>{"C4 0B 01 0B 00 00 00 28 00 00 00 00"});
  EXPECT_EQ(idleUids(), std::vector<std::int32_t>{40}) << "idle until the reply";
}

TEST_F(TurretServiceTest, TheInstallReplyAppliesToTheStationTheInstallNamed) {
  auto home = rig.stationOf(11);
  auto other = rig.stationOf(12);
  rig.show(home);
  m().addTurret(DefenceRig::fort(3001, 40));
  ASSERT_TRUE(m().InstallTurret(2, m().FortList()[0]));
  rig.show(other);  // the player moved on before the reply
  Bytes ok;
  // The reply carries uid and slot but no station, so the service has to remember the one its
  // request named; the station on show is now 12.
  ok.b(true).i32(40).i8(2);
  DefenceRig::reply(TurretManager::TURRET_INSTALL_RSP, ok);
  EXPECT_TRUE(m().FortList().empty());
  ASSERT_TRUE(home->forts->find(2));
  EXPECT_EQ((*home->forts->find(2))->index, 2);
  EXPECT_TRUE(other->forts->empty());
  EXPECT_EQ(home->currentPopNum(), 2);
  EXPECT_EQ(heard(EGameEvent::E_OnInstallTurret), 1);
  // A placed turret is announced by E_OnInstallTurret. The reply event is raised when there is
  // nothing to place, as the repeated reply below shows.
  EXPECT_EQ(heard(EGameEvent::E_TURRET_INSTALL_RSP), 0);

  DefenceRig::reply(TurretManager::TURRET_INSTALL_RSP, ok);  // no idle turret of that uid
  EXPECT_EQ(heard(EGameEvent::E_TURRET_INSTALL_RSP), 1);
}

TEST_F(TurretServiceTest, UninstallMovesAtOnceAndARefusalTakesBackWhatStaysInstalled) {
  auto home = rig.stationOf(11);
  rig.show(home);
  installed(11, 1, 3001, 9);
  // The move happens before the server answers. The request still carries slot 1, although the
  // turret's own index is already -1.
  m().UnInstallTurret(1);
  EXPECT_EQ(idleUids(), std::vector<std::int32_t>{9});
  EXPECT_EQ(m().FortList()[0]->index, -1);
  EXPECT_TRUE(home->forts->empty());
  EXPECT_EQ(heard(EGameEvent::E_OnUninstallTurret), 1);
  EXPECT_EQ(rig.sentHex(), std::vector<std::string>{"C4 0B 02 0B 00 00 00 09 00 00 00 01"});
  EXPECT_EQ(rig.sounds, std::vector<std::string>{"SE_removeTurret"});

  // Refused: the server's stations still hold turret 9 in slot 1.
  testing_support::SnapshotValues::StationUnits units;
  units.forts = {{3001, 9, 1, false}};
  Bytes refused;
  // A refusal brings station records along, here station 11 with turret 9 in slot 1, so the early
  // move can be undone from the server's state.
  refused.b(false).text("uninstall_fail").i8(1);
  refused.i16(601).i32(11).text("home").i16(0).i8(0).i32(5).b(false).i8(0).i8(1);
  writeForts(refused, units.forts);
  refused.i16(0).i16(0).u8(0).i32(0).i32(0);
  DefenceRig::reply(TurretManager::TURRET_UNINSTALL_RSP, refused);
  EXPECT_TRUE(m().FortList().empty()) << "a turret the server keeps installed is not idle";
  ASSERT_TRUE(rig.stationOf(11));
  EXPECT_TRUE(rig.stationOf(11)->forts->find(1));
  EXPECT_EQ(rig.warnings, std::vector<std::string>{"server:uninstall_fail"});
}

TEST_F(TurretServiceTest, UninstallWithAFullIdleListWarnsTheTopTextAfterTheSound) {
  rig.show(rig.stationOf(11));
  installed(11, 1, 3001, 9);
  idle({{3001, 1}, {3001, 2}});
  // Two idle turrets fill the level 1 limit, so the turret stays in slot 1 and nothing is sent,
  // though the sound has already played. Full would name turretMaxCountLimit at this level.
  m().UnInstallTurret(1);
  EXPECT_EQ(rig.sounds, std::vector<std::string>{"SE_removeTurret"});
  EXPECT_EQ(rig.warnings, std::vector<std::string>{"turretMaxCountLimit2"}) << "whatever the factory's level";
  EXPECT_TRUE(rig.stationOf(11)->forts->find(1));
  EXPECT_TRUE(rig.sent.empty());
}

TEST_F(TurretServiceTest, ASaleForAStationThePlayerLacksChangesNothing) {
  testing_support::LogCapture log;
  installed(11, 0, 3001, 3);
  Bytes b;
  // Turret 3 exists, but in station 11 and not in 99. The service must not take it out of another
  // station on the uid alone, and logs a warning instead.
  b.b(true).i32(99).i32(3).i32(70);
  DefenceRig::reply(TurretManager::TURRET_SELL_RSP, b);
  EXPECT_TRUE(rig.stationOf(11)->forts->find(0));
  EXPECT_EQ(heard(EGameEvent::E_OnDestroy_Colonize_Turret), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no such station"), 1);
}

TEST_F(TurretServiceTest, UnlockedSlotsReadDecimalPiecesAndSkipJunk) {
  ColonizeStation s;
  // A leading space and a plus sign are accepted; x, the empty piece and 4.5 are skipped whole, so
  // 4.5 does not unlock slot 4. The loop below starts at -1 to show that the idle index counts as
  // locked.
  s.unlockAmm = "0, 2,x,,+3,4.5";
  std::vector<int> open;
  for (int slot = -1; slot < 6; ++slot) {
    if (s.checkTurretUnlock(slot)) open.push_back(slot);
  }
  EXPECT_EQ(open, (std::vector<int>{0, 2, 3}));
}

TEST_F(TurretServiceTest, DroppingAProductionWithoutAJobStillAnnouncesIt) {
  // No job 404 exists, so no worker is given back: the count stays at 4 instead of growing to 5,
  // while the done event is still raised.
  m().RemoveTurretProduceEvent(404);
  EXPECT_EQ(heard(EGameEvent::E_Turret_BuildDone), 1);
  EXPECT_EQ(SCVManager::AvaliableCount(), 4);
  idle({{3001, 1}});
  m().SendCancelBuild(2);  // no idle turret of that uid
  EXPECT_EQ(idleUids(), std::vector<std::int32_t>{1});
}

}  // namespace
