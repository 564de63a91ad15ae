#pragma once
// Writes the profile look-up replies for tests: the profile record of 1296 and the
// ships and tactical weapons of 1298, each behind its success flag, and the refusal
// (false, then the server's text) both share.
#include <cstdint>
#include <string>
#include <vector>

#include "player/PlayerInfo.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

// The record in the reply's field order; the corps fields only with isJoinCorps.
inline Bytes profileRecord(const PlayerInfo& p) {
  Bytes b;
  b.b(p.isMyself).text(p.userId).text(p.m_name).i8(p.m_headIcon).i32(p.m_level).i32(p.m_exp).b(p.isJoinCorps);
  if (p.isJoinCorps) b.text(p.corpsName).i32(p.corpsIcon).i32(p.corpsIconColor).i16(p.titleSid);
  b.i16(p.honorSid).i32(p.rankScore).i16(p.highestHonorSid).i32(p.highestRankScore).i8(p.division).i32(p.ranking);
  b.i16(p.soloSid).i32(p.soloScore).i32(p.lastedLoginTime);
  return b;
}

inline Bytes profileReply(const PlayerInfo& p) { return Bytes().b(true).append(profileRecord(p).data()); }

inline Bytes refusedLookOver(const std::string& text) { return Bytes().b(false).text(text); }

// One owned ship: its row, count and model level; no equipment, no blueprint.
struct MilitaryShipEntry {
  std::int16_t sid = 0;
  std::int16_t count = 1;
  std::uint8_t stage = 1;
};
struct MilitaryAmmoEntry {
  std::int16_t sid = 0;
  std::int32_t count = 1;
  bool equipped = false;
  std::int8_t slot = 0;
};

inline Bytes militaryReply(const std::vector<MilitaryShipEntry>& ships, const std::vector<MilitaryAmmoEntry>& ammos) {
  Bytes b;
  b.b(true).i8(static_cast<std::int8_t>(ships.size()));
  for (const MilitaryShipEntry& s : ships) b.i16(s.sid).i16(s.count).u8(s.stage).u8(0).b(false);
  b.i8(static_cast<std::int8_t>(ammos.size()));
  for (const MilitaryAmmoEntry& a : ammos) b.i16(a.sid).i32(a.count).b(a.equipped).i8(a.slot);
  return b;
}

}  // namespace testing_support
