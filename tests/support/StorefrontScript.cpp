/*
 * Scripts a wider storefront on top of StoreScript: chests, the first charge offer, gift reminders
 * and the material shop. The builders turn their arguments into payloads and keep no state, while
 * the install functions decode requests and pick the builder's arguments. Whatever must last
 * between requests lives in the handlers' captures. The two scripts lean on each other, as
 * StoreScript can offer the lucky box built here and this one reuses its goods rows and prices.
 */
#include "tests/support/StorefrontScript.h"

#include <memory>
#include <string>

#include "proto/Common.pb.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/StoreScript.h"
#include "tests/support/StoreWire.h"

namespace testing_support {

GoodsWire StorefrontScript::luckyBox() {
  GoodsWire lucky = goodsOf(kLuckyBox, "goods_lucky_box", 4, 12, 1);
  lucky.directSid = "1,2,3";
  lucky.costValue = kLuckyBoxCost;
  lucky.meritValue = 7;
  lucky.couldBuyCount = 2;
  return lucky;
}

std::vector<std::uint8_t> StorefrontScript::storeState() {
  using S = StoreScript;
  GoodsWire gems = goodsOf(S::kGems, "goods_gems", 1, 0, 1);
  gems.getCoin = 60;
  gems.free = S::kGemsPrice;
  GoodsWire card = goodsOf(S::kMonthCard, "goods_month_card", 1, 14, 2);
  card.directSid = "1";
  card.free = 3000;
  card.remainTime = 0;
  GoodsWire metal = goodsOf(S::kMetal, "goods_metal", 2, 1, 1);
  metal.buyValue = 0.5f;
  metal.costValue = 20;
  GoodsWire lucky = luckyBox();
  GoodsWire chest = goodsOf(kGearChest, "goods_gear_chest", 3, 12, 1);
  chest.directSid = "2";
  chest.costValue = kGearChestCost;
  chest.remainTime = 3700;
  GoodsWire gift = goodsOf(S::kGift, "goods_gift", 3, 16, 3);
  gift.free = S::kGiftPrice;
  gift.gearId = kGiftContents;
  gift.couldBuyCount = 1;
  return bytesPayload(1293, shopRefresh({card, gems, metal, lucky, chest, gift}));
}

std::vector<std::uint8_t> StorefrontScript::chestOpened(std::int16_t sid, std::int32_t coinLeft) {
  // Rows 3001 and 3002 come twice, so the reply has five entries for three items; a reader that
  // adds them up gets 5 of 3001 and 4 of 3002.
  if (sid == kLuckyBox) return chestLoot(4, coinLeft, {{3001, 4}, {3002, 1}, {3003, 2}, {3001, 1}, {3002, 3}});
  if (sid == kGearChest) return chestLoot(3, coinLeft, {{kShield, 2}, {kShield, 1}});
  return chestRefused("no such chest", coinLeft);
}

std::vector<std::uint8_t> StorefrontScript::chestLoot(std::int8_t kind, std::int32_t coinLeft, const std::vector<Loot>& items) {
  Bytes b;
  b.b(true).i8(kind).i32(coinLeft).i32(0).i8(static_cast<std::int8_t>(items.size()));
  // The same amount fills both int32 fields of an item, so a test cannot tell them apart by value.
  for (const Loot& item : items) b.i16(item.sid).i32(item.got).i32(item.got);
  return bytesPayload(1166, b);
}

std::vector<std::uint8_t> StorefrontScript::chestRefused(const std::string& reason, std::int32_t coin) {
  Bytes b;
  // The layout parts from chestLoot right after the flag: a text stands where a success has the
  // kind byte, and no item list follows.
  b.b(false).text(reason).i32(coin).i32(0);
  return bytesPayload(1166, b);
}

std::vector<std::uint8_t> StorefrontScript::firstChargeState(const std::vector<std::int32_t>& claimed,
                                                             std::int32_t due) {
  Bytes b;
  // The claimed list has an int32 count. {2001, 2002} with 3 due goes out as true, 2, 2001, 2002,
  // 3, true.
  b.b(true).i32(static_cast<std::int32_t>(claimed.size()));
  for (std::int32_t day : claimed) b.i32(day);
  b.i32(due).b(true);  // the offer still on
  return bytesPayload(6031, b);
}

std::vector<std::uint8_t> StorefrontScript::firstChargeClaimed() {
  Proto::ResultInfo result;
  result.set_is_success(true);
  Bytes b;
  // This sizedMessage overload appends to a buffer passed by reference and returns it, hence the
  // named empty b.
  return bytesPayload(6030, sizedMessage(b, result));
}

std::vector<std::uint8_t> StorefrontScript::giftReminder(std::int16_t giftSid) {
  Bytes b;
  b.u8(0).u8(1).i16(giftSid);
  return bytesPayload(1319, b);
}

std::vector<std::uint8_t> StorefrontScript::materialShopRefresh(std::int32_t canBuy) {
  Bytes b;
  b.i32(kShopRefresh).b(true).u8(1).i16(kShopGoods).i32(canBuy);
  return bytesPayload(1238, b);
}

std::vector<std::uint8_t> StorefrontScript::materialBought(std::int16_t goods, std::int32_t count,
                                                           std::int32_t integral, std::int32_t canBuy) {
  Bytes b;
  b.i32(kShopRefresh);
  // The count is bounded by canBuy before it is multiplied by the price, which keeps a huge
  // requested count out of the product. A refusal reports the integral unchanged.
  if (goods != kShopGoods || count <= 0 || count > canBuy || count * kShopPrice > integral) {
    b.b(false).text("not for sale").i32(integral);
  } else {
    // The materials held after it: none before the purchase.
    b.b(true).i32(integral - count * kShopPrice).i16(goods).i32(canBuy - count).i32(count);
  }
  return bytesPayload(1239, b);
}

void StorefrontScript::installFirstChargeClaim(ScriptedServer& server) {
  server.on(3042, 4, [](const ServerRequest&) {
    // Two frames answer one claim: first the result, then the state that shows the claim applied.
    return std::vector<Frame>{framedPayload(firstChargeClaimed()), framedPayload(firstChargeState({2001, 2002}, 3))};
  });
}

void StorefrontScript::installTourChest(ScriptedServer& server, std::int32_t coin) {
  // The coin is captured by value and not reduced, so each request meets the same balance, unlike
  // the chest handler in install.
  server.on(3018, 15, [coin](const ServerRequest& request) {
    // After the goods row: the payment, 2 for merit.
    const bool byMerit = request.payload.size() > 5 && request.payload[5] == 2;
    // Paying by merit skips the coin check, and the loot reply then reports the coin untouched. A
    // request too short for a payment byte counts as paid in coin.
    if (requestedRow(request) != kLuckyBox || (!byMerit && coin < kLuckyBoxCost)) {
      return std::vector<Frame>{framedPayload(chestRefused("not_enough_ucoin", coin))};
    }
    return std::vector<Frame>{framedPayload(chestLoot(4, byMerit ? coin : coin - kLuckyBoxCost, {{3002, 1}, {3003, 2}}))};
  });
}

void StorefrontScript::install(ScriptedServer& server) {
  StoreScript::install(server);
  // StoreScript::install registers 3018/19 as well, so this registration comes after it.
  server.onFrames(3018, 19, {framedPayload(storeState())});
  // The coin left after each chest: 1000 less each cost so far.
  auto coin = std::make_shared<std::int32_t>(1000);
  // The shared pointer keeps the balance alive after install returns and lets copies of the
  // handler work on one number. Replies therefore depend on how many chests were opened earlier.
  server.on(3018, 15, [coin](const ServerRequest& request) {
    const std::int16_t sid = requestedRow(request);
    *coin -= sid == kLuckyBox ? kLuckyBoxCost : kGearChestCost;
    return std::vector<Frame>{framedPayload(chestOpened(sid, *coin))};
  });
  installFirstChargeClaim(server);
  server.onFrames(3037, 1, {framedPayload(materialShopRefresh(kShopCanBuy))});
  // After the ids: int16 goods row id, int32 count (little-endian).
  server.on(3037, 2, [](const ServerRequest& request) {
    const auto& p = request.payload;
    std::uint32_t count = 0;
    // Bytes 8 down to 5 are folded in highest first, so 3, 0, 0, 0 reads as 3. A payload under 9
    // bytes leaves the count at 0, which materialBought refuses; FF in all four becomes -1 after
    // the cast and is refused too.
    for (std::size_t i = 8; p.size() >= 9 && i >= 5; --i) count = (count << 8) | p[i];
    const std::int16_t goods = requestedRow(request);
    // Integral and stock are constants here, so an earlier purchase does not lower what a later
    // one may buy.
    return std::vector<Frame>{
        framedPayload(materialBought(goods, static_cast<std::int32_t>(count), kIntegral, kShopCanBuy))};
  });
}

}  // namespace testing_support
