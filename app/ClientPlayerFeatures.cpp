/*
 * Passes the player model's calls on to the features that carry them out, with no state of its
 * own. Most members forward their arguments unchanged to a manager or free function; the colonize
 * station lookup also unwraps what it finds.
 */
#include "app/ClientPlayerFeatures.h"

#include "app/PushSourcesWiring.h"
#include "base/BaseWiring.h"
#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/turrets/DefenceWiring.h"
#include "hub/SceneWiring.h"
#include "player/CommonRequests.h"
#include "player/PlayerWiring.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/missions/MissionManager.h"
#include "strategy/war/GalaxyBattleManager.h"

// The function-local static is built on the first call and lives until the program exits, so a
// reference registered elsewhere stays valid.
ClientPlayerFeatures& ClientPlayerFeatures::instance() {
  static ClientPlayerFeatures features;
  return features;
}

void ClientPlayerFeatures::SetCorpsId(const std::string& corpsId) { CorpsManager::SetCorpsIdFromSnapshot(corpsId); }

void ClientPlayerFeatures::SetWorkers(std::int8_t total, bool extraBought) { SetSnapshotWorkers(total, extraBought); }

void ClientPlayerFeatures::ClearBlueprints() { ClearOwnedBlueprints(); }

void ClientPlayerFeatures::SetMissionChapter(std::int16_t chapterSid) { MissionManager::SetChapter(chapterSid); }

void ClientPlayerFeatures::RaiseMissionRedPoint(std::int16_t missionType) {
  MissionManager::RaiseReadMissionDot(missionType);
}

void ClientPlayerFeatures::OccupyWorker(const std::shared_ptr<TimeEvent>& job) { OccupyWorkerJob(job); }

void ClientPlayerFeatures::RefreshStationEffect(std::int8_t buildingType) { RefreshStationWorkingEffect(buildingType); }

void ClientPlayerFeatures::RefreshColonizeFactory(std::int16_t shipSid) { RefreshColonizeFactoryModel(shipSid); }

// Returns a copy, so a later change of warID doesn't reach text a caller already holds.
std::string ClientPlayerFeatures::GalaxyWarId() { return GalaxyBattleManager::warID; }

// The leading :: picks the free function. Without it the name would resolve to this member, which
// would call itself forever; GainFort and GainGuardSatellite need it for the same reason.
PushSources ClientPlayerFeatures::GatherPushSources() { return ::GatherPushSources(); }

std::shared_ptr<ColonizeStation> ClientPlayerFeatures::SlgColonizeStation(std::int32_t uid) {
  std::shared_ptr<FleetColon> colon = Slg::instance().GetFleetColon(uid);
  // Null means either that no colon has this uid or that the one found has no station.
  return colon ? colon->colonieStation : nullptr;
}

// The request object is a temporary that lasts for this one call.
void ClientPlayerFeatures::ProofreadingResources() { CommonRequests(ClientRequestSender()).ProofreadingResources(); }

void ClientPlayerFeatures::GainFort(const std::shared_ptr<Fort>& copy, const Proto::Fort& record) {
  ::GainFort(copy, record);
}

void ClientPlayerFeatures::GainGuardSatellite(const std::shared_ptr<GuardSatellite>& copy,
                                              const Proto::GuardSatellite& record) {
  ::GainGuardSatellite(copy, record);
}

void ClientPlayerFeatures::GainShip(const std::shared_ptr<Ship>& copy, const Proto::Ship& record) {
  GainShipRecord(copy, record);
}

void ClientPlayerFeatures::GainBlueprint(const std::shared_ptr<Blueprint>& copy, const Proto::Blueprint& record) {
  GainBlueprintRecord(copy, record);
}
