#pragma once
// The flagship's entry into a running battle: made from the template "flagship_04",
// its record a copy of the ship row the star names, set up for battle on the attacking
// side, placed 80 units behind the camera on the line to the battle centre, tagged "0",
// listed with the attackers and the tick, and sent in with the jump-in. Its own AI is
// off, so its making draws nothing of the battle's generators.
#include <cstdint>
#include <memory>

#include "platform/math/Vector3.h"

class DriveShip;
class DriveShipCockpit;

namespace drive_ship_spawn {

inline constexpr const char* kTemplate = "flagship_04";
inline constexpr float kJumpStartDistance = 80.0f;

// The new flagship, or none when the star row, its ship row or the template is missing:
// logged, nothing is made, and E_UndriveShip is raised so the battle panel comes back
// (the caller keeps its own panel closed).
DriveShip* SpawnDriveShip(std::int32_t starSid, const plat::Vector3& cameraPosition,
                          const std::shared_ptr<DriveShipCockpit>& cockpit);

}  // namespace drive_ship_spawn
