#pragma once
// The tour player's mineral, which the storage screen converts: the game server answers a
// conversion 3010/15 (pipeline type twice, then the mineral to convert) by 1202 with the
// conversion under way on that pipeline for an hour, far past any walk, its result the
// mineral converted, and the mineral left. One more than the player holds, or a request
// cut short, goes unanswered, and so does the finish-now (3009/39): its answer carries the
// player's coin, which this server knows only as it was at the login.
#include <cstdint>

#include "tests/support/FakeGameServer.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

class TourStorage {
 public:
  static constexpr std::int32_t kMine = 600;
  static constexpr std::int32_t kConvertSeconds = 3600;
  static constexpr std::int16_t kRefreshResReq = 3010, kConvertRsp = 1202;
  static constexpr std::int32_t kConvert = 15;
  // The pipelines by the resource they give.
  static constexpr std::uint8_t kMetalLine = 1, kCrystalLine = 2;

  static void add(SnapshotValues& s) { s.mine = kMine; }
  static void install(FakeGameServer& game, const SnapshotValues& s);
};

}  // namespace testing_support
