#pragma once
// The tour's player holds the package's first two transport tracks, each with its attack
// formation (empty, of the small yard's ship): the first upgrading to its second level
// from before the login on, far past any walk, the second idle at its only level.
#include <cstdint>

#include "tests/support/SnapshotWriter.h"

namespace testing_support {

class TourTracks {
 public:
  // The package's rows (sample.portalbuilding.xml) and their building types.
  static constexpr std::int16_t kFirstTrack = 5201, kSecondTrack = 5301;
  static constexpr std::int8_t kFirstType = 52, kSecondType = 53;
  // The formations' ship type: the small yard's first row's.
  static constexpr std::int8_t kShipType = 2;
  // Two hours left of two and a half.
  static constexpr std::int32_t kUpgradeLeft = 7200, kUpgradeTotal = 9000;

  static void add(SnapshotValues& s);
};

}  // namespace testing_support
