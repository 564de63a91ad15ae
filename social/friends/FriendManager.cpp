#include "social/friends/FriendManager.h"

#include <algorithm>

#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "proto/Client.pb.h"

namespace {

constexpr std::int16_t kRelationShip = 3052;

bool listHolds(const std::vector<FriendManager::PersonPtr>& list, const std::string& userId) {
  return std::any_of(list.begin(), list.end(),
                     [&userId](const FriendManager::PersonPtr& p) { return p && p->userid() == userId; });
}

template <class Message>
void sendRelation(std::uint8_t sub, const std::string& userId) {
  Message message;
  message.set_user_id(userId);
  SendGameRequest(kRelationShip, sub, true,
                  [&message](Corvane::Net::ByteBuffer& body) { Corvane::Net::ProtoBody::write(body, message); });
}

}  // namespace

void FriendManager::SendGetFriendManagerList(bool openScreen) {
  openOnReply = openScreen;
  SendGameRequest(kRelationShip, 12, true);
}

bool FriendManager::IsFriend(const std::string& userId) { return listHolds(friendList, userId); }
bool FriendManager::IsBlock(const std::string& userId) { return listHolds(blockList, userId); }
bool FriendManager::IsReachFriendNumMax() { return static_cast<std::int64_t>(friendList.size()) >= MAX_FRIEND_NUM; }
bool FriendManager::IsReachBlockNumMax() { return static_cast<std::int64_t>(blockList.size()) >= MAX_BLOCK_NUM; }

void FriendManager::SEND_CLIENT_LOGIC_SEND_INVITE(const std::string& userId) {
  sendRelation<Proto::CLIENT_LOGIC_SEND_INVITE>(2, userId);
}
void FriendManager::SEND_CLIENT_LOGIC_BLOCK_PEOPLE(const std::string& userId) {
  sendRelation<Proto::CLIENT_LOGIC_BLOCK_PEOPLE>(8, userId);
}
void FriendManager::SEND_CLIENT_LOGIC_REVERT_BLOCK_PEOPLE(const std::string& userId) {
  sendRelation<Proto::CLIENT_LOGIC_REVERT_BLOCK_PEOPLE>(9, userId);
}

void FriendManager::Reset() {
  friendList.clear();
  blockList.clear();
  MAX_FRIEND_NUM = 100;
  MAX_BLOCK_NUM = 50;
  openOnReply = false;
}
