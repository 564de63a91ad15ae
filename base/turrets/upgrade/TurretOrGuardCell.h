#pragma once
// A plain cell of one owned turret or guard satellite for the upgrade pop-up, where
// the opening screen has no warehouse cell of its own (the defence editor's guard
// buttons): the unit, and its running upgrade read from the unit's service. Main
// thread only.
#include <memory>

#include "base/guards/OwnedUnits.h"
#include "base/storage/StorageButton.h"
#include "base/turrets/UnitJobs.h"

class TurretOrGuardCell : public StorageButton {
 public:
  std::shared_ptr<Fort> turret;
  std::shared_ptr<GuardSatellite> guard;
  void SetTurret(std::shared_ptr<Fort> f) { turret = std::move(f); }
  void SetGuard(std::shared_ptr<GuardSatellite> g) { guard = std::move(g); }

  // The unit's running upgrade: the turret's for kind 2, the guard's for kind 6.
  std::shared_ptr<TurretUpgradeEvent> TurretUpEvent() const;
  std::shared_ptr<GuardUpgradeEvent> GuardUpEvent() const;
};
