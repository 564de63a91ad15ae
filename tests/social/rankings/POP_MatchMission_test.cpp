// The match daily missions pop-up: the rows of the match missions not yet
// rewarded in the mission manager's order, the mission events, the refresh
// countdown and the close on a panel switch; the match screens' alert.
#include "social/rankings/POP_MatchMission_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/PlayerTimers.h"
#include "player/missions/MissionManager.h"
#include "tests/social/matching/MatchPopupRig.h"
#include "tests/support/AchieveAnimCheck.h"
#include "tests/support/TableRows.h"

namespace {

using match_popup_testing::MatchPopupRig;

// Puts missions into the player's map, opens the pop-up, broadcasts game events and compares the
// sids of the rows its model then holds. The fixture fills the map before any pop-up opens; the
// tests swap it and then broadcast the event that makes the rows follow. The default type 2 is one
// the list accepts, while mission 14 has type 5 and gets no row although its group and progress
// would fit.
struct MissionSpec {
  std::int16_t sid;
  std::int32_t subType;
  std::int32_t value;
  bool rewarded;
  std::int8_t type = 2;
};

// The goal is fixed at 10, so a value of 10 is finished and 3 is not. SetFinished marks the reward
// as taken: 11 gets it, while 13 has reached the goal without it and stays listed.
std::shared_ptr<Mission> makeMission(const MissionSpec& m) {
  auto mission = testing_support::row<Mission>(m.sid);
  mission->subType = m.subType;
  mission->value = m.value;
  mission->needValue = 10;
  if (m.rewarded) mission->SetFinished();
  mission->type = m.type;
  return mission;
}

class MatchMissionTest : public ::testing::Test {
 protected:
  // The rig member is built before this body runs, and hold needs Player::player to be set by
  // then.
  MatchMissionTest() {
    // 10 unfinished, 11 rewarded, 12 another group, 13 finished, 14 a chapter mission.
    hold({{10, 1, 3, false}, {11, 1, 10, true}, {12, 2, 10, false}, {13, 1, 10, false}, {14, 1, 10, false, 5}});
  }
  // Replaces the whole map with new mission objects, so a mission left out of the list is gone
  // from the player.
  void hold(const std::vector<MissionSpec>& specs) {
    auto map = std::make_shared<Player::MissionMap>();
    for (const MissionSpec& m : specs) (*map)[m.sid] = makeMission(m);
    Player::player->Missions(map);
  }
  // The frame lets the pop-up come up before it is looked up. The result is null when none is
  // open.
  POP_MatchMission_View* open() {
    MatchingManager::CreateMatchMissionView({});
    rig.frame();
    return rig.popup<POP_MatchMission_View>("POP_MatchMission_View");
  }
  static std::vector<std::int16_t> rows(const POP_MatchMission_Model& model) {
    std::vector<std::int16_t> sids;
    for (const auto& row : model.DailyMissionList.items()) sids.push_back(row->m_mission->sid);
    return sids;
  }

  MatchPopupRig rig;
};

TEST_F(MatchMissionTest, ListsMatchMissionsNotRewardedInTheManagersOrder) {
  POP_MatchMission_View* view = open();
  ASSERT_NE(view, nullptr);
  POP_MatchMission_Model& model = *view->m_model;
  // Of the five missions, 11 drops out as rewarded, 12 for its group and 14 for its type. 13 comes
  // before 10 because it has reached its goal.
  EXPECT_EQ(rows(model), (std::vector<std::int16_t>{13, 10})) << "finished first";
  EXPECT_EQ(model.DailyMissionList.at(0)->MissionStates.get(), "#2f7938") << "finished: claimable";
  EXPECT_EQ(model.DailyMissionList.at(1)->Count.get(), "3/10");
  const auto first = model.DailyMissionList.at(0);
  // The map changes before the event, as the rows are filled from it. The list shrinks from two
  // rows to one, and the row object that showed 13 now shows 10.
  hold({{10, 1, 10, false}});
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, std::int16_t{13});
  EXPECT_EQ(rows(model), std::vector<std::int16_t>{10});
  EXPECT_EQ(model.DailyMissionList.at(0), first) << "refreshed in place";
  hold({{11, 1, 10, true}});
  Messenger::Broadcast(EGameEvent::E_DAILYMISSION_REFRESH);
  EXPECT_TRUE(rows(model).empty()) << "no match mission left";
}

TEST_F(MatchMissionTest, AClaimPlaysTheRowTemplatesCompleteTween) {
  POP_MatchMission_View* view = open();
  ASSERT_NE(view, nullptr);
  const auto finished = view->m_model->DailyMissionList.at(0);
  ASSERT_EQ(finished->m_mission->sid, 13);
  // Checked before the claim too, so that a tween already running from the start would not pass
  // for one the claim began.
  EXPECT_FALSE(testing_support::CompleteTweenPlaying(finished->itemObject.get()));
  finished->Invoke("GetAward");
  EXPECT_TRUE(testing_support::CompleteTweenPlaying(finished->itemObject.get()));
}

TEST_F(MatchMissionTest, RefreshAndReplaceEventsTouchOnlyTheirRows) {
  POP_MatchMission_Model& model = *open()->m_model;
  // Against the first map, 10 moves from 3 to 5, 14 is gone and 15 is new.
  hold({{10, 1, 5, false}, {11, 1, 10, true}, {12, 2, 10, false}, {13, 1, 10, false}, {15, 1, 0, false}});
  Messenger::Broadcast(EGameEvent::E_MISSION_REFRESH);
  EXPECT_EQ(rows(model), (std::vector<std::int16_t>{13, 10, 15}))
      << "a new match mission appended; the rewarded one and other groups get no row";
  EXPECT_EQ(model.DailyMissionList.at(1)->Count.get(), "5/10");

  Messenger::Broadcast(EGameEvent::E_MISSION_REPLACE, true, std::int16_t{99}, makeMission({20, 1, 0, false}));
  EXPECT_EQ(rows(model), (std::vector<std::int16_t>{13, 10, 15})) << "no row of the old mission";
  // Mission 20 takes over the place of 10 in the middle. The player's map is not touched and still
  // holds 10.
  Messenger::Broadcast(EGameEvent::E_MISSION_REPLACE, true, std::int16_t{10}, makeMission({20, 1, 0, false}));
  EXPECT_EQ(rows(model), (std::vector<std::int16_t>{13, 20, 15}));
  // The false flag means the replacement failed, so 21 is ignored. The rows are read from the map
  // again, which brings back 10 and drops 20.
  Messenger::Broadcast(EGameEvent::E_MISSION_REPLACE, false, std::int16_t{13}, makeMission({21, 1, 0, false}));
  EXPECT_EQ(rows(model), (std::vector<std::int16_t>{13, 10, 15})) << "a failed replacement rebuilds the list";
}

TEST_F(MatchMissionTest, CountdownFollowsTheRefreshTimerWhileItExists) {
  POP_MatchMission_Model& model = *open()->m_model;
  // A marker text, to tell a tick that leaves the line alone from one that writes it.
  model.CountdownProperty.set("before");
  rig.advance(1.1f);
  EXPECT_FALSE(model.ShowMissionTimeProperty.get());
  EXPECT_EQ(model.CountdownProperty.get(), "before") << "no timer: the text stays";
  auto timer = std::make_shared<MissionRefreshEvent>();
  timer->InitEvent(65, 86400);
  Player::player->missionRefreshEvent = timer;
  rig.advance(1.1f);
  EXPECT_TRUE(model.ShowMissionTimeProperty.get());
  // The last tick came within the second before: 64 or 65 whole seconds remained.
  auto line = [](int s) { return "[A1A1A1]Mission_refresh:[-] [F2B616]" + Player::getRemainTime(s) + "[-]"; };
  const std::string shown = model.CountdownProperty.get();
  EXPECT_TRUE(shown == line(64) || shown == line(63)) << shown;
}

TEST_F(MatchMissionTest, PanelSwitchClosesItAndRefreshesTheMainScreensAlert) {
  ASSERT_NE(open(), nullptr);
  // A marker again: any refill of the line overwrites it.
  MissionManager::mainLine.Missionshow.set("stale");
  rig.switchPanel();
  EXPECT_EQ(rig.popup<POP_MatchMission_View>("POP_MatchMission_View"), nullptr);
  EXPECT_NE(MissionManager::mainLine.Missionshow.get(), "stale") << "the main screen's mission line is filled anew";
  // The pop-up is closed by now. The event and the time that passes would reach a handler or
  // countdown it had left behind.
  Messenger::Broadcast(EGameEvent::E_MISSION_REFRESH);
  rig.advance(1.5f);
}

TEST_F(MatchMissionTest, MatchScreensAlertWhileAMatchMissionWaitsForItsReward) {
  struct Case {
    MissionSpec mission;
    bool alert;
  };
  // The first case has everything an alert needs; the others change one thing each: the goal not
  // reached, the reward taken, another group.
  const std::vector<Case> cases{{{1, 1, 10, false}, true},
                                {{1, 1, 3, false}, false},
                                {{1, 1, 10, true}, false},
                                {{1, 2, 10, false}, false}};
  for (const Case& c : cases) {
    hold({c.mission});
    // The manager's list keeps its old missions until it sorts, so each case sorts after its map
    // is set.
    MissionManager::SortMissionList(false);
    EXPECT_EQ(MissionManager::HasMatchMissionAlert(), c.alert) << c.mission.subType << " " << c.mission.value;
  }
}

}  // namespace
