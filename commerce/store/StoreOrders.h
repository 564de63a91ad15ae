#pragma once
// The road of a real-money purchase, owned by the store manager: the order
// requests (3007/6-10, 15, 16), the receipts (3007/4, 3007/5), the order
// replies that hand the payment to the host application or the purchase
// service (2053, 2067, 2070, 2078, 2074, 2071), and the grant replies
// (1011, 1188, 2056, 2057, 1292), which alone change the player's values.
// A grant is applied once per identifier: a repeated or late one only clears
// the payment-in-progress mark. Tokens, receipts and signatures are never
// logged in clear. Main thread only.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/store/PayText.h"
#include "net/ByteBuffer.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIArgs.h"

class PendingPurchases;
class DelyEvent;

class StoreOrders {
 public:
  // What the orders read from the store around them; an empty entry gives the stated default.
  struct Sources {
    // The name of the last cached goods with the row id; empty: the store's cached tabs.
    std::function<std::string(std::int16_t sid)> cachedGoodsName;
    // The goods table's row name; empty: the loaded goods table ("" for an unknown row).
    std::function<std::string(std::int16_t sid)> tableGoodsName;
    // The row id of the goods that sells a product id; empty: the cached tabs (0 for none).
    std::function<std::int16_t(const std::string& productId)> sidOfProduct;
    // Unix seconds; empty: the system clock.
    std::function<std::int64_t()> now;
  };

  static constexpr std::size_t kAppliedKept = 256;
  static constexpr float kInRmbPaySeconds = 120.0f;

  StoreOrders();
  ~StoreOrders();
  StoreOrders(const StoreOrders&) = delete;
  StoreOrders& operator=(const StoreOrders&) = delete;

  Sources sources;
  // The goods on show in the payment channel pop-up; refused WeChat and AliPay
  // orders report it.
  std::optional<PayGoods> goods;

  // The overlay's order route and the host's payment callbacks; safe to repeat
  // (after the shell's services or the host were replaced).
  void Install();
  void RegistNetHandler();
  // Back at login: no pop-up goods, no payment mark timer, grant memory kept.
  void UnInitialize();

  // Order requests, with the goods' row id and price in cents.
  static void GenerateOrderByWeChat(std::int16_t sid, std::int32_t price);
  static void GenerateOrderByAliPay(std::int16_t sid, std::int32_t price);
  static void GenerateOrderByGoogle(std::int16_t sid, std::int32_t price);
  static void SendIOSOrderPre(std::int16_t sid, std::int32_t price);
  static void SendQuickOrderPre(std::int16_t sid, std::int32_t price);
  static void SendMuMuOrderPre(std::int16_t sid, std::int32_t price);
  // The overlay's order of a kind for the goods (ShellServices::storeOrder).
  void Route(Corvane::UI::StoreOrder kind, const std::any& goods);
  // The store's latest state (3018/18), watched.
  static void GetLastInfo();

  // The iOS receipt (3007/4) of a purchase text "pid,receipt"; a text without ","
  // or of a product neither the store nor the pass sells is logged and sends
  // nothing. True when sent.
  bool SendIOSReceipt(const std::string& purchase);
  // The purchase service's result: a paid product is kept among the pending
  // purchases (saved first) and its receipt sent; "" is the failure.
  void OnPurchaseResult(const std::string& result);
  // After a store state: order entries older than a day dropped (logged), and, on
  // iOS, one receipt re-sent per pending iOS entry of a known product.
  void OnStoreState();
  // A return from the background with purchases pending and the line up.
  void OnResume();

  // The dormant re-send the store screen runs while it is shown: the pending
  // receipts sent again 1, 2, 4, 8 and 16 s apart, at most kReSendRounds times.
  // It ends on any grant reply (granted or refused), on Stop_reSend (the screen
  // hidden), after the last round or once nothing is pending, and forgets its
  // timer when it ends. Starting while it runs changes nothing.
  static constexpr int kReSendRounds = 5;
  void Start_reSend();
  void Stop_reSend();
  bool ReSending() const { return reSendTimer_ != nullptr; }

  // Order replies.
  void RECHARGE_WECHAT_UNIFIEDORDER(Corvane::Net::ByteBuffer& b);
  void ALIPAY_RSP(Corvane::Net::ByteBuffer& b);
  void QuickOrderRsp(Corvane::Net::ByteBuffer& b);
  void OrderRsp_Qlm(Corvane::Net::ByteBuffer& b);
  void MuMuOrderRsp(Corvane::Net::ByteBuffer& b);
  void IOSOrderRsp(Corvane::Net::ByteBuffer& b);
  // Grant replies.
  void PURCHASE_RSP(Corvane::Net::ByteBuffer& b);
  void STORE_BUY_SCV_RSP(Corvane::Net::ByteBuffer& b);
  void BUY_MONTHCARD_RECV_COMMAND(Corvane::Net::ByteBuffer& b);
  void BUY_BUFFBOX_COMMAND(Corvane::Net::ByteBuffer& b);
  void GiftBag_Refresh(Corvane::Net::ByteBuffer& b);

  // The purchase report of a granted purchase: "buyAction", on Android "SetPurchase",
  // then E_RECHARGE_WECHAT_UNIFIEDORDER.
  void buyActionCallback(std::int16_t sid, std::int32_t price, std::uint8_t payType, const std::string& currency,
                         const std::string& localPrice);

  // The row id of the goods that sells the product (the sources' answer, else
  // the cached tabs'); 0 when none does.
  std::int16_t SidOfProduct(const std::string& productId) const;

  // Starts (true) or ends (false) the payment mark's 120 s limit.
  void WatchInRmbPay(bool started);

  // Back to process start: no sources, goods, timer or remembered grants.
  void ResetForTests();

 private:
  struct GrantHead {
    std::string id;
    std::int16_t sid = 0;
    std::int32_t price = 0;
    std::uint8_t payType = 0;
    bool success = false;
  };

  static GrantHead readGrantHead(Corvane::Net::ByteBuffer& b);
  // A grant whose identifier was applied already: one warning, the payment mark
  // cleared, true. An empty identifier is never a repeat.
  bool repeated(const GrantHead& head, const char* reply);
  // Remembers the identifier (the last kAppliedKept) and removes it from the
  // pending purchases; an empty one is logged and removes nothing.
  void applied(const GrantHead& head, const char* reply);
  // applied, the payment mark cleared and a refusal shown; the grant's success.
  bool settle(const GrantHead& head, const char* reply, const std::string& refusal);
  void endInRmbPay();
  // One receipt sent per pending iOS entry of a known product; false when none was sent.
  bool sendPendingReceipts();
  void scheduleReSend();
  void orderCreated(Corvane::Net::ByteBuffer& b, const char* method, const char* channel);
  std::int64_t now() const;
  std::string cachedName(std::int16_t sid) const;
  PendingPurchases pending() const;

  std::deque<std::string> applied_;
  std::shared_ptr<DelyEvent> inRmbPayTimer_;
  std::shared_ptr<DelyEvent> reSendTimer_;
  int reSendRound_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
