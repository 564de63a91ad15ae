/*
 * Builds CorpsBossGrid messages for tests: bossCell fills a plain cell, while destroyed and asBoss
 * each take a cell by value and return the changed copy, so the calls can be nested.
 */
#pragma once
// Boss map cells for the raid's screen tests.
#include <cstdint>
#include <string>

#include "proto/Object.pb.h"

namespace boss_raid_tests {

enum CellType : std::int32_t { kBaseCell = 0, kMemberCell = 1, kMonsterCell = 2, kFortCell = 3 };

// The fleet name follows from sid, so sid 7 gives "Fleet 7".
inline Proto::CorpsBossGrid bossCell(std::int32_t x, std::int32_t y, CellType type, std::int32_t sid,
                                     std::int32_t level = 1) {
  Proto::CorpsBossGrid cell;
  cell.set_x(x);
  cell.set_y(y);
  cell.set_type(type);
  cell.set_sid(sid);
  cell.set_fleet_level(level);
  cell.set_fleet_name("Fleet " + std::to_string(sid));
  cell.set_person_num(2);
  return cell;
}

inline Proto::CorpsBossGrid destroyed(Proto::CorpsBossGrid cell) {
  cell.set_is_damage(true);
  return cell;
}

inline Proto::CorpsBossGrid asBoss(Proto::CorpsBossGrid cell) {
  cell.set_is_boss(true);
  return cell;
}

}  // namespace boss_raid_tests
