// The rankings road over loopback against the stand-in game server: the leaderboard
// screen opened as the status bar's rank button opens it, on the military page, then
// every list tab with its request and replies, the zone and its change; then the arena:
// the season, the panel with its four slots, a change, a purchase, the section's 51 rows
// and a challenge that readies the battle in the arena's mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/shell/Dialog_View.h"
#include "tests/social/rankings/RankingsRoadRig.h"

namespace {

using rank_road_testing::RankingsRoadRig;
using rank_road_testing::UiTag;

class RankingsRoad : public ::testing::Test {
 protected:
  // Waits for the expected counts, then compares the contents. The wait accepts more than was
  // asked for, so it is the equality checks that catch a surplus request or reply. A failed ASSERT
  // leaves only this helper: the test goes on, and the records are not cleared for the next step.
  void expectStep(const std::vector<std::string>& wantRequests, const std::vector<std::int16_t>& wantReplies,
                  UiTag panel, const char* step) {
    ASSERT_TRUE(rig.settleFor(wantRequests.size(), wantReplies.size()))
        << step << ": " << rig.requests.size() << " requests, " << rig.replies.size() << " replies";
    // The exchange empties the record as it compares, so each step counts from zero.
    EXPECT_EQ(std::exchange(rig.requests, {}), wantRequests) << step;
    EXPECT_EQ(std::exchange(rig.replies, {}), wantReplies) << step;
    EXPECT_EQ(rig.manager->currentTag, panel) << step;
    rig.requestHex.clear();
    rig.replyHex.clear();
  }
  // The player's own row is marked with a star. The rank screen must be current, because
  // rig.rank() returns null otherwise and is dereferenced unchecked.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (const auto& banner : rig.rank()->RankList.items()) {
      out.push_back(banner->PersonName.get() + (banner->IsMe.get() ? "*" : ""));
    }
    return out;
  }

  RankingsRoadRig rig;
};

TEST_F(RankingsRoad, TheLeaderboardTabsOneAfterAnother) {
  ASSERT_TRUE(rig.login());
  rig.manager->Enter(UiTag::Rank);
  // The military page is filled from local tables, so opening it sends no request.
  expectStep({}, {}, UiTag::Rank, "the rank button");
  Rank_Model* rank = rig.rank();
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->RankIndex.get(), Rank_Model::TAB_P_MILITARY);
  EXPECT_EQ(rank->RankCount.get(), "Integral:2500") << "the score and its rank's floor";
  ASSERT_EQ(rank->MilitaryList.size(), 7u);
  EXPECT_TRUE(rank->MilitaryList.at(1)->IsCurrent.get());

  struct TabStep {
    std::int32_t tab;
    std::vector<std::string> requests;
    std::vector<std::int16_t> replies;
    std::vector<std::string> rows;
  };
  const std::vector<std::string> players{"Vega", "Ace*", "Orion"};
  const std::vector<std::string> corps{"Nova", "Dusk", "Tide"};
  // The order of the steps matters. The corps list asks for the player list first if that was not
  // asked yet; here the first step has done so, and only 3017/3 goes out. The first player list
  // brings a second reply, 1135, and the solo tab is answered by two as well.
  const std::vector<TabStep> steps{
      {Rank_Model::TAB_P_GLOBAL, {"3017/1"}, {1092, 1135}, players},
      {Rank_Model::TAB_C_GLOBAL, {"3017/3"}, {1093}, corps},
      {Rank_Model::TAB_P_LOCAL, {"3017/2"}, {1092}, players},
      {Rank_Model::TAB_C_LOCAL, {"3017/4"}, {1093}, corps},
      {Rank_Model::TAB_C_SLG, {"3017/5"}, {1301}, corps},
      {Rank_Model::TAB_P_SOLO, {"3017/6"}, {1320, 1321}, players},
      {Rank_Model::TAB_C_BOSS, {"3063/2"}, {7074}, {"Nova", "Dusk"}},
      {Rank_Model::TAB_C_WORLD_SLG, {"3017/8"}, {1301}, corps},
  };
  for (const TabStep& s : steps) {
    SCOPED_TRACE(s.tab);
    rank->OnclickTap(s.tab);
    expectStep(s.requests, s.replies, UiTag::Rank, "tab");
    EXPECT_EQ(rows(), s.rows);
  }
  EXPECT_EQ(rank->PlayerLocalLabel.get(), "Local label");
  EXPECT_EQ(Player::player->playerRankIndex, 2);

  // The zone calls go straight to the manager while the screen stays open, so the panel must still
  // be Rank after each reply.
  RankViewManager::RefreshPlayerZone_Req();
  expectStep({"3015/16"}, {3212}, UiTag::Rank, "the zone");
  RankViewManager::SendApplyChangeZone();
  expectStep({"3021/47"}, {1380}, UiTag::Rank, "the zone change");
  EXPECT_EQ(rig.warning(), "");
}

TEST_F(RankingsRoad, TheArenaFromItsSeasonToAChallenge) {
  ASSERT_TRUE(rig.login());
  RankChallengeManager::GetSeasonInfo();
  expectStep({"3043/7"}, {2065}, UiTag::MainScreen, "the season");
  EXPECT_TRUE(RankChallengeManager::StartSeason);

  rig.manager->Enter(UiTag::RankChallenge);
  expectStep({"3043/9"}, {2064}, UiTag::RankChallenge, "the arena");
  ChallengeMainPanel_Model* main = rig.arenaMain();
  ASSERT_NE(main, nullptr);
  // The lambda reads the list anew at each call, so the same helper serves before and after a
  // change.
  const auto slots = [&] {
    std::vector<std::string> out;
    for (const auto& slot : main->PlayerList.items()) out.push_back(slot->Name.get() + slot->Rank.get());
    return out;
  };
  EXPECT_EQ(main->myRank.get(), "20");
  EXPECT_EQ(main->CurrentTimes.get(), "1/10");
  EXPECT_EQ(slots(), (std::vector<std::string>{"LyraRankValue", "Robot_NameRankValue", "RigelRankValue", "SiriusRankValue"}));

  main->Change();
  expectStep({"3043/10"}, {2058}, UiTag::RankChallenge, "the change");
  EXPECT_EQ(slots(), (std::vector<std::string>{"DenebRankValue", "AltairRankValue", "Robot_NameRankValue", "MiraRankValue"}));
  // The change used up the one challenge left of 1/10, which leads to the purchase below.
  EXPECT_FALSE(main->HasChallengeCount.get());

  // With no challenge left the same call sends nothing and opens a dialog; the request goes out
  // only when its right button is pressed.
  main->Change();
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr) << "none left: the purchase is offered";
  dialog->model->rightButton();
  expectStep({"3043/3"}, {2059}, UiTag::RankChallenge, "the purchase");
  EXPECT_EQ(main->CurrentTimes.get(), "5/10");
  EXPECT_EQ(Player::player->Coin(), 450);

  main->ShowRank();
  expectStep({"3043/11"}, {2060}, UiTag::RankChallenge, "the section's ranks");
  ChallengeRankPanel_Model* ranks = rig.arenaRanks();
  ASSERT_NE(ranks, nullptr);
  ASSERT_EQ(ranks->RankList.size(), 51u);
  EXPECT_EQ(ranks->RankList.at(0)->data->userName, "Vega");
  EXPECT_EQ(ranks->RankList.at(3)->data->userName, "Robot_Name") << "a gap is the computer's";
  // The own place is 20 and the rows count from 0, so the player is at 19.
  EXPECT_TRUE(ranks->RankList.at(19)->IsMe.get());

  rig.arena()->back();
  expectStep({"3043/9"}, {2064}, UiTag::RankChallenge, "back to the main page, which asks again");
  // The main page's model is used again after the return from the ranks, so it has to outlive the
  // change of page.
  main->PlayerList.at(0)->Challenge();
  // Two requests go out but only one reply is expected; a wait for two would run out.
  expectStep({"3006/41", "3006/31"}, {1545}, UiTag::RankChallenge, "the challenge");
  EXPECT_EQ(BattleManager::battleMode, BattleType::RANK);
  // The battle mode is set as soon as the reply is applied, while the panel changes only after the
  // fade, so time has to pass before the tag is checked.
  rig.advance(1.2f);
  EXPECT_EQ(rig.manager->currentTag, UiTag::Battle) << "the battle panel after the fade";
}

}  // namespace
