#include "strategy/rankings/RankChallengeManager.h"

#include "player/GameRequests.h"
#include "player/Player.h"

void RankChallengeManager::EnterSeason(std::int32_t uid) {
  SendGameRequest(RANK_CHALLENGE, SUB_ENTER_SEASON, false, [uid](Corvane::Net::ByteBuffer& b) { b.writeInt(uid); });
}

void RankChallengeManager::GuideOver() { SendGameRequest(RANK_CHALLENGE, SUB_GUIDE_OVER, false); }

bool RankChallengeManager::InArenaGuide() {
  return Player::player && Player::player->ContainsMission(ArenaGuideMission);
}
