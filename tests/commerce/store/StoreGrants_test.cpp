/*
 * Feeds the store's grant replies to the StoreOrders handlers and checks the traces they leave:
 * player values, the pending list stored under PURCHASE_ORDER, host calls, events, banner warnings
 * and log lines. A test builds a reply with the wire helpers, wraps it with over and passes it to
 * a handler, then drains the recorders. The take methods empty what they return, so each check
 * sees only what happened since the previous take, and their order matters. Replies sent to one
 * rig share its memory of applied identifiers, which the repeat tests rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/guards/GuardManager.h"
#include "base/turrets/TurretManager.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "tests/base/turrets/DefenceInstall.h"
#include "tests/commerce/store/StoreOrdersRig.h"
#include "tests/commerce/store/StoreRoadRig.h"
#include "tests/support/BlueprintTables.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/ProbeView.h"

namespace {

using commerce_tests::StoreOrdersRig;
using testing_support::GrantWire;
using testing_support::over;
using testing_support::takeBannerWarning;

std::shared_ptr<Goods> cachedGoods(std::int16_t sid, const std::string& name) {
  auto goods = std::make_shared<Goods>();
  goods->sid = sid;
  goods->name = name;
  return goods;
}

// The store manager registered, with goods cached in its tabs; unregistered at the end.
struct CachedStore {
  // Goods are appended in the order given, each under its own tab. Find is dereferenced here, so
  // Install and InitManager have to run first.
  explicit CachedStore(std::initializer_list<std::pair<StoreType, std::shared_ptr<Goods>>> cached) {
    StoreViewManager::Install();
    GeneralManager::InitManager();
    for (const auto& [type, goods] : cached) StoreViewManager::Find()->m_storeCache[type].push_back(goods);
  }
  ~CachedStore() { GeneralManager::ResetForTests(); }
};

TEST(StoreGrants, ACoinGrantSetsTheCoinRemovesItsOrderAndReports) {
  StoreOrdersRig rig;
  // Both tabs hold sid 2001, so the name in the host calls tells which entry wins: "Gems" from
  // RES, not "Old" from COIN.
  CachedStore store{{StoreType::COIN, cachedGoods(2001, "Old")}, {StoreType::RES, cachedGoods(2001, "Gems")}};
  rig.prefs->SetString("PURCHASE_ORDER", "order-1&order-2");
  // The default wire carries order-1, so only that entry leaves the list. Its fee of 600 cents
  // shows up below twice, as "6" and as "6.00".
  auto grant = over(testing_support::coinGrant(GrantWire{}, 500));
  rig.orders.PURCHASE_RSP(grant);
  EXPECT_EQ(Player::player->Coin(), 500);
  EXPECT_EQ(rig.pendingText(), "order-2");
  EXPECT_EQ(rig.takeHostCalls(), (std::vector<std::string>{"buyAction:u1,Gems,6,2,CNY,6.00 yuan",
                                                            "SetPurchase:True,Gems,2001,WeiXin,6"}))
      << "the last cached goods of the row names it";
  // The payment mark ends before any value changes, and PURCHASE_RSP comes last, when the coin is
  // already set.
  EXPECT_EQ(rig.takeEvents(),
            (std::vector<std::string>{"InRmbPay(false)", "coin(500)", "RECHARGE()", "PURCHASE_RSP(true)"}));

  // Same identifier with another amount: were it applied, the coin would read 900. The payment
  // mark is still ended, as the single event shows.
  auto again = over(testing_support::coinGrant(GrantWire{}, 900));
  rig.orders.PURCHASE_RSP(again);
  EXPECT_EQ(Player::player->Coin(), 500) << "a repeated grant changes nothing";
  EXPECT_TRUE(rig.takeHostCalls().empty());
  EXPECT_EQ(rig.takeEvents(), std::vector<std::string>{"InRmbPay(false)"});
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "grant already applied (goods 2001, "), 1);
  EXPECT_FALSE(rig.log.contains("order-1")) << "the identifier shows only as a hash";
}

TEST(StoreGrants, ARefusedCoinGrantWarnsAndReportsTheTableRow) {
  StoreOrdersRig rig;
  // No goods are cached in this test, so the name has to come from the table source; sid 77 finds
  // none and leaves its field empty between two commas.
  rig.orders.sources.tableGoodsName = [](std::int16_t sid) { return sid == 2001 ? "Gems" : ""; };
  GrantWire refused{.id = "order-3", .payType = 1, .success = false};
  auto grant = over(testing_support::coinGrant(refused, 0, "grant_refused"));
  rig.orders.PURCHASE_RSP(grant);
  EXPECT_EQ(takeBannerWarning(), "grant_refused");
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"SetPurchase:False,Gems,2001,AliPay,6"});
  EXPECT_EQ(rig.takeEvents(), (std::vector<std::string>{"InRmbPay(false)", "PURCHASE_RSP(false)"}));
  GrantWire unknown{.id = "order-4", .sid = 77, .success = false};
  auto unknownRow = over(testing_support::coinGrant(unknown, 0, "grant_refused"));
  rig.orders.PURCHASE_RSP(unknownRow);
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"SetPurchase:False,,77,WeiXin,6"}) << "an empty name";
  // The platform alone decides whether the refusal is reported to the host; the warning is shown
  // either way.
  GameFramwork::Platform::Use(GameFramwork::Platform::Run::IOS);
  GrantWire ios{.id = "order-5", .success = false};
  auto iosGrant = over(testing_support::coinGrant(ios, 0, "grant_refused"));
  rig.orders.PURCHASE_RSP(iosGrant);
  EXPECT_TRUE(rig.takeHostCalls().empty()) << "no host call on iOS";
  EXPECT_EQ(takeBannerWarning(), "grant_refused");
}

TEST(StoreGrants, WorkerMonthCardAndBuffBoxGrants) {
  StoreOrdersRig rig;
  // An & separates entries and a comma separates a product from its receipt. The worker and month
  // card grants remove w-1 and m-1 by equality; the box grant's 27-character identifier is no
  // entry of its own but lies inside the last receipt, so that entry goes and b-1 stays.
  rig.prefs->SetString("PURCHASE_ORDER", "w-1&m-1&b-1&pidA,receipt-of-the-box-purchase-0001");
  auto workers = over(testing_support::workerGrant(GrantWire{.id = "w-1"}, 3, 2, 40));
  rig.orders.STORE_BUY_SCV_RSP(workers);
  EXPECT_EQ(SCVManager::TotalCount(), 3);
  EXPECT_EQ(SCVManager::AvaliableCount(), 2);
  EXPECT_EQ(Player::player->Coin(), 40);
  // Pay type 9 has no channel name: buyAction passes the number 9 on, while SetPurchase says
  // UnKnown.
  auto card = over(testing_support::monthCardGrant(GrantWire{.id = "m-1", .payType = 9}));
  rig.orders.BUY_MONTHCARD_RECV_COMMAND(card);
  auto box = over(testing_support::buffBoxGrant(GrantWire{.id = "receipt-of-the-box-purchase"}, 70, {}));
  rig.orders.BUY_BUFFBOX_COMMAND(box);
  EXPECT_EQ(Player::player->Coin(), 70);
  EXPECT_EQ(rig.pendingText(), "b-1") << "a 16+ character id found inside the receipt";
  const auto calls = rig.takeHostCalls();
  // Each of the three grants makes two calls, buyAction then SetPurchase, so the month card's are
  // at 2 and 3. The assert guards the indexing.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[2], "buyAction:u1,,6,9,CNY,6.00 yuan") << "no cached goods: an empty name";
  EXPECT_EQ(calls[3], "SetPurchase:True,,2001,UnKnown,6");
  EXPECT_EQ(rig.takeEvents(), (std::vector<std::string>{"InRmbPay(false)", "coin(40)", "RECHARGE()", "InRmbPay(false)",
                                                         "RECHARGE()", "InRmbPay(false)", "coin(70)", "RECHARGE()",
                                                         "BUFFBOX()"}));
}

TEST(StoreGrants, ABrokenGrantIsReadWholeAndChangesNothing) {
  StoreOrdersRig rig;
  rig.prefs->SetString("PURCHASE_ORDER", "order-1");
  Player::player->Coin(5);
  rig.takeEvents();
  const testing_support::Bytes whole = testing_support::buffBoxGrant(GrantWire{}, 70, {{301, 2}, {302, 3}});
  std::vector<std::uint8_t> cut = whole.data();
  cut.resize(cut.size() - 12);
  Corvane::Net::ByteBuffer truncated(std::move(cut));
  EXPECT_ANY_THROW(rig.orders.BUY_BUFFBOX_COMMAND(truncated));
  testing_support::Bytes huge = testing_support::grantHead(GrantWire{});
  // The coin 70 stands before the count, so a handler that set values while reading would leave 70
  // instead of 5. The count promises 30000 entries and none follow, which has to be noticed.
  huge.i32(70).i16(30000);
  auto forgedCount = over(huge);
  EXPECT_ANY_THROW(rig.orders.BUY_BUFFBOX_COMMAND(forgedCount)) << "the count is checked against the bytes left";
  EXPECT_EQ(Player::player->Coin(), 5);
  EXPECT_EQ(rig.pendingText(), "order-1");
  EXPECT_TRUE(rig.takeEvents().empty());
  // This reply has the same identifier as both broken ones. Had either been remembered, it would
  // be dropped as a repeat and the coin would stay 5.
  auto whole2 = over(testing_support::coinGrant(GrantWire{}, 8));
  rig.orders.PURCHASE_RSP(whole2);
  EXPECT_EQ(Player::player->Coin(), 8) << "a broken reply did not use up its identifier";
}

// The repeat check comes after the whole reply too: a grant cut short, repeated or
// new, neither ends the dormant re-send nor clears the payment mark.
TEST(StoreGrants, AGrantCutShortLeavesTheReSendAndThePaymentMark) {
  StoreOrdersRig rig;
  // Applying order-1 once makes it a repeat below, while order-9 is new. The re-send is started
  // only afterwards, since a grant that is read whole ends it.
  auto first = over(testing_support::coinGrant(GrantWire{}, 500));
  rig.orders.PURCHASE_RSP(first);
  rig.takeEvents();
  rig.orders.Start_reSend();
  ASSERT_TRUE(rig.orders.ReSending());
  using Handler = void (StoreOrders::*)(Corvane::Net::ByteBuffer&);
  struct Case {
    const char* name;
    Handler handler;
    testing_support::Bytes (*body)(const GrantWire&);
  };
  const Case cases[] = {
      {"1011", &StoreOrders::PURCHASE_RSP, [](const GrantWire& g) { return testing_support::coinGrant(g); }},
      {"1188", &StoreOrders::STORE_BUY_SCV_RSP, [](const GrantWire& g) { return testing_support::workerGrant(g, 3, 2, 40); }},
      {"2056", &StoreOrders::BUY_MONTHCARD_RECV_COMMAND, &testing_support::monthCardGrant},
      {"2057", &StoreOrders::BUY_BUFFBOX_COMMAND, [](const GrantWire& g) { return testing_support::buffBoxGrant(g, 70, {}); }},
      {"1292", &StoreOrders::GiftBag_Refresh, [](const GrantWire& g) { return testing_support::giftGrant(true, g); }},
  };
  for (const Case& c : cases) {
    for (const char* id : {"order-1", "order-9"}) {
      SCOPED_TRACE(std::string(c.name) + " " + id);
      std::vector<std::uint8_t> cut = c.body(GrantWire{.id = id}).data();
      // One missing byte is the smallest cut: only the last read fails, so anything done before
      // the reply was read to its end would show.
      cut.pop_back();
      Corvane::Net::ByteBuffer truncated(std::move(cut));
      EXPECT_ANY_THROW((rig.orders.*c.handler)(truncated));
      EXPECT_TRUE(rig.orders.ReSending());
      EXPECT_TRUE(rig.takeEvents().empty()) << "the payment mark stays";
    }
  }
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "grant already applied"), 0);
}

TEST(StoreGrants, AnEmptyIdentifierIsAppliedEachTimeAndRemovesNothing) {
  StoreOrdersRig rig;
  rig.prefs->SetString("PURCHASE_ORDER", "order-1&pidA,r1");
  // Without an identifier a repeat cannot be told from a new grant, so the second coin, 20, is
  // applied as well.
  for (std::int32_t coin : {10, 20}) {
    auto grant = over(testing_support::coinGrant(GrantWire{.id = ""}, coin));
    rig.orders.PURCHASE_RSP(grant);
    EXPECT_EQ(Player::player->Coin(), coin);
  }
  EXPECT_EQ(rig.pendingText(), "order-1&pidA,r1");
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "grant without an identifier"), 2);
}

TEST(StoreGrants, OnlyTheLast256IdentifiersAreRemembered) {
  StoreOrdersRig rig;
  // The bound is inclusive: 257 identifiers, id-0 to id-256, one more than is kept, so exactly
  // id-0 is pushed out.
  for (int i = 0; i <= 256; ++i) {
    auto grant = over(testing_support::monthCardGrant(GrantWire{.id = "id-" + std::to_string(i)}));
    rig.orders.BUY_MONTHCARD_RECV_COMMAND(grant);
  }
  rig.takeHostCalls();
  auto last = over(testing_support::monthCardGrant(GrantWire{.id = "id-256"}));
  rig.orders.BUY_MONTHCARD_RECV_COMMAND(last);
  EXPECT_TRUE(rig.takeHostCalls().empty());
  auto first = over(testing_support::monthCardGrant(GrantWire{.id = "id-0"}));
  rig.orders.BUY_MONTHCARD_RECV_COMMAND(first);
  EXPECT_EQ(rig.takeHostCalls().size(), 2u) << "the oldest was forgotten";
}

// A store rig with the defence's managers, needed because a gift also files forts, guards and
// blueprints.
class GiftRig : public StoreOrdersRig {
 public:
  // The defence's managers too, made with the store's; installDefenceForTests then adds their tables.
  GiftRig() : StoreOrdersRig(&commerce_tests::installGiftManagers) {
    auto tables = testing_support::blueprintTables();
    base_tests::installDefenceForTests(*tables, warnings, sounds);
    SampleFactoryComponent::setTables(tables);
    startWithRevealProbe();
  }
  // This body runs before the base teardown and while warnings and sounds still exist. The
  // managers are reset before the defence they use is uninstalled.
  ~GiftRig() {
    GeneralManager::ResetForTests();
    base_tests::uninstallDefenceForTests();
  }
  // The reveal pop-ups opened so far.
  std::vector<testing_support::Probe_View*> reveals() {
    std::vector<testing_support::Probe_View*> found;
    for (auto* view : h.engine().FindObjectsOfType<testing_support::Probe_View>()) {
      // The main screen is a Probe_View too, so the type alone is not enough; the name picks out
      // the pop-up's clones.
      if (view->gameObject().name() == "POP_ExtractBlueprint(Clone)") found.push_back(view);
    }
    return found;
  }
  std::vector<std::string> warnings, sounds;
};

TEST(StoreGrants, AGiftSetsEveryValueAndOpensOneRevealForItsBlueprints) {
  GiftRig rig;
  rig.prefs->SetString("PURCHASE_ORDER", "order-1");
  testing_support::GiftWire gift;
  gift.blueprints = {{.sid = 101, .uid = 11}, {.sid = 202, .uid = 12}};
  gift.forts = {{.sid = 3001, .uid = 31}};
  gift.guards = {{.sid = 4001, .uid = 41}};
  auto grant = over(testing_support::giftGrant(false, GrantWire{}, gift));
  rig.orders.GiftBag_Refresh(grant);
  const Player& player = *Player::player;
  EXPECT_EQ(player.Coin(), 100);
  EXPECT_EQ(player.Metal(), 200);
  EXPECT_EQ(player.Crystal(), 300);
  EXPECT_EQ(player.Mine(), 400);
  EXPECT_EQ(player.MilitaryIntegral(), 50);
  EXPECT_EQ(player.darkMatter, 7);
  EXPECT_EQ(rig.pendingText(), "");
  ASSERT_EQ(TurretManager::Find()->FortList().size(), 1u);
  EXPECT_EQ(TurretManager::Find()->FortList().front()->uid, 31) << "filed once";
  EXPECT_TRUE(TurretManager::Find()->FortList().front()->isNew);
  ASSERT_EQ(GuardManager::Find()->GuardList().size(), 1u);
  BlueMapManager* blueprints = BlueMapManager::Find();
  ASSERT_NE(blueprints, nullptr);
  EXPECT_NE(blueprints->GetBlueprintByUid(11), nullptr);
  EXPECT_NE(blueprints->GetBlueprintByUid(12), nullptr);
  EXPECT_TRUE(rig.takeHostCalls().empty()) << "the report flag is off";
  const auto reveals = rig.reveals();
  ASSERT_EQ(reveals.size(), 1u);
  EXPECT_EQ(reveals.front()->shows, 1);
  const auto* shown =
      Corvane::UI::ArgAt<std::vector<std::shared_ptr<Blueprint>>>(reveals.front()->lastArgs, 0);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->size(), 2u);
  const auto events = rig.takeEvents();
  // BuyGift comes last, so a listener finds the gift's values already set.
  EXPECT_EQ(events.back(), "BuyGift(2001)");
  EXPECT_EQ(std::count(events.begin(), events.end(), "InRmbPay(false)"), 0) << "a gift leaves the payment mark";

  // With the flag on, a refused gift makes two host calls, where a refused coin grant makes only
  // SetPurchase.
  auto refusedReported = over(testing_support::giftGrant(true, GrantWire{.id = "order-2", .success = false}));
  rig.orders.GiftBag_Refresh(refusedReported);
  EXPECT_EQ(takeBannerWarning(), "refused");
  EXPECT_EQ(rig.takeHostCalls().size(), 2u) << "a refused gift with the flag still reports";
}

}  // namespace
