/*
 * Plays server replies into the building service and checks the requests, events, timers, worker
 * counts and building map that result. A job starts with a reply that gives a building a timer and
 * takes a worker; when the timer ends a time-over request goes out, and the reply to it brings in
 * the new level and frees the worker. Finish-now and cancel end a job early, and refused requests
 * must leave map, timer and worker in agreement. Time is the rig's fake clock, which starts at 10
 * and moves only through advanceTo.
 */
#include "base/buildings/BuildingManager.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/base/buildings/BuildingRig.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "player/fleets/CombatUnit.h"
#include "platform/core/GameObject.h"
#include "tests/support/Harness.h"
#include "core/boot/ProcessServices.h"
#include "platform/sys/MemoryPrefs.h"
#include "platform/ui/Markup.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplyCases.h"

namespace {

using base_testing::BuildingRig;
using base_testing::Bytes;
using base_testing::record;
using base_testing::sidOf;
using BuildingPtr = std::shared_ptr<Building>;

// Records the start, over and cancel events next to the rig. Both workers begin free, so a running
// job shows up as one busy worker.
class BuildingServiceTest : public ::testing::Test {
 protected:
  BuildingServiceTest() {
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_BuildStart, Listener<BuildingPtr>(this, "start", [this](const BuildingPtr& b) { started.push_back(b); })));
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_BuildOver, Listener<BuildingPtr>(this, "over", [this](const BuildingPtr& b) { over.push_back(b); })));
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_BuildCancelUpgrade, Listener<std::int8_t, BuildingPtr>(this, "cancel", [this](std::int8_t t, const BuildingPtr& b) {
          cancelled.emplace_back(t, b);
        })));
    SCVManager::TotalCount(2);
    SCVManager::AvaliableCount(2);
  }

  // Derived from the pool's two counts, so a worker taken twice or never released shows up as a
  // wrong number.
  std::int32_t busy() const { return SCVManager::TotalCount() - SCVManager::AvaliableCount(); }

  BuildingRig rig;
  std::vector<BuildingPtr> started, over;
  std::vector<std::pair<std::int8_t, BuildingPtr>> cancelled;
  // Declared last and so destroyed first, before the vectors that the listeners write to and
  // before the rig resets the process statics.
  std::vector<Messenger::Subscription> subs;
};

TEST_F(BuildingServiceTest, RequestsCarryTheirIdsAndFields) {
  auto track = rig.own(52, 1);
  BuildingManager::SendBuildingUpgrade(*track);
  ASSERT_EQ(rig.sent.size(), 1u);
  // The main id is little-endian: BA 0B is 3002. Sub id 3 follows, then the building type, 0x34 =
  // 52, and not the sid of its row.
  EXPECT_EQ(rig.sent[0].bytes, (std::vector<std::uint8_t>{0xBA, 0x0B, 0x03, 0x34}));
  EXPECT_TRUE(rig.sent[0].watched);
  BuildingManager::SendBuild(0x0201);
  BuildingManager::SendBuildingFinishNow(7);
  BuildingManager::SendBuildingCancelUpgrade(*track);
  // The bytes of the first argument all differ, so a wrong byte order would show. It goes out as
  // 04 03 02 01, followed by 81 in a single byte.
  BuildingManager::SendColonizeUpgrade(0x01020304, 81);
  EXPECT_EQ(rig.sent[1].bytes, (std::vector<std::uint8_t>{0xBA, 0x0B, 0x01, 0x01, 0x02}));
  EXPECT_EQ(rig.sent[2].bytes, (std::vector<std::uint8_t>{0xC1, 0x0B, 0x04, 0x07}));
  EXPECT_EQ(rig.sent[3].bytes, (std::vector<std::uint8_t>{0xC1, 0x0B, 0x09, 0x34}));
  EXPECT_EQ(rig.sent[4].bytes, (std::vector<std::uint8_t>{0xC4, 0x0B, 0x0A, 0x04, 0x03, 0x02, 0x01, 81}));
}

TEST_F(BuildingServiceTest, BuildReplyStartsTheJobAndTakesAWorker) {
  Bytes body;
  // The reply carries the success flag, the new metal and crystal stocks, and then the building's
  // record with its running timer.
  body.b(true).i32(700).i32(300);
  record(body, sidOf(2, 1), 60, true);
  rig.reply(1013, body);
  EXPECT_EQ(rig.player().Metal(), 700);
  EXPECT_EQ(rig.player().Crystal(), 300);
  auto built = rig.buildings().at(2);
  ASSERT_NE(built->upgradeEvent, nullptr);
  // The building just started also becomes the service's current one, and the event hands out the
  // same object that the map holds.
  EXPECT_EQ(BuildingManager::currentBuilding, built);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], built);
  EXPECT_EQ(busy(), 1);
  EXPECT_FALSE(BuildingManager::HaveBuilding(2));  // under first construction
  EXPECT_TRUE(SCVManager::workingSCVs().contains("BUILD_BUILDING_2_0_0"));
}

TEST_F(BuildingServiceTest, ReplyWithAnUnknownRowChangesNothing) {
  rig.player().Metal(5);
  Bytes body;
  body.b(true).i32(700).i32(300);
  record(body, 4444, 60);
  // The stocks come before the bad record in the body, yet they must not be applied: the whole
  // reply has to be read before the player, the pool or the timers are touched.
  EXPECT_THROW(rig.reply(1013, body), Corvane::Net::BufferFormatError);
  EXPECT_EQ(rig.player().Metal(), 5);
  EXPECT_EQ(rig.player().Crystal(), 0);
  EXPECT_TRUE(rig.buildings().empty());
  EXPECT_EQ(busy(), 0);
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
  EXPECT_TRUE(started.empty());
}

TEST_F(BuildingServiceTest, TimeOverSendsOnceAndTheReplyReleasesTheWorker) {
  // The job starts at clock 10 and runs 30 seconds, so it ends at 40: nothing is sent at 39, and
  // one request is out at 41.
  rig.own(2, 1, 30);
  rig.advanceTo(39.0f);
  EXPECT_EQ(rig.count(3009, 3), 0u);
  rig.advanceTo(41.0f);
  ASSERT_EQ(rig.count(3009, 3), 1u);
  EXPECT_FALSE(rig.sent.back().watched);
  EXPECT_EQ(rig.sent.back().bytes.back(), 2);
  // Later scans must not repeat the request while its reply is still outstanding.
  rig.advanceTo(50.0f);
  EXPECT_EQ(rig.count(3009, 3), 1u);
  EXPECT_EQ(busy(), 1);  // kept until the reply
  Bytes body;
  body.b(true);
  // The record has no timer, so the job is over: level 2 replaces level 1 and the worker is
  // released.
  record(body, sidOf(2, 2));
  rig.reply(1016, body);
  EXPECT_EQ(rig.buildings().at(2)->level, 2);
  EXPECT_EQ(busy(), 0);
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0]->sid, sidOf(2, 2));
}

TEST_F(BuildingServiceTest, FailedTimeOverResyncsAndKeepsOneWorker) {
  rig.own(2, 1, 30);
  rig.own(6, 1);
  rig.advanceTo(41.0f);
  Bytes body;
  // A refusal lists the buildings as the server sees them: a count of 2, then a record for each.
  body.b(false).i8(2);
  record(body, sidOf(2, 1), 25);
  record(body, sidOf(6, 1));
  rig.reply(1016, body);
  auto again = rig.buildings().at(2);
  ASSERT_NE(again->upgradeEvent, nullptr);
  EXPECT_FLOAT_EQ(again->upgradeEvent->RemainTime(), 25.0f);
  // The listed job continues one that already holds a worker, so the count must stay at 1 and not
  // grow to 2.
  EXPECT_EQ(busy(), 1);
  EXPECT_EQ(rig.buildings().size(), 2u);
  // 25 seconds from clock 41 end at 66, so the renewed timer sends its own time-over by 67.
  rig.advanceTo(67.0f);
  EXPECT_EQ(rig.count(3009, 3), 2u);
}

TEST_F(BuildingServiceTest, ListsThatReplaceBuildingsStopTheOldCopiesTimers) {
  // The finish-now failure lists the building with a new job: the old copy's
  // timer must not send a time-over of its own.
  auto old = rig.own(2, 1, 30);
  Bytes body;
  body.b(false).text("no_coin").i32(9).i8(1);
  record(body, sidOf(2, 1), 100);
  rig.reply(1017, body);
  EXPECT_EQ(rig.player().Coin(), 9);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*old->upgradeEvent));
  // The old job would have ended at 40. The new one runs 100 seconds from clock 10 and ends at
  // 110, so only the scan at 111 may send.
  rig.advanceTo(45.0f);
  EXPECT_EQ(rig.count(3009, 3), 0u);
  rig.advanceTo(111.0f);
  EXPECT_EQ(rig.count(3009, 3), 1u);
  EXPECT_EQ(busy(), 1);
}

TEST_F(BuildingServiceTest, FinishNowStopsTheReplacedTimerAndReleasesTheWorker) {
  auto old = rig.own(7, 1, 300);
  Bytes body;
  body.b(true).i32(44);
  // The finished building arrives without a timer. If the old 300-second event stayed registered,
  // it would still send a time-over later.
  record(body, sidOf(7, 2));
  rig.reply(1017, body);
  EXPECT_EQ(rig.player().Coin(), 44);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*old->upgradeEvent));
  EXPECT_EQ(rig.buildings().at(7)->level, 2);
  EXPECT_EQ(busy(), 0);
  ASSERT_EQ(over.size(), 1u);
}

TEST_F(BuildingServiceTest, CancelOfAFirstConstruction) {
  auto b = rig.own(6, 1, 100, true);
  // Handed the map's own entry, which the cancel erases: it must outlive that.
  BuildingManager::CancelBuildingOrUpgrading(rig.buildings().at(6));
  // A building that was never finished leaves the map at once, before the server has answered.
  EXPECT_FALSE(rig.buildings().count(6));
  EXPECT_EQ(rig.count(3009, 9), 1u);
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
  Bytes body;
  // After the refunded stocks come the type and sid 0, which means that no building remains. The
  // cancel event then carries the type with a null building.
  body.b(true).i32(800).i32(400).i8(6).i16(0);
  rig.reply(1022, body);
  EXPECT_EQ(rig.player().Metal(), 800);
  EXPECT_EQ(busy(), 0);
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_EQ(cancelled[0].first, 6);
  EXPECT_EQ(cancelled[0].second, nullptr);
  // Nothing to cancel: no request.
  auto built = rig.own(7, 1);
  // This building has no running job, so the cancel ends before anything is sent.
  BuildingManager::CancelBuildingOrUpgrading(built);
  BuildingManager::CancelBuildingOrUpgrading(nullptr);
  EXPECT_EQ(rig.count(3009, 9), 1u);
}

TEST_F(BuildingServiceTest, CancelOfAnUpgradeReplacesTheBuildingWithTheRepliedRow) {
  auto b = rig.own(7, 1, 100);
  BuildingManager::CancelBuildingOrUpgrading(b);
  // An upgrade differs from a first construction: the building exists at its old level, so it
  // stays in the map while the request is pending.
  EXPECT_TRUE(rig.buildings().count(7));
  Bytes body;
  body.b(true).i32(1).i32(2).i8(7).i16(sidOf(7, 1)).b(false);
  rig.reply(1022, body);
  ASSERT_EQ(cancelled.size(), 1u);
  // The event must carry the new map entry, not the copy that was handed to the cancel.
  EXPECT_EQ(cancelled[0].second, rig.buildings().at(7));
  EXPECT_EQ(rig.buildings().at(7)->upgradeEvent, nullptr);
  EXPECT_EQ(busy(), 0);
}

TEST_F(BuildingServiceTest, RefusedCancelRestoresTheBuildingAndItsTimer) {
  auto b = rig.own(6, 1, 100, true);
  // Kept separately because the cancel clears the building's own pointer, and the test needs the
  // event to prove that the same one returns.
  const auto event = b->upgradeEvent;
  BuildingManager::CancelBuildingOrUpgrading(b);
  rig.advanceTo(20.0f);
  // A refusal holds only the false flag, so the service must itself have remembered what to put
  // back.
  rig.reply(1022, Bytes().b(false));
  ASSERT_TRUE(rig.buildings().count(6));
  EXPECT_EQ(rig.buildings().at(6), b);
  EXPECT_EQ(b->upgradeEvent, event);
  EXPECT_TRUE(TimeEventManager::Instance().contains(*event));
  EXPECT_EQ(busy(), 1);
  // The job was due at 10 + 100 = 110. The 10 seconds spent waiting for the refusal do not push
  // that back.
  rig.advanceTo(111.0f);
  EXPECT_EQ(rig.count(3009, 3), 1u);  // the restored job ends as it would have
  // An upgrade's cancel refused the same way.
  auto up = rig.own(7, 1, 50);
  BuildingManager::CancelBuildingOrUpgrading(up);
  EXPECT_EQ(up->upgradeEvent, nullptr);
  rig.reply(1022, Bytes().b(false));
  EXPECT_NE(up->upgradeEvent, nullptr);
}

TEST_F(BuildingServiceTest, WorkerCountPushIsClamped) {
  // The body holds the free count first, then the total. The total is held between 1 and 4, and
  // the free count between 0 and that corrected total: 5 free of 0 becomes 1 of 1.
  const std::vector<testing_support::ReplyCase> cases = {
      {"three of three after two", 1088, [](Bytes& b) { b.i8(3).i8(3); },
       [] {
         EXPECT_EQ(SCVManager::TotalCount(), 3);
         EXPECT_EQ(SCVManager::AvaliableCount(), 3);
       }},
      {"total above four", 1088, [](Bytes& b) { b.i8(2).i8(9); },
       [] {
         EXPECT_EQ(SCVManager::TotalCount(), 4);
         EXPECT_EQ(SCVManager::AvaliableCount(), 2);
       }},
      {"free above total, total below one", 1088, [](Bytes& b) { b.i8(5).i8(0); },
       [] {
         EXPECT_EQ(SCVManager::TotalCount(), 1);
         EXPECT_EQ(SCVManager::AvaliableCount(), 1);
       }},
      {"negative free", 1088, [](Bytes& b) { b.i8(-3).i8(2); },
       [] { EXPECT_EQ(SCVManager::AvaliableCount(), 0); }},
  };
  testing_support::runReplyCases(cases, [this](std::int16_t id, const Bytes& body) { rig.reply(id, body); });
}

TEST_F(BuildingServiceTest, CheckMissionFollowsTheBuildingOrder) {
  struct Step {
    std::int32_t type;
    std::int32_t opensAfter;  // the type that must be owned; 0 always open
  };
  const std::vector<Step> order = {{1, 0}, {6, 1}, {57, 6}, {7, 57}, {2, 7}, {3, 2}, {72, 3}, {90, 3}, {21, 72}, {51, 72}};
  for (const Step& s : order) {
    SCOPED_TRACE(s.type);
    // The map is emptied for each step, so a type opens on its one required building alone, not on
    // the whole chain before it.
    rig.buildings().clear();
    if (s.opensAfter == 0) {
      EXPECT_TRUE(BuildingManager::CheckMission(s.type));
      continue;
    }
    EXPECT_FALSE(BuildingManager::CheckMission(s.type));
    rig.own(s.opensAfter, 1);
    EXPECT_TRUE(BuildingManager::CheckMission(s.type));
  }
  // Mission 140 still held closes the types after the turret factory.
  auto missions = std::make_shared<Player::MissionMap>();
  (*missions)[140] = std::make_shared<Mission>();
  rig.player().Missions(missions);
  // The turret factory from the last step is still owned, so only the held mission can be closing
  // type 51 here.
  EXPECT_FALSE(BuildingManager::CheckMission(51));
}

TEST_F(BuildingServiceTest, LocksPanelsAndFirstRows) {
  auto shipyard = rig.tables->buildingSample.getInstance(sidOf(2, 2));
  // Without a centre there is no level to compare with, so the row does not count as locked. With
  // a level 1 centre the level 2 shipyard does.
  EXPECT_FALSE(BuildingManager::IsLock(*shipyard));  // no centre
  rig.own(1, 1);
  EXPECT_TRUE(BuildingManager::IsLock(*shipyard));
  EXPECT_FALSE(BuildingManager::IsLock(*rig.buildings().at(1)));
  EXPECT_EQ(BuildingManager::GetFirstSample(57)->sid, sidOf(57, 1));
  // An unknown type gives null, so callers have to check the result before using it.
  EXPECT_EQ(BuildingManager::GetFirstSample(99), nullptr);
  using Corvane::UI::UiTag;
  EXPECT_EQ(BuildingManager::PanelOf(*rig.buildings().at(1)), UiTag::CommandCenter);
  EXPECT_EQ(BuildingManager::PanelOf(*rig.own(52, 1)), UiTag::Formation);
  EXPECT_EQ(BuildingManager::PanelOf(*rig.own(7, 1)), UiTag::Storage);
  EXPECT_EQ(BuildingManager::PanelOf(*rig.own(72, 1)), UiTag::TurretFactory);
  EXPECT_EQ(BuildingManager::PanelOf(*rig.own(21, 1)), UiTag::BlueMap);
  EXPECT_EQ(BuildingManager::PanelOf(RefineBuilding()), UiTag::None);
  EXPECT_EQ(BuildingManager::PanelOf(Building()), UiTag::None);
  // The rig has cleared the service and no build reply has come in, so there is no current
  // building and the type is 0.
  EXPECT_EQ(BuildingManager::GetCurrentBuildingType(), 0);
}

TEST_F(BuildingServiceTest, TheWeaponRefreshReachesTheWeaponService) {
  // No weapon techs, weapons, flagships or flagship techs; flagship type 5 in use.
  rig.reply(1062, Bytes().u8(0).i8(0).i8(0).i8(5).u8(0));
  EXPECT_EQ(rig.player().UseFlagShipType(), 5);
}

TEST_F(BuildingServiceTest, TheDefendingFleetsPushGoesToTheStationShown) {
  testing_support::Harness h;
  auto station = std::make_shared<ColonizeStation>();
  // One fleet is placed beforehand, so that a dropped push can be told from an empty list that was
  // applied.
  station->fleets.push_back(std::make_shared<CombatUnit>());
  rig.reply(1050, Bytes().i16(0));  // no ship shown: the push is dropped
  EXPECT_EQ(station->fleets.size(), 1u);
  auto& ship = h.engine().CreateObject("colonizeShip").AddComponent<ColonizeShipBehaviour>();
  ship.colonizeStation = station;
  ColonizeShipBehaviour::current = plat::Ref<ColonizeShipBehaviour>(ship);
  rig.reply(1050, Bytes().i16(0));
  EXPECT_TRUE(station->fleets.empty());
  // The static refers to an object of the local harness, so it is released before the harness
  // goes.
  ColonizeShipBehaviour::current.reset();
}

}  // namespace

namespace {

TEST(BuildingWarnings, ServerTextsAreLocalisedKeysOrEscapedMarkup) {
  testing_support::ScopedTexts texts(plat::ui::Localization::Table{{"build_fail", "[ff0000]Failed[-]"}});
  EXPECT_EQ(BuildingManager::ServerWarningText("build_fail"), "[ff0000]Failed[-]");
  // A text that is not a known key is shown literally: its tags are escaped, while localised texts
  // keep their own markup.
  EXPECT_EQ(BuildingManager::ServerWarningText("[url=x]click[/url]"), plat::ui::EscapeMarkup("[url=x]click[/url]"));
  // Guards the check above, which would also pass if escaping changed nothing.
  EXPECT_NE(BuildingManager::ServerWarningText("[url=x]click[/url]"), "[url=x]click[/url]");
}

TEST(BuildingLevelMemory, JudgeIsUpgradeAnswersOnceAfterEachLevelChange) {
  ProcessServices services;
  // The last seen level is kept in preferences, so the test supplies an in-memory store and a
  // fixed user id.
  services.prefs = std::make_shared<plat::MemoryPrefs>();
  services.userId = [] { return std::string("77"); };
  setProcessServices(std::move(services));
  Building b;
  b.name = "bld_2";
  b.level = 1;
  // With no level remembered yet there is nothing to compare, so the first call answers false and
  // level 1 becomes the base for later calls.
  EXPECT_FALSE(BuildingManager::JudgeIsUpgrade(b));
  EXPECT_FALSE(BuildingManager::JudgeIsUpgrade(b));
  b.level = 2;
  // Level 2 against the remembered 1 answers true and is remembered in turn, so the next call is
  // false again.
  EXPECT_TRUE(BuildingManager::JudgeIsUpgrade(b));
  EXPECT_FALSE(BuildingManager::JudgeIsUpgrade(b));
  // The services are process-wide, so they are put back to empty for the tests that follow.
  setProcessServices(ProcessServices{});
}

}  // namespace
