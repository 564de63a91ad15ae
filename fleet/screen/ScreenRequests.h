#pragma once
// The requests of the formation screen whose senders belong to managers that are
// still least here (map, shipyard, battle session): each writes the body those
// managers would.
#include <cstdint>

namespace fleet_screen {

// 5501/11: a map or drill fleet's formation type (fleet id int32, type int8); answered by E_ChangeFormation_Rsp.
void SaveFormationType(std::int32_t fleetId, std::int8_t formationType);
// 3003/16: fill every track for coin (CLIENT_LOGIC_ONE_POINT_FILL_IN_FORMATION).
void SendGetOnPointFullIn(std::int32_t formationNum);
// 3006/33, no body: the attack-fleet drill battle again; the battle state becomes BATTLE_REQ.
void AtkFleetDrill_Req();
// 3006/40, no body: the colonize drill battle again; the battle mode becomes Drill.
void sendColonizeAttack();

}  // namespace fleet_screen
