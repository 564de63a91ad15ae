#include "tests/support/TourTracks.h"

#include <cstdint>

namespace testing_support {

void AddTourTracks(SnapshotValues& s) {
  // The package's rows and their building types; the small yard's first ship type.
  constexpr std::int16_t kFirstTrack = 5201, kSecondTrack = 5301;
  constexpr std::int8_t kFirstType = 52, kSecondType = 53, kShipType = 2;
  // Two hours left of two and a half.
  s.buildings.push_back({.sid = kFirstTrack, .upgrading = true, .upgrade = {.remain = 7200, .total = 9000}});
  s.buildings.push_back({.sid = kSecondTrack});
  for (const std::int8_t track : {kFirstType, kSecondType}) {
    s.attackFleets.push_back(FormationRecord::filled(track, kShipType, 0));
  }
}

}  // namespace testing_support
