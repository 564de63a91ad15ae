#pragma once
// Blueprint records in reply bodies, beside the snapshot writer's Bytes: an int16
// row id, then uid, research level, new flag, skill weapon and the attribute entries.
#include "tests/support/SnapshotWriter.h"
#include "tests/support/UnitWire.h"

namespace testing_support {

inline Bytes& blueprintRecord(Bytes& b, const BlueprintRecord& r) {
  b.i16(r.sid).i32(r.uid).i32(r.researchLevel).b(r.isNew).i16(r.weaponSid);
  b.u8(static_cast<std::uint8_t>(r.property.size()));
  for (const auto& [key, value] : r.property) b.u8(key).f32(value);
  return b;
}

// An int32 count, then the records.
inline Bytes& blueprintList(Bytes& b, const std::vector<BlueprintRecord>& records) {
  b.i32(static_cast<std::int32_t>(records.size()));
  for (const BlueprintRecord& r : records) blueprintRecord(b, r);
  return b;
}

}  // namespace testing_support
