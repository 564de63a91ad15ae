/*
 * Answers by a linear search for the uid in the list held by the manager that matches the job
 * kind.
 */
#include "hub/statusbar/WorkerJobUnits.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/guards/GuardManager.h"
#include "base/turrets/TurretManager.h"

namespace {

// Null entries are skipped, and an empty list gives false.
template <class Unit>
bool HasUid(const std::vector<std::shared_ptr<Unit>>& units, std::int32_t uid) {
  return std::any_of(units.begin(), units.end(), [uid](const auto& unit) { return unit && unit->uid == uid; });
}

}  // namespace

bool WorkerJobUnitOwned(SCVEventType kind, std::int32_t uid) {
  if (kind == SCVEventType::TURRET_UP) {
    TurretManager* turrets = TurretManager::Find();
    return turrets && HasUid(turrets->GetForts(), uid);
  }
  if (kind == SCVEventType::GUARD_UP) {
    GuardManager* guards = GuardManager::Find();
    return guards && HasUid(guards->GetGuads(), uid);
  }
  // Other job kinds are not looked up at all.
  return false;
}
