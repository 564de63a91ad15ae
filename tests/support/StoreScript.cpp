/*
 * Builds canned store replies and registers them on a scripted server by main and sub id. Each
 * builder fills a body through the wire helpers and wraps it with its reply id in bytesPayload;
 * install adds the frame. The replies share the constants for rows, prices, products and order
 * ids, so a grant names the same goods and price as the store state offered before it.
 */
#include "tests/support/StoreScript.h"

#include "tests/support/ScriptPayloads.h"
#include "tests/support/StoreOrderWire.h"
#include "tests/support/StoreWire.h"
#include "tests/support/StorefrontScript.h"

namespace testing_support {

std::vector<std::uint8_t> StoreScript::storeState(bool luckyBox) {
  GoodsWire gems = goodsOf(kGems, "goods_gems", 1, 0, 1);
  gems.isNew = true;
  gems.getCoin = 60;
  gems.free = kGemsPrice;
  // The coin row carries a tip, which its row's tip button opens.
  gems.tip = "Coin buys speed-ups and goods";
  GoodsWire card = goodsOf(kMonthCard, "goods_month_card", 1, 14, 2);
  card.directSid = "1";
  card.free = 3000;
  // A zero still counts as set: goodsRow writes the flag true and then 0, where an unset value
  // would write the flag alone.
  card.remainTime = 0;
  GoodsWire metal = goodsOf(kMetal, "goods_metal", 2, 1, 1);
  metal.buyValue = 0.5f;
  GoodsWire worker = goodsOf(kWorker, "goods_worker_rmb", 3, 16, 2);
  worker.free = kWorkerPrice;
  // Gives "30_2_w,SCVADD". platformOrder answers with the same product constant, so the two stay
  // in step.
  worker.productIdStr = std::string("30_2_w,") + kWorkerProduct;
  GoodsWire gift = goodsOf(kGift, "goods_gift", 3, 16, 3);
  gift.free = kGiftPrice;
  gift.productIdStr = std::string("30_1_g,") + kGiftProduct;
  std::vector<GoodsWire> goods{card, gems, metal, worker, gift};
  if (luckyBox) goods.push_back(StorefrontScript::luckyBox());
  return bytesPayload(1293, shopRefresh(goods));
}

std::vector<std::uint8_t> StoreScript::metalBought() {
  Bytes b;
  b.b(true).i32(940).i32(500).i32(0);
  return bytesPayload(1073, b);
}

std::vector<std::uint8_t> StoreScript::weChatOrder() {
  return bytesPayload(2053, orderCreated(true, kWeChatParameters, kWeChatOrder));
}

std::vector<std::uint8_t> StoreScript::platformOrder(std::int16_t sid) {
  Bytes b;
  if (sid == kWorker) {
    b.b(true).text(kWorkerProduct);
  } else if (sid == kGift) {
    b.b(true).text(kGiftProduct);
  } else {
    b.b(false).text("notFindCommodity");
  }
  // Rows other than the worker and the gift get the failure text. That covers a request too short
  // to hold a row, which requestedRow reads as 0.
  return bytesPayload(2071, b);
}

std::vector<std::uint8_t> StoreScript::weChatGrant() {
  return bytesPayload(1011, coinGrant(GrantWire{.id = kWeChatOrder, .sid = kGems, .price = kGemsPrice, .payType = 2},
                                 1000));
}

std::vector<std::uint8_t> StoreScript::workerGrant(std::int8_t held) {
  // The qualified name is needed because the member of the same name hides the free function.
  // Holding 2 workers gives a total of 3 with 1 free.
  return bytesPayload(1188, testing_support::workerGrant(
                           GrantWire{.id = "GPA.0001", .sid = kWorker, .price = kWorkerPrice, .payType = 0},
                           static_cast<std::int8_t>(held + 1), 1, 1000));
}

std::vector<std::uint8_t> StoreScript::giftGrant() {
  GiftWire gift;
  // Only the blueprint is set here; the resource amounts keep GiftWire's defaults, such as 100
  // coin and 200 metal.
  gift.blueprints = {{.sid = kGiftBlueprint, .uid = 11}};
  return bytesPayload(1292, testing_support::giftGrant(
                           true, GrantWire{.id = kIosReceipt, .sid = kGift, .price = kGiftPrice, .payType = 0}, gift));
}

void StoreScript::install(ScriptedServer& server, std::int8_t workersHeld, bool luckyBox) {
  server.onFrames(3018, 19, {framedPayload(storeState(luckyBox))});
  server.onFrames(3018, 18, {framedPayload(storeState(luckyBox))});
  server.onFrames(3018, 1, {framedPayload(metalBought())});
  server.onFrames(3007, 6, {framedPayload(weChatOrder())});
  // Built per request, since the answer depends on the row asked for; the other replies are built
  // once, during install.
  server.on(3007, 16, [](const ServerRequest& request) {
    return std::vector<Frame>{framedPayload(platformOrder(requestedRow(request)))};
  });
  server.onFrames(3007, 5, {framedPayload(workerGrant(workersHeld))});
  server.onFrames(3007, 4, {framedPayload(giftGrant())});
}

}  // namespace testing_support
