// The commander window's mission tab: rewards scaled by the command centre, the
// claim refusals, the rows kept in the map's order through the mission events,
// and the refresh countdown that runs only while the tab is on.
#include "guide/missions/Mission_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/binding/DataContext.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "player/missions/MissionReward.h"
#include "tests/support/MissionRows.h"
#include "tests/support/MissionWire.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"

namespace {

std::shared_ptr<Mission> mission(std::int16_t sid, std::int8_t type, std::int32_t value, std::int32_t needValue,
                                 std::uint8_t resType = 1) {
  return testing_support::missionRow(sid, type, value, needValue, resType);
}

class MissionTabRig : public testing_support::UiRig {
 public:
  MissionTabRig() : UiRig(&reset) {
    Player::player = std::make_shared<Player>();
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    requests.install();
    start();
    plat::GameObject& root = h.engine().CreateObject("Missions");
    root.AddComponent<plat::ui::DataContext>();
    view = &root.AddComponent<Mission_View>();
  }
  ~MissionTabRig() { stop(); }
  static void reset() { Player::player.reset(); }

  static void commandCentre(std::int32_t level, std::int32_t metalCap = 0, std::int32_t crystalCap = 0) {
    testing_support::commandCentre(level, metalCap, crystalCap);
  }
  static void hold(const std::vector<std::shared_ptr<Mission>>& missions) { testing_support::holdMissions(missions); }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const auto& row : view->model->MissionList.items()) out.push_back(row->MissionTitle.get());
    return out;
  }

  testing_support::RequestRecorder requests;
  Mission_View* view = nullptr;
};

// One reward function for both tabs: the commander tab L^1.5 with its coin scaled,
// the daily tab L^1.2 with its coin as it is; single precision throughout.
TEST(MissionReward, CommanderMissionsScaleWithTheCommandCentre) {
  MissionTabRig rig;
  const MissionRewardScale commander{1.5f, true}, daily{1.2f, false};
  struct Case {
    const char* what;
    std::int8_t type;
    std::uint8_t resType;
    std::int32_t amount;  // set as metal, crystal and coin
    std::int32_t level;   // 0: no command centre
    MissionRewardScale scale;
    std::optional<std::int32_t> shown;
  };
  const Case cases[] = {
      {"metal at level 4", 2, 1, 100, 4, commander, 800},
      {"coin 7.5 rounds to the even 8", 2, 3, 25, 3, commander, 8},
      {"coin 12.5 rounds to the even 12", 2, 3, 25, 5, commander, 12},
      {"daily crystal at level 10", 2, 2, 100, 10, daily, 1584},
      {"daily coin unscaled", 2, 3, 25, 10, daily, 25},
      {"no command centre", 2, 1, 100, 0, commander, std::nullopt},
      {"a daily mission's own amount", 4, 2, 70, 9, commander, 70},
      {"a guide mission's own amount", 1, 3, 70, 0, commander, 70},
      {"another reward kind", 4, 4, 70, 9, commander, std::nullopt},
      {"an ordinary mission shows none", 6, 1, 70, 9, commander, std::nullopt},
      {"capped, not wrapped", 2, 1, 2000000000, 30, commander, 2147483647},
  };
  for (const Case& c : cases) {
    MissionTabRig::commandCentre(c.level);
    auto m = mission(1, c.type, 0, 1, c.resType);
    m->metal = m->crystal = m->coin = c.amount;
    EXPECT_EQ(MissionRewardAmount(*m, c.scale), c.shown) << c.what;
  }
}

TEST(Mission_View, ARowShowsItsRewardAndKeepsTheLastOneItCouldShow) {
  MissionTabRig rig;
  MissionTabRig::commandCentre(4);
  auto metal = mission(1, 2, 3, 5, MissionData::RES_METAL);
  metal->metal = 100;
  metal->value = 1234;
  metal->needValue = 5000;
  MissionData row(metal);
  EXPECT_EQ(row.MineAward.get(), "800");
  EXPECT_EQ(row.ResIcon.get(), "IC_mineral");
  EXPECT_EQ(row.Count.get(), "1,234/5,000");
  EXPECT_TRUE(row.IsShowReward.get());
  EXPECT_FALSE(row.IsAvaliable.get());
  EXPECT_EQ(row.MissionInfo.get(), "null") << "no description";

  MissionTabRig::commandCentre(0);
  auto other = mission(2, 2, 5, 5, 9);
  row.Refresh(other);
  EXPECT_EQ(row.MineAward.get(), "800") << "nothing to show: the last amount and icon stay";
  EXPECT_EQ(row.ResIcon.get(), "IC_mineral");
  EXPECT_TRUE(row.IsAvaliable.get());

  MissionData fresh(other);
  EXPECT_EQ(fresh.MineAward.get(), "");
  EXPECT_FALSE(fresh.IsShowReward.get()) << "a new row with no amount hides the reward";
  auto zero = mission(3, 4, 0, 5, MissionData::RES_COIN);
  fresh.Refresh(zero);
  EXPECT_EQ(fresh.MineAward.get(), "0");
  EXPECT_FALSE(fresh.IsShowReward.get());
}

// Refused before the goal and when the reward's own store is full (at the cap, not one below);
// the reward's amount is not considered and another store's fullness does not count.
TEST(Mission_View, ClaimRefusals) {
  MissionTabRig rig;
  MissionTabRig::commandCentre(1, 1000, 500);
  struct Case {
    const char* what;
    std::int32_t value;
    bool isPick;
    std::uint8_t resType;
    std::int32_t metal, crystal;
    const char* warning;  // null: sent
  };
  const Case cases[] = {
      {"under way", 4, false, 1, 0, 0, "not_mission_goal"},
      {"claimed", 5, true, 1, 0, 0, "not_mission_goal"},
      {"past the goal", 6, false, 1, 0, 0, nullptr},
      {"metal at its cap", 5, false, 1, 1000, 0, "MetalFull"},
      {"metal one below", 5, false, 1, 999, 0, nullptr},
      {"crystal at its cap", 5, false, 2, 0, 500, "CrystalFull"},
      {"crystal one below", 5, false, 2, 0, 499, nullptr},
      {"full metal does not refuse crystal", 5, false, 2, 1000, 0, nullptr},
      {"coin with both stores full", 5, false, 3, 1000, 500, nullptr},
  };
  for (const Case& c : cases) {
    Player::player->Metal(c.metal);
    Player::player->Crystal(c.crystal);
    auto m = mission(30, 2, c.value, 5, c.resType);
    m->isPick = c.isPick;
    MissionData row(m);
    rig.requests.sent.clear();
    row.getAward();
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning ? c.warning : "") << c.what;
    EXPECT_EQ(rig.requests.count(3016, 1), c.warning ? 0u : 1u) << c.what;
  }
}

TEST(Mission_View, TheRowsFollowTheMapAndTheMissionEventsWhileTheTabIsOn) {
  MissionTabRig rig;
  // Guide (1), local guide (3), chapter (5) and claimed missions are left out; a
  // type stored negative reads as a large unsigned type and is shown.
  auto claimed = mission(40, 4, 5, 5);
  claimed->RewardGotten = true;
  MissionTabRig::hold({mission(30, 2, 1, 5), mission(11, 1, 0, 1), mission(20, 4, 5, 5), mission(13, 3, 0, 1),
                       mission(12, 5, 0, 1), claimed, mission(50, -3, 0, 1)});
  rig.view->MissionShow();
  EXPECT_EQ(rig.rows(), (std::vector<std::string>{"m30", "m20", "m50"})) << "map order, not sorted";

  // Claiming the second of three: its row goes, the rebuild refills the rest in place.
  const MissionRowData* first = rig.view->model->MissionList.ptrAt(0);
  Player::player->Missions()->erase(20);
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, std::int16_t{20});
  EXPECT_EQ(rig.rows(), (std::vector<std::string>{"m30", "m50"}));
  EXPECT_EQ(rig.view->model->MissionList.ptrAt(0), first);

  // A refresh adds a row for a new mission (60 takes the map slot 20 left), never
  // for a guide one; a chapter mission gets one until the next rebuild.
  Player::player->Missions()->insert_or_assign(60, mission(60, 4, 0, 5));
  Player::player->Missions()->insert_or_assign(14, mission(14, 1, 0, 5));
  Messenger::Broadcast(EGameEvent::E_MISSION_REFRESH);
  EXPECT_EQ(rig.rows(), (std::vector<std::string>{"m30", "m50", "m60", "m12"}));

  Messenger::Broadcast(EGameEvent::E_MISSION_REPLACE, true, std::int16_t{50}, mission(70, 4, 0, 5));
  EXPECT_EQ(rig.rows(), (std::vector<std::string>{"m30", "m70", "m60", "m12"}));
  Messenger::Broadcast(EGameEvent::E_MISSION_REPLACE, false, std::int16_t{0}, std::shared_ptr<Mission>());
  EXPECT_EQ(rig.rows(), (std::vector<std::string>{"m30", "m60", "m50"})) << "a refusal rebuilds in the map's order";

  rig.view->MissionHide();
  Player::player->Missions()->erase(30);
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, std::int16_t{30});
  EXPECT_EQ(rig.rows().size(), 3u) << "switched off: no listeners";
}

TEST(Mission_View, TheRefreshButtonAsksForAnotherMission) {
  MissionTabRig rig;
  auto m = mission(30, 2, 1, 5);
  m->canRefresh = true;
  MissionData row(m);
  EXPECT_TRUE(row.CanRefresh.get());
  row.RefreshClick();
  EXPECT_FALSE(row.CanRefresh.get());
  ASSERT_EQ(rig.requests.count(3016, 2), 1u);
  EXPECT_EQ(rig.requests.count(3016, 1), 0u);
}

TEST(Mission_View, TheCountdownRunsOnGameTimeOnlyWhileTheTabIsOn) {
  MissionTabRig rig;
  rig.view->MissionShow();
  rig.frame();
  EXPECT_FALSE(rig.view->model->ShowMissionTime.get()) << "no countdown";

  testing_support::Bytes block;
  mission_wire::countdown(block, 100);
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(block.data()));
  Player::player->bytesReadMissionsEvent(buffer);
  rig.advance(1.0f);
  EXPECT_TRUE(rig.view->model->ShowMissionTime.get());
  const std::string shown = rig.view->model->MissionRefreshTime.get();
  EXPECT_EQ(shown, Player::getRemainTime(static_cast<std::int32_t>(Player::player->missionRefreshEvent->RemainTime())));
  rig.advance(2.0f);
  const std::string later = rig.view->model->MissionRefreshTime.get();
  EXPECT_NE(later, shown);

  rig.view->MissionHide();
  rig.advance(3.0f);
  EXPECT_EQ(rig.view->model->MissionRefreshTime.get(), later) << "stopped with the tab";
}

}  // namespace
