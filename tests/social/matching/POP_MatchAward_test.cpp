// The season award pop-up: the held list at once and the request for the
// current one, the rows in the answer's order, the slider at the player's row
// 0.1 s after each fill, and the close on a panel switch.
#include "social/matching/POP_MatchAward_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/ProgressBar.h"
#include "tests/social/matching/MatchPopupRig.h"

namespace {

using match_popup_testing::MatchPopupRig;

// Starting value for the slider. No case that expects a move ends on it, so a slider still
// standing here was not touched.
constexpr float kUnmoved = 0.25f;

// Rows named as the server tags them, "[c{i}]seg_{i}" for each given segment id.
std::shared_ptr<const Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD> awards(const std::vector<int>& sids) {
  auto info = std::make_shared<Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD>();
  info->set_season_info("Season 3");
  for (int sid : sids) {
    Proto::SegmentReward* seg = info->add_seg_reward();
    seg->set_seg_name("[c" + std::to_string(sid) + "]seg_" + std::to_string(sid));
    seg->set_seg_score(std::to_string(sid * 100) + "+");
    Proto::Reward* r = seg->add_reward();
    r->set_path("IC_" + std::to_string(sid));
    r->set_foot_mark("x" + std::to_string(sid));
    // Wraps at five: segment 2 gets quality 2, while segment 5 gets 0.
    r->set_quality(sid % 5);
  }
  return info;
}

class MatchAwardTest : public ::testing::Test {
 protected:
  // Opens through the manager and lets a frame pass before the look-up. Gives null when no such
  // pop-up is open.
  POP_MatchAward_View* open() {
    MatchingManager::CreateMatchAwardView({});
    rig.frame();
    return rig.popup<POP_MatchAward_View>("POP_MatchAward_View");
  }
  float slider(POP_MatchAward_View* view) { return view->m_slider.get()->value(); }

  MatchPopupRig rig;
};

// The position is the row's index over the last index: the third of five gives 2 / 4 = 0.5 and the
// last 4 / 4 = 1. A single row gives 0, where the same division would be 0 / 0.
TEST_F(MatchAwardTest, SliderStandsAtThePlayersRowATenthOfASecondAfterTheFill) {
  struct Case {
    const char* name;
    std::vector<int> rows;
    std::int16_t segment;
    float expected;
  };
  // The last two cases fail at different steps: segment 9 has no row in the segment table, while
  // segment 3 has one but the list {1, 2, 4} holds no row of that name. Both leave the slider
  // where it was.
  const std::vector<Case> cases{
      {"third of five", {1, 2, 3, 4, 5}, 3, 0.5f}, {"first", {1, 2, 3, 4, 5}, 1, 0.0f},
      {"last", {1, 2, 3, 4, 5}, 5, 1.0f},          {"one row", {2}, 2, 0.0f},
      {"no such table row", {1, 2, 3}, 9, kUnmoved}, {"no row bears the name", {1, 2, 4}, 3, kUnmoved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchingManager::seasonAwardInfo = awards(c.rows);
    Player::player->SoloSegmentSid(c.segment);
    POP_MatchAward_View* view = open();
    ASSERT_NE(view, nullptr);
    // The slider is moved away after opening and the page filled again, so the value read later
    // comes from a delayed step and not from the template.
    view->m_slider.get()->setValue(kUnmoved);
    view->m_model->RefreshPage();
    rig.frame();
    EXPECT_FLOAT_EQ(slider(view), kUnmoved) << "not before 0.1 s";
    // Well past 0.1 s, so the delayed step has run by now.
    rig.advance(0.25f);
    EXPECT_FLOAT_EQ(slider(view), c.expected);
    // Closed and given a frame, so the next case opens a pop-up of its own.
    view->ExitPage();
    rig.frame();
  }
}

TEST_F(MatchAwardTest, ShowsTheHeldListAsksForTheCurrentAndRefillsOnTheAnswer) {
  EXPECT_EQ(open()->m_model->SegmentList.size(), 0u) << "nothing held: the page stays empty";
  const testing_support::RecordedRequest* asked = rig.requests.last(3055, 14);
  ASSERT_NE(asked, nullptr);
  // The request names no season or segment; its body is empty.
  EXPECT_TRUE(asked->body.empty());
  rig.popup<POP_MatchAward_View>("POP_MatchAward_View")->ExitPage();
  rig.frame();

  MatchingManager::seasonAwardInfo = awards({1, 2, 3});
  Player::player->SoloSegmentSid(3);
  POP_MatchAward_View* view = open();
  POP_MatchAward_Model& model = *view->m_model;
  ASSERT_EQ(model.SegmentList.size(), 3u);
  EXPECT_EQ(model.SeasonInfoProperty.get(), "Season 3");
  const auto& row = *model.SegmentList.at(1);
  EXPECT_EQ(row.ScoreProperty.get(), "200+");
  ASSERT_EQ(row.AwardList.size(), 1u);
  EXPECT_EQ(row.AwardList.at(0)->IconProperty.get(), "IC_2");
  EXPECT_EQ(row.AwardList.at(0)->CountProperty.get(), "x2");
  EXPECT_TRUE(row.AwardList.at(0)->ShowQualityProperty.get());
  rig.advance(0.25f);
  // Segment 3 is the last of three rows, so the slider goes to 2 / 2 = 1.
  EXPECT_FLOAT_EQ(slider(view), 1.0f);

  // Segment 3 now comes first in a list that is not sorted by id. The slider must go from 1 to 0 /
  // 4 = 0, which shows both the kept order and a new slider step after the answer.
  MatchingManager::seasonAwardInfo = awards({3, 2, 1, 4, 5});
  // The page reads the list from the manager when the event arrives, so the new list has to be in
  // place before the broadcast.
  Messenger::Broadcast(EGameEvent::E_SHOW_GALAXY_SEASON_REWARD);
  ASSERT_EQ(model.SegmentList.size(), 5u);
  EXPECT_EQ(model.SegmentList.at(0)->m_data.seg_name(), "[c3]seg_3") << "the answer's order";
  rig.advance(0.25f);
  EXPECT_FLOAT_EQ(slider(view), 0.0f) << "moved again";
}

TEST_F(MatchAwardTest, ClosedBeforeTheSliderStepOrByAPanelSwitch) {
  MatchingManager::seasonAwardInfo = awards({1, 2, 3});
  Player::player->SoloSegmentSid(2);
  // Closed before the 0.1 s are over; the advance then passes the moment at which the slider step
  // was due, with the view already gone.
  open()->ExitPage();
  rig.advance(0.5f);
  EXPECT_EQ(rig.popup<POP_MatchAward_View>("POP_MatchAward_View"), nullptr);
  ASSERT_NE(open(), nullptr);
  rig.switchPanel();
  EXPECT_EQ(rig.popup<POP_MatchAward_View>("POP_MatchAward_View"), nullptr) << "closed and destroyed";
  // Nothing is compared after this. The event and the wait must simply pass without reaching the
  // destroyed view.
  Messenger::Broadcast(EGameEvent::E_SHOW_GALAXY_SEASON_REWARD);
  rig.advance(0.5f);
}

}  // namespace
