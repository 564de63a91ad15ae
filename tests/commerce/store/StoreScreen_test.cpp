// The store screen on the package's "Store" panel with goods rows written here:
// the goods cell's layouts, price area and buy routing, the tabs and their
// refusals, the list refilled in place, the worker rule, the events of the shown
// screen, back, the host's price list and the cached purchases on iOS.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/store/GiftItem.h"
#include "commerce/store/StoreItemData.h"
#include "commerce/store/Store_View.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/boot/Platform.h"
#include "core/contents/GameContents.h"
#include "core/boot/ProcessServices.h"
#include "core/tools/NumberTexts.h"
#include "platform/sys/Prefs.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "tests/commerce/store/StoreScreenRig.h"
#include "tests/support/StoreWire.h"

namespace {

using store_tests::goodsRow;
using store_tests::StoreScreenRig;
using testing_support::takeBannerWarning;
using Corvane::UI::UiTag;

// ---- the goods cell alone

struct LayoutCase {
  // Printed with each failed expectation, since one loop runs all the rows and the line number
  // alone would not tell which one failed.
  const char* what;
  StoreType type;
  std::int32_t subType;
  std::int32_t showType;
  // -1 means no limit, 0 sold out, and a positive number is how many can still be bought. Sold out
  // still counts as limited: the corps chest with 0 shows its limit, the one with -1 does not.
  std::int8_t couldBuy;
  // Price in hundredths of the currency, written to the row's `free` field. In this table the
  // payment colour and icon go with the two rows that have a price here.
  std::int32_t cents;
  // Number of the cell layout the row selects. Chests differ by tab: the same SUB_BOX gives 7 in
  // the corps tab and 4 in the other tab.
  std::int32_t curIndex;
  bool showLimited;
  const char* costColor;
  const char* costType;
};

// The sub type alone does not settle the look of a cell. SUB_RMB gives layout 4 with the payment
// icon in the other tab, but layout 6 with the coin icon in the skin tab; SUB_UCOIN gives layout 8
// for show type 1 and layout 2 for show type 2. The show type 2 row also hides its limit although
// one purchase is left.
TEST(StoreItemDataTest, LayoutPriceAndLimitFollowTheRow) {
  StoreScreenRig rig;
  const LayoutCase cases[] = {
      {"coin for real money", StoreType::COIN, Goods::SUB_RECHARGE_COIN, 0, -1, 600, 2, false, "F2B61B", "IC_payment"},
      {"protection time", StoreType::OTHER, Goods::SUB_SAFE, 0, -1, 0, 2, false, "B975ED", "IC_Umoney_03"},
      {"corps chest sold out", StoreType::CORPS, Goods::SUB_BOX, 0, 0, 0, 7, true, "B975ED", "IC_Umoney_03"},
      {"corps chest unlimited", StoreType::CORPS, Goods::SUB_BOX, 0, -1, 0, 7, false, "B975ED", "IC_Umoney_03"},
      {"other chest, 2 left", StoreType::OTHER, Goods::SUB_BOX, 0, 2, 0, 4, true, "B975ED", "IC_Umoney_03"},
      {"limited real-money goods", StoreType::OTHER, Goods::SUB_RMB, 0, 3, 99, 4, true, "F2B61B", "IC_payment"},
      {"blueprint goods", StoreType::OTHER, Goods::SUB_UCOIN, 1, 1, 0, 8, true, "B975ED", "IC_Umoney_03"},
      {"other show type", StoreType::OTHER, Goods::SUB_UCOIN, 2, 1, 0, 2, false, "B975ED", "IC_Umoney_03"},
      {"skin", StoreType::SKIN, Goods::SUB_RMB, 0, -1, 0, 6, false, "B975ED", "IC_Umoney_03"},
      {"buff", StoreType::OTHER, Goods::SUB_BUFF, 0, -1, 0, 2, false, "B975ED", "IC_Umoney_03"},
      {"unknown sub type", StoreType::OTHER, 42, 0, -1, 0, 2, false, "B975ED", "IC_Umoney_03"},
  };
  for (const LayoutCase& c : cases) {
    // A new row for each case, so no field set for one case carries over into the next.
    auto goods = goodsRow(3000, c.type, c.subType);
    goods->showType_ = c.showType;
    goods->couldBuyCount = c.couldBuy;
    goods->free = c.cents;
    const StoreItemData cell(goods, {});
    EXPECT_EQ(cell.CurIndexProperty.get(), c.curIndex) << c.what;
    EXPECT_EQ(cell.ShowLimitedProperty.get(), c.showLimited) << c.what;
    EXPECT_EQ(cell.costColorProperty.get(), c.costColor) << c.what;
    EXPECT_EQ(cell.CostTypeProperty.get(), c.costType) << c.what;
    EXPECT_TRUE(cell.VisiableProperty.get()) << c.what;
    // Also holds for the rows with couldBuyCount -1: the marker for "no limit" must not come out
    // as a negative count.
    EXPECT_GE(cell.LimitedCountProperty.get(), 0) << c.what;
  }
}

TEST(StoreItemDataTest, ResourcesWorkersAndMonthCardsDecideVisibility) {
  StoreScreenRig rig;
  // The rig's player holds no metal under a cap of 1000: half a store fills 500.
  auto metal = goodsRow(3001, StoreType::RES, Goods::SUB_METAL);
  // buyValue is the share of the store's cap to fill, so the amount is 0.5 x 1000 minus the metal
  // held, here 500 - 0.
  metal->buyValue = 0.5f;
  const StoreItemData metalCell(metal, {});
  EXPECT_TRUE(metalCell.VisiableProperty.get());
  EXPECT_EQ(metalCell.valueCount(), 500);
  // At the cap no room is left, and the same unchanged row now gives an invisible cell. Visibility
  // thus depends on the player's state as well as on the goods.
  Player::player->Metal(1000);
  const StoreItemData fullCell(metal, {});
  EXPECT_FALSE(fullCell.VisiableProperty.get()) << "a full store offers nothing";

  auto worker = goodsRow(3002, StoreType::OTHER, Goods::SUB_SCV);
  worker->getCoin = 30;
  const StoreItemData workerCell(worker, {});
  EXPECT_TRUE(workerCell.VisiableProperty.get());
  EXPECT_EQ(workerCell.ValueProperty.get(), "30");
  // A static flag, not part of the row: the same worker row gives a visible cell before it is set
  // and an invisible one after.
  SCVManager::m_isAlreadyBuyScv = true;
  const StoreItemData boughtCell(worker, {});
  EXPECT_FALSE(boughtCell.VisiableProperty.get());

  auto card = goodsRow(3003, StoreType::COIN, Goods::SUB_MONTH_CARD);
  // A number without a card and text that is no number must both hide the cell without throwing.
  // The layout stays the month card's all the same, so hiding does not change which layout is
  // chosen.
  for (const char* directSid : {"999", "x1", ""}) {
    card->directSid = directSid;
    const StoreItemData cardCell(card, {});
    EXPECT_FALSE(cardCell.VisiableProperty.get()) << "'" << directSid << "' names no month card";
    EXPECT_EQ(cardCell.CurIndexProperty.get(), StoreItemData::MoonCard);
    EXPECT_FALSE(cardCell.IsSkinProperty.get());
  }
}

TEST(StoreItemDataTest, RemainingTimeDiscountAndTip) {
  StoreScreenRig rig;
  // The cell puts these texts straight behind the time or number, so any space needed is part of
  // the text itself: "5" and "% off" make "5% off".
  plat::ui::Localization::SetTable("EN", {{"disappearedAfter", " left"}, {"Ago_Refresh", " to refresh"}, {"bargain", "% off"}});
  auto goods = goodsRow(3004, StoreType::OTHER, Goods::SUB_RMB);
  goods->remainTime = 0;
  goods->multiple = "5";
  StoreItemData cell(goods, {});
  EXPECT_EQ(cell.LimitedTimeProperty.get(), "") << "no remaining time shows none";
  EXPECT_EQ(cell.MultipleProperty.get(), "5% off");
  // 259205 seconds. The setter changes the label and the shared goods row together, so another
  // cell built from that row can start from the same time.
  cell.LimiteTime(3 * 86400 + 5);
  EXPECT_EQ(goods->remainTime, 3 * 86400 + 5) << "the row keeps the time";
  // The expected text calls Player::getShopTime as well, so the time format is left to Player and
  // what is checked here is the suffix and how the two are joined.
  EXPECT_EQ(cell.LimitedTimeProperty.get(), Player::getShopTime(3 * 86400 + 5) + " left");
  cell.LimiteTime(0);
  EXPECT_EQ(cell.LimitedTimeProperty.get(), "");

  // A chest's time runs to its next refresh, not to its disappearance, so the same property takes
  // the other suffix when the sub type is SUB_BOX.
  auto box = goodsRow(3005, StoreType::OTHER, Goods::SUB_BOX);
  box->remainTime = 90;
  const StoreItemData boxCell(box, {});
  EXPECT_EQ(boxCell.LimitedTimeProperty.get(), Player::getShopTime(90) + " to refresh");

  // The tip bubble toggles only on a row with a tip.
  cell.OpenTip();
  EXPECT_FALSE(cell.ShowTipProperty.get());
  // The tip is set after the cell was built, so refresh() hands the row over again before the
  // bubble is tried.
  goods->tip = "Read me";
  cell.refresh(goods);
  cell.OpenTip();
  EXPECT_TRUE(cell.ShowTipProperty.get());
  cell.OpenTip();
  EXPECT_FALSE(cell.ShowTipProperty.get());
  // Opened again first: after the second toggle the bubble is closed, and CloseTip() on a closed
  // bubble would show nothing.
  cell.OpenTip();
  cell.CloseTip();
  EXPECT_FALSE(cell.ShowTipProperty.get());
}

// A cell's tip buttons and bubble follow the cell: only a cell with a tip offers its
// button, and the bubble shows the tip while it is open.
TEST(StoreScreenTest, TheCellsTipButtonsAndBubbleFollowTheCell) {
  StoreScreenRig rig;
  auto plain = goodsRow(3006, StoreType::CORPS, Goods::SUB_BUFF);
  auto tipped = goodsRow(3007, StoreType::CORPS, Goods::SUB_BUFF);
  tipped->tip = "Read me";
  // The cached order decides the places: the tipped row becomes cell "0" and the plain one cell
  // "1", the names used in the lookups below.
  rig.cache(StoreType::CORPS, {tipped, plain});
  rig.open({StoreType::CORPS});
  // A frame has to run before the cell objects are looked up, and again after each change to the
  // model, because the view takes up the model's state per frame.
  rig.frame();
  ASSERT_EQ(rig.cells(), (std::vector<std::int16_t>{3007, 3006}));
  plat::GameObject* list = rig.view().gameObject().FindChild("Layout/PopWindow/List");
  ASSERT_NE(list, nullptr);
  const auto offered = [&](const char* cell, const char* button) {
    // A missing object and an inactive collider both read as "not offered", so the view is free to
    // hide a button either way.
    const plat::GameObject* object = list->FindChild(std::string(cell) + "/" + button);
    return object && object->GetComponent<plat::ui::Collider>()->isActiveAndEnabled();
  };
  EXPECT_TRUE(offered("0", "OpenTip"));
  EXPECT_FALSE(offered("1", "OpenTip")) << "no tip, no button";
  EXPECT_FALSE(offered("0", "TipBubble/CloseTip")) << "the bubble starts closed";
  // The test opens the bubble on the model's cell and not by a click, so it covers the way from
  // the model to the view.
  StoreItemData& cell = *rig.model().ItemList.ptrAt(0);
  cell.OpenTip();
  rig.frame();
  EXPECT_TRUE(offered("0", "TipBubble/CloseTip"));
  EXPECT_EQ(list->FindChild("0/TipBubble/Tip")->GetComponent<plat::ui::Label>()->text, "Read me");
  cell.CloseTip();
  rig.frame();
  EXPECT_FALSE(offered("0", "TipBubble/CloseTip"));
}

TEST(StoreItemDataTest, AwardIconsAreRefilledInPlace) {
  StoreScreenRig rig;
  auto goods = goodsRow(3006, StoreType::OTHER, Goods::SUB_UCOIN);
  goods->showType_ = 2;
  // The fifth value of each entry is the count, which the icon cell shows with an X in front: 5
  // becomes "X5".
  goods->SetAwardList({{"IC_a", "a", "", 1, 5, ""}, {"IC_b", "b", "", 1, 3, ""}});
  StoreItemData cell(goods, {});
  ASSERT_EQ(cell.GearItemList.size(), 2u);
  // Kept to compare addresses: the same address after refresh() means the icon cell was updated
  // and not replaced.
  const StorePropItem* first = cell.GearItemList.ptrAt(0);
  EXPECT_EQ(first->NumProperty.get(), "X5");
  EXPECT_EQ(first->GearItemIconProperty.get(), "IC_a");
  // One entry after two: the first cell takes the new icon and count, and the surplus second cell
  // has to go.
  goods->SetAwardList({{"IC_c", "c", "", 1, 7, ""}});
  cell.refresh(goods);
  ASSERT_EQ(cell.GearItemList.size(), 1u);
  EXPECT_EQ(cell.GearItemList.ptrAt(0), first) << "the first icon cell is reused";
  EXPECT_EQ(first->NumProperty.get(), "X7");
  // Resources show no icons.
  goods->type = static_cast<std::int32_t>(StoreType::RES);
  cell.refresh(goods);
  EXPECT_TRUE(cell.GearItemList.empty());
}

TEST(StoreItemDataTest, BuyActionGuardsAndRoutes) {
  StoreScreenRig rig;
  plat::ui::Localization::SetTable("EN", {{"Store_Limit_Tips", "Sold out"}});
  // The two purchase routes are recorded apart: `boxes` takes calls of the cell's buy callback,
  // `picked` the E_RMBGoods_Change broadcasts. A purchase can then be seen to take one route and
  // not the other.
  std::vector<std::int16_t> boxes;
  std::vector<std::int32_t> picked;
  auto heard = Messenger::AddListener(EGameEvent::E_RMBGoods_Change,
                                      Listener<std::int32_t>(&picked, "test pick", [&](std::int32_t i) { picked.push_back(i); }));
  auto cellFor = [&](StoreType type, std::int32_t sub, std::int8_t couldBuy) {
    auto goods = goodsRow(3010, type, sub);
    goods->couldBuyCount = couldBuy;
    return std::make_shared<StoreItemData>(goods, [&](const std::shared_ptr<Goods>& g) { boxes.push_back(g->sid); });
  };

  // This cell is sold out from the start and meets the three guards in turn. The first two
  // warnings therefore show that the check for loaded products and the lock come before the limit
  // check; only when both are out of the way does "Sold out" appear.
  auto corps = cellFor(StoreType::CORPS, Goods::SUB_BOX, 0);
  StoreItemData::paymentProductsLoaded = false;
  corps->BuyAction();
  EXPECT_EQ(takeBannerWarning(), "item_price_loaded");
  StoreItemData::paymentProductsLoaded = true;
  corps->LockThisProperty.set(true);
  corps->BuyAction();
  EXPECT_EQ(takeBannerWarning(), "in_purchase_progress");
  corps->LockThisProperty.set(false);
  corps->BuyAction();
  EXPECT_EQ(takeBannerWarning(), "Sold out");
  EXPECT_TRUE(boxes.empty());
  cellFor(StoreType::CORPS, Goods::SUB_BOX, -1)->BuyAction();
  EXPECT_EQ(boxes, std::vector<std::int16_t>{3010}) << "unlimited passes to the chest purchase";

  // Real-money goods name their cell; without a numbered widget the cell's place stands in.
  auto coin = cellFor(StoreType::COIN, Goods::SUB_RECHARGE_COIN, -1);
  coin->placeInList = [](const StoreItemData&) { return 4; };
  coin->BuyAction();
  EXPECT_EQ(picked, std::vector<std::int32_t>{4});
  // The event carries just the cell's place, so the goods row itself is handed over through the
  // store manager's m_buyItem.
  EXPECT_EQ(rig.store().m_buyItem, coin->item());
  cellFor(StoreType::COIN, Goods::SUB_SCV_COIN, -1)->BuyAction();
  cellFor(StoreType::OTHER, Goods::SUB_SAFE, -1)->BuyAction();
  EXPECT_EQ(picked.size(), 1u) << "worker-for-coin and protection goods are no real-money picks";
  // This cell has no placeInList and no widget, so the number it broadcasts is left open and only
  // the count of picks is checked.
  cellFor(StoreType::SKIN, Goods::SUB_RMB, -1)->BuyAction();
  EXPECT_EQ(picked.size(), 2u);
}

// ---- the screen

TEST(StoreScreenTest, OpensOnTheTabItIsGiven) {
  StoreScreenRig rig;
  rig.cache(StoreType::COIN, {goodsRow(3100, StoreType::COIN, Goods::SUB_RECHARGE_COIN)});
  rig.cache(StoreType::CORPS, {goodsRow(3101, StoreType::CORPS, Goods::SUB_BOX)});
  rig.open({StoreType::CORPS});
  EXPECT_EQ(rig.selectedTab(), StoreType::CORPS);
  EXPECT_EQ(rig.cells(), std::vector<std::int16_t>{3101});
  // 3018/19 is the request that StoreViewManager::SendRefreshStore sends.
  EXPECT_EQ(rig.requests.count(3018, 19), 1u) << "the store state is asked";
  // The screen is left and a frame runs before it is opened again, so each opening below starts
  // from a closed store.
  rig.view().back();
  rig.frame();
  rig.open();
  EXPECT_EQ(rig.selectedTab(), StoreType::COIN) << "no argument opens the coin tab";
  EXPECT_EQ(rig.cells(), std::vector<std::int16_t>{3100});
  rig.view().back();
  rig.frame();
  rig.open({StoreType::GEAR});
  EXPECT_EQ(rig.selectedTab(), StoreType::COIN) << "a type without a tab selects nothing";
  EXPECT_EQ(rig.model().CurrentIndex(), static_cast<std::int32_t>(StoreType::COIN));
  // Five tabs for the six store types of the cache: GEAR has a list in the store manager but no
  // tab here.
  ASSERT_EQ(rig.model().StoreTabList.size(), 5u);
  EXPECT_EQ(rig.model().StoreTabList.at(4)->type, StoreType::SKIN);
}

TEST(StoreScreenTest, TabsAreRefusedWhilePaying) {
  StoreScreenRig rig;
  rig.cache(StoreType::COIN, {goodsRow(3110, StoreType::COIN, Goods::SUB_RECHARGE_COIN)});
  // An empty list on purpose: once the switch succeeds, the coin cell must be gone, so a switch
  // that changed only the tab marks would be caught.
  rig.cache(StoreType::RES, {});
  rig.open();
  Messenger::Broadcast(EGameEvent::E_InRmbPay, true);
  EXPECT_TRUE(rig.model().ItemList.at(0)->LockThisProperty.get()) << "every cell is locked";
  // A refusal must leave the model's index and the tab marks alike. If the mark moved alone, the
  // screen would name one tab and list the goods of another.
  rig.model().switchStore(StoreType::RES, true);
  EXPECT_EQ(rig.model().CurrentIndex(), static_cast<std::int32_t>(StoreType::COIN));
  EXPECT_EQ(rig.selectedTab(), StoreType::COIN) << "the marks stay";
  // This event ends the paying state: it unlocks the cells, and the same switch that was refused
  // above now goes through.
  Messenger::Broadcast(EGameEvent::E_RECHARGE_WECHAT_UNIFIEDORDER);
  EXPECT_FALSE(rig.model().ItemList.at(0)->LockThisProperty.get());
  rig.model().switchStore(StoreType::RES, true);
  EXPECT_EQ(rig.selectedTab(), StoreType::RES);
  EXPECT_TRUE(rig.cells().empty());
}

TEST(StoreScreenTest, RefillsCellsInPlace) {
  StoreScreenRig rig;
  auto metal = goodsRow(3121, StoreType::COIN, Goods::SUB_METAL);
  metal->buyValue = 0.5f;
  auto a = goodsRow(3120, StoreType::COIN, Goods::SUB_RECHARGE_COIN);
  auto b = goodsRow(3122, StoreType::COIN, Goods::SUB_RECHARGE_COIN);
  // The first-charge row stands in front, so the places must count shown cells and not rows: 3120
  // is the second row but cell 0.
  rig.cache(StoreType::COIN, {goodsRow(Store_Model::kFirstChargeSid, StoreType::COIN, Goods::SUB_RECHARGE_COIN), a, metal, b});
  rig.open();
  EXPECT_EQ(rig.cells(), (std::vector<std::int16_t>{3120, 3121, 3122})) << "row 2000 never shows";
  // Copies the cell pointers, so the cells can be compared by identity after the refills,
  // including the one that drops out of the list.
  const auto kept = rig.model().ItemList.items();
  rig.frame();
  ASSERT_NE(kept[0]->itemObject.get(), nullptr);
  EXPECT_EQ(kept[1]->itemObject->name(), "1") << "cells are named by position";

  // Fills the metal store to its cap, so the next refresh finds goods 3121 invisible in the middle
  // of the list.
  Player::player->Metal(1000);
  Messenger::Broadcast(EGameEvent::E_RMBShop_Refresh);
  EXPECT_EQ(rig.cells(), (std::vector<std::int16_t>{3120, 3122})) << "the invisible cell takes no place";
  EXPECT_EQ(rig.model().ItemList.at(0), kept[0]);
  EXPECT_EQ(rig.model().ItemList.at(1), kept[2]) << "the cell after the dropped one moves up";
  // The object gets its new name in a frame, not in the refresh. The number matters because a
  // real-money pick names its cell by it.
  rig.frame();
  EXPECT_EQ(kept[2]->m_Index(), 1) << "and is renamed after its new place";

  // Cells are matched by place and not by goods: kept[0], which showed 3120, now holds 3122, and
  // the second cell is dropped.
  rig.cache(StoreType::COIN, {b});
  Messenger::Broadcast(EGameEvent::E_RMBShop_Refresh);
  EXPECT_EQ(rig.cells(), std::vector<std::int16_t>{3122});
  EXPECT_EQ(rig.model().ItemList.at(0), kept[0]);
}

TEST(StoreScreenTest, WorkerRuleRemovesOrRepricesRealMoneyWorkers) {
  StoreScreenRig rig;
  auto rmb1 = goodsRow(3130, StoreType::OTHER, Goods::SUB_RMB);
  auto rmb2 = goodsRow(3131, StoreType::OTHER, Goods::SUB_RMB);
  auto safe = goodsRow(3132, StoreType::OTHER, Goods::SUB_SAFE);
  // The two real-money rows stand on both sides of the protection goods, so a rule that stopped at
  // its first match would leave 3131 behind.
  rig.cache(StoreType::OTHER, {rmb1, safe, rmb2});
  rig.open({StoreType::OTHER});
  ASSERT_EQ(rig.cells().size(), 3u);
  // Every worker the table prices is held: only the extra one, once bought, keeps coin purchases on.
  SCVManager::m_isAlreadyBuyScv = true;
  // One worker per entry of the cost table, so the table has no price for a further one. The total
  // stays the same for both broadcasts; the bought flag alone decides between repricing and
  // removal.
  SCVManager::TotalCount(static_cast<std::int32_t>(GameContents::scvCost.size()));
  // A text the price code would not produce, so the check for "10" shows that the event wrote the
  // price anew and did not just leave it.
  rig.model().ItemList.at(0)->CostProperty.set("stale");
  Messenger::Broadcast(EGameEvent::E_SCVChange, std::int32_t{1}, std::int32_t{1});
  EXPECT_EQ(rig.model().ItemList.at(0)->CostProperty.get(), "10");
  SCVManager::m_isAlreadyBuyScv = false;
  Messenger::Broadcast(EGameEvent::E_SCVChange, std::int32_t{1}, std::int32_t{1});
  EXPECT_EQ(rig.cells(), (std::vector<std::int16_t>{3132})) << "every real-money worker cell goes";
  EXPECT_EQ(rig.store().GetStoreGoods(StoreType::OTHER)->size(), 1u) << "the cache loses every one";
}

TEST(StoreScreenTest, EventsOfTheShownScreen) {
  StoreScreenRig rig;
  auto card = goodsRow(3140, StoreType::COIN, Goods::SUB_MONTH_CARD);
  // A month card id, unlike the texts in the visibility test that name no card; the event below
  // finds the goods by its sid 3140.
  card->directSid = "1";
  rig.cache(StoreType::COIN, {card});
  rig.cache(StoreType::OTHER, {goodsRow(3141, StoreType::OTHER, Goods::SUB_SAFE)});
  rig.open();
  Messenger::Broadcast(EGameEvent::E_MoonCardTime_Refresh, std::int16_t{3140}, std::int32_t{500});
  EXPECT_EQ(card->remainTime, 500);
  // From here the card's cell is not in the list, so the event must change nothing, not even the
  // cached row: 500 stays and 100 is dropped.
  rig.model().switchStore(StoreType::OTHER, true);
  Messenger::Broadcast(EGameEvent::E_MoonCardTime_Refresh, std::int16_t{3140}, std::int32_t{100});
  EXPECT_EQ(card->remainTime, 500) << "another tab ignores the month card's time";

  Messenger::Broadcast(EGameEvent::E_coinChange, std::int32_t{1500});
  EXPECT_EQ(rig.model().playerMoneyProperty.get(), NumberTexts::GetNumberAbbreviation(1500));
  // An exact count: adding or removing a listener in the model means changing it here. After
  // hide() it must be 0, or a hidden screen would go on reacting to broadcasts.
  EXPECT_EQ(rig.model().listeners(), 14u);
  rig.view().hide();
  EXPECT_EQ(rig.model().listeners(), 0u);
}

TEST(StoreScreenTest, GiftOfOneEntryOpensTheSuccessPanelUnlessABlueprint) {
  StoreScreenRig rig;
  rig.open();
  // The paying state is set by hand so that the success event has something to end.
  rig.model().SetPay(true);
  // Row 2003 of the goods fixture holds one entry, prop 3001.
  Messenger::Broadcast(EGameEvent::E_BuyGift_Success, std::int16_t{2003});
  EXPECT_FALSE(rig.model().InPay());
  const auto prop = SampleFactoryComponent::CurrentTables()->propsSample.get(3001);
  ASSERT_NE(prop, nullptr);
  // The expectation takes the prop's type from the table, so it holds for whichever kind the
  // fixture gives 3001; type 3 is the one that keeps the panel closed.
  EXPECT_EQ(rig.model().ShowBuySuccessProperty.get(), prop->type != 3);
}

TEST(StoreScreenTest, BackReturnsToTheFormationScreenWithAClearedHistory) {
  StoreScreenRig rig;
  // The store has to be entered from the formation screen, because back() returns to the previous
  // screen; the assertion on prevTag makes sure of that start.
  rig.manager->Enter(UiTag::Formation);
  rig.frame();
  rig.open();
  ASSERT_EQ(rig.manager->prevTag, UiTag::Formation);
  rig.view().back();
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Formation);
  EXPECT_TRUE(rig.manager->UIHistory.empty());
}

TEST(StoreScreenTest, HostPriceListSetsTheLocalPrice) {
  StoreScreenRig rig;
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;  // a channel with product ids
  auto card = goodsRow(3150, StoreType::COIN, Goods::SUB_RECHARGE_COIN);
  card->free = 600;
  // An entry is a key, a comma and the product id. The key is built with the current platform
  // number, so productId() finds the entry on whichever platform the rig runs.
  card->productIdStr = "30_" + std::to_string(static_cast<int>(GameComponent::PLATFORM_TYPE)) + "_g,com.game.p1";
  rig.cache(StoreType::COIN, {card});
  rig.open();
  const std::string before = rig.model().ItemList.at(0)->CostProperty.get();
  ASSERT_EQ(rig.host->callbacks().handlerCount("SetGoodsPrice"), 1u);
  // Broken text, a wrong outer type, a goods field that is no array and an id that is no string:
  // each must leave the price alone and must not throw out of the host callback.
  for (const char* bad : {"", "{", "[]", "{\"goods\":3}", "{\"goods\":[{\"productId\":1,\"price\":\"x\"}]}"}) {
    rig.host->callbacks().dispatch("SetGoodsPrice", bad);
    EXPECT_EQ(card->cPrice, "") << bad;
  }
  const std::string id = card->productId();
  ASSERT_EQ(id, "com.game.p1");
  // The unknown product comes first, so it must be skipped without ending the loop before the
  // entry that matches. The price text is then shown as the host wrote it, currency sign included.
  rig.host->callbacks().dispatch("SetGoodsPrice", "{\"goods\":[{\"productId\":\"nobody\",\"price\":\"1\"},{\"productId\":\"" +
                                                    id + "\",\"price\":\"US$5.99\"}]}");
  EXPECT_EQ(card->cPrice, "US$5.99");
  EXPECT_EQ(rig.model().ItemList.at(0)->CostProperty.get(), "US$5.99");
  EXPECT_NE(before, "US$5.99");
}

// The store state re-sends each pending receipt once, whether the store screen
// is open or not: one 3007/4 per receipt of a known product, on iOS only; an
// empty part ("&&") is no failed purchase.
TEST(StoreScreenTest, AStoreStateResendsEachPendingReceiptOnceOnIOS) {
  StoreScreenRig rig;
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  GameComponent::PLATFORM_TYPE = Platform::IOS;
  auto gems = testing_support::goodsOf(2001, "goods_gems", 1, 2, 1);
  gems.productIdStr = "30_1_g,com.game.p1";
  gems.free = 600;
  const auto state = testing_support::shopRefresh({gems});
  // Entries are separated by "&" and hold a product id and a receipt with a comma between. Of the
  // four parts one is empty, one has no comma and one names a product the store does not have, so
  // just RCPT-1 can be sent.
  processPrefs().SetString("PURCHASE_ORDER", "com.game.p1,RCPT-1&&order-1&unknown.product,RCPT-2");
  // Takes away any warning left from the setup, so the empty warning expected in the loop belongs
  // to the store state alone.
  takeBannerWarning();
  struct Case {
    GameFramwork::Platform::Run run;
    bool open;
    std::size_t receipts;
  };
  // The closed case has to come first, because nothing in the loop closes the screen once it is
  // open.
  const Case cases[] = {{GameFramwork::Platform::Run::IOS, false, 1},
                        {GameFramwork::Platform::Run::Android, true, 0},
                        {GameFramwork::Platform::Run::IOS, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "iOS " << (c.run == GameFramwork::Platform::Run::IOS) << " open " << c.open);
    GameFramwork::Platform::Use(c.run);
    if (c.open) rig.open();
    // Opening the screen sends requests too, so the record is cleared after open() and before the
    // reply under test.
    rig.requests.sent.clear();
    rig.reply(1293, state);
    ASSERT_EQ(rig.requests.count(3007, 4), c.receipts);
    EXPECT_EQ(takeBannerWarning(), "");
    if (c.receipts == 0) continue;
    // Reads a copy of the body in wire order: goods sid, product id, receipt, platform number. The
    // sid is found through the product id in the receipt entry.
    Corvane::Net::ByteBuffer body(std::vector<std::uint8_t>(rig.requests.last(3007, 4)->body));
    EXPECT_EQ(body.readShort(), 2001);
    EXPECT_EQ(body.readUTF(), "com.game.p1");
    EXPECT_EQ(body.readUTF(), "RCPT-1");
    EXPECT_EQ(body.readInt(), static_cast<std::int32_t>(Platform::IOS));
  }
  // What is stored loses just the empty part, "&&" becoming "&"; the entries that could not be
  // sent stay as well.
  EXPECT_EQ(processPrefs().GetString("PURCHASE_ORDER"), "com.game.p1,RCPT-1&order-1&unknown.product,RCPT-2")
      << "a re-send keeps every entry until its grant";
}

TEST(StoreScreenTest, GoogleProductIdOfAPurchaseText) {
  struct Case {
    const char* text;
    const char* id;
  };
  // The id runs to the next comma or to the end of the text. Without the key, or with the key but
  // no colon, the result is empty and not an error.
  const Case cases[] = {{"orderId:1,productId:p.one,time:3", "p.one"},
                        {"productId:p.two", "p.two"},
                        {"orderId:1,time:3", ""},
                        {"", ""},
                        {"productId", ""}};
  for (const Case& c : cases) EXPECT_EQ(Store_Model::getGoogleProductID(c.text), c.id) << c.text;
}

// ---- gift packages

TEST(GiftItemTest, ContentsTextGivesPropCopiesInOrder) {
  StoreScreenRig rig;
  struct Case {
    const char* gearId;
    // Sid and count of each prop expected. The count is wider than the sid: 70000 would not fit in
    // 16 bits and must come through whole.
    std::vector<std::pair<std::int16_t, std::int32_t>> gears;
  };
  const Case cases[] = {
      {"3001:5,3002:3", {{3001, 5}, {3002, 3}}},
      {"3001,3002:3", {{3002, 3}}},
      {"3001:5:1", {}},
      {"3001:x,:3,3002:", {}},
      {"9999:5,3001:70000", {{3001, 70000}}},
      {"", {}},
      {",,", {}},
  };
  // A bad entry is skipped by itself and does not spoil its neighbours: "3001,3002:3" still gives
  // 3002. An entry needs exactly two parts, both numbers, and a sid the prop table knows, so
  // "3001:5:1" and "9999:5" give nothing.
  for (const Case& c : cases) {
    std::vector<std::pair<std::int16_t, std::int32_t>> got;
    for (const auto& prop : GiftGears(1, c.gearId, true)) got.emplace_back(prop->sid, prop->number());
    EXPECT_EQ(got, c.gears) << c.gearId;
  }
  // The counts are set on copies. If GiftGears wrote into the shared table row, the 5 or 70000 of
  // an earlier case would show up here.
  const auto table = SampleFactoryComponent::CurrentTables()->propsSample.get(3001);
  EXPECT_EQ(table->number(), 0) << "the table's row is never changed";
}

TEST(GiftItemTest, ColoursAndIconsByRowAndKind) {
  StoreScreenRig rig;
  Props material;
  material.sid = 6;
  material.type = GiftItem::Type_Material;
  material.quality = 3;
  material.path = "IC_flat";
  material.path3D = "IC_3d";
  material.name = "six";
  material.number(100);
  GiftItem cell(material);
  EXPECT_EQ(cell.ValueProperty.get(), "[AF6FE0]100[-]");
  EXPECT_EQ(cell.NameProperty.get(), "[AF6FE0]six[-]");
  EXPECT_EQ(cell.GiftIconProperty.get(), "IC_flat");
  EXPECT_EQ(cell.QualityProperty.get(), "a348cf");
  // Differs from the material just in sid and type, so the changed text colour and the move from
  // the flat icon to path3D come from these two.
  Props buff = material;
  buff.sid = 12;
  buff.type = GiftItem::Type_Buff;
  cell.Refresh(buff);
  EXPECT_EQ(cell.ValueProperty.get(), "[DCDCDC]100[-]");
  EXPECT_EQ(cell.GiftIconProperty.get(), "IC_3d");
  EXPECT_EQ(cell.QualityProperty.get(), "a348cf") << "a non-material keeps the quality it had";
}

TEST(StoreScreenTest, OfferCountdownsRunOnTheirEndTimes) {
  StoreScreenRig rig;
  testing_support::GoodsWire timed;
  timed.sid = 2004;
  timed.name = "timed";
  timed.type = static_cast<std::int8_t>(StoreType::OTHER);
  timed.subType = static_cast<std::int8_t>(Goods::SUB_UCOIN);
  timed.remainTime = 3700;
  // The goods come in through a 1293 store state instead of rig.cache, so the remaining time takes
  // the same way as in a real reply.
  rig.reply(1293, testing_support::shopRefresh({timed}));
  rig.open({StoreType::OTHER});
  ASSERT_EQ(rig.cells(), (std::vector<std::int16_t>{2004}));
  EXPECT_EQ(rig.model().ItemList.at(0)->LimiteTime(), 3700);
  // 3700 - 10.5 is 3689.5, shown as 3690: a part of a second still counts as a whole one.
  rig.advance(10.5f);
  EXPECT_EQ(rig.model().ItemList.at(0)->LimiteTime(), 3690);
  // Time away from the store counts; opening again takes nothing more off.
  rig.manager->Enter(UiTag::MainScreen, {});
  rig.frame();
  // 110.5 seconds have now passed in all, so 3589.5 is left and shown as 3590. Subtracting per
  // opening instead of working from the end time would give less after the second open().
  rig.advance(100.0f);
  rig.open({StoreType::OTHER});
  rig.open({StoreType::OTHER});
  EXPECT_EQ(rig.model().ItemList.at(0)->LimiteTime(), 3590);
}

}  // namespace

namespace {

TEST(StoreScreenTest, ACellShowsItsPacksNameInWordsAndTheModelKeepsTheKey) {
  StoreScreenRig rig;
  // Gives the key a text that differs from it, so the model's value and the label's can be told
  // apart.
  plat::ui::Localization::AddTexts({{"goods_gems", "Gems"}});
  auto gems = goodsRow(3130, StoreType::COIN, Goods::SUB_RECHARGE_COIN);
  gems->name = "goods_gems";
  rig.cache(StoreType::COIN, {gems});
  rig.open();
  // The cell's object, and with it the label read below, is there after a frame has run.
  rig.frame();
  const auto cells = rig.model().ItemList.items();
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->InfoProperty.get(), "goods_gems") << "the model holds the row's key";
  ASSERT_NE(cells[0]->itemObject.get(), nullptr);
  plat::GameObject* info = cells[0]->itemObject->FindChild("Info");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetComponent<plat::ui::Label>()->text, "Gems") << "the cell shows the words";
}

}  // namespace
