// The replies and pushes of the 3v3 room: creating, joining and leaving it,
// the invitation lists and invitations, removals, matching, the ready check
// and the whole-room refresh.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "proto/MatchClientProto.pb.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/MatchingReplies.h"
#include "ui/shell/ServerText.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::ProtoBody::readReply;
using Corvane::UI::UiTag;
using State = Matching3v3StateType;
using M = MatchingManager;

// Named, so that no other file of the library in one unity batch meets these helpers.
namespace matching_room_replies {

using matching_replies::Succeeded;
using matching_replies::TakePlayers;

// Listeners of the state run inside this call, so its place among a handler's other steps decides
// which member list they see.
void setState(State state) { M::m_curRoomState(state); }

void enterRoom() { matching_replies::Enter(UiTag::Matching3V3_View, {}); }

// False while no player is held, so an early reply is treated as being about someone else.
bool isMe(const std::string& userId) { return Player::player && Player::player->UserId() == userId; }

void onCreateRoom(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_CREATE_MATCH_ROOM>(reply);
  if (!Succeeded(message.resultinfo())) return;
  auto own = std::make_shared<Proto::PlayerMatchInfo>();
  own->Swap(message.mutable_player_match_info());
  // The list is replaced before the state is set, so state listeners already find the player alone
  // in the new room.
  M::match3v3PlayerList = {std::move(own)};
  setState(State::WAITPLAYERJOIN);
  enterRoom();
}

void onJoinRoom(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_JOIN_MATCH_ROOM>(reply);
  if (!Succeeded(message.resultinfo())) return;
  M::PlayerList players = TakePlayers(*message.mutable_player_list());
  // The state's listeners run before the list changes.
  setState(State::WAITPLAYERJOIN);
  M::match3v3PlayerList = std::move(players);
  enterRoom();
}

void onFriends(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_GET_FRIENDS>(reply);
  if (!Succeeded(message.resultinfo())) return;
  // The friends are not kept in the manager: the event hands over the only list, and the room's
  // own members stay untouched.
  Messenger::Broadcast(EGameEvent::E_MAT3V3_GET_FRIENDS_RSP, message.status(), TakePlayers(*message.mutable_friends()));
}

void onInvitationSent(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_INVATATE_OTHER>(reply);
  if (!Succeeded(message.resultinfo())) return;
  Messenger::Broadcast(EGameEvent::E_MAT3V3_INVATATE_RSP, message.status(), message.user_name());
}

// An invitation changes neither the state nor the member list; that waits for a successful reply
// in onInvitationAnswered. The pop-up gets the inviter's record and the room uid.
void onInvited(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_ROOM_INVATATION>(reply);
  auto inviter = std::make_shared<Proto::PlayerMatchInfo>();
  inviter->Swap(message.mutable_player_info());
  M::CreateInvatationPage({std::move(inviter), message.room_uid()});
}

void onInvitationAnswered(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_RESPOND_ROOM_INVATATION>(reply);
  const bool success = Succeeded(message.resultinfo());
  if (success) {
    // Here the list comes before the state, the reverse of onJoinRoom, so state listeners see the
    // new members.
    M::match3v3PlayerList = TakePlayers(*message.mutable_player_info());
    setState(State::WAITPLAYERJOIN);
    if (matching_replies::CurrentTag() != UiTag::Matching3V3_View) enterRoom();
  }
  // Sent after a refusal too, with false, so a listener waiting for the answer hears of either
  // outcome.
  Messenger::Broadcast(EGameEvent::E_MAT3V3_RESPOND_INVATATION_RSP, success);
}

void onMemberAdded(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_ADD_ROOM_MEMBER>(reply);
  auto member = std::make_shared<Proto::PlayerMatchInfo>();
  member->Swap(message.mutable_player_info());
  // The list and the event share one record, so a ready or host flag set later by onConfirmed or
  // onMemberLeft also shows to a listener that kept it.
  M::match3v3PlayerList.push_back(member);
  Messenger::Broadcast(EGameEvent::E_MATCH_ROOM_ADD_MEMBER, member);
}

void onKickAnswered(ByteBuffer& reply) {
  // A success changes nothing here: the room's change arrives as 3909.
  Succeeded(readReply<Proto::LOGIC_CLIENT_KICK_OUT_ROOM_MEMBER>(reply).resultinfo());
}

// Removes the leaver and marks the host in one pass. With A as host, B and C listed, and A leaving
// for host B, A is erased, B gets the flag and C is passed over. The flag is only ever set here,
// never cleared on another member.
void onMemberLeft(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_RECV_ROOM_MEMBER_EXIT>(reply);
  M::PlayerList& list = M::match3v3PlayerList;
  for (auto it = list.begin(); it != list.end();) {
    if ((*it)->user_name() == message.target_user_name()) {
      // erase returns the element after the removed one, so the loop must not advance again; doing
      // so would skip a member, possibly the new host.
      it = list.erase(it);
      continue;
    }
    if ((*it)->user_name() == message.host_user_name()) (*it)->set_ishost(true);
    ++it;
  }
  // Without stop_match the state stays as it was, so a member leaving does not by itself end the
  // matching.
  if (message.stop_match()) setState(State::WAITPLAYERJOIN);
  Messenger::Broadcast(EGameEvent::E_MATCH_ROOM_REDUCE_MEMBER, message.target_user_name(), message.host_user_name());
}

void onKickedOut(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_RECV_BEEN_KICKED>(reply);
  // The member list stays until the next create, join or accept replaces it.
  setState(State::NONE);
  PopServerWarning(message.prompt_msg());
  Messenger::Broadcast(EGameEvent::E_MATCH_Kicked_Out_Room);
}

void onExit(ByteBuffer& reply) {
  if (!Succeeded(readReply<Proto::LOGIC_CLIENT_EXIT_MATCH_ROOM>(reply).result_info())) return;
  // State listeners still see the old members, while listeners of the exit event below find the
  // list empty.
  setState(State::NONE);
  M::match3v3PlayerList.clear();
  Messenger::Broadcast(EGameEvent::E_MATCH_EXIT_ROOM_RSP);
}

void onMatchStarted(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_START_ROOM_MATCH>(reply);
  if (!Succeeded(message.resultinfo())) return;
  // Set before the event, so its listeners already read MATCHING. The two times travel only in the
  // event; matchingTimer is not changed here.
  setState(State::MATCHING);
  Messenger::Broadcast(EGameEvent::E_MATCH_START_MATCH_RSP, message.match_time(), message.plan_time());
}

void onMatchCancelled(ByteBuffer& reply) {
  // A refused cancel changes nothing and shows nothing.
  if (!readReply<Proto::LOGIC_CLIENT_CANCEL_ROOM_MATCH>(reply).resultinfo().is_success()) return;
  setState(State::WAITPLAYERJOIN);
  Messenger::Broadcast(EGameEvent::E_MATCH_CANCEL_MATCH_RSP);
}

void onMatchFound(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_ROOM_MATCH_RESULT>(reply);
  if (!message.resultinfo().is_success()) return;
  setState(State::MATCHINGSUCCESS);
  // Both teams' records are new objects, separate from those in match3v3PlayerList, so a ready
  // flag that onConfirmed sets later does not appear in them.
  M::CreateMatchingSucPage({message.countdown(), TakePlayers(*message.mutable_left_player_info()),
                            TakePlayers(*message.mutable_right_player_info())});
  Messenger::Broadcast(EGameEvent::E_MAT3V3_MATCH_RESULT);
}

// Comes for any member, not just the player. The member's flag is set first, then the state moves
// only if the name is the player's own, and the event passes the name on in both cases.
void onConfirmed(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_CONFIRM_ROOM_MATCH>(reply);
  if (!Succeeded(message.resultinfo())) return;
  for (const auto& member : M::match3v3PlayerList) {
    if (member->user_name() != message.user_name()) continue;
    member->set_ready(true);
    break;
  }
  if (isMe(message.user_name())) setState(State::WAITPLAYERREADY);
  Messenger::Broadcast(EGameEvent::E_MAT3V3_CONFIRM_MATCH_RSP, message.user_name());
}

void onReadyOutcome(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_ROOM_MATCH_CONFIRM_RESULT>(reply);
  if (!Succeeded(message.resultinfo())) return;
  // These numbers are the reply's own codes, not Matching3v3StateType values: 1 gives
  // WAITGAMEBEGAIN (5), 2 gives MATCHING (2) and 3 gives WAITPLAYERJOIN (1). Casting them would
  // set wrong states. Another code leaves the state alone but is still broadcast below.
  switch (message.state()) {
    case 1: setState(State::WAITGAMEBEGAIN); break;  // every member confirmed
    case 2: setState(State::MATCHING); break;        // back into the queue
    case 3: setState(State::WAITPLAYERJOIN); break;  // back to the room
    default: break;
  }
  Messenger::Broadcast(EGameEvent::E_MATCH_ROOM_MATCH_CONFIRM_RESULT, message.state());
}

void onRoomRefresh(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_REFRESH_ROOM>(reply);
  const std::int32_t state = message.state();
  // Checked before the cast, so the held state is always a named one. A 7, for example, is logged
  // and ignored, while the members and the timer of the same message are still taken.
  if (state >= static_cast<std::int32_t>(State::NONE) && state <= static_cast<std::int32_t>(State::INGAME)) {
    setState(static_cast<State>(state));
  } else {
    plat::log::warning(fmt::format("MatchingManager: room refresh with unknown state {}; the state stays", state));
  }
  // Every record is replaced, so a screen that kept an old one still has valid data but gets no
  // further ready or host changes through it.
  M::match3v3PlayerList = TakePlayers(*message.mutable_player_list());
  M::matchingTimer = message.matching_timer();
  // An open room screen is told to redraw, since entering the current panel again does nothing;
  // from any other panel the player is brought to the room.
  if (matching_replies::CurrentTag() == UiTag::Matching3V3_View) {
    // Sent only after the state, list and timer are all in place, so the screen can read them
    // together.
    Messenger::Broadcast(EGameEvent::E_MAT3V3_REFRESH_ROOM_PLAYERLIST);
  } else if (M::m_curRoomState() != State::NONE) {
    // Out of any room there is no room screen to enter.
    enterRoom();
  }
}

}  // namespace matching_room_replies

void matching_replies::RegisterRoomReplies() {
  using namespace matching_room_replies;
  // Each row ties a reply id to its handler, so a new room reply needs a row here as well as its
  // function.
  Register({
      {Protocol::MATCH_CREATE_ROOM_RSP, onCreateRoom},
      {Protocol::MATCH_JOIN_ROOM_RSP, onJoinRoom},
      {Protocol::MATCH_GET_FRIENDS_RSP, onFriends},
      {Protocol::MATCH_INVATATE_RSP, onInvitationSent},
      {Protocol::MATCH_INVATATION, onInvited},
      {Protocol::MATCH_RESPOND_INVATATION_RSP, onInvitationAnswered},
      {Protocol::MATCH_ADD_ROOM_MEMBER, onMemberAdded},
      {Protocol::MATCH_KICKOUT_MEMBER, onKickAnswered},
      {Protocol::MATCH_RECEIVE_MEMBER_OUT_MSG, onMemberLeft},
      {Protocol::MATCH_MEMBER_RECEIVE_OUT_MSG, onKickedOut},
      {Protocol::MATCH_EXIT_ROOM, onExit},
      {Protocol::MATCH_START_MATCH_RSP, onMatchStarted},
      {Protocol::MATCH_CANCEL_MATCH_RSP, onMatchCancelled},
      {Protocol::MATCH_MATCH_RESULT, onMatchFound},
      {Protocol::MATCH_CONFIRM_MATCH_RSP, onConfirmed},
      {Protocol::MATCH_ROOM_MATCH_CONFIRM_RESULT, onReadyOutcome},
      {Protocol::MATCH_REFRESH_ROOM, onRoomRefresh},
  });
}
