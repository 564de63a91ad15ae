#pragma once
// The formation screen's formation type change of a map or drill fleet, sent by the
// map service (SlgManager::SaveFormationType).
#include <cstdint>

namespace fleet_screen {

// 5501/11: a map or drill fleet's formation type (fleet id int32, type int8); answered by
// E_ChangeFormation_Rsp. Without the map service nothing is sent and a warning is logged.
void SaveFormationType(std::int32_t fleetId, std::int8_t formationType);

}  // namespace fleet_screen
