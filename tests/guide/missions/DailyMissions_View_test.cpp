// The overview window's daily tab: the rows follow the manager's display order
// without commander, guide, chapter or match missions, the daily dot follows
// the finished ones, rewards are abbreviated and scaled by L^1.2, and the
// countdown runs only while the tab is shown.
#include "guide/missions/DailyMissions_View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/DataContext.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "tests/support/MissionRows.h"
#include "tests/support/MissionWire.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"

namespace {

using testing_support::missionRow;

class DailyTab : public ::testing::Test {
 protected:
  DailyTab() {
    Player::player = std::make_shared<Player>();
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    requests.install();
    plat::GameObject& root = rig.h.engine().CreateObject("Mission");
    root.AddComponent<plat::ui::DataContext>();
    view = &root.AddComponent<DailyMissions_View>();
  }
  ~DailyTab() override {
    MissionManager().UnInitialize();
    Player::player.reset();
  }

  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const auto& row : view->model->DailyMissionList.items()) out.push_back(row->MissionTitle.get());
    return out;
  }

  testing_support::StartedUiRig rig;
  testing_support::MissionDots dots;
  testing_support::RequestRecorder requests;
  DailyMissions_View* view = nullptr;
};

TEST_F(DailyTab, RowsFollowTheDisplayOrderAndTheMissionEvents) {
  auto match = missionRow(15, 4, 5, 5);
  match->subType = MissionManager::kMatchDailySubType;
  auto claimed = missionRow(16, 4, 5, 5);
  claimed->RewardGotten = true;
  auto picked = missionRow(17, 4, 5, 5);
  picked->isPick = true;
  // Finished first, then under way, then claimed; ties by row id. Commander (2),
  // guide (1), local guide (3), chapter (5) and match missions are left out; a
  // type stored negative reads as a large unsigned type and is shown.
  testing_support::holdMissions({missionRow(30, 4, 1, 5), missionRow(31, 2, 5, 5), missionRow(11, 1, 5, 5),
                                 missionRow(13, 3, 5, 5), missionRow(12, 5, 5, 5), match, claimed, picked,
                                 missionRow(50, -3, 9, 5), missionRow(20, 4, 5, 5), missionRow(40, 0, 0, 5)});
  view->ShowMySelf({});
  EXPECT_EQ(rows(), (std::vector<std::string>{"m20", "m50", "m30", "m40", "m17"}));
  EXPECT_TRUE(dots[RedPointType::DailyMissionNew]);

  // Claiming the second of three claimable kinds: its row goes, the rebuild refills in place.
  const MissionRowData* first = view->model->DailyMissionList.ptrAt(0);
  Player::player->Missions()->erase(50);
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, std::int16_t{50});
  EXPECT_EQ(rows(), (std::vector<std::string>{"m20", "m30", "m40", "m17"}));
  EXPECT_EQ(view->model->DailyMissionList.ptrAt(0), first);
  Player::player->Missions()->erase(20);
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, std::int16_t{20});
  EXPECT_FALSE(dots[RedPointType::DailyMissionNew]) << "nothing left to claim";

  // A single refresh appends a match mission until the next rebuild; never a commander one.
  Player::player->Missions()->insert_or_assign(60, missionRow(60, 2, 0, 5));
  Messenger::Broadcast(EGameEvent::E_MISSION_REFRESH);
  EXPECT_EQ(rows(), (std::vector<std::string>{"m30", "m40", "m17", "m15"}));
  Messenger::Broadcast(EGameEvent::E_DAILYMISSION_REFRESH);
  EXPECT_EQ(rows(), (std::vector<std::string>{"m30", "m40", "m17"}));

  // A row replaced by a commander mission shows its reward scaled by L^1.2, its coin never scaled.
  testing_support::commandCentre(10);
  auto commander = missionRow(70, MissionManager::kCommanderMission, 0, 5, MissionRowData::RES_CRYSTAL);
  commander->crystal = 100;
  Messenger::Broadcast(EGameEvent::E_MISSION_REPLACE, true, std::int16_t{40}, commander);
  EXPECT_EQ(rows(), (std::vector<std::string>{"m30", "m70", "m17"}));
  EXPECT_EQ(view->model->DailyMissionList.ptrAt(1)->MineAward.get(), "1,584");
  Messenger::Broadcast(EGameEvent::E_MISSION_REPLACE, false, std::int16_t{0}, std::shared_ptr<Mission>());
  EXPECT_EQ(rows(), (std::vector<std::string>{"m30", "m40", "m17"})) << "a refusal rebuilds";

  view->HideMySelf();
  Player::player->Missions()->erase(30);
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, std::int16_t{30});
  EXPECT_EQ(rows().size(), 3u) << "hidden: no listeners";
}

// The reward is abbreviated and hidden while this mission's amount is 0 or not computable.
TEST_F(DailyTab, ARowShowsItsRewardAbbreviated) {
  struct Case {
    const char* what;
    std::int8_t type;
    std::uint8_t resType;
    std::int32_t amount;  // as metal, crystal and coin
    const char* award;
    const char* icon;
    bool shown;
  };
  const Case cases[] = {
      {"metal", 4, 1, 12500, "12.50K", "IC_mineral", true},
      {"coin", 4, 3, 9999, "9,999", "IC_Umoney_01", true},
      {"no metal", 4, 1, 0, "0", "IC_mineral", false},
      {"a commander mission without a command centre", 2, 2, 100, "", "IC_crystal_01", false},
      {"an ordinary mission", 6, 2, 100, "", "IC_crystal_01", false},
  };
  for (const Case& c : cases) {
    auto m = missionRow(1, c.type, 0, 5, c.resType);
    m->metal = m->crystal = m->coin = c.amount;
    DailyMissionData row(m, plat::Ref<DailyMissions_View>(view));
    EXPECT_EQ(row.MineAward.get(), c.award) << c.what;
    EXPECT_EQ(row.ResIcon.get(), c.icon) << c.what;
    EXPECT_EQ(row.IsShowReward.get(), c.shown) << c.what;
  }
  auto metal = missionRow(2, 4, 0, 5, 1);
  metal->metal = 300;
  DailyMissionData row(metal, plat::Ref<DailyMissions_View>(view));
  row.Refresh(missionRow(3, 6, 0, 5, 1));
  EXPECT_EQ(row.MineAward.get(), "300") << "nothing to show: the amount stays";
  EXPECT_FALSE(row.IsShowReward.get()) << "but is hidden";
}

TEST_F(DailyTab, AClaimAtTheCapIsRefusedAndOneBelowItIsSent) {
  testing_support::commandCentre(1, 0, 500);
  auto m = missionRow(30, 4, 5, 5, MissionRowData::RES_CRYSTAL);
  DailyMissionData row(m, plat::Ref<DailyMissions_View>(view));
  Player::player->Crystal(500);
  row.getAward();
  EXPECT_EQ(testing_support::takeBannerWarning(), "CrystalFull");
  EXPECT_EQ(requests.count(3016, 1), 0u);
  Player::player->Crystal(499);
  row.getAward();
  ASSERT_EQ(requests.count(3016, 1), 1u);
  EXPECT_TRUE(requests.last(3016, 1)->watched);
}

TEST_F(DailyTab, TheCountdownRunsOnGameTimeOnlyWhileTheTabIsShown) {
  view->ShowMySelf({});
  view->ShowMySelf({});
  EXPECT_EQ(view->model->listeners(), 4u) << "a second show adds nothing";
  rig.frame();
  EXPECT_FALSE(view->model->ShowMissionTime.get()) << "no countdown";

  testing_support::Bytes block;
  mission_wire::countdown(block, 100);
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(block.data()));
  Player::player->bytesReadMissionsEvent(buffer);
  rig.advance(1.0f);
  EXPECT_TRUE(view->model->ShowMissionTime.get());
  const std::string shown = view->model->MissionRefreshTime.get();
  EXPECT_EQ(shown, "[A1A1A1]" + plat::ui::Localization::Get("Mission_refresh") + ":[-] [F2B616]" +
                       Player::getRemainTime(static_cast<std::int32_t>(Player::player->missionRefreshEvent->RemainTime())) +
                       "[-]");
  rig.advance(2.0f);
  const std::string later = view->model->MissionRefreshTime.get();
  EXPECT_NE(later, shown);

  view->HideMySelf();
  rig.advance(3.0f);
  EXPECT_EQ(view->model->MissionRefreshTime.get(), later) << "stopped with the tab";
  EXPECT_EQ(view->model->listeners(), 0u);
}

// A second refresh over the same missions shows them as the first did; whatever the
// sort or a row reads that changed since, in place or by a new map, the next shows.
TEST_F(DailyTab, ARefreshShowsWhatChangedSinceTheLastOne) {
  struct Case {
    const char* what;
    std::function<void(DailyMissions_Model&)> change;
    std::vector<std::string> rows;  // title, count, award, refresh button
  };
  const std::vector<std::string> unchanged{"m20 1/5 10 1", "m30 3/5 30 0"};
  const Case cases[] = {
      {"nothing", [](DailyMissions_Model&) {}, unchanged},
      {"a value in place", [](DailyMissions_Model&) { Player::player->Missions()->find(30)->get()->value = 5; },
       {"m30 5/5 30 0", "m20 1/5 10 1"}},
      {"a reward in place", [](DailyMissions_Model&) { Player::player->Missions()->find(20)->get()->metal = 99; },
       {"m20 1/5 99 1", "m30 3/5 30 0"}},
      {"the claim marked in place",
       [](DailyMissions_Model&) { Player::player->Missions()->find(20)->get()->RewardGotten = true; }, {"m30 3/5 30 0"}},
      {"a refresh button tapped", [](DailyMissions_Model& m) { m.DailyMissionList.ptrAt(0)->RefreshClick(); }, unchanged},
      {"a mission added", [](DailyMissions_Model&) { Player::player->Missions()->insert_or_assign(25, missionRow(25, 4, 5, 5)); },
       {"m25 5/5 0 0", "m20 1/5 10 1", "m30 3/5 30 0"}},
      {"the map replaced by a copy with a new value",
       [](DailyMissions_Model&) {
         auto copy = std::make_shared<Mission>(**Player::player->Missions()->find(20));
         copy->value = 2;
         testing_support::holdMissions({copy, *Player::player->Missions()->find(30)});
       },
       {"m20 2/5 10 1", "m30 3/5 30 0"}},
  };
  DailyMissions_Model& model = *view->model;
  auto shown = [&model] {
    std::vector<std::string> out;
    for (const auto& row : model.DailyMissionList.items()) {
      out.push_back(row->MissionTitle.get() + " " + row->Count.get() + " " + row->MineAward.get() + " " +
                    (row->CanRefresh.get() ? "1" : "0"));
    }
    return out;
  };
  for (const Case& c : cases) {
    auto first = missionRow(20, 4, 1, 5);
    first->metal = 10;
    first->canRefresh = true;
    auto second = missionRow(30, 4, 3, 5);
    second->metal = 30;
    testing_support::holdMissions({second, first});
    model.refreshMissions();
    model.refreshMissions();
    EXPECT_EQ(shown(), unchanged) << c.what;
    c.change(model);
    model.refreshMissions();
    EXPECT_EQ(shown(), c.rows) << c.what;
    EXPECT_EQ(MissionManager::dailyMissionList.size(), Player::player->Missions()->size()) << c.what;
  }
}

}  // namespace
