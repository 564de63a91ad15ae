#pragma once
// The solo road scripted for a stand-in game server, for the player "me" against
// "rival": the state 5500/13 answered by 4507 with state 0 the first time and 1
// afterwards; the matching 3050/1 by 4501 (30 s estimated) and 4504 (the rival,
// 10 s to confirm); the confirm 3050/2 by 4502 (waiting for the other), 4505 (the
// rival ready) and 4506 (entered); the cancel 3050/3 by 4503; the join 5500/11 by
// the map war's entry, then the settlement 4509, the war's record 4508 and the
// standing 1322. Then the match pop-ups: the season's settlement pushed (1374), the
// season awards 3055/14 by 1373 (five segments, the player's the third), the match
// store 5505/1 by 1371 (goods A locked, B unlocked, C locked, D unlocked; 450
// crystal), an exchange 5505/3 by 1372 (goods B, 3 left) and a mission's claim
// 3016/1 by 1090 (mission 701 rewarded, the new totals). The same bytes on every
// run.
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class SoloScript {
 public:
  static constexpr const char* kUserId = "me";
  static constexpr const char* kRival = "rival";

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> state(std::int32_t value);
  static std::vector<std::uint8_t> matchingStarted();
  static std::vector<std::uint8_t> rivalFound();
  static std::vector<std::uint8_t> confirmed();
  static std::vector<std::uint8_t> rivalReady();
  static std::vector<std::uint8_t> entered();
  static std::vector<std::uint8_t> cancelled();
  static std::vector<std::uint8_t> settled();
  static std::vector<std::uint8_t> warRecorded();
  static std::vector<std::uint8_t> standing();
  static std::vector<std::uint8_t> seasonSettled();
  static std::vector<std::uint8_t> seasonAwards();
  static std::vector<std::uint8_t> storeGoods();
  static std::vector<std::uint8_t> goodsBought();
  static std::vector<std::uint8_t> missionClaimed();

  // The segment rows the awards name: sids 1 to 5, "seg_N" in colour "cN".
  static constexpr std::int16_t kSegments = 5;
  // The goods B, whose exchange the script answers, and the count it leaves.
  static constexpr std::int32_t kGoodsB = 2;
  static constexpr std::int32_t kGoodsBLeft = 3;
  // The match mission whose claim the script answers, and the totals it leaves.
  static constexpr std::int16_t kClaimedMission = 701;
  static constexpr std::int32_t kCoinAfterClaim = 120, kMetalAfterClaim = 300, kCrystalAfterClaim = 550,
                                kMatchCrystalAfterClaim = 470;

  static void install(ScriptedServer& server);
};

}  // namespace testing_support
