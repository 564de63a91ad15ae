#pragma once
// Wire records of refineries on colonize stations, written for tests: the
// station form with its ships and timers, and a whole station record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/SnapshotWriter.h"

// Tests name only the fields of a record they set (designated initializers);
// the others keep their defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace testing_support {

struct RefineShipEntry {
  std::int16_t sid = 0;
  std::int32_t uid = 0;
  // Remaining and total seconds of the ship's upgrade, when it runs.
  std::optional<SnapshotTimer> upgrade;
};

struct RefineEntry {
  std::int16_t sid = 0;
  std::int8_t type = 0;  // building type, carried by the timers
  float x = 1, y = 2, z = 3;
  std::vector<RefineShipEntry> ships;
  std::int8_t state = 0;
  std::optional<SnapshotTimer> upgrade;
  std::optional<SnapshotTimer> speedUp;
  bool damaged = false;
};

// The int16 row id, then the station form.
inline Bytes& writeRefine(Bytes& o, std::int32_t stationUid, const RefineEntry& r) {
  o.i16(r.sid).f32(r.x).f32(r.y).f32(r.z).u8(static_cast<std::uint8_t>(r.ships.size()));
  for (const auto& s : r.ships) {
    o.i16(s.sid).i32(s.uid).b(s.upgrade.has_value());
    if (s.upgrade) o.i32(stationUid).i8(r.type).i32(s.uid).timer(s.upgrade->remain, s.upgrade->total);
  }
  o.i8(r.state).b(r.upgrade.has_value());
  if (r.upgrade) o.i32(stationUid).i8(r.type).b(false).timer(r.upgrade->remain, r.upgrade->total);
  o.b(r.speedUp.has_value());
  if (r.speedUp) o.i8(r.type).timer(r.speedUp->remain, r.speedUp->total);
  return o.b(r.damaged);
}

// A whole colonize station record as the station list carries it: row id, uid,
// name, skin, state, planet, broken flag, refineries, then empty lists.
inline Bytes& writeStation(Bytes& o, std::int16_t sid, std::int32_t uid, const std::vector<RefineEntry>& refines) {
  o.i16(sid).i32(uid).text("colony").i16(0).i8(0).i32(5).b(false).i8(static_cast<std::int8_t>(refines.size()));
  for (const auto& r : refines) writeRefine(o, uid, r);
  return o.i8(0).i16(0).i16(0).u8(0).i32(0).i32(0);
}

// A station list block: int8 count, then the stations.
struct StationEntry {
  std::int16_t sid;
  std::int32_t uid;
  std::vector<RefineEntry> refines;
};
inline Bytes& writeStationList(Bytes& o, const std::vector<StationEntry>& stations) {
  o.i8(static_cast<std::int8_t>(stations.size()));
  for (const auto& s : stations) writeStation(o, s.sid, s.uid, s.refines);
  return o;
}

}  // namespace testing_support
