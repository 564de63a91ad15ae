/*
 * Keeps the player's friends, invitations, recommendations and blocked people in static lists that
 * follow the server. Requests go out under one protocol id with a sub number and leave these lists
 * unchanged. The reply handlers parse a message, stop on a failed result where it carries one,
 * update the lists and tell the panels through broadcast events. Listeners may read the lists, so
 * a handler finishes its list changes before it broadcasts. OnPlayerLoaded empties the lists for a
 * new player, and the first people list after it puts the saved chat lines back.
 */
#include "social/friends/FriendManager.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <utility>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Progress.h"
#include "net/ProtoBody.h"
#include "platform/core/Engine.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "proto/Client.pb.h"
#include "social/chat/Chat_Model.h"
#include "social/chat/Chat_View.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

using Corvane::Net::ByteBuffer;
using Corvane::UI::UiTag;

namespace {

// Shared by all requests below; the sub number passed beside it tells them apart.
constexpr std::int16_t kRelationShip = 3052;

// The ids of the last batch rejection sent: its reply carries none.
std::vector<std::string> lastBatchReject;
// The one registration of the player-load listener.
Messenger::Subscription playerLoaded;

// A linear scan in which null entries never match. A miss gives end(), which the caller must test
// before it dereferences or erases.
FriendManager::PeopleList::iterator findIn(FriendManager::PeopleList& list, const std::string& userId) {
  return std::find_if(list.begin(), list.end(),
                      [&userId](const FriendManager::PersonPtr& p) { return p && p->UserId == userId; });
}

bool holds(FriendManager::PeopleList& list, const std::string& userId) { return findIn(list, userId) != list.end(); }

// Removes the first entry with the id; false when there is none.
bool removeFrom(FriendManager::PeopleList& list, const std::string& userId) {
  auto it = findIn(list, userId);
  if (it == list.end()) return false;
  // Drops only the list's share of the person: whoever still holds the pointer keeps a live
  // object. The order of the others stays.
  list.erase(it);
  return true;
}

// Adds the person to the friends, or refreshes the friend of that id in place.
void mergeFriend(const Proto::People& person) {
  // A known friend keeps its object, so holders of the pointer see the new data and an id is not
  // added twice. A new friend goes to the back, which is why callers sort afterwards.
  auto it = findIn(FriendManager::friendList, person.userid());
  if (it != FriendManager::friendList.end())
    (*it)->CopyFrom(person);
  else
    FriendManager::friendList.push_back(std::make_shared<People>(person));
}

// Makes a new object for each entry, so the result replaces a list as a whole and shares nothing
// with the old one.
FriendManager::PeopleList peopleFrom(const google::protobuf::RepeatedPtrField<Proto::People>& people) {
  FriendManager::PeopleList list;
  list.reserve(static_cast<std::size_t>(people.size()));
  for (const Proto::People& p : people) list.push_back(std::make_shared<People>(p));
  return list;
}

template <class Message>
void sendMessage(std::uint8_t sub, const Message& message) {
  // The writer captures the message by reference, and callers pass locals and temporaries, so this
  // relies on the body being written before SendGameRequest returns.
  SendGameRequest(kRelationShip, sub, true,
                  [&message](ByteBuffer& body) { Corvane::Net::ProtoBody::write(body, message); });
}

template <class Message>
void sendUserId(std::uint8_t sub, const std::string& userId) {
  Message message;
  // Fits messages whose user_id is a single field; sendUserIds serves those in which it repeats.
  message.set_user_id(userId);
  sendMessage(sub, message);
}

template <class Message>
void sendUserIds(std::uint8_t sub, const std::vector<std::string>& userIds) {
  Message message;
  for (const std::string& id : userIds) message.add_user_id(id);
  sendMessage(sub, message);
}

// False, with the server's text shown, on a failed result; a reply without its
// result throws (malformed).
template <class Reply>
bool succeeded(const Reply& reply) {
  Corvane::Net::ProtoBody::requireStatus(reply);
  if (reply.result().is_success()) return true;
  PopServerWarning(reply.result().err_info());
  return false;
}

// Empty when no player is loaded. Callers must test for that before comparing, because an empty id
// would match a message whose sender is not set.
std::string localUserId() { return Player::player ? Player::player->UserId() : std::string(); }

// Null while the UI manager, the chat panel or its model is absent; both callers then do nothing.
Chat_Model* chatModel() {
  auto* panels = Corvane::UI::UIManager::Instance();
  Chat_View* chat = panels ? panels->GetView<Chat_View>(UiTag::Chat) : nullptr;
  return chat ? chat->model.get() : nullptr;
}

UiTag currentPanelTag() {
  const auto* panels = Corvane::UI::UIManager::Instance();
  return panels ? panels->currentTag : UiTag::None;
}

// Lines of blocked senders out of the chat panel's two lists; nothing without the panel.
void purgeBlockedChat() {
  Chat_Model* model = chatModel();
  if (!model) return;
  // Brings in lines still waiting, so that they are checked along with those already listed.
  model->ApplyPushes();
  for (plat::bind::ObservableList<ChatMsg>* list : {&model->ChatList, &model->GlobalChatList}) {
    // The index moves on only when a line stays. With lines A, B, C and B's sender blocked, the
    // removal at 1 puts C at 1, and C is tested next.
    for (std::size_t i = 0; i < list->size();) {
      ChatMsg* line = list->ptrAt(i);
      if (line && FriendManager::IsBlock(line->userID))
        list->removeAt(i);
      else
        ++i;
    }
  }
}

// The saved lines and unread counts onto the friends of the record (first push only).
void restoreHistory(const std::unordered_map<std::string, std::size_t>& positions) {
  for (const ChatRecordStorage& entry : FriendManager::chatRecordStorageData.storage) {
    auto at = positions.find(entry.userId);
    // Saved lines of someone who is not in the friend list are passed over.
    if (at == positions.end()) continue;
    People& person = *FriendManager::friendList[at->second];
    person.chatRecordList = entry.chatRecordList;
    person.UnreadCount(entry.unreadCount);
  }
}

void registerReply(std::int16_t id, void (*handler)(ByteBuffer&)) {
  GeneralManager::RegistProtocal(id, [handler](std::int16_t, ByteBuffer& reply) { handler(reply); });
}

}  // namespace

// Only hands over a factory; no manager is made here.
void FriendManager::Install() {
  GeneralManager::SetFactory("FriendManager", [] { return std::make_unique<FriendManager>(); });
}

FriendManager::PersonPtr FriendManager::FindPeopleInFriendList(const std::string& userId) {
  auto it = findIn(friendList, userId);
  // This is the shared entry itself, not a copy, so a change made through it shows in the list.
  return it == friendList.end() ? nullptr : *it;
}

bool FriendManager::IsFriend(const std::string& userId) { return holds(friendList, userId); }
bool FriendManager::IsBlock(const std::string& userId) { return holds(blockList, userId); }
// A list exactly at the limit counts as full: with a limit of 100, 100 friends are full and 99 are
// not.
bool FriendManager::IsReachFriendNumMax() { return static_cast<std::int64_t>(friendList.size()) >= MAX_FRIEND_NUM; }
bool FriendManager::IsReachBlockNumMax() { return static_cast<std::int64_t>(blockList.size()) >= MAX_BLOCK_NUM; }

void FriendManager::SetIsShowRedDot(bool shown) {
  Chat_Model* model = chatModel();
  if (!model) return;
  // While the friends screen is the current panel the dot goes out even when the caller asks for
  // it, since the screen itself is open.
  model->IsShowFriendRedDot.set(currentPanelTag() == UiTag::Friend ? false : shown);
}

void FriendManager::ShowPeopleDetail(const std::string& userId) { OtherPlayerInfoManager::SendLookOverPlayerInfo(userId); }

void FriendManager::SortFriendList() {
  // A stable sort, so friends who compare equal keep their order and their rows do not jump. The
  // comparison dereferences both entries, so the list must hold no null.
  std::stable_sort(friendList.begin(), friendList.end(),
                   [](const PersonPtr& a, const PersonPtr& b) { return a->CompareTo(*b) < 0; });
}

void FriendManager::SendChat(const std::string& userId, const std::string& text) {
  if (text.empty()) return;
  // Nothing is added to the chat record here: the player's own line is recorded when the server
  // pushes it back to ON_LOGIC_CLIENT_FRIEND_PUSH_CHAT.
  SEND_CLIENT_LOGIC_FRIEND_SEND_CHAT(userId, text, GetCurrentTimeStamp());
}

std::int64_t FriendManager::GetCurrentTimeStamp() {
  // Unix seconds: the wall clock counts from 1970 UTC whatever the zone. The engine's
  // wall clock when there is an engine, so that a fake clock gives the same lines.
  const plat::Engine* engine = plat::Engine::currentOrNull();
  const auto wall = engine ? engine->time().wallNow() : std::chrono::system_clock::now();
  // The cast cuts off fractions: 12.9 s after the epoch gives 12.
  return std::chrono::duration_cast<std::chrono::seconds>(wall.time_since_epoch()).count();
}

void FriendManager::SEND_CLIENT_LOGIC_FRIEND_SEND_CHAT(const std::string& userId, const std::string& text,
                                                       std::int64_t timeStamp) {
  Proto::CLIENT_LOGIC_FRIEND_SEND_CHAT message;
  message.set_user_id(userId);
  message.set_chat_msg(text);
  message.set_time(timeStamp);
  // The sub number has to stay paired with its message type, here and in the senders below, as it
  // is what tells the requests apart.
  sendMessage(1, message);
}
void FriendManager::SEND_CLIENT_LOGIC_SEND_INVITE(const std::string& userId) {
  sendUserId<Proto::CLIENT_LOGIC_SEND_INVITE>(2, userId);
}
void FriendManager::SEND_CLIENT_LOGIC_AGREE_INVITE(const std::string& userId) {
  sendUserId<Proto::CLIENT_LOGIC_AGREE_INVITE>(3, userId);
}
void FriendManager::SEND_CLIENT_LOGIC_REJECT_INVITE(const std::string& userId) {
  sendUserId<Proto::CLIENT_LOGIC_REJECT_INVITE>(4, userId);
}
void FriendManager::SEND_CLIENT_LOGIC_BATCH_AGREE_INVITE(const std::vector<std::string>& userIds) {
  sendUserIds<Proto::CLIENT_LOGIC_BATCH_AGREE_INVITE>(5, userIds);
}
void FriendManager::SEND_CLIENT_LOGIC_BATCH_REJECT_INVITE(const std::vector<std::string>& userIds) {
  // Saved before the send, so that ON_LOGIC_CLIENT_BATCH_REJECT_INVITE finds the ids it has to
  // take out of the invite list.
  lastBatchReject = userIds;
  sendUserIds<Proto::CLIENT_LOGIC_BATCH_REJECT_INVITE>(6, userIds);
}
void FriendManager::SEND_CLIENT_LOGIC_DELETE_FRIEND(const std::string& userId) {
  sendUserId<Proto::CLIENT_LOGIC_DELETE_FRIEND>(7, userId);
}
void FriendManager::SEND_CLIENT_LOGIC_BLOCK_PEOPLE(const std::string& userId) {
  sendUserId<Proto::CLIENT_LOGIC_BLOCK_PEOPLE>(8, userId);
}
void FriendManager::SEND_CLIENT_LOGIC_REVERT_BLOCK_PEOPLE(const std::string& userId) {
  sendUserId<Proto::CLIENT_LOGIC_REVERT_BLOCK_PEOPLE>(9, userId);
}
void FriendManager::SEND_CLIENT_LOGIC_FIND_RECOMMEND_FRIEND() {
  sendMessage(10, Proto::CLIENT_LOGIC_FIND_RECOMMEND_FRIEND());
}
void FriendManager::SEND_CLIENT_LOGIC_FIND_FRIEND(const std::string& userName) {
  Proto::CLIENT_LOGIC_FIND_FRIEND message;
  message.set_user_name(userName);
  sendMessage(11, message);
}
void FriendManager::SendGetFriendManagerList(bool needOpenFriendView) {
  // The wish to open the screen waits in this flag until the list arrives. Each call overwrites
  // it, so a later call with false cancels an earlier true.
  IsNeedOpenAfterRecvList = needOpenFriendView;
  // The body is one plain int, not a protobuf message.
  SendGameRequest(kRelationShip, 12, true, [](ByteBuffer& body) { body.writeInt(0); });
}
void FriendManager::SEND_CLIENT_LOGIC_BATCH_SEND_INVITE(const std::vector<std::string>& userIds) {
  sendUserIds<Proto::CLIENT_LOGIC_BATCH_SEND_INVITE>(13, userIds);
}
void FriendManager::SendShielding(const std::string& targetUsername, bool type) {
  // The fields are written by hand, so their order, the bool before the name, is part of the
  // message format.
  SendGameRequest(kRelationShip, 14, false, [&](ByteBuffer& body) {
    body.writeBool(type);
    body.writeUTF(targetUsername);
  });
}

void FriendManager::ON_LOGIC_CLIENT_PUSH_PEOPLE_LIST(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_PUSH_PEOPLE_LIST>(reply);
  // Friends are merged so that they keep their objects, and one the push leaves out stays in the
  // list. Invitations and blocked people are replaced whole further down.
  for (const Proto::People& person : push.friend_()) mergeFriend(person);
  SortFriendList();
  std::unordered_map<std::string, std::size_t> positions;
  // The positions are plain indexes for restoreHistory, so they are taken after the sort, and
  // nothing may reorder friendList until they have been used.
  for (std::size_t i = 0; i < friendList.size(); ++i) positions.emplace(friendList[i]->UserId, i);
  inviteList = peopleFrom(push.invite());
  blockList = peopleFrom(push.block());
  // True only for the first list after a player load. restoreHistory assigns the saved lines and
  // counts, so on a later push it would overwrite chat received since then.
  if (!m_IsInit) {
    restoreHistory(positions);
    if (!inviteList.empty()) SetIsShowRedDot(true);
  }
  if (IsNeedOpenAfterRecvList) {
    // Cleared before the screen opens, so that one wish opens it once.
    IsNeedOpenAfterRecvList = false;
    if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(UiTag::Friend);
  } else {
    // Must come after blockList is replaced, because IsBlock reads the new list to decide which
    // lines go.
    purgeBlockedChat();
  }
  // Set at the end, since the test above needs the old value.
  m_IsInit = true;
}

void FriendManager::ON_LOGIC_CLIENT_PUSH_FRIEND_STATE_CHANGED(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_PUSH_FRIEND_STATE_CHANGED>(reply);
  const Proto::People& player = push.player();
  PersonPtr person = FindPeopleInFriendList(player.userid());
  // News about someone who is not a friend is dropped without an event.
  if (!person) return;
  // The fields are set one by one on the existing friend, which leaves his chat lines and unread
  // count alone.
  person->Name(player.name());
  person->HeadIconIndex(player.head_index());
  person->Level(player.level());
  person->Online_State(player.online_state());
  person->HonorSid(player.honor());
  person->corpsName = player.corp_name();
  Messenger::Broadcast(EGameEvent::E_Push_Friend_State_Changed, player.userid());
}

void FriendManager::ON_LOGIC_CLIENT_FRIEND_PUSH_CHAT(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_FRIEND_PUSH_CHAT>(reply);
  const std::string me = localUserId();
  // The push also carries the player's own lines. With no player loaded, no line counts as his
  // own.
  const bool mine = !me.empty() && push.sender_user_id() == me;
  // The line is filed under the other side. For player 7, a line from 7 to 9 and one from 9 to 7
  // both go to friend 9, but only the second adds to the unread count.
  PersonPtr person = FindPeopleInFriendList(mine ? push.recv_user_id() : push.sender_user_id());
  if (!person) return;
  person->chatRecordList.push_back(ChatRecord{mine ? me : person->UserId, push.chat_msg(), push.time()});
  if (!mine) person->UnreadCount(person->unreadCount + 1);
  SortFriendList();
  Messenger::Broadcast(EGameEvent::E_Push_Friend_Chat, person->UserId);
  SetIsShowRedDot(true);
}

void FriendManager::ON_LOGIC_CLIENT_SEND_INVITE(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_SEND_INVITE>(reply);
  if (!succeeded(push)) return;
  const std::string me = localUserId();
  // The player's own invitation, confirmed by the server, adds nothing here; only the invited side
  // goes on. Without a local id the two sides cannot be told apart, so that case stops too.
  if (me.empty() || push.sender_user_id() == me) return;
  // A repeated invitation from the same person is ignored, without an event or a red dot.
  if (holds(inviteList, push.people().userid())) return;
  // New invitations enter at the front, so room is made at the back: with a limit of 20 and 20
  // held, the last one goes and the new one makes 20 again. The empty test matters for a limit of
  // 0, where pop_back would meet an empty list.
  if (!inviteList.empty() && static_cast<std::int64_t>(inviteList.size()) >= MAX_INVITE_NUM) inviteList.pop_back();
  auto person = std::make_shared<People>(push.people());
  inviteList.insert(inviteList.begin(), person);
  Messenger::Broadcast(EGameEvent::E_Push_Add_Invite, person->UserId);
  SetIsShowRedDot(true);
}

void FriendManager::ON_LOGIC_CLIENT_AGREE_INVITE(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_AGREE_INVITE>(reply);
  if (!succeeded(push)) return;
  const std::string userId = push.people().userid();
  mergeFriend(push.people());
  SortFriendList();
  removeFrom(inviteList, userId);
  // Both lists are in their final state before either event goes out. The invite tab listens to
  // the second one.
  Messenger::Broadcast(EGameEvent::E_Push_Add_Friend, userId);
  Messenger::Broadcast(EGameEvent::E_Agree_Invite, userId);
}

void FriendManager::ON_LOGIC_CLIENT_REJECT_INVITE(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_REJECT_INVITE>(reply);
  if (!succeeded(push)) return;
  removeFrom(inviteList, push.target_user_id());
  Messenger::Broadcast(EGameEvent::E_Reject_Invite, push.target_user_id());
}

void FriendManager::ON_LOGIC_CLIENT_BATCH_SEND_INVITE(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_BATCH_SEND_INVITE>(reply);
  if (!succeeded(push)) return;
  const std::vector<std::string> ids(push.user_id().begin(), push.user_id().end());
  // No list changes here; the ids are only passed on to listeners.
  Messenger::Broadcast(EGameEvent::E_Batch_Send_Invite, ids);
}

void FriendManager::ON_LOGIC_CLIENT_BATCH_AGREE_INVITE(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_BATCH_AGREE_INVITE>(reply);
  if (!succeeded(push)) return;
  std::int32_t removed = 0;
  for (const Proto::acceptPeople& entry : push.accept_people()) {
    // Each entry has a result of its own besides the one for the whole reply. A refused invitation
    // stays in the invite list.
    if (!entry.result().is_success()) continue;
    mergeFriend(entry.people());
    // Counts only entries that really left the invite list. Of five entries, one refused and one
    // no longer listed give 3 removed of 5, and the invite tab then shows its warning.
    if (removeFrom(inviteList, entry.people().userid())) ++removed;
  }
  // One sort after the loop is enough for all the friends added, and it comes before the events
  // that make panels read the list.
  SortFriendList();
  Messenger::Broadcast(EGameEvent::E_Rearrange_Friend_List);
  Messenger::Broadcast(EGameEvent::E_Batch_Agree_Invite, removed, static_cast<std::int32_t>(push.accept_people_size()));
}

void FriendManager::ON_LOGIC_CLIENT_BATCH_REJECT_INVITE(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_BATCH_REJECT_INVITE>(reply);
  if (!succeeded(push)) return;
  // The reply names nobody: the ids of the last batch rejection go.
  const std::vector<std::string> ids = std::exchange(lastBatchReject, {});
  std::int32_t removed = 0;
  for (const std::string& id : ids)
    if (removeFrom(inviteList, id)) ++removed;
  Messenger::Broadcast(EGameEvent::E_Batch_Reject_Invite, removed, static_cast<std::int32_t>(ids.size()));
}

void FriendManager::ON_LOGIC_CLIENT_DELETE_FRIEND(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_DELETE_FRIEND>(reply);
  if (!succeeded(push)) return;
  removeFrom(friendList, push.target_user_id());
  SortFriendList();
  Messenger::Broadcast(EGameEvent::E_Delete_Friend, push.target_user_id());
}

void FriendManager::ON_LOGIC_CLIENT_BLOCK_PEOPLE(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_BLOCK_PEOPLE>(reply);
  if (!succeeded(push)) return;
  const std::string userId = push.people().userid();
  // Someone already blocked is passed over without an event, which keeps each id in blockList
  // once.
  if (holds(blockList, userId)) return;
  auto person = std::make_shared<People>(push.people());
  blockList.push_back(person);
  // Blocking also ends a friendship. The person is in blockList before this event, so its
  // listeners already find him blocked; E_Block_People follows for friends and strangers alike.
  if (removeFrom(friendList, userId)) Messenger::Broadcast(EGameEvent::E_Delete_Friend, userId);
  Messenger::Broadcast(EGameEvent::E_Block_People, person);
}

void FriendManager::ON_LOGIC_CLIENT_REVERT_BLOCK_PEOPLE(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_REVERT_BLOCK_PEOPLE>(reply);
  if (!succeeded(push)) return;
  // Announced only when an entry was really removed.
  if (removeFrom(blockList, push.people().userid()))
    Messenger::Broadcast(EGameEvent::E_Revert_Block_People, push.people().userid());
}

void FriendManager::ON_LOGIC_CLIENT_FIND_RECOMMEND_FRIEND(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_FIND_RECOMMEND_FRIEND>(reply);
  if (!succeeded(push)) return;
  // Stored as well as broadcast, because the invite tab fills its table from this list each time
  // it attaches.
  recommendList = peopleFrom(push.people());
  Messenger::Broadcast(EGameEvent::E_Find_Recommend_Friend, recommendList);
}

void FriendManager::ON_LOGIC_CLIENT_FIND_FRIEND(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_FIND_FRIEND>(reply);
  if (!succeeded(push)) return;
  // The player found goes to listeners only and enters no list, so a search leaves the stored
  // recommendations as they were.
  Messenger::Broadcast(EGameEvent::E_Find_Friend, std::make_shared<People>(push.people()));
}

void FriendManager::SHIELDING_RSP(ByteBuffer& reply) {
  const auto push = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_SCREEN_TALK>(reply);
  if (!succeeded(push)) return;
  // The field target_user_name is matched against user ids. The event below goes out even when no
  // friend matches.
  if (PersonPtr person = FindPeopleInFriendList(push.target_user_name())) person->canPK = push.canpk();
  Messenger::Broadcast(EGameEvent::E_Shielding_Rsp, push.target_user_name(), push.canpk());
}

void FriendManager::OnPlayerLoaded() {
  // Makes the next people list count as the first one, so that it restores the new player's saved
  // chat.
  m_IsInit = false;
  friendList.clear();
  inviteList.clear();
  recommendList.clear();
  blockList.clear();
  // The previous player's record is dropped before the load, so that none of it can reach the new
  // player's friends.
  chatRecordStorageData = ChatRecordStorageData();
  LoadChatRecord();
}

void FriendManager::Initialize() {
  if (auto tables = SampleFactoryComponent::RowTables()) {
    // Without the tables or without row 1 the limits keep the values they have.
    if (auto row = tables->friendConfigSample.get(1)) {
      MAX_FRIEND_NUM = row->MaxFriend;
      MAX_INVITE_NUM = row->MaxApplylist;
      MAX_BLOCK_NUM = row->MaxBlacklist;
      CHAT_RECORD_SAVE_NUM = row->MaxMessage;
    }
  }
  // Each snapshot runs this again: the old registration goes before the new one comes.
  playerLoaded.reset();
  playerLoaded = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_OnPlayerLoaded, Listener<>(&playerLoaded, "friends player loaded", [] {
                               OnPlayerLoaded();
                             })));
}

void FriendManager::RegistNetHandler() {
  // Reply ids do not follow the sub numbers of the requests: agreeing to an invitation goes out as
  // sub 3 and is answered under 1407. An id paired with the wrong handler would have its bytes
  // parsed as another message type.
  registerReply(1400, &ON_LOGIC_CLIENT_PUSH_PEOPLE_LIST);
  registerReply(1401, &ON_LOGIC_CLIENT_PUSH_FRIEND_STATE_CHANGED);
  registerReply(1405, &ON_LOGIC_CLIENT_FRIEND_PUSH_CHAT);
  registerReply(1406, &ON_LOGIC_CLIENT_SEND_INVITE);
  registerReply(1407, &ON_LOGIC_CLIENT_AGREE_INVITE);
  registerReply(1408, &ON_LOGIC_CLIENT_REJECT_INVITE);
  registerReply(1409, &ON_LOGIC_CLIENT_BATCH_SEND_INVITE);
  registerReply(1410, &ON_LOGIC_CLIENT_BATCH_AGREE_INVITE);
  registerReply(1411, &ON_LOGIC_CLIENT_BATCH_REJECT_INVITE);
  registerReply(1412, &ON_LOGIC_CLIENT_DELETE_FRIEND);
  registerReply(1413, &ON_LOGIC_CLIENT_BLOCK_PEOPLE);
  registerReply(1414, &ON_LOGIC_CLIENT_REVERT_BLOCK_PEOPLE);
  registerReply(1415, &ON_LOGIC_CLIENT_FIND_RECOMMEND_FRIEND);
  registerReply(1416, &ON_LOGIC_CLIENT_FIND_FRIEND);
  registerReply(4522, &SHIELDING_RSP);
}

// Empties the shared state but leaves the player-load registration in place; Initialize is what
// replaces that.
void FriendManager::Reset() {
  friendList.clear();
  inviteList.clear();
  blockList.clear();
  recommendList.clear();
  chatRecordStorageData = ChatRecordStorageData();
  lastBatchReject.clear();
  // The limits fall back to built-in values, so the table's own apply again only after another
  // Initialize.
  MAX_FRIEND_NUM = 100;
  MAX_INVITE_NUM = 20;
  MAX_BLOCK_NUM = 50;
  CHAT_RECORD_SAVE_NUM = 20;
  IsNeedOpenAfterRecvList = false;
  m_IsInit = false;
}
