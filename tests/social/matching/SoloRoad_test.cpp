// The solo road over loopback against the stand-in game server, through the screens:
// the state asked from the hub and the matching screen entered, the matching started
// from its centre button and the rival found, the ready confirmed and the war entered,
// whose five seconds ask the state again and join the war, the map's entry, the
// settlement on the end pop-up, its close, and the war's record and the standing on
// the history screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "player/match3v3/SoloManager.h"
#include "tests/social/matching/SoloRoadRig.h"

namespace {

using match_testing::UiTag;
using solo_road_testing::SoloRoadRig;

class SoloRoad : public ::testing::Test {
 protected:
  MatchingInterface_Model* matching() { return rig.screen<MatchingInterface_View>(UiTag::MatchingInterface); }

  SoloRoadRig rig;
};

TEST_F(SoloRoad, FromTheMatchingScreenThroughTheWarToTheHistory) {
  ASSERT_TRUE(rig.loginWithStations());

  SoloManager::SendGetSoloState();
  rig.expectStep({"5500/13"}, {4507}, UiTag::MainScreen, "state");
  rig.manager->Enter(UiTag::MatchingInterface);
  rig.frame();
  ASSERT_NE(matching(), nullptr);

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
  auto* end = dynamic_cast<SoloEnd_View*>(SoloManager::soloEnd_View.get());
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

}  // namespace
