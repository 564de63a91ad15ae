/*
 * Describes a colonize station with plain structs that carry usable defaults, then appends it to
 * the caller's buffer in one fixed order: station head, refineries with their ships nested inside,
 * forts, placed ships, guards, equipment. Each list goes behind its own count, and the width and
 * sign of that count differ from list to list. Unit values are left to writeUnitStats and
 * writeDefenceUnit.
 */
#pragma once
// Writes a colonize station's fight block as battle replies carry it after the
// station's row id.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "tests/support/UnitWire.h"

namespace testing_support {

struct StationRefinery {
  std::int16_t sid = 0;
  float life = 500.0f;
  std::array<float, 3> position{};
  // Refinery ships: row id and battle values.
  std::vector<std::pair<std::int16_t, UnitStats>> ships;
};

struct StationFort {
  std::int16_t sid = 0;
  std::int32_t uid = 0;
  std::int8_t index = 0;
  UnitStats stats{};
};

struct StationGuard {
  std::int16_t sid = 0;
  std::int32_t uid = 0;
  UnitStats stats{};
  std::array<float, 3> position{};
};

struct StationPlacedShip {
  std::int32_t uid = 0;
  std::array<float, 3> position{};
  std::int8_t shipType = 1;
  float lifePercent = 100.0f;
};

struct StationFightBlock {
  float life = 5000.0f;
  std::string name = "Outpost";
  std::int16_t skin = 0;
  std::int8_t armorType = 1;
  std::array<float, 3> armor{1.0f, 1.0f, 1.0f};
  std::vector<StationRefinery> refineries;
  std::vector<StationFort> forts;
  std::vector<StationPlacedShip> fleets;
  std::vector<StationGuard> guards;
  // Equipment: row id and position.
  std::vector<std::pair<std::int16_t, std::uint8_t>> equipments;
};

inline void writeStationFight(Corvane::Net::ByteBuffer& b, const StationFightBlock& s) {
  b.writeFloat(s.life);
  b.writeUTF(s.name);
  b.writeShort(s.skin);
  b.writeByte(s.armorType);
  for (float v : s.armor) b.writeFloat(v);
  // A signed count byte: keep refineries, forts and equipments to 127 entries, since 128 would go
  // out as -128 with the entries still following.
  b.writeByte(static_cast<std::int8_t>(s.refineries.size()));
  for (const StationRefinery& r : s.refineries) {
    b.writeShort(r.sid);
    b.writeFloat(r.life);
    // The byte 1 and the three 1.0 floats are the same for each refinery; StationRefinery has no
    // fields to vary them.
    b.writeByte(1);
    for (float v : {1.0f, 1.0f, 1.0f}) b.writeFloat(v);
    for (float v : r.position) b.writeFloat(v);
    // Unsigned, unlike the refinery count, so up to 255 ships fit.
    b.writeByte_(static_cast<std::uint8_t>(r.ships.size()));
    for (const auto& [sid, stats] : r.ships) {
      b.writeShort(sid);
      writeUnitStats(b, stats);
    }
  }
  b.writeByte(static_cast<std::int8_t>(s.forts.size()));
  for (const StationFort& f : s.forts) {
    b.writeShort(f.sid);
    b.writeInt(f.uid);
    b.writeByte(f.index);
    writeUnitStats(b, f.stats);
  }
  // This count takes two bytes; reading it as one would shift everything behind it.
  b.writeShort(static_cast<std::int16_t>(s.fleets.size()));
  for (const StationPlacedShip& p : s.fleets) writeDefenceUnit(b, p.uid, p.position, p.shipType, p.lifePercent);
  b.writeByte_(static_cast<std::uint8_t>(s.guards.size()));
  for (const StationGuard& g : s.guards) {
    b.writeShort(g.sid);
    b.writeInt(g.uid);
    writeUnitStats(b, g.stats);
    for (float v : g.position) b.writeFloat(v);
  }
  b.writeByte(static_cast<std::int8_t>(s.equipments.size()));
  for (const auto& [sid, position] : s.equipments) {
    b.writeShort(sid);
    b.writeByte_(position);
  }
}

}  // namespace testing_support
