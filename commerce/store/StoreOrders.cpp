/*
 * Sends the order and receipt requests of real-money purchases and sees them through until a grant
 * arrives. An order goes out through Route or one of the static senders; on iOS the purchase
 * service's answer comes back to OnPurchaseResult, which saves it as pending before its receipt is
 * sent. Pending receipts are sent again after a store state and, while the re-send runs, at
 * growing intervals. Two timers belong to the object, one limiting the payment mark and one pacing
 * the re-send. Callbacks given to timers and shell services hold a weak pointer to alive_ and do
 * nothing once the object is destroyed.
 */
#include "commerce/store/StoreOrders.h"

#include <chrono>
#include <utility>

#include "commerce/store/GameCenterManager.h"
#include "commerce/store/PendingPurchases.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "platform/iap/PurchaseService.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "proto/kesSdkProto.pb.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::SubProtocal;

constexpr std::int16_t kPurchase = Protocol::PURCHASE_REQ;

// The platform byte of the WeChat and AliPay orders: iOS 1, Android 2.
std::uint8_t orderPlatform() { return GameFramwork::Platform::IsIOS ? 1 : 2; }

// The body is the row id, the price and, for WeChat and AliPay only, the platform byte: seven
// bytes with it, six without. The fields carry no tags, so their order and widths must not change.
void sendPlainOrder(std::uint8_t sub, std::int16_t sid, std::int32_t price, bool withPlatform) {
  SendGameRequest(kPurchase, sub, true, [&](ByteBuffer& b) {
    b.writeShort(sid);
    b.writeInt(price);
    if (withPlatform) b.writeByte_(orderPlatform());
  });
}

// The same two values as a plain order, but packed in a protobuf message, for the channels whose
// server side reads one.
template <class Message>
void sendSizedOrder(std::uint8_t sub, std::int16_t sid, std::int32_t price) {
  Message order;
  order.set_sid(sid);
  order.set_total_fee(price);
  SendGameRequest(kPurchase, sub, true, [&](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, order); });
}

}  // namespace

StoreOrders::StoreOrders() = default;

StoreOrders::~StoreOrders() = default;

void StoreOrders::Install() {
  // The shell services can outlive this object, so the stored route checks alive_ before it
  // touches this. Installing again just replaces the route.
  Corvane::UI::shellServices().storeOrder = [weak = std::weak_ptr<int>(alive_), this](Corvane::UI::StoreOrder kind,
                                                                                       const std::any& goods) {
    if (weak.lock()) Route(kind, goods);
  };
  GameCenterManager::Install();
}

void StoreOrders::RegistNetHandler() {
  auto on = [this](std::int16_t reply, void (StoreOrders::*handler)(ByteBuffer&)) {
    // These handlers hold a plain this without an alive_ check, so the object must outlive its
    // registrations.
    GeneralManager::RegistProtocal(reply, [this, handler](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  };
  on(Protocol::RECHARGE_WECHAT_UNIFIEDORDER, &StoreOrders::RECHARGE_WECHAT_UNIFIEDORDER);
  on(Protocol::ALIPAY_RSP, &StoreOrders::ALIPAY_RSP);
  on(Protocol::QuickOrderRsp, &StoreOrders::QuickOrderRsp);
  on(Protocol::OrderRsp_Qlm, &StoreOrders::OrderRsp_Qlm);
  on(Protocol::MuMuOrderRsp, &StoreOrders::MuMuOrderRsp);
  on(Protocol::IOSOrderRsp, &StoreOrders::IOSOrderRsp);
  on(Protocol::PURCHASE_RSP, &StoreOrders::PURCHASE_RSP);
  on(Protocol::STORE_BUY_SCV_RSP, &StoreOrders::STORE_BUY_SCV_RSP);
  on(Protocol::BUY_MONTHCARD_RECV_COMMAND, &StoreOrders::BUY_MONTHCARD_RECV_COMMAND);
  on(Protocol::BUY_BUFFBOX_COMMAND, &StoreOrders::BUY_BUFFBOX_COMMAND);
  on(Protocol::GiftBag_Refresh, &StoreOrders::GiftBag_Refresh);
}

// applied_ is deliberately not cleared: a grant repeated after the next login must still be
// recognised as already applied.
void StoreOrders::UnInitialize() {
  goods.reset();
  WatchInRmbPay(false);
  Stop_reSend();
}

void StoreOrders::ResetForTests() {
  sources = {};
  goods.reset();
  inRmbPayTimer_.reset();
  reSendTimer_.reset();
  applied_.clear();
}

void StoreOrders::GenerateOrderByWeChat(std::int16_t sid, std::int32_t price) {
  sendPlainOrder(SubProtocal::GenerateOrderByWeChat, sid, price, true);
}

void StoreOrders::GenerateOrderByAliPay(std::int16_t sid, std::int32_t price) {
  sendPlainOrder(SubProtocal::GenerateOrderByAliPay, sid, price, true);
}

void StoreOrders::GenerateOrderByGoogle(std::int16_t sid, std::int32_t price) {
  sendPlainOrder(SubProtocal::OrderPre_Google, sid, price, false);
}

void StoreOrders::SendIOSOrderPre(std::int16_t sid, std::int32_t price) {
  sendPlainOrder(SubProtocal::IOSOrderPre, sid, price, false);
}

void StoreOrders::SendQuickOrderPre(std::int16_t sid, std::int32_t price) {
  // Both channels share one message and differ only in the sub-command, chosen by the account
  // platform and not by the StoreOrder kind that Route was given.
  const bool qlm = GameComponent::AccountPLATFORM_TYPE == AccountPlatform::Qlm;
  sendSizedOrder<Proto::QUICK_ADD_ORDER>(qlm ? SubProtocal::OrderPre_Qlm : SubProtocal::QuickOrderPre, sid, price);
}

void StoreOrders::SendMuMuOrderPre(std::int16_t sid, std::int32_t price) {
  sendSizedOrder<Proto::MUMU_ADD_RODER>(SubProtocal::MumuOrderPre, sid, price);
}

// Only the Platform kind starts the 120 s limit here; the channel kinds just send their order.
// Goods that payGoodsOf cannot convert send nothing.
void StoreOrders::Route(Corvane::UI::StoreOrder kind, const std::any& goods) {
  const std::optional<PayGoods> pay = payGoodsOf(goods);
  if (!pay) {
    plat::log::warning("store order: the goods is not a store goods; nothing is sent");
    return;
  }
  using Corvane::UI::StoreOrder;
  switch (kind) {
    case StoreOrder::Platform:
      GameCenterManager::sid = pay->sid;
      GenerateOrderByGoogle(pay->sid, pay->price);
      WatchInRmbPay(true);
      return;
    case StoreOrder::QlmChannel:
    case StoreOrder::Channel:
      SendQuickOrderPre(pay->sid, pay->price);
      return;
    case StoreOrder::MuMuChannel:
      SendMuMuOrderPre(pay->sid, pay->price);
      return;
  }
}

void StoreOrders::GetLastInfo() { StoreViewManager::GetLastInfo(); }

bool StoreOrders::SendIOSReceipt(const std::string& purchase) {
  // Only the first comma separates, so a receipt may hold commas itself: "p1,ab,cd" gives product
  // "p1" and receipt "ab,cd". A text without a comma is an order identifier, not a receipt.
  const std::size_t comma = purchase.find(',');
  if (comma == std::string::npos) {
    plat::log::warning("iOS receipt: a pending text without \",\" is kept and not sent (" + shortHash(purchase) + ")");
    return false;
  }
  const std::string productId = purchase.substr(0, comma);
  const std::string receipt = purchase.substr(comma + 1);
  const std::int16_t sid = SidOfProduct(productId);
  // A product neither the store nor the pass sells stays pending, unsent.
  if (sid == 0) {
    plat::log::info("iOS receipt of an unknown product kept (" + shortHash(purchase) + ")");
    return false;
  }
  plat::log::info("iOS receipt for " + productId + " (" + shortHash(receipt) + ")");
  SendGameRequest(kPurchase, SubProtocal::PaySuc_IOS, false, [&](ByteBuffer& b) {
    b.writeShort(sid);
    b.writeUTF(productId);
    b.writeUTF(receipt);
    // The platform is written as an int here, while the orders write it as a single byte; the two
    // widths must not be unified.
    b.writeInt(orderPlatform());
  });
  return true;
}

// Three outcomes: an empty text is the failure, which clears the mark and warns the player; a text
// with no comma or with an empty product, such as ",abc", is logged and clears the mark without a
// pop-up; anything else is kept and sent. In that last case the mark stays set, as the grant is
// still to come.
void StoreOrders::OnPurchaseResult(const std::string& result) {
  if (result.empty() || result.find(',') == std::string::npos || result.front() == ',') {
    if (!result.empty()) plat::log::warning("purchase service: a result without a product and receipt is refused");
    Messenger::Broadcast(EGameEvent::E_InRmbPay, false);
    if (result.empty()) Corvane::UI::UITopManager::popWarning("PurchaseFailed");
    return;
  }
  // Saved before sending, so that a receipt whose request or reply is lost can be sent again
  // later.
  pending().Add(result, now());
  SendIOSReceipt(result);
}

void StoreOrders::OnStoreState() {
  PendingPurchases list = pending();
  for (const std::string& dropped : list.DropExpired(now())) {
    plat::log::warning("pending order older than a day dropped (" + shortHash(dropped) + ")");
  }
  // The one re-send after a store state, with or without the store screen.
  if (GameFramwork::Platform::IsIOS) sendPendingReceipts();
}

// Order identifiers share the list with receipts and are skipped. The result is true as soon as
// one receipt went out; entries of unknown products do not count, so they cannot keep the re-send
// alive.
bool StoreOrders::sendPendingReceipts() {
  bool sent = false;
  for (const std::string& entry : pending().Entries()) {
    if (!PendingPurchases::IsReceipt(entry)) continue;
    if (SendIOSReceipt(entry)) sent = true;
  }
  return sent;
}

void StoreOrders::Start_reSend() {
  if (reSendTimer_) return;
  reSendRound_ = 0;
  scheduleReSend();
}

void StoreOrders::Stop_reSend() {
  if (reSendTimer_) TimeEventManager::Instance().removeTimeEvent(reSendTimer_);
  reSendTimer_.reset();
}

void StoreOrders::scheduleReSend() {
  // The delay doubles with the round: rounds 0 to 4 wait 1, 2, 4, 8 and 16 s, so the last sending
  // comes about 31 s after the start.
  const float delay = static_cast<float>(1 << reSendRound_);
  reSendTimer_ = TimeEventManager::Instance().DelyAction(delay, [weak = std::weak_ptr<int>(alive_), this] {
    if (!weak.lock()) return;
    // Forgotten first, so that ReSending is false when no further round is scheduled.
    reSendTimer_.reset();
    ++reSendRound_;
    // The sending stands on the left of the condition so that the last round still sends: there
    // reSendRound_ has just become 5, the receipts go out and nothing more is scheduled.
    if (sendPendingReceipts() && reSendRound_ < kReSendRounds) scheduleReSend();
  });
}

// Back in the game, the mark is cleared whatever the payment's outcome. The store state asked for
// here leads to OnStoreState, which drops old orders and, on iOS, sends the receipts again.
void StoreOrders::OnResume() {
  endInRmbPay();
  if (pending().Pending()) GetLastInfo();
}

// Any running limit is removed first, so a second order counts its 120 s anew. Ending the watch
// broadcasts nothing; endInRmbPay does both.
void StoreOrders::WatchInRmbPay(bool started) {
  TimeEventManager& timers = TimeEventManager::Instance();
  if (inRmbPayTimer_) timers.removeTimeEvent(inRmbPayTimer_);
  inRmbPayTimer_.reset();
  if (!started) return;
  inRmbPayTimer_ = timers.DelyAction(kInRmbPaySeconds, [weak = std::weak_ptr<int>(alive_), this] {
    if (!weak.lock()) return;
    // Cleared before the broadcast, so that a listener starting a new watch does not lose its
    // timer here.
    inRmbPayTimer_.reset();
    plat::log::warning("payment: no answer within 120 s; the payment mark is cleared");
    Messenger::Broadcast(EGameEvent::E_InRmbPay, false);
  });
}

void StoreOrders::endInRmbPay() {
  WatchInRmbPay(false);
  Messenger::Broadcast(EGameEvent::E_InRmbPay, false);
}

std::int64_t StoreOrders::now() const {
  if (sources.now) return sources.now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The search does not stop at a match: when several cached tabs hold the row id, the name of the
// last one is returned, and an unknown id gives an empty name.
std::string StoreOrders::cachedName(std::int16_t sid) const {
  if (sources.cachedGoodsName) return sources.cachedGoodsName(sid);
  std::string name;
  const StoreViewManager* store = StoreViewManager::Find();
  if (!store) return name;
  for (const auto& [type, tab] : store->m_storeCache) {
    for (const auto& row : tab) {
      if (row && row->sid == sid) name = row->name;
    }
  }
  return name;
}

std::int16_t StoreOrders::SidOfProduct(const std::string& productId) const {
  if (sources.sidOfProduct) return sources.sidOfProduct(productId);
  const StoreViewManager* store = StoreViewManager::Find();
  const std::shared_ptr<Goods> row = store ? store->GoodsOfReceipt(productId) : nullptr;
  return row ? row->sid : 0;
}

PendingPurchases StoreOrders::pending() const { return PendingPurchases(processPrefs()); }
