/*
 * Asks the turret or guard service for the running upgrade by the unit's uid on each call; null
 * without the service or the unit.
 */
#include "base/turrets/upgrade/TurretOrGuardCell.h"

#include "base/guards/GuardManager.h"
#include "base/turrets/TurretManager.h"

std::shared_ptr<TurretUpgradeEvent> TurretOrGuardCell::TurretUpEvent() const {
  TurretManager* m = TurretManager::Find();
  return m && turret ? m->GetTurretUpgradeEvent(turret->uid) : nullptr;
}

std::shared_ptr<GuardUpgradeEvent> TurretOrGuardCell::GuardUpEvent() const {
  GuardManager* m = GuardManager::Find();
  return m && guard ? m->GetGuardtUpgradeEvent(guard->uid) : nullptr;
}
