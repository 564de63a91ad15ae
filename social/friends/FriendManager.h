#pragma once
// The least of the friends: the request for all relationship lists (3052/12).
class FriendManager {
 public:
  FriendManager() = delete;
  // openScreen false: the friend screen is not opened on the reply.
  static void SendGetFriendManagerList(bool openScreen);
  static inline bool openOnReply = false;
};
