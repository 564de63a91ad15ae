/*
 * Drives the refinery manager from both ends: server replies are written byte by byte and fed to
 * the registered handlers, and requests are compared as hex. The fixture gives the player one
 * station, and most tests install a running upgrade in it through the upgrade reply. They then
 * check the station's record, the player's resources, the running timers and the workers taken or
 * freed. Those four have to stay in step, also when a reply is refused or names something the
 * player lacks. The last fixture swaps the recorded worker calls for the real worker pool.
 */
#include "base/refinery/RefineManager.h"

#include <gtest/gtest.h>

#include "base/refinery/RefineDeath.h"
#include "base/refinery/RefineRules.h"
#include "base/workers/SCVManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "player/RefineryRecords.h"
#include "tests/base/BaseRig.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/ReplyCases.h"
#include "tests/support/RefineryWriter.h"
#include "tests/support/TableRows.h"
#include "ui/shell/ShellServices.h"

namespace {

using base_tests::BaseRig;
using testing_support::Bytes;
using testing_support::RefineEntry;
using testing_support::SnapshotTimer;

// In the hex requests below this uid appears as 2A 00 00 00.
constexpr std::int32_t kStation = 42;

// Worker calls are written to two lists instead of reaching a pool: occupied holds the jobs that
// took a worker, in order, and released holds the station uid and building type of each one freed.
class RefineManagerTest : public ::testing::Test {
 protected:
  RefineManagerTest() {
    // The manager is installed before the net handlers are registered, and the tests then reach
    // those handlers by reply id.
    EXPECT_TRUE(InstallRefineManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    Player& p = rig.makePlayer();
    auto station = rig.tables->colonizeStation.getInstance(601);
    station->uid = kStation;
    p.ColonizeStationList(std::make_shared<Player::StationList>(Player::StationList{station}));
    features.occupyWorker = [this](const std::shared_ptr<TimeEvent>& job) { occupied.push_back(job); };
    RefineManager::releaseWorker = [this](std::int32_t uid, std::int8_t type) { released.emplace_back(uid, type); };
  }
  ~RefineManagerTest() override {
    // This static hook captures the fixture, so it is cleared here, while the list it writes to
    // still exists. The battle scene and the station bonus are static too and would leak into the
    // next test.
    RefineManager::releaseWorker = nullptr;
    BattleSceneBehaviour::ClearScene();
    RefineRules::defendStationBonus = nullptr;
  }

  // The station is looked up on each call because a refused reply replaces the player's whole
  // station list, which would leave a stored reference stale.
  ColonizeStation& station() { return *Player::player->getColonizeStationByUID(kStation); }
  std::shared_ptr<RefineBuilding> crystal() { return station().GetRefineByType(31); }

  // Installs a running crystal refinery through the upgrade reply.
  void upgradeCrystal(std::int16_t sid = 1101) {
    Bytes b;
    // The reply holds the success flag, the station, the player's new metal and crystal, and then
    // the refinery's record.
    b.b(true).i32(kStation).i32(100).i32(50);
    // The first number of a timer is the time left: the ship's upgrade has 30 to go and the
    // refinery's 50, so the ship's ends first.
    RefineEntry r{.sid = sid, .type = 31, .ships = {{2001, 7, SnapshotTimer{30, 60}}}, .upgrade = SnapshotTimer{50, 90}};
    testing_support::writeRefine(b, kStation, r);
    BaseRig::reply(1084, b);
  }

  void addBuff(std::int16_t sid) {
    Bytes b;
    b.u8(1).i16(sid).timer(100, 100);
    auto buf = BaseRig::buffer(b);
    Player::player->RefreshAllBuff(buf);
  }

  BaseRig rig;
  testing_support::PlayerFeaturesStub features;
  std::vector<std::shared_ptr<TimeEvent>> occupied;
  std::vector<std::pair<std::int32_t, std::int8_t>> released;
};

TEST_F(RefineManagerTest, RegistersItsReplies) {
  for (std::int16_t id : RefineManager::HandledReplies()) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
}

TEST_F(RefineManagerTest, ProductionWithBuffsTruncates) {
  auto refine = rig.tables->buildingSample.getInstance(1101);
  auto& r = static_cast<RefineBuilding&>(*refine);
  EXPECT_EQ(RefineRules::GetMineRate(r), 333);
  // This buff adds a tenth to crystal production, so the metal refinery below still makes its
  // plain 600.
  addBuff(9);
  EXPECT_EQ(RefineRules::GetMineRate(r), 366);  // 333 × 1.1 = 366.3
  // A buff of another resource's type changes nothing; a metal refinery ignores crystal buffs.
  auto metal = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(1201));
  EXPECT_EQ(RefineRules::GetMineRate(*metal), 600);
  // The station bonus counts for metal as well: 600 × 1.5 = 900.
  RefineRules::defendStationBonus = [] { return 0.5f; };
  EXPECT_EQ(RefineRules::GetMineRate(*metal), 900);
  // Without a player the rate falls back to the row's own 333, although the station bonus of 0.5
  // is still set.
  Player::player.reset();
  EXPECT_EQ(RefineRules::GetMineRate(r), 333);
}

TEST_F(RefineManagerTest, NextLevelGainsAndTheirTexts) {
  // The last argument is the sid of the next level. Each gain is the next row's value less this
  // row's, for example 250 − 100 = 150 for the rate and 9 − 4 = 5 for repair.
  auto low = rig.refine(1301, 33, RefineBuilding::REFINE_TYPE_CRYSTAL, 100, 1302);
  auto high = rig.refine(1302, 33, RefineBuilding::REFINE_TYPE_CRYSTAL, 250, 0);
  low->repairValue = 4;
  high->repairValue = 9;
  low->life = 500.0f;
  high->life = 650.5f;
  high->resourceCap = 1800;
  const std::string hour = Corvane::UI::Localize("hour");
  EXPECT_EQ(RefineRules::GetMineNextAddRate(*low), 150);
  EXPECT_EQ(RefineRules::GetRepairNextAdd(*low), 5);
  EXPECT_EQ(RefineRules::GetLifeNextAdd(*low), 150.5f);
  // The lower row keeps its capacity of 1000, so the next level's 1800 adds 800.
  EXPECT_EQ(RefineRules::GetNextAddResourceCap(*low), 800);
  EXPECT_EQ(RefineRules::GetMineRateStr(*low), "100/" + hour) << "without bonuses";
  EXPECT_EQ(RefineRules::GetNextMineRateStr(*low), "150/" + hour);
  // At the top level, or with a next row that is missing, every gain is 0.
  low->nextLevelSid = 1399;
  // One row has no next level and the other names a sid the table lacks. Both have to give 0 and
  // not a negative gain or a failed lookup.
  for (const RefineBuilding* row : {high.get(), low.get()}) {
    EXPECT_EQ(RefineRules::GetMineNextAddRate(*row), 0);
    EXPECT_EQ(RefineRules::GetRepairNextAdd(*row), 0);
    EXPECT_EQ(RefineRules::GetLifeNextAdd(*row), 0.0f);
    EXPECT_EQ(RefineRules::GetNextAddResourceCap(*row), 0);
  }
  // A refinery ship's gain comes from the refinery-ship row its next id names.
  auto next = testing_support::row<RefineShip>(2002);
  next->proResource = 70;
  rig.tables->refineShipSample.Add(next);
  RefineShip ship;
  ship.proResource = 40;
  EXPECT_EQ(RefineRules::GetNextAddProResource(ship), 0) << "no next id";
  ship.nextSid = 2002;
  EXPECT_EQ(RefineRules::GetNextAddProResource(ship), 30);
  ship.nextSid = 2999;
  EXPECT_EQ(RefineRules::GetNextAddProResource(ship), 0) << "a missing row";
}

TEST_F(RefineManagerTest, CollectThreshold) {
  auto metal = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(1201));
  // Player level 0 (below 3): an empty stock is collectable.
  EXPECT_TRUE(RefineRules::needCollect(*metal));
  Player& p = *Player::player;
  // From level 3 the production threshold applies, so 49 is too little and 50 is just enough.
  p.LevelSid(3);
  ASSERT_EQ(p.Level(), 3);
  metal->ResCount(49);
  EXPECT_FALSE(RefineRules::needCollect(*metal));  // 600 an hour needs 50
  metal->ResCount(50);
  EXPECT_TRUE(RefineRules::needCollect(*metal));
  // At this level an empty stock falls short of the threshold, so the mission added next is what
  // makes it collectable.
  metal->ResCount(0);
  auto missions = std::make_shared<Player::MissionMap>();
  auto mission = testing_support::row<Mission>(RefineRules::Mission_ID_CollectionRes);
  (*missions)[mission->sid] = mission;
  p.Missions(missions);
  EXPECT_TRUE(RefineRules::needCollect(*metal));
}

TEST_F(RefineManagerTest, UpgradeInstallsTheRecordAndOccupiesAWorker) {
  std::shared_ptr<RefineBuilding> started;
  auto h = Messenger::AddListener(EGameEvent::E_REFINE_BLD_START,
                                  Listener<std::shared_ptr<RefineBuilding>>(this, "s", [&](const auto& r) { started = r; }));
  upgradeCrystal();
  // The listener writes to a local variable, so it is removed before the test ends.
  Messenger::RemoveListener(h);
  auto r = crystal();
  ASSERT_TRUE(r);
  // The event carries the very record installed in the station, not a copy.
  EXPECT_EQ(started, r);
  EXPECT_EQ(r->colonizeShipUid, kStation);
  EXPECT_EQ(Player::player->Metal(), 100);
  EXPECT_EQ(Player::player->Crystal(), 50);
  ASSERT_EQ(r->refineShips.size(), 1u);
  EXPECT_EQ(r->refineShips[0]->uid, 7);
  // The refinery's upgrade and its ship's upgrade each hold a worker.
  ASSERT_EQ(occupied.size(), 2u);
  EXPECT_TRUE(Player::GetRefineShipUpgradeEvent(7, kStation, 31));
  // The ship's job took its worker first, which puts the refinery's own job second.
  EXPECT_EQ(occupied[1], r->upgradeEvent);
}

TEST_F(RefineManagerTest, RepliesNamingWhatThePlayerLacksChangeNothing) {
  const std::vector<testing_support::ReplyCase> cases = {
      {"unknown station", 1084,
       [](Bytes& b) {
         // The reply offers 1 metal and 1 crystal, and neither may be credited when the station is
         // unknown.
         b.b(true).i32(99).i32(1).i32(1);
         testing_support::writeRefine(b, 99, {.sid = 1101, .type = 31, .upgrade = SnapshotTimer{5, 5}});
       },
       [&] {
         EXPECT_EQ(Player::player->Metal(), 0);
         EXPECT_FALSE(crystal());
       }},
      {"unknown row", 1084,
       [](Bytes& b) {
         b.b(true).i32(kStation).i32(1).i32(1);
         // The station is known but row 555 is not. The record also carries a ship with a running
         // timer, and that ship event must not stay behind once the refinery is dropped.
         testing_support::writeRefine(b, kStation, {.sid = 555, .type = 31, .ships = {{2001, 8, SnapshotTimer{1, 2}}}, .upgrade = SnapshotTimer{5, 5}});
       },
       [&] {
         EXPECT_EQ(Player::player->Metal(), 0);
         EXPECT_TRUE(Player::RefineShipUpEvents().empty());
       }},
      {"unknown row on a cancel", 1085,
       [](Bytes& b) {
         // A cancel reply has the resources first and the station after them, unlike the upgrade
         // reply.
         b.b(true).i32(7).i32(8).i32(kStation);
         testing_support::writeRefine(b, kStation, {.sid = 555, .type = 31});
       },
       [&] {
         EXPECT_EQ(Player::player->Metal(), 0);
         EXPECT_TRUE(released.empty());
       }},
  };
  testing_support::runReplyCases(cases, BaseRig::reply);
  EXPECT_TRUE(occupied.empty());
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);  // every timer those records started stopped
}

TEST_F(RefineManagerTest, EndsOfAJobFreeItsWorker) {
  // The cases share one fixture and build on each other, so the number of freed workers grows from
  // 1 to 3. No upgrade is installed beforehand: the first reply puts the refinery into the station
  // itself.
  const std::vector<testing_support::ReplyCase> cases = {
      {"time over", 1086,
       [](Bytes& b) {
         b.b(true).i32(kStation);
         testing_support::writeRefine(b, kStation, {.sid = 1102, .type = 31});
       },
       [&] {
         EXPECT_EQ(crystal()->sid, 1102);
         EXPECT_EQ(released.size(), 1u);
       }},
      {"finish now", 1087,
       [](Bytes& b) {
         b.b(true).i32(kStation).i32(77);
         testing_support::writeRefine(b, kStation, {.sid = 1102, .type = 31});
       },
       [&] {
         EXPECT_EQ(Player::player->Coin(), 77);
         EXPECT_EQ(released.size(), 2u);
       }},
      {"cancel", 1085,
       [](Bytes& b) {
         // Metal 11 and crystal 12 are the player's new totals, followed by the station and the
         // refinery back at its old row 1101.
         b.b(true).i32(11).i32(12).i32(kStation);
         testing_support::writeRefine(b, kStation, {.sid = 1101, .type = 31});
       },
       [&] {
         EXPECT_EQ(crystal()->sid, 1101);
         EXPECT_EQ(Player::player->Metal(), 11);
         EXPECT_EQ(Player::player->Crystal(), 12);
         ASSERT_EQ(released.size(), 3u);
         // A worker is freed by station uid and building type, not by the timer that took it.
         EXPECT_EQ(released[2], (std::pair<std::int32_t, std::int8_t>{kStation, 31}));
       }},
  };
  testing_support::runReplyCases(cases, BaseRig::reply);
}

TEST_F(RefineManagerTest, RefusalsReplaceTheStationsAndStopTheOldTimers) {
  // Each refusal ends with a full station list, in which station 42 has no refinery. The fields
  // before the list differ: a text, the resources or the coins, depending on the reply.
  const std::vector<testing_support::ReplyCase> cases = {
      {"refinery error", 1083, [](Bytes& b) { testing_support::writeStationList(b.text("busy"), {{601, kStation, {}}}); }, [] {}},
      {"refused upgrade", 1084,
       [](Bytes& b) { testing_support::writeStationList(b.b(false).text("no"), {{601, kStation, {}}}); }, [] {}},
      {"refused cancel", 1085,
       [](Bytes& b) { testing_support::writeStationList(b.b(false).i32(5).i32(6), {{601, kStation, {}}}); },
       [] { EXPECT_EQ(Player::player->Metal(), 5); }},
      {"refused time over", 1086, [](Bytes& b) { testing_support::writeStationList(b.b(false), {{601, kStation, {}}}); },
       [] {}},
      {"refused finish", 1087,
       [](Bytes& b) { testing_support::writeStationList(b.b(false).text("no").i32(3), {{601, kStation, {}}}); },
       [] { EXPECT_EQ(Player::player->Coin(), 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass needs a refinery with running timers, since the reply of the pass before removed
    // it.
    upgradeCrystal();
    // Holding the old record keeps its timer alive after the list is replaced, so the test can ask
    // whether that timer still runs.
    auto old = crystal();
    ASSERT_TRUE(old && old->upgradeEvent);
    Bytes body;
    c.body(body);
    BaseRig::reply(c.id, body);
    c.check();
    EXPECT_FALSE(crystal());  // the server's list holds none
    EXPECT_FALSE(TimeEventManager::Instance().contains(*old->upgradeEvent));
    EXPECT_TRUE(Player::RefineShipUpEvents().empty());
    // The count also covers the ship's timer, which the check on the refinery's own timer would
    // miss.
    EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
  }
}

TEST_F(RefineManagerTest, ANewListKeepsTheTimersItCarriesAgain) {
  upgradeCrystal();
  Bytes b;
  // The list names the same refinery and ship again with less time left, 40 and 20 in place of 50
  // and 30.
  RefineEntry again{.sid = 1101, .type = 31, .ships = {{2001, 7, SnapshotTimer{20, 60}}}, .upgrade = SnapshotTimer{40, 90}};
  // Stopping the old list's timers must not stop the ones this list brings for the same jobs.
  testing_support::writeStationList(b.b(false), {{601, kStation, {again}}});
  BaseRig::reply(1086, b);
  auto r = crystal();
  ASSERT_TRUE(r && r->upgradeEvent);
  EXPECT_TRUE(TimeEventManager::Instance().contains(*r->upgradeEvent));
  auto ship = Player::GetRefineShipUpgradeEvent(7, kStation, 31);
  ASSERT_TRUE(ship);
  EXPECT_TRUE(TimeEventManager::Instance().contains(*ship));
  // One timer for the refinery and one for its ship. A higher count would mean that an old timer
  // was left running beside its successor.
  EXPECT_EQ(TimeEventManager::Instance().count(), 2u);
}

TEST_F(RefineManagerTest, RequestsAndCollect) {
  upgradeCrystal();
  auto r = crystal();
  r->ResCount(250);
  std::vector<std::int32_t> stock;
  // Set after the stock was filled, so the list shows just the change the collect makes: one call
  // with 0.
  r->resCountChange = [&](std::int32_t v) { stock.push_back(v); };
  int announced = 0;
  auto h = Messenger::AddListener(EGameEvent::E_RefineBuilding_ResCount, Listener<>(this, "c", [&] { ++announced; }));
  RefineManager::SendCollect(kStation, *r);
  Messenger::RemoveListener(h);
  EXPECT_EQ(stock, std::vector<std::int32_t>{0});
  EXPECT_EQ(announced, 1);
  RefineManager::SendColonizeUpgrade(kStation, 31);
  RefineManager::SendRefineFinishNow(kStation, 31);
  // The record drops its timer as soon as the cancel is sent, without waiting for the reply, so
  // the test keeps its own hold on it.
  auto timer = r->upgradeEvent;
  RefineManager::SendColonizeCancelUpgrade(kStation, 31);
  EXPECT_FALSE(r->upgradeEvent);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*timer));
  ASSERT_EQ(rig.sent.size(), 4u);
  // C2 0B is 3010 with the low byte first, 0C is the sub id 12, 2A 00 00 00 is station 42 and 1F
  // is building type 31. The other three requests share this layout.
  EXPECT_EQ(rig.sent[0].hex, "C2 0B 0C 2A 00 00 00 1F");
  EXPECT_EQ(rig.sent[1].hex, "C4 0B 0A 2A 00 00 00 1F");
  EXPECT_EQ(rig.sent[2].hex, "C1 0B 1A 2A 00 00 00 1F");
  EXPECT_EQ(rig.sent[3].hex, "C1 0B 19 2A 00 00 00 1F");
  for (const auto& s : rig.sent) EXPECT_TRUE(s.watched);
}

TEST_F(RefineManagerTest, DeathIsRecordedAndReportedLiveAndNeverInAReplay) {
  auto r = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(1101));
  r->life = 10;
  r->setCurrentLife(10);
  BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
  const auto& recorded = BattleSceneBehaviour::record->actions;
  std::vector<bool> removed;
  // This stands for a refinery on the defending side: camp 2, listed among the defenders and
  // absent from the attackers. Each removal notes which list was asked for.
  RefineBattleSide side{.camp = 2,
                        .inList = [](bool attackers) { return !attackers; },
                        .removeFromList = [&](bool attackers) { removed.push_back(attackers); }};
  RefineDieHandler(r.get(), side);  // alive: nothing
  EXPECT_TRUE(removed.empty());
  r->setCurrentLife(0);
  RefineDieHandler(r.get(), side);
  ASSERT_EQ(rig.sent.size(), 1u);
  // BE 0B is 3006 with the low byte first, 08 the sub id, 1F the building type 31 and 00 the
  // defending side.
  EXPECT_EQ(rig.sent[0].hex, "BE 0B 08 1F 00");
  ASSERT_EQ(recorded.size(), 1u);
  const auto* action = dynamic_cast<const BuildDestoryAction*>(recorded.front().get());
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->uid, 31) << "the building type";
  EXPECT_FALSE(action->isAttacker);
  BattleSceneBehaviour::inReplayMode = true;
  RefineDieHandler(r.get(), side);
  EXPECT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(recorded.size(), 1u);
  // Calling the sender directly is silent in a replay too, so the check does not rest on the die
  // handler alone.
  sendBuildingDie(31, false);
  EXPECT_EQ(rig.sent.size(), 1u);
  // One removal came from the live death and one from the replay: a replay still takes the
  // refinery off its list.
  EXPECT_EQ(removed, (std::vector<bool>{false, false}));
  // The attacker's reinforcement leaves the attackers' list.
  BattleSceneBehaviour::inReplayMode = false;
  // With camp 3 the handler asks about the attackers' list, where inList answers false. The
  // removal is still requested, but nothing is sent or recorded.
  side.camp = 3;
  RefineDieHandler(r.get(), side);
  EXPECT_EQ(removed.back(), true);
  EXPECT_EQ(rig.sent.size(), 1u);  // not in the attackers' list: nothing reported
  EXPECT_EQ(recorded.size(), 1u);
  // A null refinery is ignored, so the number of removals stays at 3.
  RefineDieHandler(nullptr, side);
  EXPECT_EQ(removed.size(), 3u);
}

}  // namespace

namespace {

// The refinery jobs in the worker pool itself.
class RefineWorkersTest : public RefineManagerTest {
 protected:
  // The base constructor has already set the recording hooks, and this one replaces them with
  // calls into the static worker pool, which is reset first and given two free workers.
  RefineWorkersTest() {
    SCVManager::ResetForTests();
    SCVManager::TotalCount(2);
    SCVManager::AvaliableCount(2);
    features.occupyWorker = [](const std::shared_ptr<TimeEvent>& job) {
      // The two kinds of job are told apart by type, because the pool books a refinery under its
      // station and building type and a ship under its own uid as well. A job of another type
      // takes no worker.
      if (auto refine = std::dynamic_pointer_cast<RefineBuildingEvent>(job)) {
        SCVManager::UseRefineBuildingUp(refine, refine->colonizeShipUid, refine->buildingType);
      } else if (auto ship = std::dynamic_pointer_cast<RefineShipUpEvent>(job)) {
        SCVManager::UseRefineShipUp(ship, ship->refineShipUid, ship->colonizeUid, ship->buildingType);
      }
    };
    RefineManager::releaseWorker = [](std::int32_t uid, std::int8_t type) { SCVManager::BackRefineBuildingUp(uid, type); };
  }
  ~RefineWorkersTest() override { SCVManager::ResetForTests(); }
};

TEST_F(RefineWorkersTest, OnlyTheWorkerRefreshFreesARefineryShipWorker) {
  upgradeCrystal();  // the refinery's upgrade and its ship's each hold a worker
  EXPECT_EQ(SCVManager::AvaliableCount(), 0);
  Bytes over;
  over.b(true).i32(kStation);
  // The record lists ship 7 without a timer, which still does not give its worker back.
  testing_support::writeRefine(over, kStation, {.sid = 1102, .type = 31, .ships = {{2001, 7, std::nullopt}}});
  BaseRig::reply(1086, over);
  EXPECT_EQ(SCVManager::AvaliableCount(), 1);  // the refinery's worker is back
  // The ship's upgrade had 30 left, so moving on by 40 takes it past its end before the scan.
  rig.now += 40;
  TimeEventManager::Instance().scan();  // the ship's time-over is sent ...
  // C1 0B is 3009 and 1C the sub id 28, then come station 42, building type 31 and ship uid 7.
  EXPECT_EQ(rig.sent.back().hex, "C1 0B 1C 2A 00 00 00 1F 07 00 00 00");
  EXPECT_EQ(SCVManager::AvaliableCount(), 1);  // ... and its worker stays taken until the pool's refresh
}

}  // namespace
