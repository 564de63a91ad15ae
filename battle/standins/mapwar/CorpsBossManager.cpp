/*
 * Sends the raid's attack and boss-list requests through the common request path, each writing its
 * body as one sized record.
 */
#include "battle/standins/mapwar/CorpsBossManager.h"

#include <string>

#include "battle/session/SizedRecord.h"
#include "player/GameRequests.h"

void CorpsBossManager::StartAttack() {
  SendGameRequest(3006, 43, false, [](Corvane::Net::ByteBuffer& b) { WriteSizedRecord(b, std::string()); });
}

void CorpsBossManager::GetBossList() {
  SendGameRequest(3063, 1, false, [](Corvane::Net::ByteBuffer& b) { WriteSizedRecord(b, std::string()); });
}
