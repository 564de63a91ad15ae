/*
 * Drives the static worker pool of SCVManager and checks its jobs, counts, prices, texts and
 * finish requests. Use calls take a worker and file a job under a key built from its kind and
 * three parameters; Back calls release it again. Reply 1307 instead rebuilds the whole job list
 * from a message body. Because the pool is static, tests that depend on the counts set the total
 * and the free count first, or load them with a refresh, before they act.
 */
#include "base/workers/SCVManager.h"

#include <gtest/gtest.h>

#include "tests/base/buildings/BuildingRig.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/LogCapture.h"

namespace {

using base_testing::BuildingRig;
using base_testing::Bytes;
using base_testing::record;
using base_testing::sidOf;

// Both arguments of InitEvent get the same number, cut to whole units, so a timer(49) is told
// apart from a timer(50) but 49.9 would count as 49.
std::shared_ptr<TimeEvent> timer(float remaining) {
  auto t = std::make_shared<BuildingEvent>();
  t->InitEvent(static_cast<std::int32_t>(remaining), static_cast<std::int32_t>(remaining));
  return t;
}

// A refresh of three workers: one research, one building under way.
Bytes refreshBody() {
  Bytes body;
  // The body carries the total but no free count. That has to follow from the jobs: 3 workers less
  // one research and one building leaves 1 free.
  body.u8(3);
  body.i8(0).i8(0);                    // turret timers
  body.u8(1).i16(301).timer(40, 90);   // one research
  // A list with no entries is still sent as its zero count. Dropping one of these bytes would
  // shift all that is read after it.
  body.u8(0).u8(0).u8(0).u8(0);        // colonize production, repair, upgrades, conversions
  body.i8(0).i8(0);                    // guard timers
  body.i8(0);                          // stations
  body.i8(1);
  record(body, sidOf(7, 1), 20);
  return body;
}

class SCVManagerTest : public ::testing::Test {
 protected:
  // The returned subscriptions are kept in subs for the length of the test.
  SCVManagerTest() {
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_SCVChange, Listener<std::int32_t, std::int32_t>(this, "scv", [this](std::int32_t f, std::int32_t t) {
          changes.emplace_back(f, t);
        })));
  }
  BuildingRig rig;
  // Each pair is the free count, then the total, as announced: {1, 2} means one of two workers is
  // free.
  std::vector<std::pair<std::int32_t, std::int32_t>> changes;
  // Declared last, so destroyed first: the listener writes into changes, which must still exist
  // while the subscription does.
  std::vector<Messenger::Subscription> subs;
};

TEST_F(SCVManagerTest, TheSameKeyTwiceReplacesTheJobAndTakesOneWorker) {
  SCVManager::TotalCount(2);
  SCVManager::AvaliableCount(2);
  // Drops what setting the two counts may have announced, so that the exact comparison below sees
  // the jobs only.
  changes.clear();
  auto first = timer(50);
  auto second = timer(70);
  SCVManager::UseBuilding(first, 52);
  // Same type, hence the same key BUILD_BUILDING_52_0_0. The job is swapped for one with the
  // second timer and the free count stays 1, yet the change is announced again, with no {2, 2} in
  // between.
  SCVManager::UseBuilding(second, 52);
  EXPECT_EQ(SCVManager::AvaliableCount(), 1);
  ASSERT_EQ(SCVManager::workingSCVs().size(), 1u);
  const auto& job = *SCVManager::workingSCVs().find("BUILD_BUILDING_52_0_0");
  EXPECT_EQ(job->m_event, second);
  EXPECT_EQ(job->m_jumpLink, "Formation:52:0:0");
  EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}, {1, 2}}));
  // No free worker stays at 0; releasing more than was taken stops at the total.
  SCVManager::UseBuilding(timer(5), 2);
  // The job before this one took the last worker, so the count would go to -1 here if it were not
  // held at 0.
  SCVManager::UseBuilding(timer(5), 3);
  EXPECT_EQ(SCVManager::AvaliableCount(), 0);
  // Five releases meet three jobs and two workers: type 3 comes twice and type 7 was never
  // started. The count still ends at 2 and no job is left.
  for (int type : {52, 2, 3, 3, 7}) SCVManager::BackBuilding(type);
  EXPECT_EQ(SCVManager::AvaliableCount(), 2);
  EXPECT_TRUE(SCVManager::workingSCVs().empty());
}

// A key is the kind's name and a jump link its target, each followed by the same three parameters,
// unused ones being 0. Nine jobs are started with four workers, which shows that a job is listed
// even when no worker is free.
TEST_F(SCVManagerTest, KeysAndJumpLinksOfEveryKind) {
  SCVManager::TotalCount(4);
  SCVManager::AvaliableCount(4);
  SCVManager::UseBuilding(timer(1), 2);
  SCVManager::UseColonizeShipUp(timer(1), 31);
  SCVManager::UseRefineBuildingUp(timer(1), 31, 81);
  SCVManager::UseRefineShipUp(timer(1), 5, 31, 81);
  SCVManager::UseTechUp(timer(1), 301);
  // Turret and guard jobs put the uid second. The first parameter is a fixed number for each kind:
  // 0 and 1 for building, 2 and 6 for upgrading.
  SCVManager::UseTurretBuild(timer(1), 11);
  SCVManager::UseGuardBuild(timer(1), 12);
  SCVManager::UseTurretUp(timer(1), 13);
  SCVManager::UseGuardUp(timer(1), 14);
  std::vector<std::pair<std::string, std::string>> seen;
  for (const auto& [key, job] : SCVManager::workingSCVs()) seen.emplace_back(key, job->m_jumpLink);
  // The comparison includes the order, which is that of the calls above.
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                      {"BUILD_BUILDING_2_0_0", "Building:2:0:0"},
                      {"COLONIZESHIP_UP_31_0_0", "ColonizeFactory:31:0:0"},
                      {"REFINEBUILDING_UP_31_81_0", "ColonizeFactory:31:81:0"},
                      {"REFINESHIP_UP_5_31_81", "RefineBuilding:5:31:81"},
                      {"TECH_RESEARCH_301_0_0", "123:301:0:0"},
                      {"TURRET_BUILD_0_11_0", "TurretFactory:0:11:0"},
                      {"GUARD_BUILD_1_12_0", "TurretFactory:1:12:0"},
                      {"TURRET_UP_2_13_0", "EquipStorage:2:13:0"},
                      {"GUARD_UP_6_14_0", "EquipStorage:6:14:0"},
                  }));
  EXPECT_EQ(SCVManager::AvaliableCount(), 0);
  // Three releases bring the count from 0 to 3 although six jobs were not released. Once jobs
  // outnumber workers, the free count is no longer the total less the jobs.
  SCVManager::BackTurretUp(13);
  SCVManager::BackGuardUp(14);
  SCVManager::BackGuardBuild(12);
  EXPECT_EQ(SCVManager::AvaliableCount(), 3);
}

TEST_F(SCVManagerTest, WorkerPrices) {
  struct Case {
    std::int32_t total;
    bool alreadyBought;
    std::int32_t price;
    bool canBuy;
  };
  // The flag changes the outcome for the same total. With 2 workers the price is 500 when it is
  // set and 1000 when it is not; with 4 the price is 0 either way, but only the set flag still
  // allows buying.
  const Case cases[] = {{1, false, 500, true}, {2, true, 500, true}, {2, false, 1000, true},
                        {3, false, 2000, true}, {4, true, 0, true},  {4, false, 0, false}};
  for (const Case& c : cases) {
    // Packs the case into one number for the failure message: 21 is a total of 2 with the flag
    // set.
    SCOPED_TRACE(c.total * 10 + c.alreadyBought);
    SCVManager::TotalCount(c.total);
    SCVManager::m_isAlreadyBuyScv = c.alreadyBought;
    EXPECT_EQ(SCVManager::GetSCVCost(false), c.price);
    EXPECT_EQ(SCVManager::CanBuySCVWithCoin(), c.canBuy);
  }
  // Runs on what the last case left behind: total 4, flag not set.
  EXPECT_EQ(SCVManager::GetNextScvIndex(), 4);
}

TEST_F(SCVManagerTest, QuickestJobIsTheFirstMetOfEqualsAlsoAfterAReAdd) {
  SCVManager::TotalCount(4);
  SCVManager::AvaliableCount(4);
  SCVManager::UseBuilding(timer(50), 2);
  SCVManager::UseBuilding(timer(50), 3);
  SCVManager::UseBuilding(timer(80), 7);
  // Types 2 and 3 both have 50 left, so a later job must be strictly shorter to win.
  EXPECT_EQ(SCVManager::GetQuickestSCV()->m_parm1, 2);
  // The freed first slot is taken again by the next job, which is met first.
  SCVManager::BackBuilding(2);
  SCVManager::UseBuilding(timer(50), 6);
  EXPECT_EQ(SCVManager::GetQuickestSCV()->m_parm1, 6);
  // One unit less than 50 is enough to win, wherever the job stands in the list.
  SCVManager::UseBuilding(timer(49), 21);
  EXPECT_EQ(SCVManager::GetQuickestSCV()->m_parm1, 21);
  SCVManager::ResetForTests();
  EXPECT_EQ(SCVManager::GetQuickestSCV(), nullptr);
  EXPECT_FALSE(SCVManager::FinishQuickestSCV());
}

// FinishNow has two ways out: building kinds send a request, which the rig records, while turret
// and guard kinds call a hook. The result tells whether either happened.
TEST_F(SCVManagerTest, FinishNowByKind) {
  std::vector<std::pair<std::string, std::int32_t>> calls;
  // The hooks are static, so they are emptied before two are set. The turret upgrade hook stays
  // empty, which is why TURRET_UP gives false below.
  SCVManager::hooks = {};
  SCVManager::hooks.turretFinishBuild = [&](std::int32_t uid) { calls.emplace_back("turret build", uid); };
  SCVManager::hooks.guardFinishUpgrade = [&](std::int32_t uid) { calls.emplace_back("guard up", uid); };
  auto building = std::make_shared<BuildingEvent>();
  building->buildingType = 7;
  EXPECT_TRUE(SCVManager::FinishNow(ScvData(SCVEventType::BUILD_BUILDING, building, "Building", 7, 0, 0)));
  EXPECT_TRUE(SCVManager::FinishNow(ScvData(SCVEventType::REFINEBUILDING_UP, timer(1), "x", 31, 81, 0)));
  EXPECT_TRUE(SCVManager::FinishNow(ScvData(SCVEventType::TURRET_BUILD, timer(1), "x", 0, 11, 0)));
  EXPECT_TRUE(SCVManager::FinishNow(ScvData(SCVEventType::GUARD_UP, timer(1), "x", 6, 14, 0)));
  // Nothing sent: false, research included.
  EXPECT_FALSE(SCVManager::FinishNow(ScvData(SCVEventType::TECH_RESEARCH, timer(1), "123", 301, 0, 0)));
  EXPECT_FALSE(SCVManager::FinishNow(ScvData(SCVEventType::REFINESHIP_UP, timer(1), "x", 5, 31, 81)));
  EXPECT_FALSE(SCVManager::FinishNow(ScvData(SCVEventType::TURRET_UP, timer(1), "x", 2, 13, 0)));  // no service
  EXPECT_FALSE(SCVManager::FinishNow(ScvData(SCVEventType::END, timer(1), "x", 0, 0, 0)));
  // Four calls gave true but only two sent bytes; the other two went through the hooks.
  ASSERT_EQ(rig.sent.size(), 2u);
  EXPECT_EQ(rig.sent[0].bytes, (std::vector<std::uint8_t>{0xC1, 0x0B, 0x04, 0x07}));
  // The first parameter, 31, takes four bytes with the low one first; the second, 81, takes a
  // single byte.
  EXPECT_EQ(rig.sent[1].bytes, (std::vector<std::uint8_t>{0xC1, 0x0B, 26, 31, 0, 0, 0, 81}));
  // The hooks receive the job's second parameter, the uid, not the first.
  EXPECT_EQ(calls, (std::vector<std::pair<std::string, std::int32_t>>{{"turret build", 11}, {"guard up", 14}}));
}

TEST_F(SCVManagerTest, StateTexts) {
  testing_support::ScopedTexts texts(
      {{"scv_tip_1_1", "upgrading {0}"}, {"ConstructionCompleted", "{0} built"}, {"bld_2", "Shipyard"}});
  // No Use call is made in this test: the job looked up next comes from giving the player this
  // building.
  rig.own(2, 1, 30, true);
  const auto& job = **SCVManager::workingSCVs().find("BUILD_BUILDING_2_0_0");
  EXPECT_EQ(SCVManager::GetStateText(false, SCVEventType::BUILD_BUILDING, &job), "upgrading Shipyard");
  EXPECT_EQ(SCVManager::GetStateText(true, SCVEventType::BUILD_BUILDING, &job), "Shipyard built");
  // FREE and END need no job, so null is allowed. Their keys are not among the texts set above,
  // and the key itself comes back; an unknown kind gives an empty text instead.
  EXPECT_EQ(SCVManager::GetStateText(false, SCVEventType::FREE, nullptr), "scv_tip_0");
  EXPECT_EQ(SCVManager::GetStateText(true, SCVEventType::END, nullptr), "scv_tip");
  EXPECT_EQ(SCVManager::GetStateText(false, static_cast<SCVEventType>(42), nullptr), "");
  // A turret that cannot be found gives the empty text.
  ScvData turret(SCVEventType::TURRET_UP, timer(1), "EquipStorage", 2, 13, 0);
  EXPECT_EQ(SCVManager::GetStateText(true, SCVEventType::TURRET_UP, &turret), "");
}

TEST_F(SCVManagerTest, RefreshRebuildsTheJobsAndStopsTheReplacedTimers) {
  SCVManager::TotalCount(2);
  SCVManager::AvaliableCount(2);
  auto old = rig.own(7, 1, 30);
  // This job is not in the refresh body, so it must be gone afterwards.
  SCVManager::UseTurretBuild(timer(10), 99);
  int refreshes = 0;
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_REFRESH_SCV_EVENT, Listener<>(this, "r", [&] { ++refreshes; })));
  rig.reply(1307, refreshBody());
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(SCVManager::TotalCount(), 3);
  EXPECT_EQ(SCVManager::AvaliableCount(), 1);
  std::vector<std::string> keys;
  for (const auto& [key, job] : SCVManager::workingSCVs()) keys.push_back(key);
  // Research comes first because the body lists it before the buildings, whatever order the jobs
  // had earlier.
  EXPECT_EQ(keys, (std::vector<std::string>{"TECH_RESEARCH_301_0_0", "BUILD_BUILDING_7_0_0"}));
  EXPECT_FALSE(TimeEventManager::Instance().contains(*old->upgradeEvent));
  // By 45 both the old copy's 30 and the new copy's 20 have run out, so a timer left running would
  // add a second request.
  rig.advanceTo(45.0f);
  EXPECT_EQ(rig.count(3009, 3), 1u);  // the new copy's job only
}

TEST_F(SCVManagerTest, AShortRefreshChangesNoJobsCountsOrBuildings) {
  const struct {
    const char* name;
    Bytes body;
  } cases[] = {
      {"total only", Bytes().u8(2)},
      {"building list cut", Bytes().u8(2).i8(0).i8(0).u8(0).u8(0).u8(0).u8(0).u8(0).i8(0).i8(0).i8(0).i8(1)},
  };
  rig.reply(1307, refreshBody());
  // Copies the keys with their shared pointers. Comparing two such lists compares addresses, so
  // jobs rebuilt with equal contents would not pass.
  const auto held = [] {
    std::vector<std::pair<std::string, std::shared_ptr<ScvData>>> jobs;
    for (const auto& [key, job] : SCVManager::workingSCVs()) jobs.emplace_back(key, job);
    return jobs;
  };
  const auto jobs = held();
  // A copy, so that it cannot change along with the player's own list.
  const auto owned = Player::player->Buildings();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_ANY_THROW(rig.reply(1307, c.body));
    // Both cut bodies start with a total of 2. Seeing 3 here shows that not even this first value
    // is applied before the whole body has been read.
    EXPECT_EQ(SCVManager::TotalCount(), 3);
    EXPECT_EQ(SCVManager::AvaliableCount(), 1);
    EXPECT_EQ(held(), jobs);
    EXPECT_EQ(Player::player->Buildings(), owned);
    EXPECT_EQ(changes.back(), std::make_pair(1, 3));
  }
}

}  // namespace
