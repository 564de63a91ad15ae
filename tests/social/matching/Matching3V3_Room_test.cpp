// The 3v3 room screen over the package's template and the matching manager:
// what a show reads and asks for, the seats, the matching clock, the exits and
// the map entry; then the invitation panel's pages and marks and the invitation
// pop-up's answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "platform/core/Ref.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "fleet/screen/PanelParts.h"
#include "player/corps/CorpsManager.h"
#include "player/missions/MissionManager.h"
#include "social/chat/Chat_View.h"
#include "social/matching/InvatationPanel.h"
#include "social/matching/Matching3V3_View.h"
#include "social/matching/Pop_Invatation_View.h"
#include "tests/social/matching/MatchRig.h"
#include "tests/support/MatchWire.h"

namespace {

using match_testing::State;
using Corvane::UI::UiTag;
using testing_support::matchPlayer;

// Only the id "me" passes true as matchPlayer's second argument, so in a room built from these
// entries the local player is the host; the seat test relies on it when it expects IsHost. The win
// count is 7 for everybody, which is where the "WinningField:7" label comes from.
Proto::PlayerMatchInfo roomMember(const std::string& id, std::int32_t portrait = 3, float winRate = 0.5f) {
  Proto::PlayerMatchInfo p = matchPlayer(id, id == "me");
  p.set_role_name("name-" + id);
  p.set_portrait(portrait);
  p.set_win_rate(winRate);
  p.set_win_count(7);
  return p;
}

// Each entry is a fresh shared message, so a test can edit one through the list in place, and two
// lists built from the same ids share nothing.
MatchingManager::PlayerList held(const std::vector<std::string>& ids) {
  MatchingManager::PlayerList out;
  for (const auto& id : ids) out.push_back(std::make_shared<Proto::PlayerMatchInfo>(roomMember(id)));
  return out;
}

// Built from the same localized text as the screen, so the expectations hold whatever language
// table is loaded.
std::string seconds(std::int32_t s) { return std::to_string(s) + localizedText("second"); }

// Seats a room in the matching manager, shows the 3v3 screen over it and reads back the model and
// the recorded requests. The order matters: rig.seat comes before enter(), because the screen
// reads the room when it is shown.
class RoomScreenTest : public ::testing::Test {
 protected:
  // The corps id is static and outlives a test. Clearing it before and after keeps the corps tab
  // test from changing what HasCorps says in the others.
  RoomScreenTest() { CorpsManager::corpsId.clear(); }
  ~RoomScreenTest() override { CorpsManager::corpsId.clear(); }

  // The frame lets the manager finish the page change before the view is looked up. Tests that
  // only want the requests of a later step clear rig.sent after this call, since the show itself
  // may send some.
  Matching3V3_View* enter() {
    rig.manager->Enter(UiTag::Matching3V3_View);
    rig.frame();
    return rig.manager->GetView<Matching3V3_View>(UiTag::Matching3V3_View);
  }
  // The sub ids of the room requests (3055) sent, in order.
  std::vector<int> roomRequests() const {
    // A request is recorded as spaced hex. "EF 0B" is 3055 with the low byte first (0x0BEF), and
    // the two digits at offset 6 are the sub id, so "EF 0B 04 ..." yields 4. Requests with another
    // command are skipped.
    std::vector<int> subs;
    for (const std::string& hex : rig.sent) {
      if (hex.rfind("EF 0B ", 0) == 0) subs.push_back(std::stoi(hex.substr(6, 2), nullptr, 16));
    }
    return subs;
  }
  static std::string clock(const std::string& time) { return localizedText("Matching") + ":\n" + time; }

  match_testing::MatchRig rig{true};
};

// Two independent decisions are checked per state: whether the seats are filled from the held
// list, and whether sub 1 goes out to ask for the room's state. NONE only asks, WAITPLAYERJOIN
// only fills, MATCHING does both and also starts with the clock text.
TEST_F(RoomScreenTest, ShowReadsTheRoomAndAsksForItsStateWhenIdleOrMatching) {
  struct Case {
    State state;
    bool refreshed;
    std::vector<int> asked;
  } cases[] = {{State::NONE, false, {1}}, {State::WAITPLAYERJOIN, true, {}}, {State::MATCHING, true, {1}}};
  for (const Case& c : cases) {
    rig.seat(c.state, {roomMember("me"), roomMember("a")});
    // Set in all three cases, so the empty countdown of the first two shows that the state
    // decides, not a zero timer.
    MatchingManager::matchingTimer = 59;
    rig.sent.clear();
    Matching3V3_View* view = enter();
    ASSERT_TRUE(view);
    const Matching3V3_Model& m = *view->m_model;
    const int state = static_cast<int>(c.state);
    EXPECT_EQ(roomRequests(), c.asked) << state;
    EXPECT_EQ(m.LeftHasPeople.get(), c.refreshed) << state;
    EXPECT_EQ(m.MatchingCountDown.get(), c.state == State::MATCHING ? clock(seconds(59)) : "") << state;
    // Leaving for the main screen makes the next round's enter() a new show rather than a repeat
    // on the page already open.
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
  }
}

TEST_F(RoomScreenTest, AClaimedDailyMissionRebuildsTheListBeforeTheAlert) {
  auto finished = std::make_shared<Mission>();
  finished->sid = 701;
  finished->subType = 1;
  // Value equal to the needed value is what makes the mission finished and so raises the alert
  // asserted below.
  finished->needValue = finished->value = 10;
  auto missions = std::make_shared<Player::MissionMap>();
  (*missions)[701] = finished;
  Player::player->Missions(missions);
  // Builds dailyMissionList from the missions just set; without it the screen would open with no
  // finished mission to alert on.
  MissionManager::SortMissionList(false);
  rig.seat(State::WAITPLAYERJOIN, {roomMember("me")});
  const Matching3V3_Model& m = *enter()->m_model;
  ASSERT_TRUE(m.MissionsAlert.get());
  // The claim's answer: the rewarded mission has left the player's missions.
  Player::player->Missions(std::make_shared<Player::MissionMap>());
  // The order inside the handler is what counts here. The list still holds mission 701 when the
  // event arrives, so an alert computed before the rebuild would stay on.
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, std::int16_t{701});
  EXPECT_TRUE(MissionManager::dailyMissionList.empty());
  EXPECT_FALSE(m.MissionsAlert.get());
  // The list is static, so it is emptied for later tests even when the expectation above has
  // failed.
  MissionManager::dailyMissionList.clear();
}

// The own entry stands second on purpose: the seats have to skip it wherever it is, giving "a" on
// the left and "b" on the right. "c" and "d" find no seat.
TEST_F(RoomScreenTest, SeatsShowTheOwnEntryAndTheFirstTwoOthers) {
  rig.seat(State::WAITPLAYERJOIN,
           {roomMember("a", 0, 0.5f), roomMember("me", 5, 0.555f), roomMember("b", 14, 0.625f), roomMember("c"), roomMember("d")});
  const Matching3V3_Model& m = *enter()->m_model;
  EXPECT_TRUE(m.IsHost.get());
  EXPECT_EQ(m.m_playerInfo->user_name(), "me");
  EXPECT_EQ(m.left_playerInfo->user_name(), "a");
  EXPECT_EQ(m.right_playerInfo->user_name(), "b");
  EXPECT_EQ(m.MineHeadIcon.get(), Player::GetMyHead()) << "the own icon, not the entry's portrait";
  // The rate is a fraction shown in percent with one decimal: 0.555 becomes 55.5% and 0.5 becomes
  // 50.0%.
  EXPECT_EQ(m.MineWinRate.get(), localizedText("WinRate") + ":55.5%");
  EXPECT_EQ(m.MineWinningField.get(), localizedText("WinningField") + ":7");
  EXPECT_EQ(m.LeftPlayerWinRate.get(), localizedText("WinRate") + ":50.0%");
  // Portraits 0 and 14 both fall back to the first head, while a portrait of 2 gives "Head_2" in
  // the pop-up test.
  EXPECT_EQ(m.LeftPlayerHeadIcon.get(), "Head_1") << "portrait 0";
  EXPECT_EQ(m.RightPlayerHeadIcon.get(), "Head_1") << "portrait 14";
  EXPECT_EQ(m.RightPlayerPlayerName.get(), "name-b");

  // A member leaves: the seats close up, the emptied seat keeps its texts.
  MatchingManager::match3v3PlayerList = held({"me", "b"});
  // The event only announces the change; the seats are filled from the manager's list, so the list
  // is replaced before the broadcast. "b" moves from the right seat to the left, and
  // RightHasPeople is what tells that the right one is empty.
  Messenger::Broadcast(EGameEvent::E_MATCH_ROOM_REDUCE_MEMBER, std::string("a"), std::string("me"));
  EXPECT_EQ(m.left_playerInfo->user_name(), "b");
  EXPECT_FALSE(m.RightHasPeople.get());
  EXPECT_EQ(m.RightPlayerPlayerName.get(), "name-b");
}

// Feeds a negative portrait, a NaN win rate and a name with colour tags. The rate label only has
// to hold some text, as no exact wording is promised for NaN.
TEST_F(RoomScreenTest, ServerNamesAndRatesCannotBreakTheLabels) {
  Proto::PlayerMatchInfo odd = roomMember("x", -5, std::numeric_limits<float>::quiet_NaN());
  odd.set_role_name("[ff0000]boss[-]");
  rig.seat(State::WAITPLAYERJOIN, {roomMember("me"), odd});
  const Matching3V3_Model& m = *enter()->m_model;
  EXPECT_EQ(m.LeftPlayerPlayerName.get(), plat::ui::EscapeMarkup("[ff0000]boss[-]"));
  // Guards the line above: if EscapeMarkup returned its input unchanged, the equality alone would
  // still pass.
  EXPECT_NE(m.LeftPlayerPlayerName.get(), "[ff0000]boss[-]");
  EXPECT_EQ(m.LeftPlayerHeadIcon.get(), "Head_1");
  EXPECT_FALSE(m.LeftPlayerWinRate.get().empty());
}

// One screen is taken through the clock's whole life, so each step starts from the text the
// previous one left.
TEST_F(RoomScreenTest, MatchingClockCountsUpWhileMatchingOnly) {
  rig.seat(State::WAITPLAYERJOIN, {roomMember("me")});
  Matching3V3_Model& m = *enter()->m_model;
  // The room state is an observable value; setting it is enough for CurState to follow without any
  // event.
  MatchingManager::m_curRoomState(State::MATCHING);
  EXPECT_EQ(m.CurState.get(), static_cast<int>(State::MATCHING));
  // The first number is the seconds already waited, the second the estimate. An estimate of 0
  // leaves the plan time empty.
  Messenger::Broadcast(EGameEvent::E_MATCH_START_MATCH_RSP, std::int32_t{59}, std::int32_t{0});
  EXPECT_EQ(m.MatchingPlanTime.get(), "") << "no estimate";
  EXPECT_EQ(m.MatchingCountDown.get(), clock(seconds(59)));
  // The extra 0.05 carries the time safely past the tick. The count goes from 59 to 60, which is
  // written as one minute and zero seconds.
  rig.advance(1.05f);
  EXPECT_EQ(m.MatchingCountDown.get(), clock("1" + localizedText("minute") + "0" + localizedText("second")));

  Messenger::Broadcast(EGameEvent::E_MATCH_START_MATCH_RSP, std::int32_t{5}, std::int32_t{90});
  EXPECT_EQ(m.MatchingPlanTime.get(), localizedText("Estimate") + Player::getRemainTime(90));
  EXPECT_EQ(m.MatchingCountDown.get(), clock(seconds(5))) << "one clock, restarted";
  // Two ticks take the restarted clock from 5 to 7. Had the earlier clock kept running beside it,
  // the text would not match this count.
  rig.advance(2.05f);
  EXPECT_EQ(m.MatchingCountDown.get(), clock(seconds(7)));

  // The ready check sends the team back to the room: the clock stops at once.
  Messenger::Broadcast(EGameEvent::E_MATCH_ROOM_MATCH_CONFIRM_RESULT, std::int32_t{3});
  // Two more seconds would have shown 9; the text stays at 7 because the clock has stopped, and it
  // is not cleared either.
  rig.advance(2.05f);
  EXPECT_EQ(m.MatchingCountDown.get(), clock(seconds(7)));
  // Back into the queue: matching is asked for again, by the host only.
  rig.sent.clear();
  // The list holds only "me", so front() is the own entry, and the host flag is changed in the
  // message the manager itself holds.
  MatchingManager::match3v3PlayerList.front()->set_ishost(false);
  Messenger::Broadcast(EGameEvent::E_MATCH_ROOM_MATCH_CONFIRM_RESULT, std::int32_t{2});
  EXPECT_EQ(roomRequests(), std::vector<int>{}) << "a member";
  MatchingManager::match3v3PlayerList.front()->set_ishost(true);
  Messenger::Broadcast(EGameEvent::E_MATCH_ROOM_MATCH_CONFIRM_RESULT, std::int32_t{2});
  EXPECT_EQ(roomRequests(), std::vector<int>{9}) << "the host";
  // A state change ends the clock at its next turn.
  Messenger::Broadcast(EGameEvent::E_MATCH_START_MATCH_RSP, std::int32_t{20}, std::int32_t{0});
  // No event is sent here: the clock has to notice the new state by itself, and it must do so
  // before counting, since the text stays at 20.
  MatchingManager::m_curRoomState(State::WAITPLAYERJOIN);
  rig.advance(2.05f);
  EXPECT_EQ(m.MatchingCountDown.get(), clock(seconds(20)));
}

// Alone in the room, leaving sends sub 8 and returns to the main screen. With a second member
// nothing is sent and the page stays until the question is answered.
TEST_F(RoomScreenTest, BackPageLeavesAtOnceAloneAndAsksWithOthers) {
  rig.seat(State::WAITPLAYERJOIN, {roomMember("me")});
  Matching3V3_Model* m = enter()->m_model.get();
  rig.sent.clear();
  m->Invoke("BackPage");
  rig.frame();
  EXPECT_EQ(roomRequests(), std::vector<int>{8});
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);

  rig.seat(State::WAITPLAYERJOIN, {roomMember("me"), roomMember("a")});
  // The model is fetched again because the screen was left and shown anew in between.
  m = enter()->m_model.get();
  rig.sent.clear();
  m->Invoke("BackPage");
  rig.frame();
  EXPECT_TRUE(roomRequests().empty()) << "waits for the player's yes";
  EXPECT_EQ(rig.manager->currentTag, UiTag::Matching3V3_View);
}

// Three events end the screen, each with its own destination, and all of them must also close the
// chat that the room had opened.
TEST_F(RoomScreenTest, MapEntryKickAndExitLeaveTheScreen) {
  struct Case {
    EGameEvent event;
    UiTag to;
  } cases[] = {{EGameEvent::E_INTO_SLG, UiTag::SLG},
               {EGameEvent::E_MATCH_Kicked_Out_Room, UiTag::MainScreen},
               {EGameEvent::E_MATCH_EXIT_ROOM_RSP, UiTag::MainScreen}};
  for (const Case& c : cases) {
    rig.seat(State::WAITPLAYERJOIN, {roomMember("me")});
    enter();
    Chat_View* chat = rig.manager->GetView<Chat_View>(UiTag::Chat);
    ASSERT_TRUE(chat && chat->model);
    ASSERT_TRUE(chat->model->UIState()) << "the room shows the chat";
    // Opened by hand first, so that the false expected afterwards proves the exit closed it.
    chat->model->ifshow.set(true);
    Messenger::Broadcast(c.event);
    rig.frame();
    EXPECT_EQ(rig.manager->currentTag, c.to) << static_cast<int>(c.event);
    EXPECT_FALSE(chat->model->ifshow.get()) << static_cast<int>(c.event);
    EXPECT_FALSE(chat->model->UIState()) << static_cast<int>(c.event);
  }
  // Hidden: the screen no longer listens.
  const int slgShows = rig.shows(UiTag::SLG);
  // The last case left the room for the main screen. A listener that survived the hide would enter
  // the map again and raise the count.
  Messenger::Broadcast(EGameEvent::E_INTO_SLG);
  rig.frame();
  EXPECT_EQ(rig.shows(UiTag::SLG), slgShows);
}

TEST_F(RoomScreenTest, RankShowsTheStatusBarInItsMainModeAndOpensTheSoloTab) {
  std::vector<std::string> bar;
  // Records the order of the status bar calls, since the main mode has to be set before anything
  // else is done to the bar.
  fleet_screen::statusBar.show = [&](bool shown) { bar.push_back(shown ? "show" : "hide"); };
  fleet_screen::statusBar.showMain = [&] { bar.push_back("main"); };
  rig.seat(State::WAITPLAYERJOIN, {roomMember("me")});
  Matching3V3_Model& m = *enter()->m_model;
  // Drops the calls made while entering the room, so front() is the first call caused by the rank
  // button.
  bar.clear();
  m.Invoke("Rank");
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Rank);
  ASSERT_FALSE(bar.empty());
  EXPECT_EQ(bar.front(), "main");
  // The callbacks hold a reference to the local list, and statusBar outlives this test, so they
  // must not stay installed.
  fleet_screen::statusBar = {};
}

// Follows the panel from opening to hiding. Page 1 is friends and page 2 corps friends; a request
// goes out when the page changes, while answers are sorted by the page number they carry.
TEST_F(RoomScreenTest, InvitationPanelAsksOnlyOnAPageChange) {
  rig.seat(State::WAITPLAYERJOIN, {roomMember("me")});
  Matching3V3_View* view = enter();
  InvatationPanel* panel = view->m_invatationPanel.get();
  ASSERT_TRUE(panel);
  InvatationPanel_Model& p = *panel->m_model;
  rig.sent.clear();
  view->m_model->Invoke("InvitationToJoin");
  view->m_model->Invoke("InvitationToJoin");
  EXPECT_EQ(roomRequests(), std::vector<int>{4}) << "shown once";
  // After the command and sub id 4 come four length bytes, low byte first (2), then the two-byte
  // body: field 1 with the value 1, the page asked for.
  EXPECT_EQ(rig.sent.back(), "EF 0B 04 02 00 00 00 08 01");
  EXPECT_EQ(p.PageIndex.get(), 1);
  EXPECT_EQ(p.FriendsTitle.get(), localizedText("Friend"));
  EXPECT_FALSE(p.HasCorps.get());
  p.Invoke("TapFriends");
  EXPECT_EQ(rig.sent.size(), 1u) << "the page shown";
  p.Invoke("TapCorpsFriends");
  EXPECT_EQ(rig.sent.back(), "EF 0B 04 02 00 00 00 08 02") << "asked even without a corps";
  EXPECT_EQ(p.FriendsTitle.get(), localizedText("Corps_Friends"));

  // Answers fill their own list in place, whatever the page.
  Messenger::Broadcast(EGameEvent::E_MAT3V3_GET_FRIENDS_RSP, std::int32_t{1}, held({"f1", "f2", "f3", "f4", "f5"}));
  const auto first = p.FriendsList.at(0);
  // Three rows replace five, so the list has to shrink while row 0 keeps its object. The next
  // answers go to page 2, and to page 7, which fits neither list and must change neither.
  Messenger::Broadcast(EGameEvent::E_MAT3V3_GET_FRIENDS_RSP, std::int32_t{1}, held({"g1", "me", "g3"}));
  Messenger::Broadcast(EGameEvent::E_MAT3V3_GET_FRIENDS_RSP, std::int32_t{2}, held({"c1", "c2", "me"}));
  Messenger::Broadcast(EGameEvent::E_MAT3V3_GET_FRIENDS_RSP, std::int32_t{7}, held({"x"}));
  ASSERT_EQ(p.FriendsList.size(), 3u);
  EXPECT_EQ(p.FriendsList.at(0), first) << "refilled, not rebuilt";
  EXPECT_EQ(first->PlayerName.get(), "name-g1");
  EXPECT_TRUE(p.FriendsList.at(1)->IsMe.get());
  ASSERT_EQ(p.CorpsFriendsList.size(), 3u);
  // The page shown marks the player's own row only.
  const auto marksMe = [&](const char* list, std::size_t index) {
    plat::GameObject* grid = panel->gameObject().FindChild(list);
    plat::GameObject* row = grid ? grid->GetComponent<plat::ui::ItemsSourceBinding>()->row(index) : nullptr;
    plat::GameObject* mark = row ? row->FindChild("Me") : nullptr;
    EXPECT_NE(mark, nullptr) << list << index;
    const auto* widget = mark ? mark->GetComponent<plat::ui::Widget>() : nullptr;
    return widget && widget->isVisible();
  };
  EXPECT_EQ((std::vector<bool>{marksMe("CorpsFriendsList", 0), marksMe("CorpsFriendsList", 2)}),
            (std::vector<bool>{false, true}));

  // Pressing invite sends; only the server's answer marks.
  rig.sent.clear();
  // Index 1 is "c2". The request alone leaves CanInvatation true, so an invitation can be sent
  // again until the server confirms it.
  p.CorpsFriendsList.at(1)->Invoke("Invatation");
  EXPECT_EQ(roomRequests(), std::vector<int>{5});
  EXPECT_TRUE(p.CorpsFriendsList.at(1)->CanInvatation.get());
  p.Invoke("TapFriends");
  EXPECT_EQ((std::vector<bool>{marksMe("FriendsList", 0), marksMe("FriendsList", 1)}), (std::vector<bool>{false, true}));
  // The mark is found by page number and user id, so it reaches the corps list although the
  // friends page is open. An id that is in no list is ignored.
  Messenger::Broadcast(EGameEvent::E_MAT3V3_INVATATE_RSP, std::int32_t{2}, std::string("c2"));
  Messenger::Broadcast(EGameEvent::E_MAT3V3_INVATATE_RSP, std::int32_t{1}, std::string("nobody"));
  EXPECT_FALSE(p.CorpsFriendsList.at(1)->CanInvatation.get()) << "the corps item, on the friends page";
  EXPECT_TRUE(p.CorpsFriendsList.at(1)->m_data->invited());
  EXPECT_TRUE(p.CorpsFriendsList.at(0)->CanInvatation.get());

  // Hidden, it keeps its lists and stops listening; a failed answer keeps it open.
  Messenger::Broadcast(EGameEvent::E_MAT3V3_RESPOND_INVATATION_RSP, false);
  EXPECT_TRUE(panel->shown());
  Messenger::Broadcast(EGameEvent::E_MAT3V3_RESPOND_INVATATION_RSP, true);
  EXPECT_FALSE(panel->shown());
  // An empty answer would clear the list if the panel still listened; the three rows that remain
  // show that it does not.
  Messenger::Broadcast(EGameEvent::E_MAT3V3_GET_FRIENDS_RSP, std::int32_t{1}, held({}));
  EXPECT_EQ(p.FriendsList.size(), 3u);
}

TEST_F(RoomScreenTest, CorpsMemberSeesTheCorpsTab) {
  // Set before the screen is entered, so that both the screen and the panel opened from it find a
  // corps.
  CorpsManager::corpsId = std::string("c-9");
  rig.seat(State::WAITPLAYERJOIN, {roomMember("me")});
  Matching3V3_View* view = enter();
  EXPECT_TRUE(view->m_model->CanShot.get());
  view->m_model->Invoke("InvitationToJoin");
  EXPECT_TRUE(view->m_invatationPanel->m_model->HasCorps.get());
}

// Opens the pop-up through the manager, as an arriving invitation would, without showing the room
// screen first.
class InvitationPopupTest : public RoomScreenTest {
 protected:
  // The returned Ref becomes false once the pop-up is destroyed, which is how the tests see it
  // close. It is also empty when no pop-up was made.
  plat::Ref<Pop_Invatation_View> open(const Corvane::UI::UIArgs& args) {
    MatchingManager::CreateInvatationPage(args);
    plat::GameObject* made = rig.h.engine().Find("UIRoot/Pop_Invatation(Clone)");
    return plat::Ref<Pop_Invatation_View>(made ? made->GetComponent<Pop_Invatation_View>() : nullptr);
  }
  // The arguments are positional: the inviter first, then the room id. The default rate 0.625 is
  // exact in binary, so the plain fraction prints without rounding noise.
  static Corvane::UI::UIArgs invitation(float winRate = 0.625f) {
    auto inviter = std::make_shared<Proto::PlayerMatchInfo>(roomMember("host", 2, winRate));
    inviter->set_corps_name("Corps [b]x[/b]");
    return {inviter, std::string("room-7")};
  }
};

TEST_F(InvitationPopupTest, ShowsTheInviterWithThePlainFraction) {
  plat::Ref<Pop_Invatation_View> view = open(invitation());
  ASSERT_TRUE(view);
  const Pop_Invatation_Model& m = *view->m_model;
  EXPECT_EQ(m.WinRate.get(), localizedText("WinRate") + ":0.625");
  EXPECT_EQ(m.PlayerName.get(), "name-host");
  EXPECT_EQ(m.CorpsName.get(), plat::ui::EscapeMarkup("Corps [b]x[/b]"));
  EXPECT_EQ(m.HeadIcon.get(), "Head_2");
  EXPECT_EQ(view->roomId, "room-7");
  // The same player as a list item shows 62.5%, so the two labels format the rate differently and
  // must not be merged.
  MatchingPlayer item(std::make_shared<Proto::PlayerMatchInfo>(roomMember("host", 2, 0.625f)));
  EXPECT_EQ(item.WinRate.get(), localizedText("WinRate") + ":62.5%");
}

// Both buttons send sub 6. Refusing closes without waiting, while accepting keeps the pop-up open
// until the answer comes.
TEST_F(InvitationPopupTest, RefuseClosesAtOnceAcceptWaitsForTheAnswer) {
  plat::Ref<Pop_Invatation_View> view = open(invitation());
  rig.sent.clear();
  view->m_model->Invoke("Refuse");
  rig.frame();
  EXPECT_EQ(roomRequests(), std::vector<int>{6});
  EXPECT_FALSE(view) << "closed before any answer";

  // Either answer closes the pop-up, unlike the invitation panel, which stays open on a failed
  // one.
  for (bool answer : {true, false}) {
    view = open(invitation());
    rig.sent.clear();
    view->m_model->Invoke("Sure");
    rig.frame();
    ASSERT_EQ(roomRequests(), std::vector<int>{6});
    ASSERT_TRUE(view) << "open until the answer";
    Messenger::Broadcast(EGameEvent::E_MAT3V3_RESPOND_INVATATION_RSP, answer);
    rig.frame();
    EXPECT_FALSE(view) << answer;
  }
}

TEST_F(InvitationPopupTest, MissingInviterClosesThePopup) {
  // No arguments, a first argument of the wrong type, and the right type holding null: each must
  // end with no pop-up and no request.
  for (const Corvane::UI::UIArgs& args :
       {Corvane::UI::UIArgs{}, Corvane::UI::UIArgs{std::string("wrong")},
        Corvane::UI::UIArgs{std::shared_ptr<Proto::PlayerMatchInfo>()}}) {
    plat::Ref<Pop_Invatation_View> view = open(args);
    rig.frame();
    EXPECT_FALSE(view);
  }
  EXPECT_TRUE(roomRequests().empty());
}

}  // namespace
