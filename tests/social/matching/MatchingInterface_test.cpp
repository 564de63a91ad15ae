// The solo matching screen: the centre area by state, the centre button's three
// actions (the dialog with fewer than two stations), the opponent hidden until
// confirmed, the five seconds before the map is asked for, the segment texts,
// the time-out notice, the countdown's text and a re-show in a running match.
#include "social/matching/MatchingInterface_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ResourceDefine.h"
#include "player/Player.h"
#include "player/match3v3/SoloManager.h"
#include "tests/social/matching/SoloScreensRig.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using solo_testing::SoloScreensRig;
using solo_testing::UiTag;
using testing_support::matchReply;

// Builds the 4504 reply that puts one opponent, "rival", before the player. The countdown is 10
// unless a test shortens it; the 150 comes back later in the score text.
testing_support::Bytes rivalFound(std::int32_t countdown = 10) {
  return matchReply(4504, testing_support::soloFound(countdown, {testing_support::soloOpponent("rival", 3, 3, 150)}));
}

TEST(MatchingInterface, TheCentreAreaFollowsTheState) {
  // The rows run in order on one open screen, so what the row before left behind is part of the
  // expectation. For tipsTwo, state 2 gives an empty text, 5 sets "<Battle_About_Begin>", and the
  // return from 6 to 1 still carries it.
  struct Row {
    std::int32_t state;
    const char* caption;
    const char* colour;
    bool countdown;
    const char* tipsTwo;
  };
  const Row rows[] = {
      {2, "<CancelMatch>", "781224", false, ""},
      {3, "<Ready_Over>", "8F712F", true, ""},
      {4, "<Ready_Over>", "8F712F", true, "<Wait_Other>"},
      {5, "<Ready_Over>", "8F712F", false, "<Battle_About_Begin>"},
      {6, "<Ready_Over>", "8F712F", false, "<Battle_About_Begin>"},
      {1, "<Start_Match>", "8F712F", false, "<Battle_About_Begin>"},
  };
  SoloScreensRig rig;
  MatchingInterface_Model& m = rig.openMatching();
  EXPECT_EQ(m.CenterButtonState.get(), "<Start_Match>");
  EXPECT_EQ(m.CenterBtnColor.get(), "8F712F");
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's template binds what the screen has";
  for (const Row& r : rows) {
    // Both values are planted before each change, so a reset can be told from no change: states 1
    // and 2 clear PlayerReady, and only state 1 clears the waiting text.
    m.PlayerReady.set(true);
    m.MatchWaitTime.set("kept");
    SoloManager::curState(r.state);
    EXPECT_EQ(m.CurrentState(), r.state);
    EXPECT_EQ(m.CenterButtonState.get(), r.caption) << r.state;
    EXPECT_EQ(m.CenterBtnColor.get(), r.colour) << r.state;
    EXPECT_EQ(m.ShowCountdown.get(), r.countdown) << r.state;
    EXPECT_EQ(m.TipsTwo.get(), r.tipsTwo) << r.state;
    EXPECT_EQ(m.PlayerReady.get(), r.state > 2) << r.state;
    EXPECT_EQ(m.MatchWaitTime.get(), r.state == 1 ? "" : "kept") << r.state;
  }
  // The same state again rebuilds nothing.
  m.PlayerReady.set(true);
  // State 1 is already current from the last row. A rebuild would have put PlayerReady back to
  // false, as entering 1 from 6 did.
  SoloManager::curState(1);
  EXPECT_TRUE(m.PlayerReady.get());
}

TEST(MatchingInterface, TheCentreButtonStartsCancelsAndConfirms) {
  SoloScreensRig rig;
  MatchingInterface_Model& m = rig.openMatching();
  m.OnclickCenterBtn();
  EXPECT_EQ(rig.requests.count(3050, 1), 1u);
  SoloManager::curState(2);
  m.OnclickCenterBtn();
  EXPECT_EQ(rig.requests.count(3050, 3), 1u);
  rig.deliver(rivalFound());
  // Confirming moves the state from 3 to 4 at once, with no reply delivered in between. The
  // opponent is not ready yet, so it goes no further.
  m.OnclickCenterBtn();
  ASSERT_EQ(rig.requests.count(3050, 2), 1u);
  EXPECT_EQ(testing_support::requestHex(*rig.requests.last(3050, 2)), "EA 0B 02 02 00 00 00 08 01");
  EXPECT_EQ(SoloManager::curState(), 4);
  EXPECT_EQ(m.TipsTwo.get(), "<Wait_Other>");
  // Once confirmed, the button sends nothing more. The total of 3 is one start, one cancel and one
  // confirm.
  for (std::int32_t state : {4, 5, 6}) {
    SoloManager::curState(state);
    m.OnclickCenterBtn();
  }
  EXPECT_EQ(rig.requests.sent.size(), 3u);
}

TEST(MatchingInterface, OneStationAsksFirstAndStartsFromTheRightButton) {
  SoloScreensRig rig;
  rig.stations(1);
  MatchingInterface_Model& m = rig.openMatching();
  m.OnclickCenterBtn();
  EXPECT_EQ(rig.requests.count(3050, 1), 0u);
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->model->LeftBtnText(), "<Go_To_Make>");
  EXPECT_EQ(dialog->model->RightBtnText(), "<Still_Go_Into>");
  dialog->model->leftButton();
  EXPECT_EQ(testing_support::takeBannerWarning(), "notBuild");
  // The left choice raised a banner and sent no start, so the button is pressed again. The final
  // count of 1 belongs to the right button alone.
  m.OnclickCenterBtn();
  Corvane::UI::UITopManager::DialogView()->model->rightButton();
  EXPECT_EQ(rig.requests.count(3050, 1), 1u);
}

TEST(MatchingInterface, TheOpponentStaysHiddenUntilConfirmedAndAReadyOneLeadsToFive) {
  SoloScreensRig rig;
  MatchingInterface_Model& m = rig.openMatching();
  rig.deliver(rivalFound());
  EXPECT_EQ(m.OtherHeadIcon.get(), ResourceDefine::GetHeadWithIndex(3));
  EXPECT_EQ(m.OtherName.get(), "???");
  EXPECT_EQ(m.OtherCorpsName.get(), "???");
  EXPECT_EQ(m.OtherScore.get(), "???");
  Proto::LOGIC_CLIENT_MODIFY_READY_STATE ready;
  ready.set_username("rival");
  ready.set_ready(true);
  rig.deliver(matchReply(4505, ready));
  EXPECT_TRUE(m.OtherReady.get());
  EXPECT_EQ(SoloManager::curState(), 3);
  // The opponent's ready alone left the state at 3. With it already in, the player's own
  // confirmation skips 4 and lands on 5, which also uncovers the name, corps and score.
  m.OnclickCenterBtn();
  EXPECT_EQ(SoloManager::curState(), 5);
  EXPECT_EQ(m.TipsTwo.get(), "<Battle_About_Begin>");
  EXPECT_EQ(m.OtherName.get(), "role_rival");
  EXPECT_EQ(m.OtherCorpsName.get(), "corps_rival");
  EXPECT_EQ(m.OtherScore.get(), "[808080]<seg_iron>[-]\n150");
}

TEST(MatchingInterface, TheMapIsAskedForOnceFiveSecondsAfterTheWarIsEntered) {
  SoloScreensRig rig;
  MatchingInterface_Model& m = rig.openMatching();
  rig.deliver(matchReply(4506, testing_support::soloEntered(true, false)));
  EXPECT_EQ(m.BattleCountdown.get(), 5);
  // The steps end just off whole seconds, so no check sits on a tick: 2.05 s gives two ticks (5 to
  // 3), 4.95 s is still short of the fifth, and 5.15 s passes it and sends the one request.
  rig.advance(2.05f);
  EXPECT_EQ(m.BattleCountdown.get(), 3);
  rig.advance(2.9f);
  EXPECT_EQ(rig.requests.count(5500, 13), 0u);
  rig.advance(0.2f);
  EXPECT_EQ(rig.requests.count(5500, 13), 1u);
  EXPECT_EQ(m.BattleCountdown.get(), 0);
  rig.advance(6.0f);
  EXPECT_EQ(rig.requests.count(5500, 13), 1u);
}

TEST(MatchingInterface, SegmentTextsDropTheScoreLineBelowZero) {
  SoloScreensRig rig;
  struct Case {
    std::int32_t segment;
    std::int32_t score;
    const char* text;
  };
  // A score of 0 still gets its line, while -1 drops the line together with its newline. Segments
  // 9 and 70000 have no text, and then the score of 50 is left out too.
  const Case cases[] = {
      {2, 320, "[ffd700]<seg_gold>[-]\n320"},
      {2, 0, "[ffd700]<seg_gold>[-]\n0"},
      {2, -1, "[ffd700]<seg_gold>[-]"},
      {9, 50, ""},
      {70000, 50, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchingInterface_Model::SegmentText(c.segment, c.score), c.text) << c.segment << " " << c.score;
  }
  MatchingInterface_Model& m = rig.openMatching();
  EXPECT_EQ(m.PlayerScore.get(), "[ffd700]<seg_gold>[-]\n320");
  // An opening bracket in the name comes out as "[[]", so "[ff0000]" inside a name reads as text
  // and not as a colour tag like "[ffd700]" above.
  EXPECT_EQ(m.PlayerName.get(), "Cap[[]ff0000]");
}

TEST(MatchingInterface, WaitingShowsTheSecondsAndATimeOutLeavesItsNotice) {
  SoloScreensRig rig;
  MatchingInterface_Model& m = rig.openMatching();
  rig.deliver(matchReply(4501, testing_support::soloStarted(30)));
  EXPECT_EQ(m.MatchPlanTime.get(), "<Estimate>:30s");
  SoloManager::waitTimer = 4;
  rig.advance(1.05f);
  EXPECT_EQ(m.MatchWaitTime.get(), "<AlreadyWaiting>:" + Player::getRemainTime(4));
  Proto::LOGIC_CLIENT_MATCH_TIMEOUT timeout;
  timeout.set_notice("Nobody found");
  // The time-out also brings back state 1, and entering that state clears the waiting text, so the
  // notice has to be written after the state change. The two further seconds show that no waiting
  // tick overwrites it.
  rig.deliver(matchReply(4510, timeout));
  EXPECT_EQ(m.MatchWaitTime.get(), "Nobody found");
  EXPECT_EQ(m.CenterButtonState.get(), "<Start_Match>");
  rig.advance(2.0f);
  EXPECT_EQ(m.MatchWaitTime.get(), "Nobody found");
}

TEST(MatchingInterface, TheReadyCountdownStaysAtZeroUntilTheStateChanges) {
  SoloScreensRig rig;
  MatchingInterface_Model& m = rig.openMatching();
  rig.deliver(rivalFound(2));
  EXPECT_EQ(m.Tips.get(), "left " + Player::getRemainTime(2));
  // Four seconds run on a countdown of 2. The text stops at zero, and the request with sub id 4
  // goes out once, not again at each further tick.
  rig.advance(4.0f);
  EXPECT_EQ(m.Tips.get(), "left " + Player::getRemainTime(0));
  EXPECT_EQ(rig.requests.count(3050, 4), 1u);
}

TEST(MatchingInterface, ReShowingInAWarUnderWayAsksTheStateAgain) {
  for (std::int32_t state : {5, 6, 1}) {
    SoloScreensRig rig;
    rig.openMatching();
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
    // The state changes while the main screen is in front. On the re-show, states 5 and 6 bring
    // one request each; state 1 is the counter-case and brings none.
    SoloManager::curState(state);
    rig.openMatching();
    EXPECT_EQ(rig.requests.count(5500, 13), state == 1 ? 0u : 1u) << state;
  }
}

}  // namespace
