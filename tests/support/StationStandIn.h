#pragma once
// A colonize station stand-in for buff tests and the buff demo: the station's battle
// model (ColonizeShipBehaviour, standing still) on a side of the rig's battle, set as
// that side's station, with turrets of given weapon cooldowns, and guard satellite
// records; its fighting ships are the caller's to list.
//
//   auto& station = testing_support::MakeStation(rig, "station", BattleCamp::Attacker, {0, 0, 0});
//   station.fightShips = {plat::Ref<ShipBehaviour>(ship)};
//   station.fightTurrets = {plat::Ref<TurretBehaviour>(testing_support::MakeTurret(rig, "turret", {2, 4}))};
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/station/ColonizeFight.h"
#include "battle/units/TurretBehaviour.h"
#include "tests/support/BattleRig.h"

namespace testing_support {

// A station of 1000 life at the position, the driver's station of its side.
ColonizeFight& MakeStation(BattleRig& rig, const std::string& name, BattleCamp camp, const plat::Vector3& position);
// A guard satellite record of the type and alert range, with 1000 life, for a rig guard's m_guard.
std::shared_ptr<GuardSatellite> SatelliteRecord(std::int8_t type, float alert);
// A turret with one weapon per cooldown (seconds), not on any side list.
TurretBehaviour& MakeTurret(BattleRig& rig, const std::string& name, const std::vector<float>& cooldowns);

}  // namespace testing_support
