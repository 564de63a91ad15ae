// The 3v3 room's replies and pushes: what each changes, announces, warns and
// opens, on success and on refusal; the member walks, the ready check's
// outcome and the whole-room refresh; replies that do not fit their frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "proto/MatchClientProto.pb.h"
#include "tests/social/matching/MatchRig.h"
#include "tests/support/MatchWire.h"

namespace {

using match_testing::MatchRig;
using testing_support::Probe_View;
using match_testing::State;
using match_testing::UiTag;
using testing_support::addPlayers;
using Wire = testing_support::Bytes;
using testing_support::matchOk;
using testing_support::matchPlayer;
using testing_support::matchRefused;
using testing_support::matchReply;
using Strings = std::vector<std::string>;

// One reply as built by a case: `ok` chooses the success or the refused form.
using Build = std::function<Wire(bool ok)>;

// Fills the result record of a reply and frames it. The message comes by value, so the caller's
// copy stays as built. It needs a field named resultinfo; the 3911 message calls its own
// result_info and therefore fills it by hand. A refusal carries "no_way", the text that the
// expected warnings repeat.
template <class M>
Wire withResult(std::int16_t id, M message, bool ok) {
  *message.mutable_resultinfo() = ok ? matchOk() : matchRefused("no_way");
  return matchReply(id, message);
}

// What can be seen of the room after one reply. A member is written as its name, with "*" for the
// host and "+" for one who has confirmed; heard lists the announced events in order, with their
// values in brackets.
struct Outcome {
  int state;
  Strings members;
  Strings heard;
  std::string warning;
  std::string opened;  // the room screen or the pop-up shown; empty for none
};

// One reply with its expected outcome in both forms. The default refusal is the room exactly as
// run() seats it, with nothing announced and the refusal's text as a warning.
struct Case {
  const char* what;
  Build build;
  Outcome ok;
  // Replies without a result record have no refused form.
  bool hasRefusal = true;
  // A refusal that broadcasts or warns differs from the usual warning alone.
  Outcome refused{6, {"me*", "ally"}, {}, "no_way", ""};
};

// Each run starts from state 6, which no successful reply in the table sets. A different state
// afterwards was therefore written by the reply, and a 6 means that it left the state alone.
Outcome run(const Case& c, bool ok) {
  MatchRig rig;
  rig.seat(State::INGAME, {matchPlayer("me", true), matchPlayer("ally")});
  // Counted after the seating, so that only a show caused by the reply makes a difference.
  const int roomShows = rig.shows(UiTag::Matching3V3_View);
  rig.deliver(c.build(ok));
  std::string opened;
  if (rig.shows(UiTag::Matching3V3_View) > roomShows) opened = "room";
  for (const char* popup : {"Pop_Invatation", "POP_MatchingSuccess"}) {
    if (rig.popup(popup)) opened = popup;
  }
  return {static_cast<int>(MatchingManager::m_curRoomState()), rig.members(), rig.heard, rig.warning(), opened};
}

void expectOutcome(const Outcome& got, const Outcome& want, const std::string& what) {
  EXPECT_EQ(got.state, want.state) << what;
  EXPECT_EQ(got.members, want.members) << what;
  EXPECT_EQ(got.heard, want.heard) << what;
  EXPECT_EQ(got.warning, want.warning) << what;
  EXPECT_EQ(got.opened, want.opened) << what;
}

TEST(MatchingRoomReplies, EveryRoomReplyOnSuccessAndRefusal) {
  const Strings room{"me*", "ally"};
  const Case cases[] = {
      {"3901 created",
       [](bool ok) {
         Proto::LOGIC_CLIENT_CREATE_MATCH_ROOM m;
         *m.mutable_player_match_info() = matchPlayer("me", true);
         return withResult(3901, m, ok);
       },
       {1, {"me*"}, {"state(1)"}, "", "room"}},
      {"3902 joined",
       [](bool ok) {
         Proto::LOGIC_CLIENT_JOIN_MATCH_ROOM m;
         addPlayers(m.mutable_player_list(), matchPlayer("host", true), matchPlayer("me"));
         return withResult(3902, m, ok);
       },
       {1, {"host*", "me"}, {"state(1)"}, "", "room"}},
      {"3903 friends",
       [](bool ok) {
         Proto::LOGIC_CLIENT_GET_FRIENDS m;
         m.set_status(2);
         addPlayers(m.mutable_friends(), matchPlayer("f1"), matchPlayer("f2"));
         return withResult(3903, m, ok);
       },
       {6, room, {"friends(2 f1 f2)"}, "", ""}},
      {"3904 invitation sent",
       [](bool ok) {
         Proto::LOGIC_CLIENT_INVATATE_OTHER m;
         m.set_user_name("f1");
         m.set_status(1);
         return withResult(3904, m, ok);
       },
       {6, room, {"invited(1 f1)"}, "", ""}},
      {"3905 invited",
       [](bool) {
         // An invitation carries no result record, so it has one form. It opens its pop-up and
         // leaves the state, the members and the events as they were.
         Proto::LOGIC_CLIENT_ROOM_INVATATION m;
         *m.mutable_player_info() = matchPlayer("host", true);
         m.set_room_uid("r9");
         return matchReply(3905, m);
       },
       {6, room, {}, "", "Pop_Invatation"},
       false},
      {"3906 accepted",
       [](bool ok) {
         // Both forms announce an answer. On success the new state is announced first and then
         // respond(true); on refusal respond(false) is heard although the room itself does not
         // change.
         Proto::LOGIC_CLIENT_RESPOND_ROOM_INVATATION m;
         addPlayers(m.mutable_player_info(), matchPlayer("host", true), matchPlayer("me"));
         return withResult(3906, m, ok);
       },
       {1, {"host*", "me"}, {"state(1)", "respond(true)"}, "", "room"},
       true,
       {6, room, {"respond(false)"}, "no_way", ""}},
      {"3907 member added",
       [](bool) {
         Proto::LOGIC_CLIENT_ADD_ROOM_MEMBER m;
         *m.mutable_player_info() = matchPlayer("new");
         return matchReply(3907, m);
       },
       {6, {"me*", "ally", "new"}, {"added(new)"}, "", ""},
       false},
      {"3908 kick answered",
       [](bool ok) { return withResult(3908, Proto::LOGIC_CLIENT_KICK_OUT_ROOM_MEMBER{}, ok); },
       {6, room, {}, "", ""}},
      {"3909 member left",
       [](bool) {
         // This push, and not the kick's own answer 3908, is what takes a member out of the list.
         Proto::LOGIC_CLIENT_RECV_ROOM_MEMBER_EXIT m;
         m.set_target_user_name("ally");
         m.set_host_user_name("me");
         return matchReply(3909, m);
       },
       {6, {"me*"}, {"left(ally me)"}, "", ""},
       false},
      {"3910 kicked out",
       [](bool) {
         // Being kicked out sets state 0 but leaves the member list in place, unlike 3911, which
         // empties it. The warning is the prompt carried by the push.
         Proto::LOGIC_CLIENT_RECV_BEEN_KICKED m;
         m.set_prompt_msg("out_you_go");
         return matchReply(3910, m);
       },
       {0, room, {"state(0)", "kicked()"}, "out_you_go", ""},
       false},
      {"3911 exited",
       [](bool ok) {
         Proto::LOGIC_CLIENT_EXIT_MATCH_ROOM m;
         *m.mutable_result_info() = ok ? matchOk() : matchRefused("no_way");
         return matchReply(3911, m);
       },
       {0, {}, {"state(0)", "exited()"}, "", ""}},
      {"3912 matching started",
       [](bool ok) {
         Proto::LOGIC_CLIENT_START_ROOM_MATCH m;
         m.set_match_time(30);
         m.set_plan_time(60);
         return withResult(3912, m, ok);
       },
       {2, room, {"state(2)", "started(30 60)"}, "", ""}},
      {"3913 matching cancelled",
       [](bool ok) { return withResult(3913, Proto::LOGIC_CLIENT_CANCEL_ROOM_MATCH{}, ok); },
       {1, room, {"state(1)", "cancelled()"}, "", ""},
       true,
       {6, room, {}, "", ""}},
      {"3914 opponents found",
       [](bool ok) {
         // The left list has "me" without the host mark, yet the room still shows "me*": the two
         // lists go to the pop-up and do not replace the members. A refusal here, as with 3913,
         // gives no warning.
         Proto::LOGIC_CLIENT_ROOM_MATCH_RESULT m;
         m.set_countdown(10);
         addPlayers(m.mutable_left_player_info(), matchPlayer("me"), matchPlayer("ally"));
         addPlayers(m.mutable_right_player_info(), matchPlayer("e1"));
         return withResult(3914, m, ok);
       },
       {3, room, {"state(3)", "found()"}, "", "POP_MatchingSuccess"},
       true,
       {6, room, {}, "", ""}},
      {"3915 own confirmation",
       [](bool ok) {
         Proto::LOGIC_CLIENT_CONFIRM_ROOM_MATCH m;
         m.set_user_name("me");
         return withResult(3915, m, ok);
       },
       {4, {"me*+", "ally"}, {"state(4)", "confirmed(me)"}, "", ""}},
      {"3916 all confirmed",
       [](bool ok) {
         Proto::LOGIC_CLIENT_ROOM_MATCH_CONFIRM_RESULT m;
         m.set_state(1);
         return withResult(3916, m, ok);
       },
       {5, room, {"state(5)", "outcome(1)"}, "", ""}},
      {"3918 room refreshed",
       [](bool) {
         // The room screen is not current in run(), so the refresh enters it and refresh() is not
         // heard. The refresh test further down goes through the other combinations.
         Proto::LOGIC_CLIENT_REFRESH_ROOM m;
         m.set_state(2);
         m.set_matching_timer(40);
         addPlayers(m.mutable_player_list(), matchPlayer("a", true), matchPlayer("me"));
         return matchReply(3918, m);
       },
       {2, {"a*", "me"}, {"state(2)"}, "", "room"},
       false},
  };
  for (const Case& c : cases) {
    expectOutcome(run(c, true), c.ok, std::string(c.what) + ", success");
    if (c.hasRefusal) expectOutcome(run(c, false), c.refused, std::string(c.what) + ", refused");
  }
}

TEST(MatchingRoomReplies, PopUpsGetTheirArgumentsAndStayApart) {
  MatchRig rig;
  Proto::LOGIC_CLIENT_ROOM_INVATATION invitation;
  *invitation.mutable_player_info() = matchPlayer("host", true);
  invitation.set_room_uid("r9");
  rig.deliver(matchReply(3905, invitation));
  Probe_View* invite = rig.popup("Pop_Invatation");
  ASSERT_NE(invite, nullptr);
  // Arguments are read by position and type: the inviter as a shared pointer, then the room id as
  // a string. ArgAt gives a pointer, so both are asserted before they are dereferenced.
  const auto* inviter = Corvane::UI::ArgAt<std::shared_ptr<Proto::PlayerMatchInfo>>(invite->lastArgs, 0);
  const auto* room = Corvane::UI::ArgAt<std::string>(invite->lastArgs, 1);
  ASSERT_TRUE(inviter && room);
  EXPECT_EQ((*inviter)->user_name(), "host");
  EXPECT_EQ(*room, "r9");

  Proto::LOGIC_CLIENT_ROOM_MATCH_RESULT found;
  *found.mutable_resultinfo() = matchOk();
  found.set_countdown(10);
  addPlayers(found.mutable_left_player_info(), matchPlayer("me"), matchPlayer("ally"));
  addPlayers(found.mutable_right_player_info(), matchPlayer("e1"), matchPlayer("e2"), matchPlayer("e3"));
  rig.deliver(matchReply(3914, found));
  Probe_View* ready = rig.popup("POP_MatchingSuccess");
  ASSERT_NE(ready, nullptr) << "the ready check opens beside the invitation still open";
  EXPECT_EQ(invite->shows, 1);
  using Players = MatchingManager::PlayerList;
  const auto* countdown = Corvane::UI::ArgAt<std::int32_t>(ready->lastArgs, 0);
  const auto* ours = Corvane::UI::ArgAt<Players>(ready->lastArgs, 1);
  const auto* theirs = Corvane::UI::ArgAt<Players>(ready->lastArgs, 2);
  ASSERT_TRUE(countdown && ours && theirs);
  EXPECT_EQ(*countdown, 10);
  EXPECT_EQ(ours->size(), 2u);
  ASSERT_EQ(theirs->size(), 3u);
  EXPECT_EQ((*theirs)[2]->user_name(), "e3");
}

TEST(MatchingRoomReplies, StateSetterAnnouncesChangesAndArmsTheCardPopupOnEverySet) {
  MatchRig rig;
  MatchingManager::m_curRoomState(State::NONE);
  EXPECT_TRUE(rig.heard.empty()) << "equal state";
  MatchingManager::m_curRoomState(State::WAITGAMEBEGAIN);
  ASSERT_TRUE(Slg3v3Manager::needExtract);
  Slg3v3Manager::needExtract = false;  // the map panel took it
  // The event is sent only when the state changes, but setting WAITGAMEBEGAIN raises needExtract
  // even when that state is already current. Returning early on an equal state would lose this
  // second arming.
  MatchingManager::m_curRoomState(State::WAITGAMEBEGAIN);
  EXPECT_TRUE(Slg3v3Manager::needExtract) << "armed again by the second set";
  EXPECT_EQ(rig.heard, Strings{"state(5)"});
}

TEST(MatchingRoomReplies, MemberExitWalksTheWholeListAndMarksTheHost) {
  struct Walk {
    const char* what;
    const char* target;
    const char* host;
    bool stop;
    Strings members;
    int state;
  };
  // Nobody is seated as host, so the "*" comes from the message alone. In the first row the target
  // matches no one and the list keeps its length. In the second both "ally" rows go; they are
  // adjacent, which a walk that steps over the element after a removal would get wrong.
  const Walk walks[] = {
      {"absent target, the player becomes host", "nobody", "me", false, {"me*", "ally", "ally", "third"}, 2},
      {"every copy of the target goes", "ally", "third", true, {"me", "third*"}, 1},
  };
  for (const Walk& w : walks) {
    MatchRig rig;
    rig.seat(State::MATCHING, {matchPlayer("me"), matchPlayer("ally"), matchPlayer("ally"), matchPlayer("third")});
    Proto::LOGIC_CLIENT_RECV_ROOM_MEMBER_EXIT m;
    m.set_target_user_name(w.target);
    m.set_host_user_name(w.host);
    m.set_stop_match(w.stop);
    rig.deliver(matchReply(3909, m));
    EXPECT_EQ(rig.members(), w.members) << w.what;
    EXPECT_EQ(static_cast<int>(MatchingManager::m_curRoomState()), w.state) << w.what;
    // Only the last event is compared, because a stopped match also announces its change of state,
    // from 2 to 1, before this one.
    EXPECT_EQ(rig.heard.back(), fmt::format("left({} {})", w.target, w.host)) << w.what;
    EXPECT_TRUE(MatchingManager::IsRoomHost(w.host)) << w.what;
    EXPECT_FALSE(MatchingManager::IsRoomHost("stranger")) << w.what;
  }
}

TEST(MatchingRoomReplies, AnotherMembersConfirmationMarksOnlyItsFirstRow) {
  MatchRig rig;
  rig.seat(State::MATCHINGSUCCESS, {matchPlayer("me"), matchPlayer("ally"), matchPlayer("ally")});
  Proto::LOGIC_CLIENT_CONFIRM_ROOM_MATCH m;
  *m.mutable_resultinfo() = matchOk();
  m.set_user_name("ally");
  rig.deliver(matchReply(3915, m));
  // Two rows share the name and only the first gets its "+". The state stays as seated, since it
  // is the player's own confirmation that moves it to 4.
  EXPECT_EQ(rig.members(), (Strings{"me", "ally+", "ally"}));
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::MATCHINGSUCCESS);
  EXPECT_EQ(rig.heard, Strings{"confirmed(ally)"});
}

TEST(MatchingRoomReplies, ReadyOutcomeMapsOneToThreeAndPassesTheRestOn) {
  // The seat starts at MATCHINGSUCCESS, so 0 and 4 show as no change of state, while 1, 2 and 3
  // lead to states 5, 2 and 1. The raw value is announced last in all five cases.
  const std::pair<int, State> outcomes[] = {{0, State::MATCHINGSUCCESS},
                                            {1, State::WAITGAMEBEGAIN},
                                            {2, State::MATCHING},
                                            {3, State::WAITPLAYERJOIN},
                                            {4, State::MATCHINGSUCCESS}};
  for (const auto& [value, state] : outcomes) {
    MatchRig rig;
    rig.seat(State::MATCHINGSUCCESS, {matchPlayer("me")});
    Proto::LOGIC_CLIENT_ROOM_MATCH_CONFIRM_RESULT m;
    *m.mutable_resultinfo() = matchOk();
    m.set_state(value);
    rig.deliver(matchReply(3916, m));
    EXPECT_EQ(MatchingManager::m_curRoomState(), state) << value;
    EXPECT_EQ(rig.heard.back(), fmt::format("outcome({})", value));
  }
}

TEST(MatchingRoomReplies, RoomRefreshEntersTheRoomOnlyForARoomAndKeepsAnUnknownState) {
  // roomCurrent decides how the screen is brought up to date: a current room screen hears
  // refresh(), while from another panel the room screen is entered, unless the new state is NONE.
  // For state 9 nothing is heard, because the unknown value is logged and dropped and the state
  // stays 1.
  struct Refresh {
    const char* what;
    bool roomCurrent;
    int state;
    int stateAfter;
    bool entered;
    Strings heard;
  };
  const Refresh refreshes[] = {
      {"room screen current", true, 2, 2, false, {"state(2)", "refresh()"}},
      {"another panel", false, 2, 2, true, {"state(2)"}},
      {"NONE from another panel", false, 0, 0, false, {"state(0)"}},
      {"NONE on the room screen", true, 0, 0, false, {"state(0)", "refresh()"}},
      {"state 9", false, 9, 1, true, {}},
  };
  for (const Refresh& r : refreshes) {
    MatchRig rig;
    rig.seat(State::WAITPLAYERJOIN, {matchPlayer("me")});
    if (r.roomCurrent) {
      rig.manager->Enter(UiTag::Matching3V3_View);
      rig.frame();
    }
    // Read, like the log cleared next, after the optional Enter above, so that the set-up's own
    // show is not counted.
    const int shows = rig.shows(UiTag::Matching3V3_View);
    rig.log.clear();
    Proto::LOGIC_CLIENT_REFRESH_ROOM m;
    m.set_state(r.state);
    m.set_matching_timer(17);
    addPlayers(m.mutable_player_list(), matchPlayer("me", true), matchPlayer("b"));
    rig.deliver(matchReply(3918, m));
    EXPECT_EQ(static_cast<int>(MatchingManager::m_curRoomState()), r.stateAfter) << r.what;
    EXPECT_EQ(rig.shows(UiTag::Matching3V3_View) > shows, r.entered) << r.what;
    EXPECT_EQ(rig.heard, r.heard) << r.what;
    // Members and timer are taken over in every row, the one with the unknown state included.
    EXPECT_EQ(rig.members(), (Strings{"me*", "b"})) << r.what;
    EXPECT_EQ(MatchingManager::matchingTimer, 17) << r.what;
    EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "unknown state 9"), r.state == 9 ? 1 : 0) << r.what;
  }
}

// The counterpart of the 3906 case above, which enters the room from another panel. Here the
// screen is already current, so the show count stays put while both events are still sent.
TEST(MatchingRoomReplies, AnAcceptOnTheRoomScreenDoesNotEnterItAgain) {
  MatchRig rig;
  rig.manager->Enter(UiTag::Matching3V3_View);
  rig.frame();
  const int shows = rig.shows(UiTag::Matching3V3_View);
  Proto::LOGIC_CLIENT_RESPOND_ROOM_INVATATION m;
  *m.mutable_resultinfo() = matchOk();
  addPlayers(m.mutable_player_info(), matchPlayer("host", true), matchPlayer("me"));
  rig.deliver(matchReply(3906, m));
  EXPECT_EQ(rig.shows(UiTag::Matching3V3_View), shows);
  EXPECT_EQ(rig.heard, (Strings{"state(1)", "respond(true)"}));
}

TEST(MatchingRoomReplies, ARelogStartsOutsideAnyRoom) {
  MatchRig rig;
  rig.seat(State::MATCHING, {matchPlayer("me", true), matchPlayer("ally")});
  MatchingManager::hasMatchSeasonPage = true;
  // The room's state is held in static members, so this separate manager clears what the rig
  // seated. The state goes back with an announcement, which is why state(0) is heard.
  MatchingManager manager;
  manager.UnInitialize();
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::NONE);
  EXPECT_TRUE(MatchingManager::match3v3PlayerList.empty());
  EXPECT_FALSE(MatchingManager::hasMatchSeasonPage);
  EXPECT_EQ(rig.heard, Strings{"state(0)"}) << "the chat hears the room go";
}

TEST(MatchingRoomReplies, AReplyThatDoesNotFitItsFrameChangesNothing) {
  Proto::LOGIC_CLIENT_REFRESH_ROOM refresh;
  refresh.set_state(2);
  addPlayers(refresh.mutable_player_list(), matchPlayer("a"), matchPlayer("b"));
  // A frame is the id in two bytes, an int32 size in bytes 2 to 5, then the message. Cutting three
  // bytes leaves a size that points past the end; four 0xFF bytes make the size -1; the last frame
  // has a fitting size of 3, but its 0xFF bytes form a tag that never ends.
  const auto whole = matchReply(3918, refresh).data();
  struct Bad {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 3);
  std::vector<std::uint8_t> negative = whole;
  negative[2] = negative[3] = negative[4] = negative[5] = 0xFF;
  std::vector<std::uint8_t> garbage{0x4E, 0x0F, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF};
  const Bad bads[] = {{"size past the frame", cut}, {"negative size", negative}, {"no message", garbage}};
  for (const Bad& b : bads) {
    MatchRig rig;
    rig.seat(State::WAITPLAYERJOIN, {matchPlayer("me", true)});
    // The handler is called directly, so that its exception reaches the check. It has to parse the
    // whole message before it changes anything: the cut frame was built with state 2 and two
    // players, yet state 1 and "me*" must remain.
    auto handler = GeneralManager::FindHandler(3918);
    ASSERT_TRUE(handler);
    Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(b.bytes));
    EXPECT_ANY_THROW(handler(3918, buffer)) << b.what;
    EXPECT_EQ(MatchingManager::m_curRoomState(), State::WAITPLAYERJOIN) << b.what;
    EXPECT_EQ(rig.members(), Strings{"me*"}) << b.what;
    EXPECT_TRUE(rig.heard.empty()) << b.what;
  }
}

}  // namespace
