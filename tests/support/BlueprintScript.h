#pragma once
// The tour's blueprints, a stand-in for the game server's blueprint requests (least form).
// The player gains, right after logging in, three red blueprints of ship type 2 (row
// 5507 of the package): two never researched, one researched once, and the coins of 100
// red resets. The red-blueprint settings (3036/10 -> 1331) are open for ever, a red reset
// costing 30 of those coins and an exchange taking one blueprint (one chosen card opens
// the exchange's ship list). A red reset
// (3036/8 -> 1332) gives a new red blueprint beside the old one; a research (3036/13 ->
// 1500) raises the blueprint a level and consumes the blueprints named for it; a research
// reset (3036/14 -> 1501) takes the blueprint back to level 0.
#include <cstdint>
#include <map>
#include <mutex>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class BlueprintScript {
 public:
  static constexpr std::int16_t kRedRow = 5507, kShipType = 2;
  static constexpr std::int32_t kRedUid = 801, kSpareUid = 802, kResearchedUid = 803;
  // The blueprint a red reset gives.
  static constexpr std::int32_t kResetUid = 811;
  static constexpr std::int32_t kResetCoins = 100, kResetCost = 30, kExchangeCount = 1;

  BlueprintScript();

  // The gains push (1313) of the blueprints and the coins, sent after the login's snapshot.
  static Frame heldPush();
  // Answers the blueprint requests; the script must outlive the server.
  void install(ScriptedServer& server);

 private:
  std::mutex mutex_;
  std::map<std::int32_t, std::int32_t> researchLevels_;  // by uid
};

}  // namespace testing_support
