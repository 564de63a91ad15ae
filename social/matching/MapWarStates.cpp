#include "social/matching/MapWarStates.h"

#include <cstdint>
#include <memory>

#include "core/GeneralManager.h"
#include "player/map/SlgManager.h"
#include "player/match3v3/SoloManager.h"
#include "social/matching/MatchingManager.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/war/Expedition_Model.h"

void InstallMapWarStates() {
  GeneralManager::SetFactory("MatchingManager", [] { return std::make_unique<MatchingManager>(); });
  SlgManager::hooks.roomInGame = [] { MatchingManager::m_curRoomState(Matching3v3StateType::INGAME); };
  SlgManager::hooks.soloInGame = [] { SoloManager::curState(6); };
  Slg_Model::hooks.createExtractTenBluePrint = [] { MatchingManager::CreateExtractTenBluePrint({}); };
  Slg_Model::hooks.createGuidePage = [](std::int32_t page) { MatchingManager::CreateGuidePage({page}); };
  Expedition_Model::hooks.sendGetPlayerIsInRoom = MatchingManager::SendGetPLayerIsInRoom;
  Expedition_Model::hooks.sendGet3v3State = MatchingManager::SendGet3v3State;
}
