// The 3v3 ready check over the package's template, opened by the found-opponent
// push through the manager: the confirmation countdown and its request, the
// marks, the outcomes with the five seconds to the war map, and every way out.
// Time is counted in frames of 20 ms (50 a second).
#include "social/matching/POP_MatchingSuccess_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "player/Player.h"
#include "proto/MatchClientProto.pb.h"
#include "social/matching/InstallMatch3v3Screens.h"
#include "social/matching/MatchingManager.h"
#include "tests/support/MatchWire.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/ShownLooks.h"
#include "tests/support/UiRig.h"

namespace {

using testing_support::matchPlayer;
using testing_support::matchReply;
using State = Matching3v3StateType;

constexpr int kSecond = 50;  // frames

// Holds the one manager under test and the process-wide state it works on. Handlers are registered
// before start(), and the player "me" exists by then, so rows with that user id count as the
// player's own.
class ReadyCheckRig : public testing_support::UiRig {
 public:
  ReadyCheckRig() : UiRig(&ReadyCheckRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    InstallMatch3v3Screens();
    manager_.RegistNetHandler();
    start();
    makeManager();
  }
  // The destructor body runs before the members are destroyed, so the stage stops while manager_
  // still exists.
  ~ReadyCheckRig() { stop(); }

  // Static, because the base constructor receives it before this class's members exist. It undoes
  // what the constructor installed and puts sceneState back, since tests here change it and it
  // would otherwise carry over.
  static void resetOwn() {
    UninstallMatch3v3Screens();
    Player::player.reset();
    MatchingManager::ResetForTests();
    BattleManager::sceneState = BattleState::BATTLE_END;
  }

 private:
  MatchingManager manager_;
};

// rig is declared before requests, so it is built first and destroyed last; both are ready when
// the constructor body installs the recorder.
class ReadyCheckTest : public ::testing::Test {
 protected:
  // "me" has to stay the first entry: the failed-check test reaches it through front() to switch
  // the host flag.
  ReadyCheckTest() {
    requests.install();
    MatchingManager::match3v3PlayerList = {std::make_shared<Proto::PlayerMatchInfo>(matchPlayer("me", true)),
                                           std::make_shared<Proto::PlayerMatchInfo>(matchPlayer("ann"))};
  }

  static void deliver(const testing_support::Bytes& reply) {
    // The message id is the first two bytes, low byte first: 3914 arrives as 4A 0F, and 0x4A |
    // 0x0F << 8 gives 3914 again. A reply must therefore hold at least two bytes.
    const auto id = static_cast<std::int16_t>(reply.data()[0] | (reply.data()[1] << 8));
    testing_support::deliverReply(id, reply);
  }
  // The found-opponent push: own team and opposing team by user id.
  void found(std::int32_t countdown, const std::vector<std::string>& ours, const std::vector<std::string>& others) {
    Proto::LOGIC_CLIENT_ROOM_MATCH_RESULT m;
    m.mutable_resultinfo()->CopyFrom(testing_support::matchOk());
    m.set_countdown(countdown);
    for (const auto& u : ours) m.add_left_player_info()->CopyFrom(matchPlayer(u));
    for (const auto& u : others) m.add_right_player_info()->CopyFrom(matchPlayer(u));
    deliver(matchReply(3914, m));
    // Callers look up the pop-up right after this push. The frame also counts as elapsed time, so
    // later waits run one frame longer than their own numbers.
    rig.frame();
  }
  // State 1 means all confirmed; 2 and 3 close the pop-up. Unlike found(), no frame is run here,
  // so a test that expects the closing runs one itself.
  void outcome(std::int32_t state) {
    Proto::LOGIC_CLIENT_ROOM_MATCH_CONFIRM_RESULT m;
    m.mutable_resultinfo()->CopyFrom(testing_support::matchOk());
    m.set_state(state);
    deliver(matchReply(3916, m));
  }
  // The mark carries a user name and no side, which is why a name present in both teams needs the
  // own-team-first rule.
  void confirmed(const std::string& user) {
    Proto::LOGIC_CLIENT_CONFIRM_ROOM_MATCH m;
    m.mutable_resultinfo()->CopyFrom(testing_support::matchOk());
    m.set_user_name(user);
    deliver(matchReply(3915, m));
  }
  void frames(int n) { rig.h.frames(n); }

  // The open pop-up, or null once it is gone.
  POP_MatchingSuccess_View* view() {
    plat::GameObject* made = rig.h.engine().Find("UIRoot/POP_MatchingSuccess(Clone)");
    return made ? made->GetComponent<POP_MatchingSuccess_View>() : nullptr;
  }
  // Dereferences view() unchecked, so call it only while the pop-up is open.
  POP_MatchingSuccess_Model& model() { return *view()->m_model; }
  // Packs a row into one string for comparison: "me@+" is the player's own row, marked ready, and
  // "bo" is another player's, not ready.
  static std::vector<std::string> rows(const POP_MatchingSuccess_Model::Rows& list) {
    std::vector<std::string> out;
    for (const auto& row : list.items()) {
      out.push_back(row->m_info->user_name() + (row->IsMeProperty.get() ? "@" : "") +
                    (row->IsReadyProperty.get() ? "+" : ""));
    }
    return out;
  }
  // Request 3055/12 reports the end of the confirmation countdown. The recorder keeps counting
  // through a test, so looped cases compare with the count taken before them.
  std::size_t countdownsOver() const { return requests.count(3055, 12); }
  // Request 5500/11 asks for the war map.
  std::size_t joins() const { return requests.count(5500, 11); }

  ReadyCheckRig rig;
  testing_support::RequestRecorder requests;
};

// The text starts empty and first shows the full number after one second, so after n seconds it
// reads countdown - n + 1. With 3 it shows 3, 2, 1 and the request goes out as the 1 appears.
TEST_F(ReadyCheckTest, ConfirmationCountdownShowsEachSecondAndReportsItsEnd) {
  struct Case {
    std::int32_t seconds;
    int framesBefore;  // just before the last counted second ends
    std::string lastText;
    std::size_t over;
  };
  // A countdown of 0 never starts: five seconds pass with no text and no request. For 3, the wait
  // is 145 frames, and the next 10 cross the end at 150.
  for (const Case& c : {Case{0, 5 * kSecond, "", 0}, Case{1, kSecond - 5, "ReadyCountdown: 1", 1},
                        Case{3, 3 * kSecond - 5, "ReadyCountdown: 1", 1}}) {
    SCOPED_TRACE(c.seconds);
    const std::size_t before = countdownsOver();
    found(c.seconds, {"me", "ann"}, {"bo"});
    ASSERT_TRUE(view());
    EXPECT_EQ(model().ReadyCountDownProperty.get(), "") << "empty during the first second";
    frames(c.framesBefore);
    EXPECT_EQ(countdownsOver(), before);
    frames(10);
    EXPECT_EQ(model().ReadyCountDownProperty.get(), c.lastText);
    EXPECT_EQ(countdownsOver(), before + c.over);
    frames(3 * kSecond);
    EXPECT_EQ(countdownsOver(), before + c.over) << "sent once";
    // The cases share one rig, so the pop-up is closed here to let the next push open a fresh one
    // with an empty text.
    model().ExitPage();
    rig.frame();
    EXPECT_FALSE(view());
  }
}

TEST_F(ReadyCheckTest, AllConfirmedStopsTheCountdownAndAsksForTheMapFiveSecondsLater) {
  found(10, {"me", "ann"}, {"bo"});
  // Four full seconds have passed, so the text reads 10 - 4 + 1 = 7. Stopping half way through a
  // second keeps the check clear of the tick.
  frames(4 * kSecond + kSecond / 2);
  EXPECT_EQ(model().ReadyCountDownProperty.get(), "ReadyCountdown: 7");
  outcome(1);
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::WAITGAMEBEGAIN);
  EXPECT_EQ(model().CurStateProperty.get(), 5);
  // Both names are asked for and one comes back, so this also proves that the waiting look is
  // hidden.
  EXPECT_EQ(testing_support::ShownLooks(view()->gameObject(), {"CurState/WaitOthers", "CurState/AboutToBegin"}),
            "CurState/AboutToBegin");
  // Unlike the confirmation text, the battle countdown shows its first number at once; 4.5 s later
  // it has dropped by four, to 1.
  EXPECT_EQ(model().BattleCountdownProperty.get(), 5);
  frames(4 * kSecond + kSecond / 2);
  EXPECT_EQ(model().BattleCountdownProperty.get(), 1);
  EXPECT_EQ(model().ReadyCountDownProperty.get(), "ReadyCountdown: 7") << "the countdown stopped";
  EXPECT_EQ(joins(), 0u);
  frames(kSecond / 2 + 5);  // 9.5 s after the push, 5 s after the outcome
  EXPECT_EQ(joins(), 1u);
  // Runs past the tenth second after the push, where the confirmation countdown would have ended
  // had it not been stopped. It also shows that the map is asked for once.
  frames(5 * kSecond);
  EXPECT_EQ(joins(), 1u);
  EXPECT_EQ(countdownsOver(), 0u);
  ASSERT_TRUE(view()) << "stays until the map is entered";
  Messenger::Broadcast(EGameEvent::E_INTO_SLG);
  rig.frame();
  EXPECT_FALSE(view());
}

TEST_F(ReadyCheckTest, NoMapRequestInBattleOrAfterTheRoomWasLeft) {
  found(10, {"me", "ann"}, {"bo"});
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  outcome(1);
  // Six seconds outlast the five to the map, so a request withheld because of the battle would
  // have shown by now.
  frames(6 * kSecond);
  EXPECT_EQ(joins(), 0u) << "in battle";
  ASSERT_TRUE(view());

  BattleManager::sceneState = BattleState::BATTLE_END;
  outcome(1);
  // Leaves the room with about three of the five seconds to go, so the exit has a running
  // countdown to cancel.
  frames(2 * kSecond);
  Proto::LOGIC_CLIENT_EXIT_MATCH_ROOM exit;
  exit.mutable_result_info()->CopyFrom(testing_support::matchOk());
  deliver(matchReply(3911, exit));
  rig.frame();
  EXPECT_FALSE(view());
  // Long enough for the rest of the map countdown and for the whole ten seconds of confirmation,
  // had either survived the exit.
  frames(12 * kSecond);
  EXPECT_EQ(joins(), 0u);
  EXPECT_EQ(countdownsOver(), 0u);
}

TEST_F(ReadyCheckTest, FailedCheckClosesAndSendsNothing) {
  struct Case {
    std::int32_t outcome;
    bool host;
    std::size_t requeues;
  };
  // Asking for matching again is the room screen's, not the pop-up's.
  for (const Case& c : {Case{2, true, 0}, Case{2, false, 0}, Case{3, true, 0}}) {
    SCOPED_TRACE(testing::Message() << c.outcome << (c.host ? " host" : " member"));
    MatchingManager::match3v3PlayerList.front()->set_ishost(c.host);
    const std::size_t before = requests.count(3055, 9);
    // The countdown is 3 s and the wait after the failure 5 s, so a countdown outliving the pop-up
    // would be caught sending its request.
    found(3, {"me", "ann"}, {"bo"});
    outcome(c.outcome);
    rig.frame();
    EXPECT_FALSE(view());
    EXPECT_EQ(requests.count(3055, 9), before + c.requeues);
    frames(5 * kSecond);
    EXPECT_EQ(countdownsOver(), 0u);
  }
}

TEST_F(ReadyCheckTest, MarksGoToTheFirstMatchingRowOwnTeamFirst) {
  // "twin" is in both teams on purpose: its single mark must land in the own team and leave the
  // opposing row unmarked.
  found(10, {"me", "ann", "twin"}, {"bo", "twin"});
  EXPECT_EQ(rows(model().OurPlayerList), (std::vector<std::string>{"me@", "ann", "twin"}));
  confirmed("me");
  confirmed("bo");
  confirmed("twin");
  // A name found in neither team changes no row.
  confirmed("stranger");
  EXPECT_EQ(rows(model().OurPlayerList), (std::vector<std::string>{"me@+", "ann", "twin+"}));
  EXPECT_EQ(rows(model().OtherPlayerList), (std::vector<std::string>{"bo+", "twin"}));
  EXPECT_TRUE(model().OtherPlayerList.at(0)->m_info->ready()) << "the mark is on the record";
  // Broadcast directly, because the push helper can only set a mark; false takes it away again.
  // The name is passed as a std::string, not as a character literal.
  Messenger::Broadcast(EGameEvent::E_MAT3V3_MATCH_MODIFY_READY_STATE, std::string("bo"), false);
  EXPECT_EQ(rows(model().OtherPlayerList), (std::vector<std::string>{"bo", "twin"}));

  model().Ready();
  EXPECT_EQ(requests.count(3055, 11), 1u);
  model().OtherPlayerList.at(0)->ExitGroup();
  EXPECT_EQ(requests.count(3055, 8), 0u) << "another player's row asks nothing";
  model().OurPlayerList.at(0)->ExitGroup();
  EXPECT_EQ(requests.count(3055, 8), 1u);
}

TEST_F(ReadyCheckTest, ASecondPushRefillsRowsByPositionAndRestartsTheCountdown) {
  found(3, {"me", "ann", "cy"}, {"bo", "di", "ed"});
  POP_MatchingSuccess_View* first = view();
  const auto keptRow = model().OtherPlayerList.at(0);
  // Just over two of the first countdown's three seconds are used up, so it would end within the
  // next one.
  frames(2 * kSecond + 5);
  found(5, {"me", "ann"}, {"fy"});
  EXPECT_EQ(view(), first) << "the same pop-up";
  EXPECT_EQ(rows(model().OurPlayerList), (std::vector<std::string>{"me@", "ann"}));
  EXPECT_EQ(rows(model().OtherPlayerList), (std::vector<std::string>{"fy"}));
  EXPECT_EQ(model().OtherPlayerList.at(0), keptRow) << "re-filled in place";
  // Passes the moment when the first countdown would have ended, yet stays within the five seconds
  // of the second.
  frames(2 * kSecond);
  EXPECT_EQ(countdownsOver(), 0u) << "the first countdown was discarded";
  frames(3 * kSecond);
  EXPECT_EQ(countdownsOver(), 1u);
}

TEST_F(ReadyCheckTest, ShowWithoutOrWithWrongArgumentsCloses) {
  // One case has no arguments, the other a string with two numbers; neither may leave a pop-up
  // open.
  for (const Corvane::UI::UIArgs& args : {Corvane::UI::UIArgs{}, Corvane::UI::UIArgs{std::string("x"), 1, 2}}) {
    MatchingManager::CreateMatchingSucPage(args);
    rig.frame();
    EXPECT_FALSE(view());
  }
}

}  // namespace
