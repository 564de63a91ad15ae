#pragma once
// Byte builders of the formation record, the formation list and every
// attack-fleet snapshot layout, for the fleet tests, the fuzz seeds and the
// benchmark. Header-only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/ByteBuffer.h"
#include "tests/support/StationFightWire.h"
#include "tests/support/UnitWire.h"

namespace testing_support {

struct FormationRecord {
  std::int8_t track = 52;
  std::int8_t shipType = 1;
  std::string name{};
  std::int16_t remainPopulation = 0;
  std::int8_t h = 3, l = 3, w = 3;
  // (ship type, life percent) in wire order; missing cells are written empty with life 100.
  std::vector<std::pair<std::int8_t, float>> cells{};

  // A full grid whose first `ships` cells hold the record's ship type.
  static FormationRecord filled(std::int8_t track, std::int8_t shipType, int ships) {
    FormationRecord r;
    r.track = track;
    r.shipType = shipType;
    for (int i = 0; i < ships; ++i) r.cells.emplace_back(shipType, 100.0f);
    return r;
  }
};

inline void writeFormationRecord(Corvane::Net::ByteBuffer& b, const FormationRecord& r) {
  b.writeByte(r.track);
  b.writeByte(r.shipType);
  b.writeUTF(r.name);
  b.writeShort(r.remainPopulation);
  b.writeByte(r.h);
  b.writeByte(r.l);
  b.writeByte(r.w);
  const int cells = r.h > 0 && r.l > 0 && r.w > 0 ? r.h * r.l * r.w : 0;
  for (int i = 0; i < cells; ++i) {
    const auto cell = i < static_cast<int>(r.cells.size()) ? r.cells[static_cast<std::size_t>(i)]
                                                            : std::pair<std::int8_t, float>{0, 100.0f};
    writeFormationCell(b, cell.first, cell.second);
  }
}

inline void writeFormationList(Corvane::Net::ByteBuffer& b, const std::vector<FormationRecord>& list) {
  b.writeByte(static_cast<std::int8_t>(list.size()));
  for (const FormationRecord& r : list) writeFormationRecord(b, r);
}

// One ship entry of the attack-fleet ship lists.
struct FleetShipEntry {
  std::int16_t sid = 1001;
  std::uint8_t modelLevel = 1;
  std::uint8_t equipLevel = 0;
  UnitStats stats{};
  std::optional<BlueprintRecord> blueprint{};
};

inline void writeFleetShipEntry(Corvane::Net::ByteBuffer& b, const FleetShipEntry& e) {
  b.writeShort(e.sid);
  b.writeByte_(e.modelLevel);
  b.writeByte_(e.equipLevel);
  writeUnitStats(b, e.stats);
  b.writeBool(e.blueprint.has_value());
  if (e.blueprint) writeBlueprint(b, *e.blueprint);
}

// Ships by type and by row id: an int8 count, then the entries.
inline void writeFleetShips(Corvane::Net::ByteBuffer& b, const std::vector<FleetShipEntry>& ships) {
  b.writeByte(static_cast<std::int8_t>(ships.size()));
  for (const FleetShipEntry& e : ships) writeFleetShipEntry(b, e);
}

// Ships by track: an int8 count, then (int32 key, entry).
inline void writeFleetShipsByTrack(Corvane::Net::ByteBuffer& b,
                                   const std::vector<std::pair<std::int32_t, FleetShipEntry>>& ships) {
  b.writeByte(static_cast<std::int8_t>(ships.size()));
  for (const auto& [key, e] : ships) {
    b.writeInt(key);
    writeFleetShipEntry(b, e);
  }
}

struct FleetOwner {
  std::string userID = "u-7";
  std::string roleName = "Rival";
  std::int16_t level = 12;
};

inline void writeFleetOwner(Corvane::Net::ByteBuffer& b, const FleetOwner& o) {
  b.writeUTF(o.userID);
  b.writeUTF(o.roleName);
  b.writeShort(o.level);
}

// A flagship row id and, above 0, its fight record.
inline void writeFlagship(Corvane::Net::ByteBuffer& b, std::int16_t sid, const UnitStats& stats = {}) {
  b.writeShort(sid);
  if (sid > 0) writeUnitStats(b, stats);
}

struct AttackPlayerLayout {
  FleetOwner owner{};
  std::vector<std::pair<std::int32_t, FleetShipEntry>> ships{};
  std::int16_t flagshipSid = 0;
  std::vector<FormationRecord> formations{};
};

inline void writeAttackPlayer(Corvane::Net::ByteBuffer& b, const AttackPlayerLayout& a) {
  writeFleetOwner(b, a.owner);
  writeFleetShipsByTrack(b, a.ships);
  writeFlagship(b, a.flagshipSid);
  writeFormationList(b, a.formations);
}

// Writes the station battle record after the station row id: a test with a stand-in
// station reader writes what that reader reads.
using StationRecordWriter = std::function<void(Corvane::Net::ByteBuffer&)>;

// The station battle record as the battle replies carry it: the station's fight block.
inline StationRecordWriter stationRecord(StationFightBlock block) {
  return [block = std::move(block)](Corvane::Net::ByteBuffer& b) { writeStationFight(b, block); };
}

struct DefendPlayerLayout {
  FleetOwner owner{};
  std::int16_t rankSid = 3;
  std::int32_t resCrystal = 500, resMetal = 700;
  std::vector<FleetShipEntry> ships{};
  std::int16_t stationSid = 0;
};

inline void writeDefendPlayer(Corvane::Net::ByteBuffer& b, const DefendPlayerLayout& d, const StationRecordWriter& station) {
  writeFleetOwner(b, d.owner);
  b.writeShort(d.rankSid);
  b.writeInt(d.resCrystal);
  b.writeInt(d.resMetal);
  writeFleetShips(b, d.ships);
  b.writeShort(d.stationSid);
  if (station) station(b);
}

struct ColonizeShipLayout {
  FleetOwner owner{};
  std::vector<FleetShipEntry> ships{};
  std::int16_t flagshipSid = 0;
  std::int16_t stationSid = 0;
  float stationLife = 5000.0f;
};

inline void writeColonizeShip(Corvane::Net::ByteBuffer& b, const ColonizeShipLayout& c, const StationRecordWriter& station) {
  writeFleetOwner(b, c.owner);
  writeFleetShips(b, c.ships);
  writeFlagship(b, c.flagshipSid);
  b.writeShort(c.stationSid);
  if (station) station(b);
  b.writeFloat(c.stationLife);
}

inline void writeFormationsWithType(Corvane::Net::ByteBuffer& b, const std::vector<FormationRecord>& list, std::int8_t type) {
  writeFormationList(b, list);
  b.writeByte(type);
}

inline void writeFleetWithUid(Corvane::Net::ByteBuffer& b, std::int32_t uid, const std::vector<FormationRecord>& list,
                              std::int8_t type) {
  b.writeInt(uid);
  writeFormationsWithType(b, list, type);
}

inline void writeSupportPlayer(Corvane::Net::ByteBuffer& b, const std::vector<FleetShipEntry>& ships,
                               const std::vector<FormationRecord>& list) {
  writeFleetShips(b, ships);
  writeFormationList(b, list);
}

// The written bytes as a reading buffer.
inline Corvane::Net::ByteBuffer readable(const Corvane::Net::ByteBuffer& written) {
  return Corvane::Net::ByteBuffer(written.byteArry());
}

}  // namespace testing_support
