#pragma once
// The defence records of a colonize station: population recount and the readers
// of the layout replies into the station (placed ships, refinery positions,
// turrets, guard satellites). Each reader reads everything into scratch lists
// first and changes the station only when the whole message was understood.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Buildings.h"

namespace Proto {
class LOGIC_CLIENT_CHANGE_COLO_FORMATION;
class LOGIC_CLIENT_FILL_ALL_COLO_FORMATION;
}  // namespace Proto

namespace station_defence {

// The population need of a ship type: the owned stack's row, else the first ship
// row of that type in the tables; 0 for an unknown type.
std::int32_t ShipNeedPop(std::int8_t shipType);

// currentFortPopNum = the turrets' population; currentPopNum = that plus the
// placed ships' and guard satellites'.
void RefreshPopNum(ColonizeStation& station);

// Ships, refinery positions, turrets and guards of a switch reply. False (logged,
// station unchanged) for an unknown turret or guard row or a position that is
// not finite.
bool BytesReadDefendViewByProto(ColonizeStation& station, const Proto::LOGIC_CLIENT_CHANGE_COLO_FORMATION& message);

// The placed ships of a fill reply. False (logged, station unchanged) for a
// position that is not finite.
bool BytesReadFleetsByProto(ColonizeStation& station, const Proto::LOGIC_CLIENT_FILL_ALL_COLO_FORMATION& message);

}  // namespace station_defence
