#pragma once
// A colonize station's fight block, as battle and map replies carry it after the
// station's row id: its life, name, skin and armour, then its refineries, turrets,
// placed ships, guard satellites and equipment. The block is read whole into scratch
// records and applied to the station only when every row it names is known and every
// number in it is finite.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "platform/containers/OrderedMap.h"

namespace Corvane::Net {
class ByteBuffer;
}
class CombatUnit;

// What the fight block gives a station beyond its row.
struct StationFightRecord {
  std::string customName;
  std::int16_t skinSid = 0;
  // Turrets by their slot index.
  plat::OrderedMap<std::int8_t, std::shared_ptr<Fort>> forts;
  // Placed ships, with their life rate.
  std::vector<std::shared_ptr<CombatUnit>> fleets;
  std::vector<std::shared_ptr<GuardSatellite>> guards;
  // Equipment by its position.
  plat::OrderedMap<std::uint8_t, std::shared_ptr<Equipment>> equipments;
};

// Reads the fight block into the station (a fresh copy of its row). With immediate the
// life read becomes its life and current life, otherwise it is kept in curlife. False,
// logged and with the station unchanged, when a row id names no row or a number is not
// finite; the buffer is then left where the read stopped.
bool ReadStationFight(Corvane::Net::ByteBuffer& buffer, ColonizeStation& station, bool immediate);

// The fight block last read into the station, or none.
const StationFightRecord* StationFightOf(const ColonizeStation& station);
