#include "strategy/rankings/RankChallengeManager.h"

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/Protocol.h"
#include "player/GameRequests.h"
#include "player/Player.h"

void RankChallengeManager::EnterSeason(std::int32_t uid) {
  SendGameRequest(RANK_CHALLENGE, SUB_ENTER_SEASON, false, [uid](Corvane::Net::ByteBuffer& b) { b.writeInt(uid); });
}

void RankChallengeManager::GuideOver() { SendGameRequest(RANK_CHALLENGE, SUB_GUIDE_OVER, false); }

bool RankChallengeManager::InArenaGuide() {
  return Player::player && Player::player->ContainsMission(ArenaGuideMission);
}

void RankChallengeManager::GetSeasonInfo() { SendGameRequest(RANK_CHALLENGE, SUB_SEASON_INFO, false); }

void RankChallengeManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(Corvane::Net::Protocol::RANKCHALLENG_GETRANKSEASON,
                                 [](std::int16_t, Corvane::Net::ByteBuffer& reply) { GetRankSeason_Rsp(reply); });
}

void RankChallengeManager::GetRankSeason_Rsp(Corvane::Net::ByteBuffer& reply) {
  const std::int32_t id = reply.readInt();
  reply.readUTF();  // the robot's name, not used here
  const bool running = reply.readBool();
  reply.readInt();
  const std::int32_t seconds = reply.readInt();
  StartSeason = running;
  auto timer = std::make_shared<TimeEvent>();
  timer->InitEvent(seconds, seconds);
  (running ? m_stopRankTime : m_startNextRankTime) = std::move(timer);
  Messenger::Broadcast(EGameEvent::E_challenge_GetRankSeason, id, running, seconds);
}

void RankChallengeManager::ResetForTests() {
  StartSeason = false;
  m_stopRankTime.reset();
  m_startNextRankTime.reset();
}
