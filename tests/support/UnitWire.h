/*
 * Serialises plain structs into a byte buffer, field by field, so tests can feed readers exact
 * unit layouts. The writers nest: unit stats write their weapon records and then the repair timer,
 * while a ship list writes owned stacks, which may hold a blueprint. Nothing is tagged or padded,
 * so the order of the write calls is the format. Struct defaults give a plausible unit, and a test
 * changes only the fields it cares about.
 */
#pragma once
// Writes the unit wire layouts for tests: the battle stats of a unit with its weapon
// records, the owned stack with its blueprint, the ship list, and the formation and
// defence cells. Header-only; the test executable links the network layer.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "net/ByteBuffer.h"

namespace testing_support {

struct WeaponStats {
  std::int16_t sid = 30001;
  std::int8_t attackType = 1;
  float attack = 10.0f;
  float mpCost = 0.0f;
  float attackcd = 1.0f;
  std::int8_t shutCount = 1;
  float shutCD = 0.0f;
  float lifeTime = 0.0f;
  float hitCD = 0.0f;
  float speed = 50.0f;
  float lockSpeed = 0.0f;
  bool isTrack = false;
  bool isRandom = false;
  float hitRadius = 0.0f;
  float hitDecay = 0.0f;
};

struct RepairTimer {
  std::int8_t shipType = 9;
  std::int32_t remaining = 30;
  std::int32_t total = 60;
};

// Members stand in the order they are written, apart from weaponCount, which takes the place of
// the size of weapons.
struct UnitStats {
  std::int16_t count = 1;
  float life = 1000.0f;
  float weaponCD = 0.0f;
  float energy = 100.0f;
  float mpReload = 2.0f;
  std::int8_t armorType = 1;
  std::array<float, 3> armor{1.0f, 1.0f, 1.0f};
  float lockSpeed = 1.0f;
  float range = 10.0f;
  float rangeMin = 0.0f;
  float alert = 0.0f;
  float speed = 10.0f;
  std::vector<WeaponStats> weapons;
  // Written in place of the weapon count when set.
  std::optional<std::int8_t> weaponCount;
  std::optional<RepairTimer> repair;
};

// An absent timer is the flag alone, with no placeholder fields after it; a present one is the
// flag, the ship type and then the two times.
inline void writeRepair(Corvane::Net::ByteBuffer& b, const std::optional<RepairTimer>& repair) {
  b.writeBool(repair.has_value());
  if (!repair) return;
  b.writeByte(repair->shipType);
  b.writeInt(repair->remaining);
  b.writeInt(repair->total);
}

// One fixed-size record with no length of its own, so a reader finds the next weapon only by
// consuming exactly these fields in this order.
inline void writeWeaponStats(Corvane::Net::ByteBuffer& b, const WeaponStats& w) {
  b.writeShort(w.sid);
  b.writeByte(w.attackType);
  b.writeFloat(w.attack);
  b.writeFloat(w.mpCost);
  b.writeFloat(w.attackcd);
  b.writeByte(w.shutCount);
  b.writeFloat(w.shutCD);
  b.writeFloat(w.lifeTime);
  b.writeFloat(w.hitCD);
  b.writeFloat(w.speed);
  b.writeFloat(w.lockSpeed);
  b.writeBool(w.isTrack);
  b.writeBool(w.isRandom);
  b.writeFloat(w.hitRadius);
  b.writeFloat(w.hitDecay);
}

inline void writeUnitStats(Corvane::Net::ByteBuffer& b, const UnitStats& u) {
  b.writeShort(u.count);
  for (float v : {u.life, u.weaponCD, u.energy, u.mpReload}) b.writeFloat(v);
  b.writeByte(u.armorType);
  for (float v : u.armor) b.writeFloat(v);
  for (float v : {u.lockSpeed, u.range, u.rangeMin, u.alert, u.speed}) b.writeFloat(v);
  // The override changes the count alone; the records still come from the vector. With weaponCount
  // 3 and one weapon, the bytes say three, hold one record, and go straight on to the repair flag.
  // Without it the size is narrowed to int8, so at most 127 weapons are counted correctly.
  b.writeByte(u.weaponCount.value_or(static_cast<std::int8_t>(u.weapons.size())));
  for (const WeaponStats& w : u.weapons) writeWeaponStats(b, w);
  writeRepair(b, u.repair);
}

struct BlueprintRecord {
  std::int16_t sid = 701;
  std::int32_t uid = 1;
  std::int32_t researchLevel = 0;
  bool isNew = false;
  std::int16_t weaponSid = 0;
  std::vector<std::pair<std::uint8_t, float>> property{};
};

inline void writeBlueprint(Corvane::Net::ByteBuffer& b, const BlueprintRecord& bp) {
  b.writeShort(bp.sid);
  b.writeInt(bp.uid);
  b.writeInt(bp.researchLevel);
  b.writeBool(bp.isNew);
  b.writeShort(bp.weaponSid);
  // The count is one unsigned byte: 255 properties fit, while 256 would write 0 and still append
  // every pair.
  b.writeByte_(static_cast<std::uint8_t>(bp.property.size()));
  for (const auto& [key, value] : bp.property) {
    b.writeByte_(key);
    b.writeFloat(value);
  }
}

struct OwnedStack {
  std::int16_t count = 1;
  std::uint8_t stage = 1;
  std::vector<std::int16_t> equipment{};
  std::optional<BlueprintRecord> blueprint{};
};

// The equipment ids follow their one-byte count, and a flag tells whether a blueprint comes next.
// The default stack therefore ends with a zero count and a false flag.
inline void writeOwnedStack(Corvane::Net::ByteBuffer& b, const OwnedStack& s) {
  b.writeShort(s.count);
  b.writeByte_(s.stage);
  b.writeByte_(static_cast<std::uint8_t>(s.equipment.size()));
  for (std::int16_t id : s.equipment) b.writeShort(id);
  b.writeBool(s.blueprint.has_value());
  if (s.blueprint) writeBlueprint(b, *s.blueprint);
}

// The ship list: int8 count, then (row id, owned stack) entries.
inline void writeShipList(Corvane::Net::ByteBuffer& b, const std::vector<std::pair<std::int16_t, OwnedStack>>& ships) {
  // The signed byte holds up to 127 entries; a longer list would write a wrong count ahead of all
  // its entries.
  b.writeByte(static_cast<std::int8_t>(ships.size()));
  for (const auto& [sid, stack] : ships) {
    b.writeShort(sid);
    writeOwnedStack(b, stack);
  }
}

inline void writeFormationCell(Corvane::Net::ByteBuffer& b, std::int8_t shipType, float lifePercent) {
  b.writeByte(shipType);
  b.writeFloat(lifePercent);
}

inline void writeDefenceUnit(Corvane::Net::ByteBuffer& b, std::int32_t uid, std::array<float, 3> position,
                             std::int8_t shipType, std::optional<float> lifePercent = std::nullopt) {
  b.writeInt(uid);
  for (float v : position) b.writeFloat(v);
  b.writeByte(shipType);
  // No flag marks the life value, so the two forms differ only in length and the reader must
  // already know which one it is given.
  if (lifePercent) b.writeFloat(*lifePercent);
}

}  // namespace testing_support
