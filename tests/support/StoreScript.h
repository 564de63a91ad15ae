#pragma once
// The store road scripted for a stand-in game server, for the player "me": the
// store state 3018/19 (and the store's latest state 3018/18) answered by 1293 with
// five goods (gems, with a tip, and a month card on the coin tab, metal on the resource tab, a
// worker and a gift on the other tab); a metal purchase 3018/1 by 1073; a WeChat
// order 3007/6 by 2053 (order "ord-wx-1"); a platform-store order 3007/16 by 2071
// with the product of the goods asked for; the platform-store receipt 3007/5 by the
// worker grant 1188 (one worker more than the player holds, free); the iOS receipt 3007/4 by the gift grant 1292 (one blueprint)
// under the receipt's text. The WeChat grant 1011 is pushed by whoever drives the
// road. The same bytes on every run.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class StoreScript {
 public:
  static constexpr const char* kUserId = "me";
  // The goods rows the store state carries.
  static constexpr std::int16_t kMonthCard = 2000, kMetal = 2001, kWorker = 2005, kGems = 2010, kGift = 2011;
  // Prices in cents.
  static constexpr std::int32_t kGemsPrice = 600, kWorkerPrice = 599, kGiftPrice = 1200;
  // The overseas channel's product ids ("30_2" Android, "30_1" iOS).
  static constexpr const char* kWorkerProduct = "SCVADD";
  static constexpr const char* kGiftProduct = "GIFTI";
  static constexpr const char* kWeChatOrder = "ord-wx-1";
  static constexpr const char* kWeChatParameters = "appid=demo&prepay=wx1";
  // The receipt the fake purchase service is to hand out; the gift grant names it.
  static constexpr const char* kIosReceipt = "RCPT-IOS-0001";
  // The blueprint the gift holds (a row of the blueprint test tables).
  static constexpr std::int16_t kGiftBlueprint = 101;

  // Replies as payloads (reply id first), without the frame's length.
  // With luckyBox, the corps tab also offers the storefront's lucky box.
  static std::vector<std::uint8_t> storeState(bool luckyBox = false);
  static std::vector<std::uint8_t> metalBought();
  static std::vector<std::uint8_t> weChatOrder();
  // 2071 with the product of the goods row; a failure for any other row.
  static std::vector<std::uint8_t> platformOrder(std::int16_t sid);
  static std::vector<std::uint8_t> weChatGrant();
  // The grant of one worker to a player holding the given workers, all at work.
  static std::vector<std::uint8_t> workerGrant(std::int8_t held = 2);
  static std::vector<std::uint8_t> giftGrant();

  static void install(ScriptedServer& server, std::int8_t workersHeld = 2, bool luckyBox = false);
};

}  // namespace testing_support
