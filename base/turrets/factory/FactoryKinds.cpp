/*
 * Passes queries and requests about turrets and guards to their managers and the building rules.
 * Each call that needs a manager finds it afresh and, when there is none, does nothing or gives an
 * empty list, null or false, so callers need no check of their own. The turret and guard halves
 * mirror each other.
 */
#include "base/turrets/factory/FactoryKinds.h"

#include <algorithm>

#include "base/buildings/BuildingRules.h"

namespace {

// The events are gathered in the map's own order without their uid keys. The vector is separate
// from the map, so entries can be removed from the map while a caller walks it.
template <class Map>
auto values(Map& map) {
  std::vector<typename Map::mapped_type> out;
  for (auto& [uid, event] : map) out.push_back(event);
  return out;
}

// Null entries are skipped, and an empty list has nothing new.
template <class Units>
bool anyNew(const Units& units) {
  return std::any_of(units.begin(), units.end(), [](const auto& u) { return u && u->isNew; });
}

}  // namespace

// Returned by value: a caller may reorder or extend its list without changing the manager's.
std::vector<std::shared_ptr<Fort>> TurretKind::Units() {
  TurretManager* m = TurretManager::Find();
  return m ? m->FortList() : std::vector<std::shared_ptr<Fort>>{};
}
std::vector<std::shared_ptr<TurretProduceEvent>> TurretKind::ProduceEvents() {
  TurretManager* m = TurretManager::Find();
  return m ? values(m->TurretProduceEvents()) : std::vector<std::shared_ptr<TurretProduceEvent>>{};
}
std::shared_ptr<TurretProduceEvent> TurretKind::Produce(std::int32_t uid) {
  TurretManager* m = TurretManager::Find();
  return m ? m->GetTurretProduceEvent(uid) : nullptr;
}
std::shared_ptr<TurretUpgradeEvent> TurretKind::Upgrade(std::int32_t uid) {
  TurretManager* m = TurretManager::Find();
  return m ? m->GetTurretUpgradeEvent(uid) : nullptr;
}
void TurretKind::RemoveProduce(std::int32_t uid) {
  if (TurretManager* m = TurretManager::Find()) m->RemoveTurretProduceEvent(uid);
}
void TurretKind::RemoveUpgrade(std::int32_t uid) {
  if (TurretManager* m = TurretManager::Find()) m->RemoveTurretUpgradeEvent(uid);
}
void TurretKind::Sell(std::int32_t uid) {
  if (TurretManager* m = TurretManager::Find()) m->SendSell(uid);
}
// Needs no manager, and hands on the rules' own list by reference instead of a copy.
const std::vector<std::shared_ptr<Fort>>& TurretKind::Buildable(const AmmunitionBuilding& factory) {
  return BuildingRules::getAllBuildTurrets(factory);
}
// This looks through GetForts, not the FortList that Units gives.
bool TurretKind::AnyNew() {
  TurretManager* m = TurretManager::Find();
  return m && anyNew(m->GetForts());
}

std::vector<std::shared_ptr<GuardSatellite>> GuardKind::Units() {
  GuardManager* m = GuardManager::Find();
  return m ? m->GuardList() : std::vector<std::shared_ptr<GuardSatellite>>{};
}
std::vector<std::shared_ptr<GuardProduceEvent>> GuardKind::ProduceEvents() {
  GuardManager* m = GuardManager::Find();
  return m ? values(m->GuardProduceEvents()) : std::vector<std::shared_ptr<GuardProduceEvent>>{};
}
std::shared_ptr<GuardProduceEvent> GuardKind::Produce(std::int32_t uid) {
  GuardManager* m = GuardManager::Find();
  return m ? m->GetGuardProduceEvent(uid) : nullptr;
}
std::shared_ptr<GuardUpgradeEvent> GuardKind::Upgrade(std::int32_t uid) {
  GuardManager* m = GuardManager::Find();
  return m ? m->GetGuardtUpgradeEvent(uid) : nullptr;
}
void GuardKind::RemoveProduce(std::int32_t uid) {
  if (GuardManager* m = GuardManager::Find()) m->RemoveGuardProduceEvent(uid);
}
void GuardKind::RemoveUpgrade(std::int32_t uid) {
  if (GuardManager* m = GuardManager::Find()) m->RemoveGuardUpgradeEvent(uid);
}
void GuardKind::Sell(std::int32_t uid) {
  if (GuardManager* m = GuardManager::Find()) m->SendSell(uid);
}
const std::vector<std::shared_ptr<GuardSatellite>>& GuardKind::Buildable(const AmmunitionBuilding& factory) {
  return BuildingRules::getAllBuildGuards(factory);
}
// GetGuads is searched here, not the GuardList that Units returns.
bool GuardKind::AnyNew() {
  GuardManager* m = GuardManager::Find();
  return m && anyNew(m->GetGuads());
}
