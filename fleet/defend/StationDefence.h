#pragma once
// The defence records of a colonize station: population recount and the readers
// of the layout replies into the station (placed ships, refinery positions,
// turrets, guard satellites). Each reader reads everything into scratch lists
// first and changes the station only when the whole message was understood.
#include <cstdint>
#include <memory>
#include <string>

#include <vector>

#include "base/guards/OwnedUnits.h"
#include "core/tables/rows/Buildings.h"

class CombatUnit;

namespace Proto {
class LOGIC_CLIENT_CHANGE_COLO_FORMATION;
class LOGIC_CLIENT_FILL_ALL_COLO_FORMATION;
}  // namespace Proto

// The defence state of one colonize station: its shape (0 defend, 1 attack), its
// skin, the placed ships (formation units), guard satellites and turrets in the
// server's order, and its population (capacity, in use, turrets' share).
struct StationDefenceRecord {
  std::int32_t colonizeState = 0;
  std::int16_t m_skinSid = 0;
  std::vector<std::shared_ptr<CombatUnit>> fleets;
  std::vector<std::shared_ptr<OwnedGuard>> guards;
  std::vector<std::shared_ptr<OwnedFort>> forts;
  std::int32_t popNum = 0;
  std::int32_t currentPopNum = 0;
  std::int32_t currentFortPopNum = 0;
};

// The record of the station (by its uid), made empty on first use.
StationDefenceRecord& Defence(const ColonizeStation& station);
// Forgets every record (the test rigs; the return to login).
void ResetDefences();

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
