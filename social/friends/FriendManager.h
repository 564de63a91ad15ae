#pragma once
// The friends' lists as other features ask them, and the friend, block and unblock
// requests. The lists stay empty until the friends screens fill them; the events the
// friend replies raise are E_Push_Add_Friend (user id), E_Delete_Friend (user id),
// E_Block_People (the blocked person, FriendManager::PersonPtr) and
// E_Revert_Block_People (user id). Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "proto/Object.pb.h"

class FriendManager {
 public:
  using PersonPtr = std::shared_ptr<Proto::People>;

  FriendManager() = delete;
  // openScreen false: the friend screen is not opened on the reply.
  static void SendGetFriendManagerList(bool openScreen);
  static inline bool openOnReply = false;

  // Limits until the friend configuration row is read.
  static inline std::int32_t MAX_FRIEND_NUM = 100;
  static inline std::int32_t MAX_BLOCK_NUM = 50;

  static inline std::vector<PersonPtr> friendList;
  static inline std::vector<PersonPtr> blockList;

  static bool IsFriend(const std::string& userId);
  static bool IsBlock(const std::string& userId);
  static bool IsReachFriendNumMax();
  static bool IsReachBlockNumMax();

  // 3052/2, 3052/8 and 3052/9, each with its message carrying the user id, watched.
  static void SEND_CLIENT_LOGIC_SEND_INVITE(const std::string& userId);
  static void SEND_CLIENT_LOGIC_BLOCK_PEOPLE(const std::string& userId);
  static void SEND_CLIENT_LOGIC_REVERT_BLOCK_PEOPLE(const std::string& userId);

  // Empties the lists and restores the limits (the way back to login; tests).
  static void Reset();
};
