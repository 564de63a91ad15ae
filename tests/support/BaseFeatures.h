#pragma once
// The base's part of the client's feature calls (as app's ClientPlayerFeatures hands
// them on), for rigs and demos that install the base without the hub: the snapshot's
// workers, the worker-bound jobs, the colonize factory's model, the blueprints cleared
// and the gains of turrets, guard satellites, ships and blueprints.
#include "base/BaseWiring.h"
#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/turrets/DefenceWiring.h"
#include "tests/support/PlayerFeaturesStub.h"

namespace testing_support {

inline void fillBaseFeatures(PlayerFeaturesStub& features) {
  features.setWorkers = SetSnapshotWorkers;
  features.occupyWorker = OccupyWorkerJob;
  features.refreshColonizeFactory = RefreshColonizeFactoryModel;
  features.clearBlueprints = ClearOwnedBlueprints;
  features.gainFort = GainFort;
  features.gainGuardSatellite = GainGuardSatellite;
  features.gainShip = GainShipRecord;
  features.gainBlueprint = GainBlueprintRecord;
}

}  // namespace testing_support
