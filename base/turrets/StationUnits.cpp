/*
 * Keeps a colonize station's slot map, guard list and energy figure in step. The turret and guard
 * changes look a unit up by uid or slot and alter the container, and Recount then sums the energy
 * afresh instead of adjusting it by a difference. Installing, uninstalling and destroying a turret
 * end in a broadcast, sent last so that listeners meet the finished state.
 */
#include "base/turrets/StationUnits.h"

#include <algorithm>
#include <string>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"

namespace station_units {

bool CheckTurretUnlock(const ColonizeStation& station, std::int8_t slot) {
  if (station.unlockAmm.empty()) return false;
  for (const std::string& piece : plat::text::Split(station.unlockAmm, U',')) {
    // Compared as int32: a piece "258" stays 258, whereas narrowed to int8 it would pass for slot
    // 2.
    const auto index = plat::text::TryParse<std::int32_t>(piece);
    if (index && *index == slot) return true;
  }
  return false;
}

bool IsPopAvaliable(const ColonizeStation& station, std::int32_t need) {
  // With popNum 20 and 15 in use, a need of 5 fits exactly and 6 is refused.
  return station.popNum >= station.currentPopNum + need;
}

void Recount(ColonizeStation& station) {
  std::int32_t used = 0;
  for (const auto& [slot, fort] : *station.forts) {
    if (fort) used += fort->needPop;
  }
  for (const auto& guard : station.guards) {
    if (guard) used += guard->needPop;
  }
  station.currentPopNum = used;
}

void InstallTurret(const std::shared_ptr<ColonizeStation>& station, std::int8_t slot, const std::shared_ptr<Fort>& fort) {
  if (!station || !fort) return;
  // A turret already in the slot is displaced without a broadcast of its own, so callers check the
  // slot first.
  station->forts->insert_or_assign(slot, fort);
  Recount(*station);
  Messenger::Broadcast(EGameEvent::E_OnInstallTurret, station, slot, fort);
}

std::shared_ptr<Fort> UnInstallTurret(const std::shared_ptr<ColonizeStation>& station, std::int8_t slot) {
  if (!station) return nullptr;
  auto* found = station->forts->find(slot);
  if (!found) return nullptr;
  // Copied before the erase, since found points into the map.
  std::shared_ptr<Fort> fort = *found;
  station->forts->erase(slot);
  Recount(*station);
  Messenger::Broadcast(EGameEvent::E_OnUninstallTurret, station, slot, fort);
  return fort;
}

namespace {

const std::int8_t* slotOf(const ColonizeStation& station, std::int32_t uid) {
  for (const auto& [slot, fort] : *station.forts) {
    if (fort && fort->uid == uid) return &slot;
  }
  return nullptr;
}

}  // namespace

bool ReplaceTurret(ColonizeStation& station, const std::shared_ptr<Fort>& fort) {
  if (!fort) return false;
  const std::int8_t* slot = slotOf(station, fort->uid);
  if (!slot) return false;
  // The slot number is copied because the pointer from slotOf refers to a key inside the map about
  // to change.
  const std::int8_t at = *slot;
  fort->index = at;
  station.forts->insert_or_assign(at, fort);
  return true;
}

bool RemoveTurret(const std::shared_ptr<ColonizeStation>& station, std::int32_t uid) {
  if (!station) return false;
  const std::int8_t* slot = slotOf(*station, uid);
  if (!slot) return false;
  const std::int8_t at = *slot;
  std::shared_ptr<Fort> fort = *station->forts->find(at);
  station->forts->erase(at);
  Recount(*station);
  Messenger::Broadcast(EGameEvent::E_OnDestroy_Colonize_Turret, station, at, fort);
  return true;
}

void ReplaceGuard(ColonizeStation& station, const std::shared_ptr<GuardSatellite>& guard) {
  if (!guard) return;
  auto& list = station.guards;
  // A guard not held yet is simply appended; a held one moves to the end of the list.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& g) { return g && g->uid == guard->uid; }),
             list.end());
  list.push_back(guard);
  Recount(station);
}

bool RemoveGuard(ColonizeStation& station, std::int32_t uid) {
  auto& list = station.guards;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& g) { return g && g->uid == uid; });
  if (it == list.end()) return false;
  list.erase(it);
  Recount(station);
  return true;
}

}  // namespace station_units
