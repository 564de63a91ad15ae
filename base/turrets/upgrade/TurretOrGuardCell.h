#pragma once
// A warehouse or deployment cell of one owned turret or guard satellite as the
// upgrade pop-up takes it: the unit, its running upgrade timer and the drop of that
// timer. The screens' own cells derive from it and keep their timer; the plain cell
// reads the timer from the unit's service. Main thread only.
#include <memory>

#include "base/guards/OwnedUnits.h"
#include "base/turrets/UnitJobs.h"

class TurretOrGuardCell {
 public:
  virtual ~TurretOrGuardCell() = default;

  std::shared_ptr<Fort> turret;
  std::shared_ptr<GuardSatellite> guard;
  void SetTurret(std::shared_ptr<Fort> f) { turret = std::move(f); }
  void SetGuard(std::shared_ptr<GuardSatellite> g) { guard = std::move(g); }

  // The unit's running upgrade: the turret's for kind 2, the guard's for kind 6.
  virtual std::shared_ptr<TurretUpgradeEvent> TurretUpEvent() const;
  virtual std::shared_ptr<GuardUpgradeEvent> GuardUpEvent() const;
  // The cell forgets its upgrade timer (the services' job is the caller's to drop).
  virtual void UpgradeCancel() {}
};
