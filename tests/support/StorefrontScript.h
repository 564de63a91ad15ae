#pragma once
// The store screen's road scripted for a stand-in game server, over the store
// script (whose orders and grants it keeps): the store state 3018/19 answered by
// 1293 with goods on four tabs (gems and a month card on the coin tab, metal on
// the resource tab, a lucky box on the corps tab, a gear chest and a gift of two
// materials on the other tab); a chest purchase 3018/15 by 1166 with the loot of
// the goods asked for (five materials of the lucky box, two shields of the gear
// chest); a first-charge claim 3042/4 by 6030 and the first-charge state 6031;
// the material shop's refresh 3037/1 by 1238 (its next refresh, the purchases left
// of the White goods) and a purchase 3037/2 by 1239 (the integral, purchases and
// materials after it). The gift grant 1292, the first-charge state and the gift
// reminder 1319 are pushed by whoever drives the road. The same bytes on every run.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FakeGameServer.h"
#include "tests/support/StoreWire.h"

namespace testing_support {

class StorefrontScript {
 public:
  static constexpr std::int16_t kLuckyBox = 2003, kGearChest = 2004;
  // The gear row the gear chest holds; the materials 3001-3003 are package rows.
  static constexpr std::int16_t kShield = 3100;
  // The gift's contents as its goods row names them.
  static constexpr const char* kGiftContents = "3001:5,3002:3";
  static constexpr std::int32_t kLuckyBoxCost = 50, kGearChestCost = 30;
  // The material shop: the White goods of the shop's fixture rows and its price, the
  // purchases it allows, the seconds to the shop's next refresh, the integral held.
  static constexpr std::int16_t kShopGoods = 41;
  static constexpr std::int32_t kShopPrice = 10, kShopCanBuy = 5, kShopRefresh = 90, kIntegral = 1000;

  // The corps tab's lucky box (kLuckyBox at kLuckyBoxCost coin or 7 merit, two purchases left).
  static GoodsWire luckyBox();
  static std::vector<std::uint8_t> storeState();
  // 1166 for the chest of the goods row; a refusal for any other row.
  static std::vector<std::uint8_t> chestOpened(std::int16_t sid, std::int32_t coinLeft);
  // 1166: a chest of the kind (4 the lucky box, 3 the gear chest) opened with the loot, each
  // held as got; a refusal with the reason, the coin unchanged.
  struct Loot {
    std::int16_t sid;
    std::int32_t got;
  };
  static std::vector<std::uint8_t> chestLoot(std::int8_t kind, std::int32_t coinLeft, const std::vector<Loot>& items);
  static std::vector<std::uint8_t> chestRefused(const std::string& reason, std::int32_t coin);
  // 6031: paid first, the days claimed, the day due, the offer still on.
  static std::vector<std::uint8_t> firstChargeState(const std::vector<std::int32_t>& claimed, std::int32_t due);
  static std::vector<std::uint8_t> firstChargeClaimed();
  // 1319: the gift the login's reminder announces.
  static std::vector<std::uint8_t> giftReminder(std::int16_t giftSid);
  // 1238: the next refresh and the White goods' purchases left.
  static std::vector<std::uint8_t> materialShopRefresh(std::int32_t canBuy);
  // 1239 after a purchase of `count` of the goods; a refusal beyond its purchases left.
  static std::vector<std::uint8_t> materialBought(std::int16_t goods, std::int32_t count, std::int32_t integral,
                                                  std::int32_t canBuy);

  // The first-charge claim alone: 6030, then the state with days 2001 and 2002 claimed.
  static void installFirstChargeClaim(ScriptedServer& server);
  static void install(ScriptedServer& server);
  // The tour's chests 3018/15 for a player holding that coin: the lucky box by 1166 with
  // two materials the tour's player holds none of (the coin less the box's price, or as it
  // was when merit pays); a buy of another row, or by coin the player lacks, refused.
  static void installTourChest(ScriptedServer& server, std::int32_t coin);
};

}  // namespace testing_support
