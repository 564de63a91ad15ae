#pragma once
// Writes a colonize station's snapshot record (after its row id) from named
// values: every section, with counts that may be set apart from the entries
// to write broken or negative counts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/RefineryWriter.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

struct StationRecord {
  std::int32_t uid = 7;
  std::string name;
  std::int16_t skin = 0;
  std::int8_t state = 0;
  std::int32_t planet = 0;
  bool broken = false;
  std::vector<RefineEntry> refineries;
  std::vector<FortEntry> forts;
  std::vector<StationFleetCell> fleets;
  std::vector<SnapshotValues::StationUnits::Worn> equipments;
  std::vector<GuardEntry> guards;
  std::int32_t slgType = 0;
  std::int32_t shape = 0;
  // Counts written in place of the entries' sizes (the entries are still written).
  std::optional<std::int8_t> refineryCount, fortCount;
  std::optional<std::int16_t> fleetCount, equipCount;
};

inline Bytes& writeStationRecord(Bytes& o, const StationRecord& s) {
  o.i32(s.uid).text(s.name).i16(s.skin).i8(s.state).i32(s.planet).b(s.broken);
  o.i8(s.refineryCount.value_or(static_cast<std::int8_t>(s.refineries.size())));
  for (const RefineEntry& r : s.refineries) writeRefine(o, s.uid, r);
  o.i8(s.fortCount.value_or(static_cast<std::int8_t>(s.forts.size())));
  writeForts(o, s.forts);
  o.i16(s.fleetCount.value_or(static_cast<std::int16_t>(s.fleets.size())));
  writeFleetCells(o, s.fleets);
  o.i16(s.equipCount.value_or(static_cast<std::int16_t>(s.equipments.size())));
  for (const auto& e : s.equipments) o.i16(e.sid).i32(e.uid).u8(e.pos);
  o.u8(static_cast<std::uint8_t>(s.guards.size()));
  writeGuards(o, s.guards);
  return o.i32(s.slgType).i32(s.shape);
}

}  // namespace testing_support
