#include "social/friends/OtherPlayerInfoManager.h"

#include "player/GameRequests.h"
#include "player/PlayerInfo.h"

void OtherPlayerInfoManager::SendLookOverPlayerInfo(const std::string& userId) {
  SendGameRequest(3042, 1, true, [&userId](Corvane::Net::ByteBuffer& b) { b.writeUTF(userId); });
}

void OtherPlayerInfoManager::LookOverPlayerInfoAgain() {
  if (playerInfo) SendLookOverPlayerInfo(playerInfo->userId);
}
