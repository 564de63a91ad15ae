#pragma once
// Writes the leaderboard wire layouts for tests and tools: a player row, a corps row (the
// honour and the map war forms), and the list replies with and without their optional
// parts (the local label, the trailing tip, the change of place).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/SnapshotWriter.h"

namespace testing_support {

struct RankPlayerWire {
  std::int16_t rankSid = 1;
  std::int16_t index = 1;
  std::int16_t indexOffset = 0;
  std::string userId = "u";
  std::string name = "role";
  std::int32_t score = 0;
  std::int32_t scoreMax = 0;
  std::uint8_t iconIndex = 1;
  std::int32_t rankScore = 100;
  std::int32_t headIconBox = 0;
};

struct RankCorpsWire {
  std::int16_t index = 1;
  // The change of place (honour rows) or its map war form.
  std::int16_t change = 0;
  std::int8_t emblem = 1;
  std::int32_t color = 0;
  std::string name = "corps";
  std::int32_t rankScore = 100;
  std::uint8_t level = 1;
  std::int16_t members = 10;
};

inline void writeRankPlayer(Bytes& out, const RankPlayerWire& r) {
  out.i16(r.rankSid).i16(r.index).i16(r.indexOffset).text(r.userId).text(r.name);
  out.i32(r.score).i32(r.scoreMax).u8(r.iconIndex).i32(r.rankScore).i32(r.headIconBox);
}

inline void writeRankCorps(Bytes& out, const RankCorpsWire& r) {
  out.i16(r.index).i16(r.change).i8(r.emblem).i32(r.color).text(r.name).i32(r.rankScore).u8(r.level).i16(r.members);
}

// 1092 (players) or 1320 (solo) on success; the label only for sub-type 2 of 1092.
inline Bytes rankPlayersReply(std::int16_t id, std::uint8_t subType, const std::vector<RankPlayerWire>& rows,
                              std::int32_t zone, const std::string& label = {}) {
  Bytes out;
  out.i16(id).b(true).u8(subType);
  if (id != 1320 && subType == 2) out.text(label);
  out.i16(static_cast<std::int16_t>(rows.size()));
  for (const RankPlayerWire& r : rows) writeRankPlayer(out, r);
  out.i32(zone);
  return out;
}

// 1093 on success.
inline Bytes rankCorpsReply(std::uint8_t subType, const std::vector<RankCorpsWire>& rows, std::int32_t zone,
                            const std::string& label = {}) {
  Bytes out;
  out.i16(1093).b(true).u8(subType);
  if (subType == 2) out.text(label);
  out.i16(static_cast<std::int16_t>(rows.size()));
  for (const RankCorpsWire& r : rows) writeRankCorps(out, r);
  out.i32(zone);
  return out;
}

// 1301 on success; without a tip the body ends after the zone.
inline Bytes rankMapWarReply(bool world, std::uint8_t subType, const std::vector<RankCorpsWire>& rows,
                             std::int32_t seconds, std::int16_t place, std::int32_t zone,
                             const std::optional<std::string>& tip = std::nullopt) {
  Bytes out;
  out.i16(1301).b(true).b(world).u8(subType).i16(static_cast<std::int16_t>(rows.size()));
  for (const RankCorpsWire& r : rows) writeRankCorps(out, r);
  out.i32(seconds).i16(place).i32(zone);
  if (tip) out.text(*tip);
  return out;
}

// 1135; the change of place is sent only when it is given.
inline Bytes ownPlacesReply(std::int32_t remain, std::int32_t total, std::int32_t place, std::int32_t corpsPlace,
                            std::optional<std::int32_t> offset, std::int32_t zone) {
  Bytes out;
  out.i16(1135).timer(remain, total).i32(place).i32(corpsPlace).b(!offset.has_value());
  if (offset) out.i32(*offset);
  out.i32(zone);
  return out;
}

// A refusal of a list reply: the flag, then the text.
inline Bytes rankRefused(std::int16_t id, const std::string& text) {
  Bytes out;
  out.i16(id).b(false).text(text);
  return out;
}

// ---- the challenge arena: reply bodies after their id ----

struct ArenaChallengerWire {
  std::int32_t rank = 1;
  bool player = true;
  std::string name = "rival";
  std::int32_t stationSid = 702;
  std::int32_t icon = 2;
  std::string customName;
  std::string userId = "u";
};

struct ArenaRankRowWire {
  std::int32_t rank = 1;
  std::string name = "holder";
  std::int32_t stationSid = 702;
  std::int32_t stationUid = 9;
  std::int32_t wins = 1;
  std::int32_t losses = 0;
  std::int32_t militarySid = 2;
  std::string customName;
  std::string userId = "u";
  std::int32_t head = 3;
};

// The seven values of the player reply.
struct ArenaPlayerWire {
  std::int32_t rank = 20;
  std::int32_t wins = 3;
  std::int32_t losses = 1;
  std::int32_t shipUid = 77;
  std::int32_t recover = 90;
  std::int16_t left = 4;
  std::int16_t zone = 2;
};

inline ArenaChallengerWire arenaChallenger(std::int32_t rank, bool player = true) {
  ArenaChallengerWire c;
  c.rank = rank;
  c.player = player;
  return c;
}

inline ArenaRankRowWire arenaRankRow(std::int32_t rank, const std::string& name = "holder") {
  ArenaRankRowWire r;
  r.rank = rank;
  r.name = name;
  return r;
}

inline void writeArenaChallengers(Bytes& out, const std::vector<ArenaChallengerWire>& list) {
  out.i16(static_cast<std::int16_t>(list.size()));
  for (const ArenaChallengerWire& c : list) {
    out.i32(c.rank).b(c.player);
    if (c.player) out.text(c.name).i32(c.stationSid).i32(c.icon).text(c.customName).text(c.userId);
  }
}

// 2064 with the player's data (entered); not entered: the second flag and the data
// only when it is true.
inline Bytes arenaPlayerBody(const ArenaPlayerWire& p, const std::vector<ArenaChallengerWire>& list,
                             bool entered = true, bool second = true) {
  Bytes out;
  out.b(entered);
  if (!entered) {
    out.b(second);
    if (!second) return out;
  }
  out.i32(p.rank).i32(p.wins).i32(p.losses).i32(p.shipUid).i32(p.recover).i16(p.left).i16(p.zone);
  writeArenaChallengers(out, list);
  return out;
}

// 2065.
inline Bytes arenaSeasonBody(bool running, std::int32_t seconds, const std::string& robot = "Robot_Name",
                             std::int32_t id = 5) {
  Bytes out;
  out.i32(id).text(robot).b(running).i32(0).i32(seconds);
  return out;
}

// 2058 on success.
inline Bytes arenaChangeBody(std::int16_t left, std::int32_t recover, const std::vector<ArenaChallengerWire>& list) {
  Bytes out;
  out.b(true).i16(left).i32(recover);
  writeArenaChallengers(out, list);
  return out;
}

// 2059 on success.
inline Bytes arenaBuyBody(std::int32_t coins, std::int16_t left) {
  Bytes out;
  out.b(true).i32(coins).i16(left);
  return out;
}

// 2060.
inline Bytes arenaRankListBody(std::int32_t section, const std::vector<ArenaRankRowWire>& rows) {
  Bytes out;
  out.i32(section).i32(0).i32(0).i16(static_cast<std::int16_t>(rows.size()));
  for (const ArenaRankRowWire& r : rows) {
    out.i32(r.rank).text(r.name).i32(r.stationSid).i32(r.stationUid).i32(r.wins).i32(r.losses).i32(r.militarySid);
    out.text(r.customName).text(r.userId).i32(r.head);
  }
  return out;
}

// 2058, 2059, 2063 or 2066 refused: the flag, then the text.
inline Bytes arenaRefusedBody(const std::string& text) {
  Bytes out;
  out.b(false).text(text);
  return out;
}

}  // namespace testing_support
