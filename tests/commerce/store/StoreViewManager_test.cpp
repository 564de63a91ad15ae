// The store manager over the goods fixture: the cache the store state builds,
// its queries, the purchases for coin with their dialogs and requests, and the
// replies of those purchases and of the first charge.
#include "commerce/store/StoreViewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/GameComponent.h"
#include "net/ByteBuffer.h"
#include "player/PlayerServices.h"
#include "player/PlayerTimers.h"
#include "proto/Common.pb.h"
#include "tests/commerce/store/StoreRig.h"
#include "ui/shell/Dialog_View.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using store_tests::StoreEvents;
using store_tests::StoreRig;
using testing_support::Bytes;
using testing_support::GoodsWire;

// type and subType are the raw numbers of the wire: type 2 goes to the RES tab, 3 to OTHER and 6
// to SKIN. Fields not set here keep GoodsWire's defaults, and the tests fill in what they need.
GoodsWire wireOf(std::int16_t sid, std::int8_t type, std::int8_t subType, std::int32_t sortId = 0) {
  GoodsWire wire;
  wire.sid = sid;
  wire.name = "goods_" + std::to_string(sid);
  wire.type = type;
  wire.subType = subType;
  wire.sortId = sortId;
  return wire;
}

// A missing list and an empty one both give an empty result, so a test that must tell them apart
// has to check the pointer itself.
std::vector<std::int16_t> sidsOf(const StoreViewManager::GoodsList* list) {
  std::vector<std::int16_t> sids;
  if (list) {
    for (const auto& g : *list) sids.push_back(g->sid);
  }
  return sids;
}

class StoreManagerTest : public ::testing::Test {
 protected:
  StoreManagerTest() {
    // Short patterns that show each argument in its place, so a dialog's text proves which values
    // were passed and in which order.
    plat::ui::Localization::SetTable("EN", {{"metal_order", "metal {0}"},
                                            {"crystal_order", "crystal {0}"},
                                            {"safe_order", "safe {0}"},
                                            {"gear_order", "gear {0} {1}"},
                                            {"normal_order", "buy {0}"},
                                            {"order_info", "worker {0} to {1}"},
                                            {"goods_skin", "Skin"},
                                            {"goods_gear", "Gear"},
                                            {"box_tip", "Box tip"},
                                            {"goods_lucky_box", "Box"},
                                            {"no_money", "No money"}});
  }
  StoreViewManager& store() { return rig.store(); }
  // Sends the rows as a 1293 reply, so the tests fill the cache through the manager's own parser
  // and not by writing to it.
  void shop(const std::vector<GoodsWire>& rows, const std::vector<std::pair<std::uint8_t, std::int32_t>>& sums = {},
            const Proto::GoodsInfoList& infos = {}) {
    rig.reply(1293, testing_support::shopRefresh(rows, sums, infos));
  }
  // Returns the text of the open dialog, or an empty string if there is none; with `run` left true
  // it also confirms, which is what sends the request.
  static std::string confirmDialog(bool run = true) { return store_tests::confirmDialog(run); }

  StoreRig rig;
  // Declared after the rig, so it is constructed after it and destroyed before it.
  StoreEvents events;
};

TEST_F(StoreManagerTest, TheEmptyCacheHasATabPerStoreTypeOfTheTableInTableOrder) {
  std::vector<StoreType> types;
  for (const auto& [type, list] : store().m_storeCache) {
    types.push_back(type);
    EXPECT_TRUE(list.empty());
  }
  EXPECT_EQ(types, (std::vector<StoreType>{StoreType::COIN, StoreType::RES, StoreType::OTHER, StoreType::SKIN,
                                           StoreType::GEAR, StoreType::CORPS}));
  // No value means that no store state has arrived yet; an empty state sets an empty map instead,
  // as the next test checks.
  EXPECT_FALSE(store().boxCanGetSum.has_value());
  // Set to false by hand, so that the true found below can only come from Initialize().
  store().isFirst = false;
  store().Initialize();
  EXPECT_TRUE(store().isFirst) << "every player snapshot sets it again";
}

TEST_F(StoreManagerTest, AnEmptyStoreStateEmptiesEveryTabAndStillAsksPrices) {
  std::vector<std::vector<std::string>> asked;
  StoreViewManager::hooks.loadProducts = [&](const std::vector<std::string>& ids) { asked.push_back(ids); };
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
  // A worker goods first, so that showShop is true and the empty state that follows has something
  // to clear.
  shop({wireOf(2005, 3, 16)});
  EXPECT_TRUE(store().showShop);
  shop({});
  for (const auto& [type, list] : store().m_storeCache) EXPECT_TRUE(list.empty());
  EXPECT_FALSE(store().showShop);
  ASSERT_TRUE(store().boxCanGetSum.has_value());
  EXPECT_TRUE(store().boxCanGetSum->empty());
  // One event per store state, the empty one included, so a shown screen also hears that its goods
  // are gone.
  EXPECT_EQ(events.heard, (std::vector<std::string>{"shop()", "shop()"}));
  ASSERT_EQ(asked.size(), 2u);
  // The hook is called even with no product ids, while the host call is left out in that case.
  EXPECT_TRUE(asked[1].empty());
  EXPECT_TRUE(rig.hostCalls().empty()) << "channel 27 with no ids asks the host nothing";
}

TEST_F(StoreManagerTest, TheStoreStateFillsTabsFromTheWireOverTheRowsLastValues) {
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
  std::vector<std::string> asked;
  StoreViewManager::hooks.loadProducts = [&](const std::vector<std::string>& ids) { asked = ids; };
  auto card = wireOf(2000, 1, 14, 2);
  card.remainTime = 500;
  // The capitals are deliberate: the id reaches the purchase hook and the host in lower case.
  card.productIdStr = "27_1_a,com.game.CARD";
  // A sid the goods table does not have. It must still get a row built from the wire alone, and
  // its sub type 17 is what turns showShop on.
  auto unknown = wireOf(3000, 3, 17, 1);
  Proto::GoodsInfoList infos;
  auto* info = infos.add_goodsinfo();
  info->set_sid(2003);
  info->set_showtype(4);
  auto* icon = info->add_icon();
  icon->set_path("IC_x");
  icon->set_count(9);
  // Info for a sid that no row carries; it must be passed over without creating a goods.
  infos.add_goodsinfo()->set_sid(4444);
  // Row 2003 comes twice, with sort id 5 and then 0, and 3000 has 1. The later record counts, so
  // 2003 sorts before 3000; had the first been kept, the order would be reversed. In the RES tab
  // 2002 with 1 comes before 2001 with 9.
  shop({card, wireOf(2003, 3, 12, 5), unknown, wireOf(2001, 2, 1, 9), wireOf(2003, 3, 12, 0), wireOf(2002, 2, 2, 1)},
       {{1, 10}, {2, 20}, {1, 30}}, infos);

  EXPECT_EQ(sidsOf(store().GetStoreGoods(StoreType::OTHER)), (std::vector<std::int16_t>{2003, 3000}))
      << "the repeated row replaced the first in place, then the tab was sorted";
  EXPECT_EQ(sidsOf(store().GetStoreGoods(StoreType::RES)), (std::vector<std::int16_t>{2002, 2001}));
  EXPECT_TRUE(store().showShop) << "the unknown row is of sub-type 17";
  ASSERT_NE(store().GoodsRow(3000), nullptr) << "a row the table lacks is kept";
  const auto box = store().GetGoodsBySid(2003);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->showType_, 4);
  ASSERT_EQ(box->AwardList().size(), 1u);
  EXPECT_EQ(box->AwardList()[0].count, 9);
  EXPECT_EQ(box->present, 1) << "configuration-only columns come from the table";
  EXPECT_EQ(store().GetGoodsBySid(2001)->AwardList().size(), 0u) << "no info: contents from the row's gearId";
  std::vector<std::pair<int, int>> sums;
  for (const auto& [quality, sum] : *store().boxCanGetSum) sums.emplace_back(quality, sum);
  EXPECT_EQ(sums, (std::vector<std::pair<int, int>>{{1, 30}, {2, 20}})) << "a repeated quality keeps the last sum";
  EXPECT_EQ(asked, std::vector<std::string>{"com.game.card"});
  EXPECT_EQ(rig.hostCalls(), std::vector<std::string>{"getGoodsPrice(com.game.card)"});

  // The field is absent from the wire, which is not the same as a time of 0: the row keeps the 500
  // of the first state.
  card.remainTime.reset();
  shop({card});
  EXPECT_EQ(store().GetGoodsBySid(2000)->remainTime, 500) << "no remaining time on the wire keeps the last one";
  // The cache and the rows are two stores: GetGoodsBySid looks at what the last state offered,
  // GoodsRow at each row known so far. A goods left out of a state disappears from the first and
  // stays in the second.
  EXPECT_EQ(store().GetGoodsBySid(2003), nullptr) << "left out of the cache";
  EXPECT_NE(store().GoodsRow(2003), nullptr) << "still a row";
  store().UnInitialize();
  EXPECT_TRUE(store().m_storeCache.empty());
  EXPECT_EQ(store().GoodsRow(2000)->remainTime, 500) << "the rows keep their last values across logins";
}

TEST_F(StoreManagerTest, AStoreStateThatDoesNotFitItsBytesChangesNothing) {
  shop({wireOf(2001, 2, 1)});
  // Two full rows, from which the second case keeps the first 60 bytes, enough for row 2002 but
  // not for row 2004.
  const Bytes whole = testing_support::shopRefresh({wireOf(2002, 2, 2), wireOf(2004, 3, 10)});
  struct Case {
    const char* what;
    Bytes body;
  } cases[] = {
      {"a count past the bytes", Bytes().u8(200).append(std::vector<std::uint8_t>(50, 0))},
      {"cut in the second row",
       Bytes().append(std::vector<std::uint8_t>(whole.data().begin(), whole.data().begin() + 60))},
      {"box sums past the bytes", Bytes().u8(0).u8(9).i32(1)},
      {"no goods infos", Bytes().u8(0).u8(0)},
  };
  for (const Case& c : cases) {
    // The message must be read to its end before the cache changes. In the cut case row 2002 is
    // complete, yet the tab must still hold 2001 alone; a parser that stored rows as it went would
    // fail here.
    EXPECT_THROW(rig.reply(1293, c.body), Corvane::Net::ByteBufferError) << c.what;
    EXPECT_EQ(sidsOf(store().GetStoreGoods(StoreType::RES)), std::vector<std::int16_t>{2001}) << c.what;
  }
}

TEST_F(StoreManagerTest, QueriesOverTheCache) {
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  auto skin = wireOf(2006, 6, 17);
  auto worker = wireOf(2005, 3, 16);
  worker.productIdStr = "30_2_w,SCVADD";
  // Leaves 600 of the metal cap of 1000 free, while 500 crystal fills its store.
  Player::player->Metal(400);
  Player::player->Crystal(500);
  shop({wireOf(2001, 2, 1), wireOf(2002, 2, 2), skin, worker, wireOf(2004, 3, 10)});
  auto metal = store().GetGoodsBySid(2001);
  metal->buyValue = 0.5f;
  // The goods fill up to a share of the cap and do not add that share: 0.5 x 1000 - 400 held
  // leaves 100 to buy.
  EXPECT_EQ(StoreViewManager::GetAvalabileResCount(*metal).first, 100);
  metal->buyValue = 0.7f;
  // 0.7f is slightly below 0.7. Multiplied in 32-bit floats the product rounds to 700, whereas in
  // doubles it stays just under and would be cut to 699, giving 299.
  EXPECT_EQ(StoreViewManager::GetAvalabileResCount(*metal).first, 300) << "0.7f x 1000 is 700 in 32-bit floats";
  metal->buyValue = 0.5f;
  store().GetGoodsBySid(2002)->buyValue = 1.0f;
  // The list is returned by value and sidsOf takes a pointer; the temporary unique_ptr keeps it
  // alive until the whole expression is done.
  EXPECT_EQ(sidsOf(&*std::make_unique<StoreViewManager::GoodsList>(store().GetAvaliableRes(1))),
            std::vector<std::int16_t>{2001});
  EXPECT_TRUE(store().GetAvaliableRes(2).empty()) << "the crystal store is full";
  EXPECT_TRUE(store().GetAvaliableRes(3).empty());
  EXPECT_EQ(StoreViewManager::GetCost(*store().GetGoodsBySid(2002)), 0) << "nothing to add: its coin price";
  // The lookup goes by the id of the skin, 1002, and not by the sid of the goods, 2006.
  EXPECT_EQ(store().SkinGoods(1002)->sid, 2006);
  EXPECT_EQ(store().SkinGoods(100), nullptr);
  EXPECT_EQ(store().GetBuyItem("SCVADD")->sid, 2005);
  EXPECT_EQ(store().GetBuyItem(""), nullptr);
  EXPECT_TRUE(store().HasNewGoods());
  EXPECT_TRUE(store().ListHasNewGoods(StoreType::SKIN));
  EXPECT_FALSE(store().ListHasNewGoods(StoreType::RES));
  EXPECT_FALSE(store().ListHasNewGoods(StoreType::NONE));
  // Takes the worker goods 2005 out of the cached tab and leaves the protection goods 2004 next to
  // it.
  store().RemoveCoinSCV();
  EXPECT_EQ(sidsOf(store().GetStoreGoods(StoreType::OTHER)), std::vector<std::int16_t>{2004});
}

TEST_F(StoreManagerTest, RealMoneyPriceTexts) {
  struct Case {
    AccountPlatform channel;
    Platform platform;
    // Answered by the loginRegion hook. In the two iOS rows, which share a channel, region 2 gives
    // a dollar sign and region 1 a yuan sign.
    std::int32_t region;
    std::int32_t cents;
    // A price text from the host. If there is one it is shown as it is, and neither the cents nor
    // the currency rule counts.
    const char* cPrice;
    const char* shown;
  } cases[] = {
      {AccountPlatform::Brightmoor, Platform::Android, 0, 599, "", "¥5.99"},
      {AccountPlatform::haiwai, Platform::Android, 0, 599, "", "$5.99"},
      {AccountPlatform::Brightmoor, Platform::IOS, 2, 600, "", "$6"},
      {AccountPlatform::Brightmoor, Platform::IOS, 1, 1, "", "¥0.01"},
      {AccountPlatform::haiwai, Platform::Android, 0, 599, "HK$48", "HK$48"},
  };
  // Cents turn into units without trailing zeros: 599 is 5.99, 600 is 6 and 1 is 0.01.
  for (const Case& c : cases) {
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    GameComponent::PLATFORM_TYPE = c.platform;
    StoreViewManager::hooks.loginRegion = [&c] { return c.region; };
    Goods g;
    g.free = c.cents;
    g.cPrice = c.cPrice;
    EXPECT_EQ(store().GetSCVPriceStr(g), c.shown) << c.cents << " " << c.region;
  }
}

TEST_F(StoreManagerTest, EachGoodsKindConfirmsWithItsTextAndSendsItsRequest) {
  // Half of the cap of 1000 less the 250 held gives the 250 in the metal dialog.
  Player::player->Metal(250);
  auto gear = wireOf(2007, 5, 13);
  gear.buyValue = 2.5f;
  gear.name = "goods_gear";
  auto box = wireOf(2003, 3, 12);
  box.tip = "box_tip";
  box.name = "goods_lucky_box";
  auto skin = wireOf(2006, 6, 17);
  skin.name = "goods_skin";
  auto metal = wireOf(2001, 2, 1);
  metal.buyValue = 0.5f;
  auto safe = wireOf(2004, 3, 10);
  // Seconds: the dialog shows 7200 as two hours.
  safe.buyValue = 7200;
  // With two workers held, the dialog offers the third.
  SCVManager::TotalCount(2);
  shop({gear, box, skin, metal, safe, wireOf(2009, 1, 15), wireOf(3001, 3, 17), wireOf(2008, 4, 0), wireOf(2002, 2, 3)});
  struct Case {
    std::int16_t sid;
    const char* dialog;
    // Second number of the 3018 request. Chest and gear share 15; skins and goods of sub type 17
    // share 13.
    std::uint8_t sub;
    // What follows the two-byte sid. Requests of kind 15 carry one more byte, 1; the others end
    // after the sid.
    std::vector<std::uint8_t> bodyAfterSid;
  } cases[] = {
      {2001, "metal 250", 1, {}},
      {2004, "safe 2hours0minute", 4, {}},
      {2003, "gear Box tip Box", 15, {1}},
      {3001, "buy goods_3001", 13, {}},
      {2007, "gear 2.5 Gear", 15, {1}},
      {2006, "buy Skin", 13, {}},
      {2009, "worker 1000 to 3", 8, {}},
  };
  for (const Case& c : cases) {
    // Cleared per case, so the check before the confirmation sees this purchase alone.
    rig.requests.sent.clear();
    store().BuyGoods(store().GetGoodsBySid(c.sid));
    EXPECT_TRUE(rig.requests.sent.empty()) << c.sid << ": nothing before the confirmation";
    EXPECT_EQ(confirmDialog(), c.dialog) << c.sid;
    const auto* sent = rig.requests.last(3018, c.sub);
    ASSERT_NE(sent, nullptr) << c.sid;
    EXPECT_EQ(testing_support::requestedGoods(sent), c.sid);
    // Skips the two bytes of the sid, checked on the line above, and compares all the rest, so an
    // extra field would be noticed.
    EXPECT_EQ(std::vector<std::uint8_t>(sent->body.begin() + 2, sent->body.end()), c.bodyAfterSid) << c.sid;
    EXPECT_TRUE(sent->watched);
  }
  rig.requests.sent.clear();
  // A goods of type 4 with sub type 0 and a resource of sub type 3: BuyGoods opens no dialog for
  // either, so confirmDialog() finds nothing to confirm.
  for (std::int16_t sid : {2008, 2002}) {
    store().BuyGoods(store().GetGoodsBySid(sid));
    EXPECT_EQ(confirmDialog(), "") << sid << " is not sold for coin here";
  }
  EXPECT_TRUE(rig.requests.sent.empty());
}

TEST_F(StoreManagerTest, PurchasesRefusedOnTheSpotSendNothing) {
  auto metal = wireOf(2001, 2, 1);
  metal.buyValue = 0.5f;
  auto crystal = wireOf(2002, 2, 2);
  crystal.buyValue = 1.0f;
  auto safe = wireOf(2004, 3, 10);
  // More coin than the player has, so this goods reaches the coin offer once its cool-down is
  // gone.
  safe.costValue = 5000;
  shop({metal, crystal, safe, wireOf(2009, 1, 15)});
  // Already above the 500 that half a store would fill to, so the amount to buy would be negative;
  // crystal at 500 is the case of exactly 0. Both count as full.
  Player::player->Metal(600);
  Player::player->Crystal(500);
  store().BuyGoods(store().GetGoodsBySid(2001));
  EXPECT_EQ(testing_support::takeBannerWarning(), "MetalFull");
  store().BuyGoods(store().GetGoodsBySid(2002));
  EXPECT_EQ(testing_support::takeBannerWarning(), "CrystalFull");
  // Four workers are the most one can hold, so the purchase stops before a dialog opens.
  SCVManager::TotalCount(4);
  store().BuyGoods(store().GetGoodsBySid(2009));
  EXPECT_EQ(testing_support::takeBannerWarning(), "scv_full");
  EXPECT_EQ(confirmDialog(), "") << "no worker order after scv_full";
  auto cd = std::make_shared<SafeTimeCD>();
  Player::player->SafeTimeCDMap().emplace(std::int16_t{2004}, cd);
  store().BuyGoods(store().GetGoodsBySid(2004));
  EXPECT_EQ(confirmDialog(), "") << "a cool-down refuses silently";
  // Without this the cool-down would refuse the same goods again, and the coin check below would
  // not be reached.
  Player::player->SafeTimeCDMap().clear();
  testing_support::PlayerViewStub playerScreens;
  std::string offered;
  // Catches the key of the coin offer, which opens through the player screens and so does not show
  // up in confirmDialog().
  playerScreens.notEnoughCoinDialog = [&offered](const std::string& key) { offered = key; };
  store().BuyGoods(store().GetGoodsBySid(2004));
  EXPECT_EQ(offered, "not_enough_ucoin");
  EXPECT_EQ(confirmDialog(), "") << "short of coin: the coin offer, not the order";
  EXPECT_TRUE(rig.requests.sent.empty());
}

TEST_F(StoreManagerTest, CoinPurchaseReplies) {
  Player& p = *Player::player;
  p.Coin(10);
  p.Metal(20);
  p.Crystal(30);
  // Success, then the new totals of coin, metal and crystal. Coin stays at 10 and gives no event;
  // metal goes from 20 to 25 and crystal from 30 to 35, one event each.
  rig.reply(1073, Bytes().b(true).i32(10).i32(25).i32(35));
  EXPECT_EQ(events.heard, (std::vector<std::string>{"res(2)", "res(1)"})) << "only what changed";
  events.heard.clear();
  rig.reply(1073, Bytes().b(true).i32(10).i32(25).i32(35));
  EXPECT_TRUE(events.heard.empty());
  // A refusal has another layout, a text key and the coin total. The coin is still taken over, so
  // it becomes 3 although nothing was bought.
  rig.reply(1073, Bytes().b(false).text("no_money").i32(3));
  EXPECT_EQ(testing_support::takeBannerWarning(), "No money") << "the key's text, looked up once";
  EXPECT_EQ(p.Coin(), 3);
  rig.reply(1295, Bytes().b(false).text("no_money").i32(2));
  EXPECT_EQ(p.Coin(), 2);
  // A success here carries no coin total, so the 2 of the refusal before it has to stay.
  rig.reply(1295, Bytes().b(true));
  EXPECT_EQ(p.Coin(), 2);

  rig.reply(1051, Bytes().b(true).i32(7).i32(3600).i16(2004).timer(60, 120));
  EXPECT_EQ(p.Coin(), 7);
  EXPECT_EQ(p.RemainSafeTime(), 3600);
  ASSERT_TRUE(p.SafeTimeCDMap().contains(2004));
  // Holding the old record also keeps its address in use, so the new record cannot get the same
  // one and the comparison below means something.
  const auto first = p.SafeTimeCDMap().at(2004);
  rig.reply(1051, Bytes().b(true).i32(6).i32(1800).i16(2004).timer(30, 120));
  EXPECT_NE(p.SafeTimeCDMap().at(2004), first) << "a repeated row id: the last record holds";
  EXPECT_EQ(events.heard, (std::vector<std::string>{"safe(3600)", "safe(1800)"}));
}

// Kind 3 writes to the gears and kind 4 to the props; 1 and 5 change neither count but still take
// the coin and raise the chest event.
TEST_F(StoreManagerTest, ChestRepliesSetCountsOnlyForGearAndProps) {
  Player& p = *Player::player;
  struct Case {
    std::uint8_t kind;
    std::int32_t gears, props;
  } cases[] = {{3, 7, 0}, {4, 0, 7}, {1, 0, 0}, {5, 0, 0}};
  for (const Case& c : cases) {
    events.heard.clear();
    // Both counts start from 0 in each case, or the 7 of the case before would be mistaken for a
    // change.
    p.ModifyGears(3001, 0);
    p.ModifyProps(3001, 0);
    // Each item is a sid, the amount won and the new total. For 3001 the event shows the 2 won,
    // while the player's count is set to the total of 7.
    rig.reply(1166, Bytes().b(true).u8(c.kind).i32(90).i32(0).i8(2).i16(3001).i32(2).i32(7).i16(3002).i32(1).i32(0));
    EXPECT_EQ(p.Coin(), 90);
    EXPECT_EQ(p.GetGearsNum(3001), c.gears) << int(c.kind);
    EXPECT_EQ(p.GetPropNum(3001), c.props) << int(c.kind);
    EXPECT_EQ(events.heard, std::vector<std::string>{fmt::format("chest({} 3001:2 3002:1)", c.kind)});
  }
  events.heard.clear();
  // The item count is a signed byte, so it can come out negative; the reply then counts as a chest
  // without items.
  rig.reply(1166, Bytes().b(true).u8(3).i32(80).i32(0).i8(-3));
  EXPECT_EQ(events.heard, std::vector<std::string>{"chest(3)"}) << "no items for a count below 1";
  // Announces five items and ends within the first. The coin total of 70 was readable by then, so
  // finding 80 afterwards shows that nothing is applied before the whole reply is read.
  EXPECT_THROW(rig.reply(1166, Bytes().b(true).u8(3).i32(70).i32(0).i8(5).i16(40)), Corvane::Net::ByteBufferError);
  EXPECT_EQ(p.Coin(), 80) << "a short reply changes nothing";
  rig.reply(1166, Bytes().b(false).text("no_money").i32(12).i32(0));
  EXPECT_EQ(p.Coin(), 12);
}

TEST_F(StoreManagerTest, MonthCardTimesAndTheFirstChargeState) {
  // Sent before there is any store state: with no goods to match, the reply must still go through.
  rig.reply(2068, Bytes().u8(1).i16(1).i32(40));
  auto card = wireOf(2000, 1, 14);
  card.directSid = "1";
  auto other = wireOf(2009, 1, 15);
  other.directSid = "x";
  shop({other, card});
  events.heard.clear();
  // Entries name the card by directSid, not by goods sid: 1 matches "1" of goods 2000, and 0
  // matches the "x" of goods 2009.
  rig.reply(2068, Bytes().u8(2).i16(1).i32(99).i16(0).i32(5));
  EXPECT_EQ(store().GetGoodsBySid(2000)->remainTime, 99);
  EXPECT_EQ(events.heard, (std::vector<std::string>{"card(2000,99)", "card(2009,5)"}))
      << "a row id that does not parse reads as 0";
  events.heard.clear();
  // No goods has card id 7; the event is still raised, with 0 as its sid.
  rig.reply(2068, Bytes().u8(1).i16(7).i32(3));
  EXPECT_EQ(events.heard, std::vector<std::string>{"card(0,3)"});

  events.heard.clear();
  rig.reply(6010, Bytes().b(false));
  EXPECT_FALSE(store().firstCharge);
  // Finished flag, a count of 2, the days 1 and 2, the day that can be received and one last flag.
  rig.reply(6031, Bytes().b(true).i32(2).i32(1).i32(2).i32(3).b(false));
  EXPECT_TRUE(store().isFinished);
  EXPECT_EQ(store().receivedDays, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(store().CanReceiveDay, 3);
  EXPECT_EQ(events.heard, (std::vector<std::string>{"firstCharge(false)", "refreshFirstCharge()"}));
  // A count of 1000 with a single value behind it: the finished flag in front was read as false
  // but must not be stored.
  EXPECT_THROW(rig.reply(6031, Bytes().b(false).i32(1000).i32(1)), Corvane::Net::ByteBufferError);
  EXPECT_TRUE(store().isFinished) << "a short reply changes nothing";

  Proto::ResultInfo refused;
  refused.set_err_info("no_money");
  // sizedMessage takes a buffer it can write to, which the dereferenced temporary provides until
  // the statement ends.
  rig.reply(6030, testing_support::sizedMessage(*std::make_unique<Bytes>(), refused));
  EXPECT_EQ(testing_support::takeBannerWarning(), "No money");
  StoreViewManager::SendGetFirstChargeAward(3);
  const auto* sent = rig.requests.last(3042, 4);
  ASSERT_NE(sent, nullptr);
  // The day goes out as a 32-bit number, lowest byte first.
  EXPECT_EQ(sent->body, (std::vector<std::uint8_t>{3, 0, 0, 0}));
}

TEST_F(StoreManagerTest, PurchaseServicePricesReachTheirGoods) {
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  auto coinA = wireOf(2000, 1, 14);
  coinA.productIdStr = "30_2_a,p1";
  auto coinB = wireOf(2009, 1, 15);
  // Both coin goods share product p1, so one price message has to reach two goods.
  coinB.productIdStr = "30_2_a,p1";
  auto worker = wireOf(2005, 3, 16);
  worker.productIdStr = "30_2_w,SCVADD";
  shop({coinA, coinB, worker});
  // Set before the price arrives: for coin goods a message fills an empty price and does not
  // replace one, while the worker goods below takes the latest, $3 over $2.
  store().GetGoodsBySid(2009)->costStr = "kept";
  store().OnReceiveProductCallBack("p1", "$1");
  EXPECT_EQ(store().GetGoodsBySid(2000)->costStr, "$1");
  EXPECT_EQ(store().GetGoodsBySid(2009)->costStr, "kept") << "a coin goods keeps a price it has";
  store().OnReceiveProductCallBack("SCVADD", "$2");
  store().OnReceiveProductCallBack("SCVADD", "$3");
  EXPECT_EQ(store().GetGoodsBySid(2005)->costStr, "$3") << "other goods take every price";
  EXPECT_EQ(store().GetSCVPrice(), "$3");
  EXPECT_EQ(events.heard.back(), "scvPrice($3)");
}

// Unlike the coin purchases above, which are sent as watched, these two state requests go out
// unwatched.
TEST_F(StoreManagerTest, RefreshAndLastStateRequestsAreNotWatched) {
  StoreViewManager::SendRefreshStore();
  StoreViewManager::GetLastInfo();
  ASSERT_NE(rig.requests.last(3018, 19), nullptr);
  ASSERT_NE(rig.requests.last(3018, 18), nullptr);
  EXPECT_FALSE(rig.requests.last(3018, 19)->watched);
  EXPECT_TRUE(rig.requests.last(3018, 18)->body.empty());
}

}  // namespace
