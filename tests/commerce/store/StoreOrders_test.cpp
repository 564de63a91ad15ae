/*
 * Follows a real-money purchase through StoreOrders: the overlay's pay call becomes an order
 * request for the account channel, the order reply goes to the host or the purchase service, and a
 * purchase result becomes a pending entry and a receipt request. Pending entries live in one
 * settings text, so the tests also cover what happens to them at a store state, a resume, the
 * timed re-send and a relogin. The rig supplies recorders in place of network, host and settings
 * and a clock moved by hand; tests switch channel and platform before the call that reads them.
 */
#include "commerce/store/StoreOrders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/timer/TimeEventManager.h"
#include "net/ProtoBody.h"
#include "proto/kesSdkProto.pb.h"
#include "tests/commerce/store/StoreOrdersRig.h"
#include "ui/shell/UITopManager.h"

namespace {

using commerce_tests::StoreOrdersRig;
using testing_support::over;
using testing_support::takeBannerWarning;

const PayGoods kGems{2001, 599, "Gems"};

// Every product is on sale (as goods 2001) but `unsold`.
void sellsAllBut(StoreOrdersRig& rig, std::string unsold = {}) {
  // Sid 0 stands for a product not on sale. The id is captured by value because the source is
  // called after this function has returned.
  rig.orders.sources.sidOfProduct = [unsold](const std::string& pid) -> std::int16_t { return pid == unsold ? 0 : 2001; };
}

// Copies the body, so the recorded request stays as it was sent. The pointer is dereferenced
// unchecked: callers first assert that a request exists.
Corvane::Net::ByteBuffer bodyOf(const testing_support::RecordedRequest* request) {
  return Corvane::Net::ByteBuffer(std::vector<std::uint8_t>(request->body));
}

TEST(PayText, AmountsComeFromIntegerCents) {
  // Trailing zeros go: 600 gives "6", 10 gives "0.1", and the sign is kept in -250 as "-2.5". The
  // largest 32-bit value comes out exact, which a float could not do. centsFixedText keeps two
  // decimals instead.
  const std::pair<std::int32_t, const char*> cases[] = {{600, "6"},   {599, "5.99"}, {1, "0.01"},
                                                        {10, "0.1"},  {0, "0"},      {-250, "-2.5"},
                                                        {2147483647, "21474836.47"}};
  for (const auto& [cents, text] : cases) EXPECT_EQ(centsText(cents), text) << cents;
  EXPECT_EQ(centsFixedText(600), "6.00");
  EXPECT_EQ(centsFixedText(1), "0.01");
  EXPECT_EQ(payChannelName(1), "AliPay");
  EXPECT_EQ(payChannelName(2), "WeiXin");
  EXPECT_EQ(payChannelName(0), "UnKnown");
}

TEST(StoreOrders, TheOverlayRoutesEachChannelToItsOrder) {
  StoreOrdersRig rig;
  struct Case {
    AccountPlatform channel;
    bool quick;
    std::uint8_t sub;  // 0: the payment pop-up
  };
  // The two huawei rows differ only in isQuick: with it the order goes out as sub 8, without it
  // the payment pop-up opens and nothing is sent yet.
  const Case cases[] = {{AccountPlatform::haiwai, false, 16},
                        {AccountPlatform::Qlm, false, 15},
                        {AccountPlatform::mumu, true, 10},
                        {AccountPlatform::huawei, true, 8},
                        {AccountPlatform::huawei, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.channel));
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    GameComponent::isQuick = c.quick;
    rig.requests.sent.clear();
    Corvane::UI::UITopManager::PopPayView(std::any(kGems));
    if (c.sub == 0) {
      EXPECT_TRUE(rig.requests.sent.empty());
      continue;
    }
    ASSERT_EQ(rig.requests.sent.size(), 1u);
    const auto& request = rig.requests.sent.front();
    EXPECT_EQ(request.mainId, 3007);
    EXPECT_EQ(request.subId, c.sub);
    EXPECT_TRUE(request.watched);
    Corvane::Net::ByteBuffer body = bodyOf(&request);
    // Sub 16 has a raw body of a short and an int, six bytes; the other three carry a
    // QUICK_ADD_ORDER message.
    if (c.sub == 16) {
      EXPECT_EQ(body.readShort(), 2001);
      EXPECT_EQ(body.readInt(), 599);
      EXPECT_EQ(body.remaining(), 0) << "no platform byte";
      EXPECT_EQ(GameCenterManager::sid, 2001);
    } else {
      const auto order = Corvane::Net::ProtoBody::read<Proto::QUICK_ADD_ORDER>(body);
      EXPECT_EQ(order.sid(), 2001);
      EXPECT_EQ(order.total_fee(), 599);
    }
  }
  // Four requests went out but the mark was raised once: while it is on, a further order does not
  // raise it again. One step of 121 seconds then passes its limit.
  EXPECT_EQ(rig.takeEvents(), std::vector<std::string>{"InRmbPay(true)"});
  rig.advance(121.0f);
  EXPECT_EQ(rig.takeEvents(), std::vector<std::string>{"InRmbPay(false)"}) << "an unanswered payment ends in 120 s";
}

TEST(StoreOrders, WeChatAndAliPayOrdersGoToTheHostAndThePendingList) {
  StoreOrdersRig rig;
  auto created = over(testing_support::orderCreated(true, "appid=1&sign=x", "ord-9"));
  rig.orders.RECHARGE_WECHAT_UNIFIEDORDER(created);
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"wechatPay:appid=1&sign=x"});
  EXPECT_EQ(rig.pendingText(), "ord-9");
  EXPECT_EQ(rig.takeEvents(), std::vector<std::string>{"RECHARGE()"});
  // The host is still asked to pay; only the pending list skips this id, since a comma marks an
  // entry as product and receipt.
  auto commaId = over(testing_support::orderCreated(true, "p2", "ord,10"));
  rig.orders.RECHARGE_WECHAT_UNIFIEDORDER(commaId);
  EXPECT_EQ(rig.pendingText(), "ord-9") << "an id holding \",\" could never be matched by its grant";
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"wechatPay:p2"});
  rig.takeEvents();

  // A refusal is reported under the goods in hand, set here directly as no pay call came before.
  // The host argument is comma-separated, so a comma kept in the name would shift the fields after
  // it.
  rig.orders.goods = PayGoods{2001, 600, "Gems, big"};
  auto refused = over(testing_support::orderCreated(false, "order_refused"));
  rig.orders.RECHARGE_WECHAT_UNIFIEDORDER(refused);
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"SetPurchase:False,Gems\xEF\xBC\x8C big,2001,WeiXin,6"})
      << "free text keeps its comma as the full-width one";
  EXPECT_EQ(takeBannerWarning(), "order_refused");
  auto aliRefused = over(testing_support::orderCreated(false, "no"));
  rig.orders.ALIPAY_RSP(aliRefused);
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"SetPurchase:False,Gems\xEF\xBC\x8C big,2001,AliPay,6"});
  EXPECT_EQ(rig.takeEvents(), std::vector<std::string>{"RECHARGE()"}) << "AliPay broadcasts nothing";

  GameFramwork::Platform::Use(GameFramwork::Platform::Run::IOS);
  auto iosRefused = over(testing_support::orderCreated(false, "no"));
  rig.orders.ALIPAY_RSP(iosRefused);
  EXPECT_TRUE(rig.takeHostCalls().empty()) << "the report is Android's";
}

// Stored settings that remember what the last save made durable.
class DurablePrefs : public plat::MemoryPrefs {
 public:
  // Copies the list at the moment of saving; a value set but not yet saved stays out of durable.
  bool Save() override {
    durable = GetString("PURCHASE_ORDER");
    return true;
  }
  std::string durable;
};

// A host that notes, at each call, what the settings had made durable.
class NotingHost : public plat::DesktopHost {
 public:
  explicit NotingHost(const DurablePrefs& prefs) : prefs_(prefs) {}
  std::vector<std::string> durableAtCall;

 protected:
  void send(const plat::HostCall& call) override {
    durableAtCall.push_back(call.method + ":" + prefs_.durable);
    DesktopHost::send(call);
  }

 private:
  const DurablePrefs& prefs_;
};

TEST(StoreOrders, ThePendingOrderIsSavedBeforeTheHostIsCalled) {
  StoreOrdersRig rig;
  auto prefs = std::make_shared<DurablePrefs>();
  auto host = std::make_shared<NotingHost>(*prefs);
  processServices().prefs = prefs;
  plat::setCurrentHost(host);
  auto created = over(testing_support::orderCreated(true, "params", "ord-1"));
  rig.orders.ALIPAY_RSP(created);
  // Had the save come after the call, the noted text would lack ord-1, and an app closed during
  // the payment would have no record of the order.
  EXPECT_EQ(host->durableAtCall, std::vector<std::string>{"aliPay:ord-1"});
  plat::setCurrentHost(rig.host);
  processServices().prefs = rig.prefs;
}

TEST(StoreOrders, ChannelOrdersHandTheHostTheirPieces) {
  StoreOrdersRig rig;
  Proto::QUICK_ADD_ORDER_RESULT quick;
  quick.mutable_result_info()->set_is_success(true);
  quick.set_order_id("q-1");
  quick.set_goods_name("Gems");
  quick.set_count(1);
  quick.set_total_fee(599);
  quick.set_product_id("pid.gems");
  auto body = over(testing_support::sizedMessage(quick));
  rig.orders.QuickOrderRsp(body);
  auto qlm = over(testing_support::sizedMessage(quick));
  rig.orders.OrderRsp_Qlm(qlm);
  Proto::MUMU_ADD_ORDER_RESULT mumu;
  mumu.mutable_result_info()->set_is_success(true);
  mumu.set_order_id("m-1");
  mumu.set_goods_name("Gems");
  mumu.set_count(2);
  mumu.set_total_fee(1);
  mumu.set_product_id("pid.gems");
  mumu.set_url("https://pay.example/x");
  auto mumuBody = over(testing_support::sizedMessage(mumu));
  rig.orders.MuMuOrderRsp(mumuBody);
  EXPECT_EQ(rig.takeHostCalls(), (std::vector<std::string>{"quickPay:q-1,Gems,1,5.99,pid.gems,null",
                                                            "quickPay:q-1,Gems,1,5.99,pid.gems,null",
                                                            "mumuPay:m-1,Gems,2,0.01,pid.gems,null,https://pay.example/x"}));
  // Passed on, "q,2" would be read as order q with goods named 2, each later piece one place off.
  quick.set_order_id("q,2");
  auto forged = over(testing_support::sizedMessage(quick));
  rig.orders.QuickOrderRsp(forged);
  EXPECT_TRUE(rig.takeHostCalls().empty()) << "an id holding a comma cannot be passed on";
  quick.mutable_result_info()->set_is_success(false);
  quick.mutable_result_info()->set_err_info("quick_refused");
  auto refused = over(testing_support::sizedMessage(quick));
  rig.orders.QuickOrderRsp(refused);
  EXPECT_EQ(takeBannerWarning(), "quick_refused");
  EXPECT_TRUE(rig.takeHostCalls().empty());

  // Without its result_info a reply is malformed: it throws, warns of nothing, pays nothing.
  quick.clear_result_info();
  // Clearing removes the whole sub-message, which differs from is_success being false: a refusal
  // warns, a missing result throws.
  mumu.clear_result_info();
  auto bareQuick = over(testing_support::sizedMessage(quick));
  EXPECT_THROW(rig.orders.QuickOrderRsp(bareQuick), Corvane::Net::BufferFormatError);
  auto bareMumu = over(testing_support::sizedMessage(mumu));
  EXPECT_THROW(rig.orders.MuMuOrderRsp(bareMumu), Corvane::Net::BufferFormatError);
  EXPECT_EQ(takeBannerWarning(), "");
  EXPECT_TRUE(rig.takeHostCalls().empty());
}

TEST(StoreOrders, ThePlatformStoreOrderBuysByPlatform) {
  StoreOrdersRig rig;
  testing_support::Bytes ok;
  // A flag, then a text: the product id when accepted, the error when refused. Each over call
  // makes a fresh buffer, so the same bytes serve three platforms.
  ok.b(true).text("pid.gems");
  GameFramwork::Platform::Use(GameFramwork::Platform::Run::Desktop);
  auto offMobile = over(ok);
  rig.orders.IOSOrderRsp(offMobile);
  EXPECT_EQ(offMobile.position(), 0) << "not even the flag is read";

  GameFramwork::Platform::Use(GameFramwork::Platform::Run::Android);
  auto android = over(ok);
  rig.orders.IOSOrderRsp(android);
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"PurchaseCommodity:pid.gems"});
  EXPECT_EQ(GameCenterManager::purchaseProduct, "pid.gems");

  testing_support::Bytes no;
  no.b(false).text("store_closed");
  auto refused = over(no);
  rig.orders.IOSOrderRsp(refused);
  // Events were not drained before, so this also shows that the accepted Android order left the
  // payment mark alone.
  EXPECT_EQ(rig.takeEvents(), std::vector<std::string>{"InRmbPay(false)"});
  EXPECT_EQ(takeBannerWarning(), "store_closed");

  GameFramwork::Platform::Use(GameFramwork::Platform::Run::IOS);
  rig.orders.sources.sidOfProduct = [](const std::string& pid) -> std::int16_t { return pid == "pid.gems" ? 2001 : 0; };
  // The scripted outcomes are used up in order: the first purchase returns a receipt, the second
  // fails.
  rig.service->scriptReceipt("RCPT-1");
  rig.service->scriptResult("");
  auto ios = over(ok);
  rig.orders.IOSOrderRsp(ios);
  EXPECT_EQ(rig.pendingText(), "pid.gems,RCPT-1");
  const auto* receipt = rig.requests.last(3007, 4);
  ASSERT_NE(receipt, nullptr);
  EXPECT_FALSE(receipt->watched);
  Corvane::Net::ByteBuffer body = bodyOf(receipt);
  EXPECT_EQ(body.readShort(), 2001);
  EXPECT_EQ(body.readUTF(), "pid.gems");
  EXPECT_EQ(body.readUTF(), "RCPT-1");
  EXPECT_EQ(body.readInt(), 1);
  auto failed = over(ok);
  rig.orders.IOSOrderRsp(failed);
  EXPECT_EQ(rig.pendingText(), "pid.gems,RCPT-1") << "a failed purchase keeps nothing";
  EXPECT_EQ(takeBannerWarning(), "PurchaseFailed");
  EXPECT_EQ(rig.requests.count(3007, 4), 1u);
  EXPECT_EQ(rig.service->calls(), (std::vector<std::string>{"purchase pid.gems", "purchase pid.gems"}));
  EXPECT_FALSE(rig.log.contains("RCPT-1")) << "no receipt in the log";
}

TEST(StoreOrders, AStoreStateResendsEachReceiptAndDropsStaleOrders) {
  StoreOrdersRig rig;
  sellsAllBut(rig, "pid.unsold");
  // Split at &, this gives two receipts on sale, an empty piece, two plain texts and one unsold
  // receipt. Only old-order has a time recorded: made at 0 and now 90,000 old, it is dropped,
  // while noComma has no time and stays.
  rig.prefs->SetString("PURCHASE_ORDER", "pidA,r1&&old-order&pidB,r2&noComma&pid.unsold,r3");
  rig.prefs->SetString("PURCHASE_ORDER_TIME", "0,old-order");
  rig.now = 90'000;
  rig.orders.OnStoreState();
  EXPECT_EQ(rig.requests.count(3007, 4), 0u) << "no iOS receipt off iOS";
  EXPECT_EQ(rig.pendingText(), "pidA,r1&pidB,r2&noComma&pid.unsold,r3")
      << "the stale order goes, a text without \",\" stays";
  GameFramwork::Platform::Use(GameFramwork::Platform::Run::IOS);
  rig.orders.OnStoreState();
  // Sending does not take an entry off the list: pidA and pidB both stay pending after their
  // requests.
  EXPECT_EQ(rig.requests.count(3007, 4), 2u) << "one per receipt of a product on sale";
  EXPECT_EQ(rig.pendingText(), "pidA,r1&pidB,r2&noComma&pid.unsold,r3");
  EXPECT_FALSE(rig.log.contains("r1,") || rig.log.contains(",r2"));
  rig.orders.OnResume();
  ASSERT_EQ(rig.requests.count(3018, 18), 1u);
  EXPECT_FALSE(rig.requests.last(3018, 18)->watched) << "the resume request is not watched";
  rig.prefs->SetString("PURCHASE_ORDER", "");
  rig.orders.OnResume();
  EXPECT_EQ(rig.requests.count(3018, 18), 1u) << "nothing pending, nothing asked";
}

TEST(StoreOrders, APaidProductNoOneSellsIsKeptPendingAndNotSent) {
  StoreOrdersRig rig;
  sellsAllBut(rig, "pid.unsold");
  GameFramwork::Platform::Use(GameFramwork::Platform::Run::IOS);
  rig.orders.OnPurchaseResult("pid.unsold,r9");
  EXPECT_EQ(rig.requests.count(3007, 4), 0u) << "no receipt with no goods to name";
  EXPECT_EQ(rig.pendingText(), "pid.unsold,r9") << "kept for a later store state";
  // One request in all: the new receipt is sent alone, and the kept one is not tried along with
  // it.
  rig.orders.OnPurchaseResult("pidA,r1");
  EXPECT_EQ(rig.requests.count(3007, 4), 1u);
}

TEST(StoreOrders, ACancelledPurchaseWarns) {
  StoreOrdersRig rig;
  takeBannerWarning();
  rig.orders.OnPurchaseResult("");
  EXPECT_EQ(rig.takeEvents(), std::vector<std::string>{"InRmbPay(false)"});
  EXPECT_EQ(takeBannerWarning(), "PurchaseFailed");
  // No product before the comma, so nothing can be stored or sent, but the payment mark still
  // ends.
  rig.orders.OnPurchaseResult(",receipt-only");
  EXPECT_EQ(rig.takeEvents(), std::vector<std::string>{"InRmbPay(false)"});
  EXPECT_EQ(takeBannerWarning(), "") << "a malformed result is logged, not shown as a cancel";
  EXPECT_EQ(rig.pendingText(), "");
}

}  // namespace

namespace {

TEST(StoreOrders, TheDormantReSendSendsFiveTimesAtDoublingGaps) {
  StoreOrdersRig rig;
  sellsAllBut(rig);
  rig.prefs->SetString("PURCHASE_ORDER", "pidA,r1&order-1");
  rig.orders.Start_reSend();
  // The second start must find the first running; two timers would send twice and break the count
  // of 1.
  rig.orders.Start_reSend();
  EXPECT_EQ(rig.requests.count(3007, 4), 0u) << "nothing before the first second";
  rig.advance(1.1f);
  EXPECT_EQ(rig.requests.count(3007, 4), 1u) << "one receipt per pending receipt, one re-send running";
  std::size_t sent = 1;
  // The sends fall at 1, 3, 7, 15 and 31 seconds. Each gap is walked in two steps, nine tenths and
  // then the rest plus 0.05: for the gap of 2 the clock goes from 1.1 to 2.9, short of 3, then to
  // 3.15, past it.
  for (float gap : {2.0f, 4.0f, 8.0f, 16.0f}) {
    rig.advance(gap * 0.9f);
    EXPECT_EQ(rig.requests.count(3007, 4), sent) << "not before " << gap << " s";
    rig.advance(gap * 0.1f + 0.05f);
    EXPECT_EQ(rig.requests.count(3007, 4), ++sent) << "after " << gap << " s";
  }
  // A sixth send would fall at 63 seconds; the clock is now taken from 31.3 to 91.3.
  rig.advance(60.0f);
  EXPECT_EQ(rig.requests.count(3007, 4), 5u) << "at most five times";
  EXPECT_FALSE(rig.orders.ReSending()) << "its timer forgotten";
}

TEST(StoreOrders, TheDormantReSendEndsOnAGrantOnHideAndWithNothingPending) {
  StoreOrdersRig rig;
  sellsAllBut(rig);
  rig.prefs->SetString("PURCHASE_ORDER", "pidA,r1");
  rig.orders.Start_reSend();
  rig.advance(1.1f);
  ASSERT_EQ(rig.requests.count(3007, 4), 1u);
  // The refused id is not on the pending list: the reply itself ends the re-send, whichever order
  // it names.
  auto refused = over(testing_support::coinGrant(testing_support::GrantWire{.id = "other", .success = false}, 0, "no"));
  rig.orders.PURCHASE_RSP(refused);
  EXPECT_FALSE(rig.orders.ReSending()) << "a refusal ends it";
  rig.advance(40.0f);
  EXPECT_EQ(rig.requests.count(3007, 4), 1u);

  rig.orders.Start_reSend();
  rig.orders.Stop_reSend();
  rig.advance(40.0f);
  EXPECT_EQ(rig.requests.count(3007, 4), 1u) << "hidden before its first second";

  rig.prefs->SetString("PURCHASE_ORDER", "order-1");
  rig.orders.Start_reSend();
  rig.advance(1.1f);
  // The entry order-1 has no comma and so no receipt; the first tick finds nothing to send and
  // stops.
  EXPECT_FALSE(rig.orders.ReSending()) << "no receipt pending: it ends";
  EXPECT_EQ(rig.requests.count(3007, 4), 1u);
}

TEST(StoreOrders, ReSendStartsAgainAfterRelogin) {
  StoreOrdersRig rig;
  sellsAllBut(rig);
  rig.prefs->SetString("PURCHASE_ORDER", "pidA,r1");
  rig.orders.Start_reSend();
  // A relogin: the managers let go, then every timer is dropped.
  GeneralManager::UnInitialize();
  TimeEventManager::Instance().Release();
  // If a dropped timer were still remembered, the next start would take the re-send as running and
  // do nothing.
  EXPECT_FALSE(rig.orders.ReSending());
  rig.orders.Start_reSend();
  rig.advance(1.1f);
  // One request also shows that the timer from before the relogin did not fire as well.
  EXPECT_EQ(rig.requests.count(3007, 4), 1u) << "the re-send runs again after the relogin";
}

}  // namespace
