#pragma once
// The tour's player as a veteran (fake_servers --tour --veteran), on top of the tour's
// login snapshot: past the new-player guide at level 15 (the sample package's row 15),
// with a role name and no guide or opening mission held, the home station idle (no upgrade
// running) and the colonize factory producing nothing, one new battle report announced
// (NewReport), holding at least what the new player holds after the guide's first claim
// (coin, metal and crystal), and in zone 1, the new players' zone, by the zone push (3212, no change
// pending) that follows the login.
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

class TourVeteran {
 public:
  static constexpr std::int16_t kLevelSid = 15;
  static constexpr std::int32_t kZone = 1;
  static constexpr std::uint8_t kNewReports = 1;
  static constexpr std::int16_t kZoneInfoRsp = 3212;
  static constexpr std::int32_t kCoin = 200, kMetal = 1000, kCrystal = 1000;

  // The tour's snapshot made a veteran's.
  static void make(SnapshotValues& s);
  // The frames that follow the login's snapshot: the zone push.
  static std::vector<Frame> afterLogin();
};

}  // namespace testing_support
