#include "social/matching/MapWarStates.h"

#include "player/map/SlgManager.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/SoloManager.h"
#include "strategy/map/Slg_Model.h"

void InstallMapWarStates() {
  SlgManager::hooks.roomInGame = [] { MatchingManager::m_curRoomState(Matching3v3StateType::INGAME); };
  SlgManager::hooks.soloInGame = [] { SoloManager::curState(6); };
  Slg_Model::hooks.createExtractTenBluePrint = [] { MatchingManager::CreateExtractTenBluePrint({}); };
}
