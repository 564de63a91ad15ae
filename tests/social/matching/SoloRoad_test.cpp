// The solo road over loopback against the stand-in game server, through the screens:
// the state asked from the hub and the matching screen entered, the matching started
// from its centre button and the rival found, the ready confirmed and the war entered,
// whose five seconds ask the state again and join the war, the map's entry, the
// settlement on the end pop-up, its close, and the war's record and the standing on
// the history screen. Then the match pop-ups from the matching screen: the season's
// settlement pushed (both pages), the season awards with the slider at the player's
// row, and the daily missions' rows with a claim answered by the mission manager's 1090.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/ProgressBar.h"
#include "player/match3v3/SoloManager.h"
#include "social/matching/MatchScreens.h"
#include "tests/social/matching/SoloRoadRig.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/SoloScript.h"

namespace {

using match_testing::UiTag;
using solo_road_testing::SoloRoadRig;

class SoloRoad : public ::testing::Test {
 protected:
  MatchingInterface_Model* matching() { return rig.screen<MatchingInterface_View>(UiTag::MatchingInterface); }

  SoloRoadRig rig;
};

TEST_F(SoloRoad, FromTheMatchingScreenThroughTheWarToTheHistory) {
  ASSERT_NO_FATAL_FAILURE(rig.enterMatching());

  matching()->OnclickCenterBtn();
  rig.expectStep({"3050/1"}, {4501, 4504}, UiTag::MatchingInterface, "matching");
  EXPECT_EQ(SoloManager::curState(), 3);
  EXPECT_EQ(matching()->OtherName.get(), "???");

  matching()->OnclickCenterBtn();
  rig.expectStep({"3050/2"}, {4502, 4505, 4506}, UiTag::MatchingInterface, "confirm");
  EXPECT_TRUE(matching()->OtherReady.get());
  EXPECT_EQ(matching()->BattleCountdown.get(), 5);

  rig.advance(5.2f);
  rig.expectStep({"5500/13", "5500/11"}, {4507, 4001, 4509, 4508, 1322}, UiTag::SLG, "war");
  auto* end = dynamic_cast<SoloEnd_View*>(MatchScreens::instance().soloEnd());
  ASSERT_NE(end, nullptr) << "the settlement's pop-up";
  end->Close();
  rig.frame();
  EXPECT_EQ(SoloManager::soloRank, 8);
  EXPECT_EQ(SoloManager::soloHistoryList.size(), 2u) << "the standing's wars";
  rig.manager->Enter(UiTag::SoloHistory);
  rig.frame();
  ASSERT_NE(rig.history(), nullptr);
  ASSERT_EQ(rig.history()->SoloList.size(), 2u);
  EXPECT_EQ(rig.history()->SoloList.at(0)->Enemyname.get(), "role_rival");
  EXPECT_EQ(rig.history()->SoloCount.get(), "2/3");
}

TEST_F(SoloRoad, TheMatchPopUpsFromTheMatchingScreen) {
  ASSERT_NO_FATAL_FAILURE(rig.enterMatching());
  int closes = 0;
  auto closed =
      Messenger::AddListener(EGameEvent::E_Close_SeasonInfo, Listener<>(this, "road closes", [&] { ++closes; }));

  rig.server.push({testing_support::framedPayload(testing_support::SoloScript::seasonSettled())});
  rig.expectStep({}, {1374}, UiTag::MatchingInterface, "settlement");
  POP_MatchSeasonInfo* season = rig.seasonInfo();
  ASSERT_NE(season, nullptr);
  const POP_MatchSeasonInfo_Model& page = *season->m_model;
  EXPECT_EQ(page.PageTypeProperty.get(), POP_MatchSeasonInfo_Model::Type_Old);
  EXPECT_EQ(page.TitleProperty.get(), "Season 3 ended");
  ASSERT_EQ(page.AwardList.size(), 2u);
  EXPECT_EQ(page.AwardList.at(1)->IconProperty.get(), "IC_box");
  ASSERT_TRUE(rig.ui.click("UIRoot/POP_MatchSeasonInfo(Clone)/Close"));
  rig.frame();
  EXPECT_EQ(page.PageTypeProperty.get(), POP_MatchSeasonInfo_Model::Type_New);
  EXPECT_EQ(page.IconProperty.get(), "seg_icon_2");
  EXPECT_EQ(closes, 0);
  ASSERT_TRUE(rig.ui.click("UIRoot/POP_MatchSeasonInfo(Clone)/Close"));
  rig.frame();
  EXPECT_EQ(rig.seasonInfo(), nullptr);
  EXPECT_EQ(closes, 1);

  Player::player->SoloSegmentSid(3);
  matching()->Invoke("LookAward");
  rig.expectStep({"3055/14"}, {1373}, UiTag::MatchingInterface, "awards");
  POP_MatchAward_View* awards = rig.awards();
  ASSERT_NE(awards, nullptr);
  ASSERT_EQ(awards->m_model->SegmentList.size(), 5u);
  EXPECT_EQ(awards->m_model->SegmentList.at(4)->ScoreProperty.get(), "500");
  rig.advance(0.2f);
  EXPECT_FLOAT_EQ(awards->m_slider.get()->value(), 0.5f) << "the third of five rows";
  awards->ExitPage();
  rig.frame();

  matching()->Invoke("DailyMission");
  rig.frame();
  POP_MatchMission_Model* missions = rig.missions();
  ASSERT_NE(missions, nullptr);
  ASSERT_EQ(missions->DailyMissionList.size(), 2u) << "the match missions not rewarded";
  const MatchDailyMissionData& first = *missions->DailyMissionList.at(0);
  EXPECT_EQ(first.m_mission->sid, 701) << "finished first";
  EXPECT_EQ(first.ButtonLabel.get(), "MainScreen_get");
  ASSERT_EQ(first.AwardList.size(), 2u) << "crystal and match crystal";
  EXPECT_EQ(first.AwardList.at(1)->ResIconProperty.get(), "IC_3v3_zy");
  EXPECT_EQ(missions->DailyMissionList.at(1)->Count.get(), "3/10");
  ASSERT_TRUE(rig.ui.click("UIRoot/POP_MatchMission_View(Clone)/DailyMissionList/MatchDailyMissionData/Main/Button"));
  EXPECT_TRUE(first.IsComplete.get()) << "no second claim while it is asked";
  using testing_support::SoloScript;
  rig.expectStep({"3016/1"}, {1090}, UiTag::MatchingInterface, "claim");
  ASSERT_EQ(rig.missions(), missions) << "the pop-up stays open";
  ASSERT_EQ(missions->DailyMissionList.size(), 1u) << "the rewarded row is gone";
  EXPECT_EQ(missions->DailyMissionList.at(0)->m_mission->sid, 702);
  EXPECT_EQ(missions->DailyMissionList.at(0)->Count.get(), "3/10");
  EXPECT_FALSE(missions->DailyMissionList.at(0)->IsComplete.get()) << "the kept row shows 702's state";
  EXPECT_EQ(Player::player->Missions()->find(SoloScript::kClaimedMission), nullptr);
  EXPECT_EQ(Player::player->MatchCrystal(), SoloScript::kMatchCrystalAfterClaim);
  EXPECT_EQ(Player::player->Crystal(), SoloScript::kCrystalAfterClaim);
  EXPECT_EQ(Player::player->Coin(), SoloScript::kCoinAfterClaim);
  EXPECT_FALSE(matching()->MissionsAlert.get()) << "nothing left to claim (the screen rebuilds the list first)";
}

}  // namespace
