#include "social/friends/FriendManager.h"

#include "player/GameRequests.h"

void FriendManager::SendGetFriendManagerList(bool openScreen) {
  openOnReply = openScreen;
  SendGameRequest(3052, 12, true);
}
