/*
 * Builds canned 3v3 reply payloads and scripts a fake game server to send them when the matching
 * request arrives. The payload builders take no input from the server and keep no state, so a test
 * can also compare against them or push them by hand. Two installers wire them up: one plays the
 * road from room to finished war, the other keeps a room whose answers depend on the user id and
 * on what was asked. What must be remembered between requests sits in shared pointers held by the
 * handlers.
 */
#include "tests/support/Match3v3Script.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "proto/MatchClientProto.pb.h"
#include "proto/MatchObj.pb.h"
#include "proto/Slg3V3Obj.pb.h"
#include "proto/SlgClient.pb.h"
#include "tests/support/FriendWire.h"
#include "tests/support/Match3v3LoadoutWire.h"
#include "tests/support/MapWarScript.h"
#include "tests/support/MatchWire.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

// Fills the message's resultinfo with a success before writing it, on its own by-value copy. It
// compiles just for messages whose field has exactly that name; those with result_info or result
// set it themselves, and pushes without a result go straight to matchReply.
template <class M>
std::vector<std::uint8_t> succeeded(std::int16_t id, M message) {
  *message.mutable_resultinfo() = matchOk();
  return matchReply(id, message).data();
}

// The scripted player is host wherever this is used; matchPlayer(kUserId) alone gives the same
// player as a guest.
Proto::PlayerMatchInfo self(bool ready = false) { return matchPlayer(Match3v3Script::kUserId, true, ready); }

// 3901: the room made with the player as host.
std::vector<std::uint8_t> roomMadeFor(const std::string& userId) {
  Proto::LOGIC_CLIENT_CREATE_MATCH_ROOM m;
  *m.mutable_player_match_info() = matchPlayer(userId, true);
  return succeeded(3901, m);
}

// A room request's message, after its main and sub ids.
template <class M>
M roomRequest(const ServerRequest& request) {
  // Skips the three id bytes to reach the message. The min keeps the start inside the buffer: a
  // payload of 2 bytes starts at its own end and gives an empty body rather than reading past it.
  return decodeRelation<M>(std::vector<std::uint8_t>(
      request.payload.begin() + std::min<std::size_t>(3, request.payload.size()), request.payload.end()));
}

// 3903: the list of the kind asked for, that kind echoed: the player's own row and one
// other ("f1" among the friends, "f2" among the corps members).
std::vector<Frame> friendsAnswered(const ServerRequest& request, const std::string& userId) {
  const auto asked = roomRequest<Proto::CLIENT_LOGIC_GET_FRIENDS>(request);
  Proto::LOGIC_CLIENT_GET_FRIENDS m;
  m.set_status(asked.status());
  // Status 2 picks "f2"; any other status, an unset one included, falls to "f1". The status is
  // echoed unchecked.
  addPlayers(m.mutable_friends(), matchPlayer(userId),
             matchPlayer(asked.status() == 2 ? Match3v3Script::kInviter : Match3v3Script::kFriend));
  return {framedPayload(succeeded(3903, m))};
}

// 3908 and the push 3909: the member the kick names leaves; the player stays host.
std::vector<Frame> kickAnswered(const ServerRequest& request, const std::string& host) {
  // The name is copied from the request without checking that such a member is in the room, so a
  // kick of anyone is answered as a success.
  const auto kick = roomRequest<Proto::CLIENT_LOGIC_KICK_OUT_ROOM_MEMBER>(request);
  Proto::LOGIC_CLIENT_RECV_ROOM_MEMBER_EXIT left;
  left.set_target_user_name(kick.target_user_name());
  left.set_host_user_name(host);
  // The reply to the kick goes first and the push about the departed member follows, as two
  // separate frames.
  return {framedPayload(succeeded(3908, Proto::LOGIC_CLIENT_KICK_OUT_ROOM_MEMBER{})),
          framedPayload(matchReply(3909, left).data())};
}

// 3911: the room left.
std::vector<std::uint8_t> roomLeft() {
  // The result field here is result_info, so succeeded() does not fit and the message is filled by
  // hand.
  Proto::LOGIC_CLIENT_EXIT_MATCH_ROOM m;
  *m.mutable_result_info() = matchOk();
  return matchReply(3911, m).data();
}

}  // namespace

std::vector<std::uint8_t> Match3v3Script::roomCreated() {
  Proto::LOGIC_CLIENT_CREATE_MATCH_ROOM m;
  *m.mutable_player_match_info() = self();
  return succeeded(3901, m);
}

std::vector<std::uint8_t> Match3v3Script::friends() {
  Proto::LOGIC_CLIENT_GET_FRIENDS m;
  // Status 1 marks the friends list, the same value friendsAnswered echoes when a client asks for
  // that kind.
  m.set_status(1);
  addPlayers(m.mutable_friends(), matchPlayer(kFriend), matchPlayer("f2"));
  return succeeded(3903, m);
}

std::vector<std::uint8_t> Match3v3Script::invited() {
  Proto::LOGIC_CLIENT_INVATATE_OTHER m;
  m.set_user_name(kFriend);
  m.set_status(1);
  return succeeded(3904, m);
}

std::vector<std::uint8_t> Match3v3Script::friendJoined() { return memberJoined(kFriend); }

std::vector<std::uint8_t> Match3v3Script::memberJoined(const std::string& userId) {
  // A push carries no result, hence matchReply directly.
  Proto::LOGIC_CLIENT_ADD_ROOM_MEMBER m;
  *m.mutable_player_info() = matchPlayer(userId);
  return matchReply(3907, m).data();
}

std::vector<std::uint8_t> Match3v3Script::matchingStarted() {
  Proto::LOGIC_CLIENT_START_ROOM_MATCH m;
  // Nothing waited yet, out of a planned 60.
  m.set_match_time(0);
  m.set_plan_time(60);
  return succeeded(3912, m);
}

std::vector<std::uint8_t> Match3v3Script::opponentsFound() {
  Proto::LOGIC_CLIENT_ROOM_MATCH_RESULT m;
  m.set_countdown(10);
  // The player's side is the left one, with the player and "f1" who joined earlier; the right side
  // has its own host, "e1". Neither host is marked ready at this point.
  addPlayers(m.mutable_left_player_info(), self(), matchPlayer(kFriend));
  addPlayers(m.mutable_right_player_info(), matchPlayer("e1", true), matchPlayer("e2"));
  return succeeded(3914, m);
}

std::vector<std::uint8_t> Match3v3Script::confirmed() {
  Proto::LOGIC_CLIENT_CONFIRM_ROOM_MATCH m;
  m.set_user_name(kUserId);
  return succeeded(3915, m);
}

std::vector<std::uint8_t> Match3v3Script::allConfirmed() {
  Proto::LOGIC_CLIENT_ROOM_MATCH_CONFIRM_RESULT m;
  m.set_state(1);
  return succeeded(3916, m);
}

std::vector<std::uint8_t> Match3v3Script::ships() {
  // No count is passed, so the block's count is the real number of entries, 2. The second ship
  // leaves its pieces empty, which writes a piece count of 0, and neither ship has a blueprint.
  // The 4 points are the starting balance that upgraded() lowers.
  return shipsPush3v3(true, 4, {{.sid = 1001, .count = 3, .modelLevel = 2, .pieces = {951, 952}},
                                {.sid = 6001, .count = 1, .modelLevel = 1}})
      .data();
}

std::vector<std::uint8_t> Match3v3Script::buildings() { return buildingsPush3v3({kPortal}).data(); }

std::vector<std::uint8_t> Match3v3Script::upgraded() {
  Proto::LOGIC_CLIENT_UPGRADE_SHIPS m;
  *m.mutable_result() = matchOk();
  // Continues from ships(): type 1 stood at model level 2 with 4 points left, so one upgrade gives
  // level 3 and 3 points. Change these numbers together.
  m.set_ship_type(1);
  m.set_ship_level(3);
  m.set_upgrade_point(3);
  Bytes b;
  b.i16(4532).append(sizedMessage(m).data());
  return b.data();
}

std::vector<std::uint8_t> Match3v3Script::warEnded() {
  // Uses the same uid and score change as the first entry of history(), so the war that ends here
  // is the one listed there. A final score of 1225 with a change of 25 implies 1200 before the
  // war.
  Proto::LOGIC_CLIENT_MELEE_END_INFO m;
  *m.mutable_war_end_info() = matchWar(kWarUid, kScoreChange);
  m.set_add_into_table(true);
  m.set_score(1225);
  return matchReply(3949, m).data();
}

std::vector<std::uint8_t> Match3v3Script::history() {
  // Two games with opposite outcomes: the first keeps matchWar's default result 1 and gains 25,
  // the second has result 2 and loses 10.
  Proto::LOGIC_CLIENT_MELEE_HISTORY m;
  *m.mutable_resultinfo() = matchOk();
  *m.add_history_list() = matchWar(kWarUid, kScoreChange);
  *m.add_history_list() = matchWar("w2", -10, 2);
  m.set_season_index("S1");
  m.set_season_time("May");
  return matchReply(3950, m).data();
}

std::vector<std::uint8_t> Match3v3Script::invitationReceived() {
  // Neither installer sends this; a test pushes it itself before the client can accept with
  // 3055/6.
  Proto::LOGIC_CLIENT_ROOM_INVATATION m;
  *m.mutable_player_info() = matchPlayer(kInviter, true);
  m.set_room_uid(kInvitingRoom);
  return matchReply(3905, m).data();
}

std::vector<std::uint8_t> Match3v3Script::invitationAccepted() {
  Proto::LOGIC_CLIENT_RESPOND_ROOM_INVATATION m;
  // Here "f2" hosts and the player is a guest, the reverse of roomCreated().
  addPlayers(m.mutable_player_info(), matchPlayer(kInviter, true), matchPlayer(kUserId));
  return succeeded(3906, m);
}

void Match3v3Script::install(ScriptedServer& server) {
  // The count is shared because the handler outlives this call. Request 0 gets the new room; every
  // later one gets the history, so a test that asks for the state once too often misses the room.
  // Each install starts a fresh count.
  auto asked = std::make_shared<int>(0);
  server.on(3055, 1, [asked](const ServerRequest&) {
    return std::vector<Frame>{framedPayload((*asked)++ == 0 ? roomCreated() : history())};
  });
  server.onFrames(3055, 4, {framedPayload(friends())});
  // One request yields both the reply and the friend's arrival, so no separate step is needed for
  // "f1" to join.
  server.onFrames(3055, 5, {framedPayload(invited()), framedPayload(friendJoined())});
  server.onFrames(3055, 9, {framedPayload(matchingStarted()), framedPayload(opponentsFound())});
  server.onFrames(3055, 11, {framedPayload(confirmed()), framedPayload(allConfirmed())});
  server.onFrames(5500, 11, {framedPayload(MapWarScript::entry()), framedPayload(ships()), framedPayload(buildings())});
  // The upgrade also ends the war: both frames go out on the same request, so checks that need the
  // war still running belong before it.
  server.onFrames(5504, 5, {framedPayload(upgraded()), framedPayload(warEnded())});
  server.onFrames(3055, 6, {framedPayload(invitationAccepted())});
}

void Match3v3Script::installSeatedRoom(ScriptedServer& server, const std::string& userId) {
  // Whether the player is in the room, for the question 5500/17 (answered by 3948: true
  // while the player is in no room).
  auto inRoom = std::make_shared<bool>(false);
  // Built once, since the answer depends only on the user id. Unlike install(), asking again gives
  // the room again, not the history.
  const std::vector<Frame> made = {framedPayload(roomMadeFor(userId)), framedPayload(memberJoined(kFriend)),
                                   framedPayload(memberJoined(kInviter))};
  server.on(3055, 1, [inRoom, made](const ServerRequest&) {
    *inRoom = true;
    return made;
  });
  server.on(3055, 4, [userId](const ServerRequest& request) { return friendsAnswered(request, userId); });
  server.on(3055, 7, [userId](const ServerRequest& request) { return kickAnswered(request, userId); });
  // Only this exit clears the flag; a kick leaves the player seated as host.
  server.on(3055, 8, [inRoom](const ServerRequest&) {
    *inRoom = false;
    return std::vector<Frame>{framedPayload(roomLeft())};
  });
  server.on(5500, 17, [inRoom](const ServerRequest&) {
    // The flag is inverted on the wire: before the room is made inRoom is false and 3948 says
    // true, after 3055/1 it says false, and after the exit true again.
    return std::vector<Frame>{framedPayload(bytesPayload(3948, Bytes().b(!*inRoom)))};
  });
}

}  // namespace testing_support
