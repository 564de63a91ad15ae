/*
 * Sends two game requests, the first with no body writer, the second writing one bool.
 */
#include "strategy/map/SlgManager.h"

#include "player/GameRequests.h"

void SlgManager::SendGetStartBattleCountdown() { SendGameRequest(3048, 2, true); }

void SlgManager::GetSlgEndInfo(bool world) {
  SendGameRequest(5500, 10, true, [world](Corvane::Net::ByteBuffer& b) { b.writeBool(world); });
}
