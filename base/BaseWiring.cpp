/*
 * Connects the player's records to the station's managers: timers from the records become occupied
 * workers, and the snapshot's worker counts go into SCVManager. InstallBase runs the installers of
 * the station's features.
 */
#include "base/BaseWiring.h"

#include <memory>

#include "base/buildings/BuildingManager.h"
#include "base/colonize/ColonizeFactoryBehavior.h"
#include "base/refinery/RefineryBattle.h"
#include "base/refinery/RefineryScene.h"
#include "base/turrets/DefenceWiring.h"
#include "base/techs/TechRules.h"
#include "base/workers/SCVManager.h"
#include "player/PlayerTimers.h"
#include "player/RefineryRecords.h"

// The timer's dynamic type picks the kind of work. A null job, or one of another type, fails every
// cast and occupies no worker.
void OccupyWorkerJob(const std::shared_ptr<TimeEvent>& job) {
  // A refinery's upgrade is a building timer of a colonize station, with its own end.
  if (auto refine = std::dynamic_pointer_cast<RefineBuildingEvent>(job)) {
    SCVManager::UseRefineBuildingUp(refine, refine->colonizeShipUid, refine->buildingType);
  } else if (auto building = std::dynamic_pointer_cast<BuildingEvent>(job)) {
    // Building and research timers get their completion installed before a worker is tied to them;
    // the other kinds only take the worker.
    BuildingManager::InstallCompletion(building);
    SCVManager::UseBuilding(building, building->buildingType);
  } else if (auto research = std::dynamic_pointer_cast<TechUpgradeEvent>(job)) {
    TechRules::InstallCompletion(research);
    SCVManager::UseTechUp(research, research->techSid);
  } else if (auto upgrade = std::dynamic_pointer_cast<ColonizeShipUpgradeEvent>(job)) {
    SCVManager::UseColonizeShipUp(upgrade, upgrade->shipUid);
  } else if (auto ship = std::dynamic_pointer_cast<RefineShipUpEvent>(job)) {
    SCVManager::UseRefineShipUp(ship, ship->refineShipUid, ship->colonizeUid, ship->buildingType);
  }
}

void SetSnapshotWorkers(std::int8_t total, bool extraBought) {
  SCVManager::TotalCount(total);
  SCVManager::m_isAlreadyBuyScv = extraBought;
  // Every worker starts free: a total of 3 makes 3 available. The total must be set first because
  // it is read back here, and jobs have to be occupied afterwards or this would overwrite their
  // effect on the count.
  SCVManager::AvaliableCount(SCVManager::TotalCount());
}

void RefreshColonizeFactoryModel(std::int16_t shipSid) {
  if (ColonizeFactoryBehavior* apron = ColonizeFactoryBehavior::Instance.get()) apron->refreshModel(shipSid);
}

void InstallBase() {
  InstallBuildingManager();
  InstallSCVManager();
  InstallDefence();
  InstallRefineryBattle();
  RefineryScene::InstallBaseHooks();
}
