#include "tests/support/TourTracks.h"

namespace testing_support {

void TourTracks::add(SnapshotValues& s) {
  s.buildings.push_back({.sid = kFirstTrack, .upgrading = true, .upgrade = {.remain = kUpgradeLeft, .total = kUpgradeTotal}});
  s.buildings.push_back({.sid = kSecondTrack});
  for (const std::int8_t track : {kFirstType, kSecondType}) s.attackFleets.push_back(FormationRecord::filled(track, kShipType, 0));
}

}  // namespace testing_support
