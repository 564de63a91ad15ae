/*
 * Registers a factory that builds the matching manager and points two hooks of the expedition
 * model directly at the manager's static send functions.
 */
#include "social/matching/MapWarStates.h"

#include <memory>

#include "core/GeneralManager.h"
#include "social/matching/MatchingManager.h"
#include "strategy/war/Expedition_Model.h"

void InstallMapWarStates() {
  GeneralManager::SetFactory("MatchingManager", [] { return std::make_unique<MatchingManager>(); });
  Expedition_Model::hooks.sendGetPlayerIsInRoom = MatchingManager::SendGetPLayerIsInRoom;
  Expedition_Model::hooks.sendGet3v3State = MatchingManager::SendGet3v3State;
}
