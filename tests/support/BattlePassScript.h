#pragma once
// The battle pass road scripted for a stand-in game server, for the player "me",
// over the pass's wire helpers (tests/support/PassWire.h): the pass state 3060/20
// answered by 3213 (season "season_1", level records 1-4, level 3 of 50, 120 pass coins, the two challenge and two shop
// pages, shop entry 52 an exchange of 10 coins with 5 left); a claim or exchange
// 3060/21 by 3216 naming the claimed sid; the pass goods 3060/22 by 3215 (two
// editions); a level purchase 3060/23 by 3217, a success without a notice; the
// login gift's state 3015/10 by 1187 (day 3, 120 s to wait, or due now) and its claim 3015/7 by
// 1189 (day 4 next, 100 of each resource held); the month card's claim 3015/8 by 2055 (30 coin, 40 metal, 50
// crystal held then). The task changes 3214 and the month card's reward 2054 are
// pushed by whoever drives the road. The same bytes on every run.
#include <cstdint>
#include <vector>

#include "proto/BattlePassClient.pb.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/PassWire.h"

namespace testing_support {

class BattlePassScript {
 public:
  static constexpr const char* kUserId = "me";
  // The challenge task claimed on the road, and the exchange-shop entry exchanged.
  static constexpr std::int32_t kClaimedTask = 12, kExchange = 52;
  // The task that becomes claimable after the claim: its reward waits for a ship choice.
  static constexpr std::int32_t kShipTask = 10;
  static constexpr std::int32_t kExchangePrice = 10;
  // The two pass editions of 3215 (row ids, prices in cents).
  static constexpr std::int16_t kPlainPass = 3101, kSeniorPass = 3102;
  static constexpr std::int32_t kPlainPrice = 499, kSeniorPrice = 1999;

  static Proto::ClienGetBattlePass state();
  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> stateReply();
  static std::vector<std::uint8_t> awardReply(std::int32_t sid);
  // The push after the claim: task 12 received and task 10 claimable on page 1
  // (its reward a ship's, type 6).
  static std::vector<std::uint8_t> tasksChanged();
  static std::vector<std::uint8_t> goodsReply();
  static std::vector<std::uint8_t> levelBought();
  static constexpr std::int32_t kGiftDay = 3, kGiftWait = 120;
  // The day's gift with kGiftWait seconds to wait, or claimable at once when dueNow.
  static std::vector<std::uint8_t> giftState(bool dueNow);
  static std::vector<std::uint8_t> giftClaimed(const GiftTotals& held);
  // The month card's reward: 30 coin, 40 metal, 50 crystal.
  static std::vector<std::uint8_t> monthCardReward();
  static std::vector<std::uint8_t> monthCardClaimed();

  // The pass's answers alone (3060/20 to 23), as the tour's server gives them.
  static void installPass(ScriptedServer& server);
  // The login gift's answers alone (3015/10 and 3015/7), the claim leaving held; install()
  // gives the wait and 100 of each resource.
  static void installLoginGift(ScriptedServer& server, bool dueNow, const GiftTotals& held);
  static void install(ScriptedServer& server);
};

}  // namespace testing_support
