// The order replies: each hands the server's payment data to the host
// application or the purchase service, or shows the server's refusal.
#include <memory>
#include <string>

#include "commerce/store/GameCenterManager.h"
#include "commerce/store/PendingPurchases.h"
#include "commerce/store/StoreOrders.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/Platform.h"
#include "net/ProtoBody.h"
#include "platform/host/Host.h"
#include "platform/iap/PurchaseService.h"
#include "platform/log/Log.h"
#include "player/host/HostFields.h"
#include "proto/kesSdkProto.pb.h"
#include "ui/shell/ServerText.h"

namespace {

using Corvane::Net::ByteBuffer;

// Without a current host the call is dropped silently, so callers must not take a return from here
// as proof that a payment started.
void callHostMethod(const std::string& method, const std::string& text) {
  if (auto host = plat::currentHost()) host->call(method, text);
}

// The six (or seven, with the address) pieces of a channel payment. A reply
// without its result_info throws (malformed) before anything is shown or paid.
template <class Result>
void channelPay(const Result& result, const char* method, const std::string* url) {
  Corvane::Net::ProtoBody::requireStatus(result, "result_info");
  if (!result.result_info().is_success()) {
    PopServerWarning(result.result_info().err_info());
    return;
  }
  // The pieces are joined into one text, so their order is the agreement with the host. The
  // address has to stay last: quickPay sends six pieces, mumuPay the same six and then the
  // address.
  std::vector<HostField> fields{hostExact(result.order_id()),  hostText(result.goods_name()),
                                hostExact(std::to_string(result.count())), hostExact(centsText(result.total_fee())),
                                hostExact(result.product_id()), hostExact("null")};
  if (url) fields.push_back(hostExact(*url));
  // When the pieces cannot be joined there is no text, and the host is not called at all.
  if (auto text = joinHostFields(fields, method)) callHostMethod(method, *text);
}

}  // namespace

// The body has two shapes after its flag: the host's parameters and the order identifier, or the
// refusal text alone. The identifier is read before the host is called, so a short body fails
// before any payment starts.
void StoreOrders::orderCreated(ByteBuffer& b, const char* method, const char* channel) {
  if (b.readBool()) {
    const std::string parameters = b.readUTF();
    const std::string orderId = b.readUTF();
    if (orderId.empty() || orderId.find(',') != std::string::npos) {
      // Such an entry could never be matched by its grant (or would pass for a receipt).
      plat::log::warning(std::string(method) + " order: no usable order identifier; nothing is kept pending");
    } else {
      // Recorded before the host takes over, so that OnResume finds the purchase pending when the
      // player comes back from paying.
      pending().Add(orderId, now());
    }
    // The payment goes on even when the identifier was unusable; only the pending entry is left
    // out.
    callHostMethod(method, parameters);
    return;
  }
  const std::string text = b.readUTF();
  // The report needs the goods of the channel pop-up; once UnInitialize has reset them, only the
  // warning is shown.
  if (GameFramwork::Platform::IsAndroid && goods) {
    if (auto report = joinHostFields({hostExact("False"), hostText(goods->name), hostExact(std::to_string(goods->sid)),
                                      hostExact(channel), hostExact(centsText(goods->price))},
                                     "SetPurchase")) {
      callHostMethod("SetPurchase", *report);
    }
  }
  PopServerWarning(text);
}

void StoreOrders::RECHARGE_WECHAT_UNIFIEDORDER(ByteBuffer& b) {
  orderCreated(b, "wechatPay", "WeiXin");
  // Sent after a created order and after a refused one alike; the AliPay reply sends no such
  // event.
  Messenger::Broadcast(EGameEvent::E_RECHARGE_WECHAT_UNIFIEDORDER);
}

void StoreOrders::ALIPAY_RSP(ByteBuffer& b) { orderCreated(b, "aliPay", "AliPay"); }

void StoreOrders::QuickOrderRsp(ByteBuffer& b) {
  channelPay(Corvane::Net::ProtoBody::read<Proto::QUICK_ADD_ORDER_RESULT>(b), "quickPay", nullptr);
}

void StoreOrders::OrderRsp_Qlm(ByteBuffer& b) { QuickOrderRsp(b); }

void StoreOrders::MuMuOrderRsp(ByteBuffer& b) {
  const auto result = Corvane::Net::ProtoBody::read<Proto::MUMU_ADD_ORDER_RESULT>(b);
  // The address is passed as a pointer into result, which therefore has to stay a named local
  // until the call returns.
  channelPay(result, "mumuPay", &result.url());
}

void StoreOrders::IOSOrderRsp(ByteBuffer& b) {
  if (!GameFramwork::Platform::IsMobile) return;
  const bool success = b.readBool();
  const std::string text = b.readUTF();
  if (!success) {
    // Ends the 120 s limit and clears the payment mark before the warning, since no purchase
    // follows a refused order.
    endInRmbPay();
    PopServerWarning(text);
    return;
  }
  if (GameFramwork::Platform::IsIOS) {
    // The service may answer after this object is gone, so the weak pointer is tested before this
    // is used.
    plat::iap::currentPurchaseService()->purchase(text, [weak = std::weak_ptr<int>(alive_), this](const std::string& r) {
      if (weak.lock()) OnPurchaseResult(r);
    });
    return;
  }
  GameCenterManager::purchaseProduct = text;
  callHostMethod("PurchaseCommodity", text);
}
