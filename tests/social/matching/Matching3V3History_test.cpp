// The 3v3 history screen over the package's template: the standing from the
// held history, the lines and their heads refreshed in place, the page without
// a history, and a line opening its result screen, and back from it, with
// nothing sent.
#include "social/matching/Matching3V3History_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/DateTexts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "player/Player.h"
#include "social/matching/Matching3v3Result_View.h"
#include "social/matching/MatchingManager.h"
#include "tests/social/matching/HistoryRig.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;
using history_testing::game;
using history_testing::HistoryRig;
using history_testing::holdHistory;
using history_testing::kGoldSegment;

// Joins each line's game id and its score text in list order, so one comparison checks order,
// count and sign. A score of 0 reads "+0", 18 reads "+18" and -25 reads "-25".
std::vector<std::string> lines(const Matching3V3History_Model& m) {
  std::vector<std::string> out;
  for (const auto& line : m.HistoryList.items()) out.push_back(line->m_data->uid() + line->ScoreProperty.get());
  return out;
}

// The icon names of one side's heads, in the order they are held.
std::vector<std::string> icons(const plat::bind::ObservableList<HeadIcon>& heads) {
  std::vector<std::string> out;
  for (const auto& head : heads.items()) out.push_back(head->IconProperty.get());
  return out;
}

// Opens the screen twice on one rig, since the second half relies on what the first left in the
// model.
TEST(Matching3V3History, StandingAndLinesFromTheHeldHistory) {
  HistoryRig rig;
  // For g1 the last three numbers are our heads, the other side's heads and the first icon index.
  // Indices 12, 13 and 14 go to our side, then 15 and 16 to the other, whose two heads both fall
  // back to "Head_1".
  holdHistory(7, kGoldSegment, {game("g1", 0, 1, 3, 2, 12), game("g2", -25, 3), game("g3", 18, 2)});
  Matching3V3History_Model& m = rig.open();
  EXPECT_EQ(m.SelfIconProperty.get(), Player::GetMyHead());
  EXPECT_EQ(m.SelfnameProperty.get(), "Captain");
  EXPECT_EQ(m.SelfCorpProperty.get(), "Nova");
  EXPECT_EQ(m.SelfRankProperty.get(), "<rank 7>");
  EXPECT_EQ(m.SelfSocreProperty.get(), "[ffd700]Gold[-]  1234pt");
  EXPECT_EQ(m.SoloCountProperty.get(), "S3 10/12");
  EXPECT_EQ(lines(m), (std::vector<std::string>{"g1+0", "g2-25", "g3+18"}));
  const Mat3v3HistoryItem& first = *m.HistoryList.at(0);
  EXPECT_EQ(first.IsWinProperty.get(), 1);
  EXPECT_EQ(m.HistoryList.at(1)->IsWinProperty.get(), 3);
  EXPECT_EQ(first.StartTimeProperty.get(), DateTexts::UnixToDatetime(1700000000));
  EXPECT_EQ(first.TimeProperty.get(), Player::getRemainTime(754));
  EXPECT_EQ(icons(first.OurHeadList), (std::vector<std::string>{"Head_12", "Head_13", "Head_1"}))
      << "index 14 has no icon: the first shows";
  EXPECT_EQ(icons(first.OtherHeadList), (std::vector<std::string>{"Head_1", "Head_1"}));

  rig.manager->Back();
  rig.frame();
  // Rank 0 gives the no-rank text instead of a number. Segment 99 has no row, so the gold text
  // checked below can only be the one the first opening set.
  holdHistory(0, 99, {game("g4", 5, 1)});
  Matching3V3History_Model& again = rig.open();
  EXPECT_EQ(again.SelfRankProperty.get(), "<No_Rank>");
  EXPECT_EQ(again.SelfSocreProperty.get(), "[ffd700]Gold[-]  1234pt") << "a segment without a row keeps the text";
  EXPECT_EQ(rig.requests.sent.size(), 0u) << "the screen sends nothing";
}

// The three games carry results 1, 2 and 3 in row order, so row i must show the sprite ending in i
// + 1. The sprite is read from the built row, which tests the template's binding and not just the
// model.
TEST(Matching3V3History, TheTemplateShowsEachRowsResultAsItsIcon) {
  HistoryRig rig;
  holdHistory(2, kGoldSegment, {game("g1", 4, 1), game("g2", 0, 2), game("g3", -3, 3)});
  rig.open();
  plat::GameObject& page = rig.manager->GetView<Matching3V3History_View>(UiTag::Matching3V3History)->gameObject();
  plat::GameObject* grid = page.FindChild("Content/HistoryList");
  ASSERT_NE(grid, nullptr);
  for (std::size_t i = 0; i < 3; ++i) {
    // A missing row or a missing "IsWin" child both end as a null mark, and the assertion then
    // names the row index.
    plat::GameObject* row = grid->GetComponent<plat::ui::ItemsSourceBinding>()->row(i);
    plat::GameObject* mark = row ? row->FindChild("IsWin") : nullptr;
    ASSERT_NE(mark, nullptr) << i;
    const auto* sprite = mark->GetComponent<plat::ui::Sprite>();
    ASSERT_NE(sprite, nullptr) << "the result shows as an icon, not its code";
    EXPECT_EQ(sprite->spriteName(), "Icon_solo_result_" + std::to_string(i + 1));
  }
}

// Shrinks the history from eight games to five while the screen is left, then checks that the
// lines are reused by position and not by game id.
TEST(Matching3V3History, LinesAndHeadsRefreshInPlaceByPosition) {
  HistoryRig rig;
  std::vector<Proto::WarEndSettleInfo> eight;
  for (int i = 0; i < 8; ++i) eight.push_back(game("a" + std::to_string(i), i, 1));
  holdHistory(1, kGoldSegment, eight);
  Matching3V3History_Model& m = rig.open();
  ASSERT_EQ(m.HistoryList.size(), 8u);
  // Holding the line and its first head keeps both alive, so the later comparisons are of
  // identity: position 2 showed a2 and must be the same object when it shows b2.
  const auto kept = m.HistoryList.at(2);
  const auto keptHead = kept->OurHeadList.at(0);
  rig.manager->Back();
  rig.frame();

  std::vector<Proto::WarEndSettleInfo> five;
  // Scores run from 0 down to -4. Two heads of ours from index 5 take icons 5 and 6, and the
  // single head of the other side takes 7.
  for (int i = 0; i < 5; ++i) five.push_back(game("b" + std::to_string(i), -i, 2, 2, 1, 5));
  holdHistory(1, kGoldSegment, five);
  Matching3V3History_Model& again = rig.open();
  EXPECT_EQ(&again, &m) << "the panel kept";
  EXPECT_EQ(lines(again), (std::vector<std::string>{"b0+0", "b1-1", "b2-2", "b3-3", "b4-4"}));
  EXPECT_EQ(again.HistoryList.at(2), kept) << "the line kept, refreshed";
  EXPECT_EQ(kept->OurHeadList.at(0), keptHead);
  EXPECT_EQ(icons(kept->OurHeadList), (std::vector<std::string>{"Head_5", "Head_6"}));
  EXPECT_EQ(icons(kept->OtherHeadList), (std::vector<std::string>{"Head_7"}));
}

// No history is held before the opening, so the rank text stays empty. That differs from a held
// history with rank 0, which shows the no-rank text.
TEST(Matching3V3History, WithoutAHistoryOnlyIconAndNameAreSet) {
  HistoryRig rig;
  Matching3V3History_Model& m = rig.open();
  EXPECT_EQ(m.SelfnameProperty.get(), "Captain");
  EXPECT_EQ(m.SelfRankProperty.get(), "");
  EXPECT_TRUE(m.HistoryList.empty());
}

TEST(Matching3V3History, LookEntersTheResultScreenAsHistoryAndBackReturnsWithoutARequest) {
  HistoryRig rig;
  holdHistory(2, kGoldSegment, {game("g1", 4, 1), game("g2", -3, 3)});
  Matching3V3History_Model& m = rig.open();
  // Looks at the second line, so a screen that took the first game regardless would show g1 and
  // fail.
  m.HistoryList.at(1)->Look();
  rig.frame();
  ASSERT_EQ(rig.manager->currentTag, UiTag::Matching3v3Result);
  auto* result = rig.manager->GetView<Matching3v3Result_View>(UiTag::Matching3v3Result);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->prePageIsHistory) << "entered from the history";
  ASSERT_TRUE(result->m_model->m_data);
  EXPECT_EQ(result->m_model->m_data->uid(), "g2");
  // Compares addresses, not contents: the result screen points into the held history and does not
  // copy the game, so that history has to outlive the screen's use of it.
  EXPECT_EQ(result->m_model->m_data.get(), &MatchingManager::warEndSettleInfo->history_list(1)) << "the held game";
  // Back depends on how the result was entered. From the history it returns there and sends
  // nothing, while after a war's end, as the road test shows, it leads to the battle-mode hub and
  // asks the room state.
  result->back();
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Matching3V3History);
  EXPECT_EQ(rig.requests.sent.size(), 0u);
}

}  // namespace
