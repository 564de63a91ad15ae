/*
 * Holds the 3v3 room's shared state, writes the feature's requests and opens its pop-ups. The
 * request methods only send: none waits for an answer or changes the room, so the state and the
 * member list move when a reply handler applies what the server sent. RegistNetHandler binds those
 * handlers, which use the matching_replies helpers to check results, take over player records and
 * enter panels. Apart from ResetForTests, state changes go through the m_curRoomState setter,
 * which tells listeners over Messenger.
 */
#include "social/matching/MatchingManager.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "player/GameRequests.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "proto/MatchClientProto.pb.h"
#include "proto/corpsStore.pb.h"
#include "social/matching/MatchingReplies.h"
#include "strategy/blueprints/POP_ExtractTenBlueprint_View.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"

using Corvane::Net::Protocol;
using Corvane::Net::SubProtocal;
using Corvane::UI::UiTag;

namespace matching_replies {

// A refusal has a visible side effect, so handlers call this only where the player should read the
// server's text; onMatchCancelled and onMatchFound test is_success themselves and stay silent.
bool Succeeded(const Proto::ResultInfo& result) {
  if (result.is_success()) return true;
  PopServerWarning(result.err_info());
  return false;
}

MatchingManager::PlayerList TakePlayers(google::protobuf::RepeatedPtrField<Proto::PlayerMatchInfo>& players) {
  MatchingManager::PlayerList held;
  held.reserve(static_cast<std::size_t>(players.size()));
  for (Proto::PlayerMatchInfo& player : players) {
    auto record = std::make_shared<Proto::PlayerMatchInfo>();
    // Swapping with the empty new record hands the contents over instead of copying them. The
    // parsed message keeps its entry count, but each entry is blank afterwards, so the list can be
    // taken only once.
    record->Swap(&player);
    held.push_back(std::move(record));
  }
  return held;
}

UiTag CurrentTag() {
  const auto* panels = Corvane::UI::UIManager::Instance();
  return panels ? panels->currentTag : UiTag::None;
}

void Enter(UiTag tag, const Corvane::UI::UIArgs& args) {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(tag, args);
}

void Register(std::initializer_list<std::pair<std::int16_t, Handler>> handlers) {
  for (const auto& [id, handle] : handlers) {
    // The registration outlives the initializer list, so the closure keeps its own copy of the
    // function pointer.
    const Handler run = handle;
    GeneralManager::RegistProtocal(id, [run](std::int16_t, Corvane::Net::ByteBuffer& reply) { run(reply); });
  }
}

}  // namespace matching_replies

// Named, so that no other file of the library in one unity batch meets these helpers.
namespace matching_requests {

// The writer captures the message by reference, so it must run before this call returns: several
// callers pass a temporary that ends with their statement. The sub id is cut to one byte, so 14
// stays 14 but 256 would become 0.
void sendRoom(std::int32_t sub, const google::protobuf::MessageLite& message) {
  SendGameRequest(Protocol::MATCH_SEND_MSG, static_cast<std::uint8_t>(sub), false,
                  [&message](Corvane::Net::ByteBuffer& body) { Corvane::Net::ProtoBody::write(body, message); });
}

// A pop-up beside the panels by its tag's name; the pop-ups' classes live above.
void openPopup(UiTag tag, const Corvane::UI::UIArgs& args) {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->LoadOtherViewNamed(Corvane::UI::UiTagName(tag), args);
}

}  // namespace matching_requests

using matching_requests::openPopup;
using matching_requests::sendRoom;

void MatchingManager::UnInitialize() {
  hasMatchSeasonPage = false;
  // The setter runs while the members are still listed, so a listener told of NONE can still read
  // the old list. If the state is already NONE, nothing is announced and only the list is emptied.
  m_curRoomState(Matching3v3StateType::NONE);
  match3v3PlayerList.clear();
}

void MatchingManager::RegistNetHandler() {
  matching_replies::RegisterRoomReplies();
  matching_replies::RegisterSeasonReplies();
}

void MatchingManager::m_curRoomState(Matching3v3StateType state) {
  // This stands before the equality test, so a repeated WAITGAMEBEGAIN marks the card pop-up as
  // due again although no change is announced.
  if (state == Matching3v3StateType::WAITGAMEBEGAIN) Slg3v3Manager::needExtract = true;
  if (state == roomState_) return;
  // Stored before the broadcast, so a listener reading m_curRoomState() gets the new value, and
  // one that sets the same state again stops at the test above instead of recursing.
  roomState_ = state;
  Messenger::Broadcast(EGameEvent::E_MAT3V3_STATE_CHANGE, state);
}

// Reads the live list, so the answer follows onMemberLeft when it passes the host flag on. The
// search ends at the first match whatever its flag says.
bool MatchingManager::IsRoomHost(const std::string& userId) {
  for (const auto& member : match3v3PlayerList) {
    if (member->user_name() == userId) return member->ishost();
  }
  return false;
}

void MatchingManager::SendGet3v3State() { sendRoom(SubProtocal::Match_Get_RoomState, Proto::CLIENT_LOGIC_ROOM_STATE{}); }

void MatchingManager::SendCorpsShot() { sendRoom(SubProtocal::Match_Corps_Shot, Proto::CLIENT_LOGIC_CORPS_SHOUT{}); }

// Both parameters are strings, so swapped arguments would still compile: the inviter comes first
// here, while SendRespond takes the room first.
void MatchingManager::SendJoinRoom(const std::string& invitename, const std::string& roomuid) {
  Proto::CLIENT_LOGIC_JOIN_MATCH_ROOM message;
  message.set_user_name(invitename);
  message.set_room_uid(roomuid);
  sendRoom(SubProtocal::Match_Join_Room, message);
}

void MatchingManager::SendGetFriendList(std::int32_t status) {
  Proto::CLIENT_LOGIC_GET_FRIENDS message;
  message.set_status(status);
  sendRoom(SubProtocal::Match_Get_FriendsList, message);
}

void MatchingManager::SendInvatate(std::int32_t status, const std::string& userid) {
  Proto::CLIENT_LOGIC_INVATATE_OTHER message;
  message.set_user_name(userid);
  message.set_status(status);
  sendRoom(SubProtocal::Match_Invatation_Other, message);
}

// The user id is the inviter's, not that of the player who answers. A refusal is sent too, with
// accept false.
void MatchingManager::SendRespond(bool accept, const std::string& roomid, const std::string& userid) {
  Proto::CLIENT_LOGIC_RESPOND_ROOM_INVATATION message;
  message.set_accept(accept);
  message.set_room_uid(roomid);
  message.set_inviter_user_name(userid);
  sendRoom(SubProtocal::Match_Respond_Invatation, message);
}

void MatchingManager::SendOutPeople(const std::string& userId) {
  Proto::CLIENT_LOGIC_KICK_OUT_ROOM_MEMBER message;
  message.set_target_user_name(userId);
  sendRoom(SubProtocal::Match_Kick_Out_Member, message);
}

void MatchingManager::SendExitRoom(const std::string& userid) {
  Proto::CLIENT_LOGIC_EXIT_MATCH_ROOM message;
  message.set_user_name(userid);
  sendRoom(SubProtocal::Match_Exit_Room, message);
}

void MatchingManager::SendBegainMatch() {
  sendRoom(SubProtocal::Match_Start_Match, Proto::CLIENT_LOGIC_START_ROOM_MATCH{});
}

void MatchingManager::CancelMatch() {
  sendRoom(SubProtocal::Match_Cancel_Match, Proto::CLIENT_LOGIC_CANCEL_ROOM_MATCH{});
}

void MatchingManager::SendReady(bool isready) {
  Proto::CLIENT_LOGIC_CONFIRM_ROOM_MATCH message;
  message.set_ready_start(isready);
  sendRoom(SubProtocal::Match_Confirm, message);
}

void MatchingManager::SendReadyCountdownOver() {
  sendRoom(SubProtocal::Match_Countdown_Over, Proto::CLIENT_LOGIC_ROOM_MATCH_COUNTDOWN_OVER{});
}

void MatchingManager::IntoGame() { sendRoom(SubProtocal::Match_Enter_Game, Proto::CLIENT_LOGIC_ENTER_MELEE_GAME{}); }

void MatchingManager::SendGetRoomPlayerList() {
  sendRoom(SubProtocal::Get_Room_Playerlist, Proto::CLIENT_LOGIC_REFRESH_ROOM_PLAYER_LIST{});
}

void MatchingManager::SendGetAwardInfo() {
  // Does not go through sendRoom, because even an empty message would write its size there, and
  // with the shared sub id that would make this the same request as SendGetRoomPlayerList.
  SendGameRequest(Protocol::MATCH_SEND_MSG, static_cast<std::uint8_t>(SubProtocal::Get_Room_Playerlist), false);
}

void MatchingManager::SendGetStoreInfo(std::uint8_t storeType) {
  // The type is captured by value, so this writer does not depend on the caller's frame, unlike
  // those that hold a message by reference.
  SendGameRequest(Protocol::SEND_GET_STORE_LIST, 1, true,
                  [storeType](Corvane::Net::ByteBuffer& body) { body.writeByte_(storeType); });
}

void MatchingManager::SendBuyGoods(std::int32_t sid, std::int32_t count, std::int32_t storeType) {
  Proto::CLIENT_LOGIC_CORPS_STORE_EXCHANGE message;
  message.set_sid(sid);
  message.set_count(count);
  message.set_store_type(storeType);
  SendGameRequest(Protocol::SEND_GET_STORE_LIST, 3, true,
                  [&message](Corvane::Net::ByteBuffer& body) { Corvane::Net::ProtoBody::write(body, message); });
}

void MatchingManager::SendGetPLayerIsInRoom() {
  SendGameRequest(Protocol::SLG_GETMAP_REQTEST, static_cast<std::uint8_t>(SubProtocal::Judge_Player_IN_MatchGame),
                  false);
}

void MatchingManager::GetPLayerIsInRoom_Rsp(Corvane::Net::ByteBuffer& reply) {
  // The position is set absolutely, so the bool is read from the same place whatever was read from
  // the buffer before.
  reply.setPosition(2);
  Messenger::Broadcast(EGameEvent::E_GetPLayerIsInRoom_Rsp, reply.readBool());
}

void MatchingManager::LookOneHistory(const std::string& uid) {
  // The local pointer keeps this history alive through the loop, even if warEndSettleInfo is
  // replaced while a panel is being entered.
  const std::shared_ptr<History> history = warEndSettleInfo;
  if (!history) return;
  for (const Proto::WarEndSettleInfo& entry : history->history_list()) {
    if (entry.uid() != uid) continue;
    // The entry keeps the whole held history alive for the screen.
    matching_replies::Enter(UiTag::Matching3v3Result, {WarEntry(history, &entry), true});
  }
}

void MatchingManager::CreateInvatationPage(const Corvane::UI::UIArgs& args) { openPopup(UiTag::Pop_Invatation, args); }

void MatchingManager::CreateMatchingSucPage(const Corvane::UI::UIArgs& args) {
  openPopup(UiTag::POP_MatchingSuccess, args);
}

void MatchingManager::CreateMatchingShips(const Corvane::UI::UIArgs& args) {
  openPopup(UiTag::POP_Matching3v3Ships, args);
}

void MatchingManager::CreateMatchAwardView(const Corvane::UI::UIArgs& args) {
  openPopup(UiTag::POP_MatchAward_View, args);
}

void MatchingManager::CreateMatchMissionView(const Corvane::UI::UIArgs& args) {
  openPopup(UiTag::POP_MatchMission_View, args);
}

void MatchingManager::CreateMatchStoreView(const Corvane::UI::UIArgs& args) {
  openPopup(UiTag::POP_MatchStore_View, args);
}

void MatchingManager::CreateSeasonInfoPage(const Corvane::UI::UIArgs& args) {
  if (hasMatchSeasonPage) return;
  // Raised before the pop-up loads, so a second call made during the loading already returns
  // above. Until the flag is cleared, further calls open nothing.
  hasMatchSeasonPage = true;
  openPopup(UiTag::POP_MatchSeasonInfo, args);
}

void MatchingManager::CreateExtractTenBluePrint(const Corvane::UI::UIArgs& args) {
  if (auto* panels = Corvane::UI::UIManager::Instance()) {
    // This pop-up is loaded by its class, which is why its view header is included above; the
    // other openers know only a tag name and need no view header.
    panels->LoadOtherView<POP_ExtractTenBlueprint_View>(Corvane::UI::UiTagName(UiTag::POP_ExtractTenBlueprint), args);
  }
}

void MatchingManager::CreateGuidePage(const Corvane::UI::UIArgs& args) { openPopup(UiTag::POP_Match3V3Guide, args); }

void MatchingManager::ResetForTests() {
  // Written directly instead of through the setter, so a reset between tests broadcasts nothing.
  // Unlike UnInitialize it also drops the history, the award table and the timer.
  roomState_ = Matching3v3StateType::NONE;
  match3v3PlayerList.clear();
  matchingTimer = 0;
  hasMatchSeasonPage = false;
  warEndSettleInfo.reset();
  seasonAwardInfo.reset();
}
