#include "tests/support/TourTracks.h"

#include <cstdint>

namespace testing_support {

namespace {

// The package's rows and their building types; the small yard's first ship type.
constexpr std::int16_t kFirstTrack = 5201, kSecondTrack = 5301;
constexpr std::int8_t kFirstType = 52, kSecondType = 53, kShipType = 2;
// The first track's formation holds a few ships, so that a battle may be started with it.
constexpr int kFirstFleetShips = 3;

}  // namespace

void AddTourTracks(SnapshotValues& s) {
  // Two hours left of two and a half.
  s.buildings.push_back({.sid = kFirstTrack, .upgrading = true, .upgrade = {.remain = 7200, .total = 9000}});
  s.buildings.push_back({.sid = kSecondTrack});
  s.attackFleets.push_back(FormationRecord::filled(kFirstType, kShipType, kFirstFleetShips));
  s.attackFleets.push_back(FormationRecord::filled(kSecondType, kShipType, 0));
}

ScenarioSide TourFleet() {
  ScenarioSide side = NamedSide("raiders");
  side.formations = {FormationRecord::filled(kFirstType, kShipType, kFirstFleetShips)};
  side.fleetShips = {{kFirstType, ScenarioShipEntry(kShipType)}};
  return side;
}

}  // namespace testing_support
