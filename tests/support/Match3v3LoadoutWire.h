#pragma once
// The 3v3 loadout's bodies as the server writes them: the ships push 4530 (its sized
// message, then int8 n and n × (int16 ship row id, owned-stack record)), the buildings
// push 4531 and the ammo block of a map battle. Each reply starts with its id.
// Header-only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/Slg3V3Obj.pb.h"
#include "tests/support/BlueprintWire.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

struct ShipEntry3v3 {
  std::int16_t sid = 1001;
  std::int16_t count = 1;
  std::uint8_t modelLevel = 1;
  std::vector<std::int16_t> pieces{};
  std::optional<BlueprintRecord> blueprint{};
};

struct AmmoEntry3v3 {
  std::int16_t sid = 0;
  std::int32_t count = 0;
  bool equipped = false;
  std::int8_t slot = 0;
};

inline Bytes& shipEntry3v3(Bytes& b, const ShipEntry3v3& e) {
  b.i16(e.sid).i16(e.count).u8(e.modelLevel).u8(static_cast<std::uint8_t>(e.pieces.size()));
  for (std::int16_t piece : e.pieces) b.i16(piece);
  b.b(e.blueprint.has_value());
  return e.blueprint ? blueprintRecord(b, *e.blueprint) : b;
}

// 4530: success or the refusal's text, the points, then the block; `count` written in
// place of the number of entries when set.
inline Bytes shipsPush3v3(bool ok, std::int32_t points, const std::vector<ShipEntry3v3>& ships,
                          std::optional<std::int8_t> count = std::nullopt, const std::string& refusal = "") {
  Proto::LOGIC_CLIENT_3V3_REFRESHSHIPS m;
  m.mutable_result()->set_is_success(ok);
  if (!refusal.empty()) m.mutable_result()->set_err_info(refusal);
  m.set_upgrade_point(points);
  Bytes b;
  b.i16(4530).append(sizedMessage(m).data());
  b.i8(count.value_or(static_cast<std::int8_t>(ships.size())));
  for (const ShipEntry3v3& e : ships) shipEntry3v3(b, e);
  return b;
}

// 4531: int16 count, then the building row ids.
inline Bytes buildingsPush3v3(const std::vector<std::int16_t>& sids, std::optional<std::int16_t> count = std::nullopt) {
  Bytes b;
  b.i16(4531).i16(count.value_or(static_cast<std::int16_t>(sids.size())));
  for (std::int16_t sid : sids) b.i16(sid);
  return b;
}

// The ammo block: int8 n, then (row id, count, equipped, slot) entries.
inline Bytes& ammoBlock3v3(Bytes& b, const std::vector<AmmoEntry3v3>& entries) {
  b.i8(static_cast<std::int8_t>(entries.size()));
  for (const AmmoEntry3v3& e : entries) b.i16(e.sid).i32(e.count).b(e.equipped).i8(e.slot);
  return b;
}

}  // namespace testing_support
