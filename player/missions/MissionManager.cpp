#include "player/missions/MissionManager.h"

#include "player/Player.h"

bool MissionManager::IsNewPlayerGuide() {
  const auto& player = Player::player;
  if (!player || player->Level() > 10 || !player->Missions()) return false;
  for (const auto& [sid, mission] : *player->Missions()) {
    if (mission && mission->type == kMainMission) return true;
  }
  return false;
}

bool MissionManager::BackToMainScreen() {
  if (localGuideMissionDic.contains(kBattleGuideLocalMission)) return true;
  const auto& player = Player::player;
  if (!player || !player->Missions()) return false;
  for (std::int16_t sid : kBattleGuideMissions) {
    if (player->Missions()->contains(sid)) return true;
  }
  return false;
}
