#pragma once
// The tour's home station holds the package's two refineries (crystal and metal, two
// dredgers each, both below their top level), placed apart on its model, the metal one
// upgrading from before the login on (its job holds one of the player's workers); the
// game server answers a collect 3010/12
// naming that station and one of them by 1101 (the refinery's building type, an unused
// int32, then the player's crystal and metal), each collect adding the refinery's stock to
// its resource. A collect naming another station or refinery, or cut short, goes
// unanswered.
#include <cstdint>

#include "tests/support/FakeGameServer.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

class TourRefineries {
 public:
  // The package's rows (sample.refinebuilding.xml, sample.refineship.xml).
  static constexpr std::int16_t kCrystalRefinery = 1501, kMetalRefinery = 1502;
  static constexpr std::int8_t kCrystalType = 31, kMetalType = 32;
  static constexpr std::int16_t kDredger = 23001;
  // The metal refinery's upgrade: two hours left of two and a half, far past any walk.
  static constexpr std::int32_t kUpgradeLeft = 7200, kUpgradeTotal = 9000;
  // What one collect brings in.
  static constexpr std::int32_t kStock = 120;
  static constexpr std::int16_t kRefreshResReq = 3010, kCollectRsp = 1101;
  static constexpr std::int32_t kCollect = 12;

  static void add(SnapshotValues& s, std::int32_t stationUid);
  // The collect's answer, counting from the player's crystal and metal of the snapshot.
  static ScriptedServer::Reply collectReply(const SnapshotValues& s, std::int32_t stationUid);
  static void install(FakeGameServer& game, const SnapshotValues& s, std::int32_t stationUid);
};

}  // namespace testing_support
