/*
 * Scans the player's held missions for a main one, giving false without a player or mission map.
 */
#include "guide/missions/MissionManager.h"

#include "player/Player.h"

bool MissionManager::IsNewPlayerGuide() {
  const auto& player = Player::player;
  if (!player || player->Level() > 10 || !player->Missions()) return false;
  for (const auto& [sid, mission] : *player->Missions()) {
    if (mission && mission->type == kMainMission) return true;
  }
  return false;
}
