#pragma once
// The turret and guard operations of a colonize station: installing into and taking
// out of its slots, replacing an upgraded unit, removing a sold one, its unlocked
// slots and its energy. The energy in use counts the station's turrets and guards.
#include <cstdint>
#include <memory>

#include "core/tables/rows/Buildings.h"

namespace station_units {

// The slot is among the station's unlockAmm indices (junk pieces unlock nothing).
bool CheckTurretUnlock(const ColonizeStation& station, std::int8_t slot);
// popNum >= currentPopNum + need.
bool IsPopAvaliable(const ColonizeStation& station, std::int32_t need);
// currentPopNum = the needPop of its turrets and guards.
void Recount(ColonizeStation& station);

// Puts the turret in the slot, recounts, broadcasts E_OnInstallTurret (station, slot, turret).
void InstallTurret(const std::shared_ptr<ColonizeStation>& station, std::int8_t slot, const std::shared_ptr<Fort>& fort);
// Takes out and returns the slot's turret (none for an empty slot), recounts and
// broadcasts E_OnUninstallTurret (station, slot, turret).
std::shared_ptr<Fort> UnInstallTurret(const std::shared_ptr<ColonizeStation>& station, std::int8_t slot);
// Puts the turret into the slot of the turret with its uid; false when none has it.
bool ReplaceTurret(ColonizeStation& station, const std::shared_ptr<Fort>& fort);
// Removes the turret of the uid, recounts and broadcasts E_OnDestroy_Colonize_Turret
// (station, slot, turret); false when none has it.
bool RemoveTurret(const std::shared_ptr<ColonizeStation>& station, std::int32_t uid);
// Removes the guard of the guard's uid and appends the guard.
void ReplaceGuard(ColonizeStation& station, const std::shared_ptr<GuardSatellite>& guard);
// Removes the guard of the uid and recounts; false when none has it.
bool RemoveGuard(ColonizeStation& station, std::int32_t uid);

}  // namespace station_units
