// The corps contribution store tab: the goods request on show, the cells in
// their order and refreshed in place, the refresh countdown, the exchange
// page's quantity and need, the purchase's checks and request, and the
// purchase reply.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/TextInput.h"
#include "player/Player.h"
#include "social/corps/CorpsContributionStore.h"
#include "tests/social/corps/CorpsMainRig.h"

// A named namespace: the fixture bears the name of the class it tests.
namespace store_tab_tests {

using corps_screen_tests::CorpsMainRig;
using corps_screen_tests::goodsAToD;
using corps_screen_tests::storeGoods;
using StoreTab = ::CorpsContributionStore;
using StoreModel = CorpsContributionStore_Model;
using GoodsList = std::vector<Proto::CorpsStoreGoods>;

// Sub number 1 asks for the goods and 3 sends a purchase.
constexpr std::int16_t kStoreMain = 3051;

class CorpsContributionStore : public ::testing::Test {
 protected:
  // The tab is already shown when a test starts, so one goods request is on record, and a
  // contribution of 100 is held. Two texts are given here; others, such as Count_Not_Enough, are
  // expected as their bare keys.
  CorpsContributionStore() {
    plat::ui::Localization::SetTable("EN", {{"Remaining_Can_Exchange_Count", "left {0}"},
                                            {"Corps_Store_Refresh_Time", "next "}});
    rig.makeCorps();
    rig.open();
    rig.view()->ShowPanel(Corps_Model::TAB_STORE);
    rig.frame();
    Player::player->Contribute(100);
  }

  StoreTab& tab() { return static_cast<StoreTab&>(rig.tab(Corps_Model::TAB_STORE)); }
  StoreModel& model() { return *tab().model; }
  // Plays the server's reply as an event, with the seconds to the next refresh and the goods.
  void refresh(std::int32_t seconds, const GoodsList& goods) {
    Messenger::Broadcast(EGameEvent::E_REFRESH_CORPS_STORE, seconds, goods);
  }
  std::vector<std::int32_t> cellSids() {
    std::vector<std::int32_t> sids;
    for (const auto& cell : model().StoreItemList.items()) sids.push_back(cell->m_corpsStore->sid());
    return sids;
  }
  // The page opened for the goods as its cell opens it.
  void openPage(const Proto::CorpsStoreGoods& goods) {
    // The page gets a copy of its own, so it can be opened for goods that no cell shows.
    Messenger::Broadcast(EGameEvent::E_Open_Exchange, std::make_shared<Proto::CorpsStoreGoods>(goods));
  }
  void typeQuantity(const std::string& text) { tab().countInput->setValue(text); }
  static std::string countdown(std::int32_t seconds) {
    return "[808080]next [-][DCDCDC]" + Player::getRemainTime(seconds) + "[-]";
  }
  // The warning of the purchase and how many exchange requests went out.
  std::string buy() {
    // Old warnings and requests are dropped first, so the result speaks of this purchase alone: a
    // bare "sent" means accepted, a bare warning means refused.
    testing_support::takeBannerWarning();
    rig.requests.sent.clear();
    model().SureExchange();
    const std::string warning = testing_support::takeBannerWarning();
    return rig.requests.count(kStoreMain, 3) ? warning + "sent" : warning;
  }

  CorpsMainRig rig;
};

TEST_F(CorpsContributionStore, EachShowAsksForTheGoodsAndOnlyAShownTabListens) {
  const testing_support::RecordedRequest* asked = rig.requests.last(kStoreMain, 1);
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(testing_support::requestHex(*asked), "EB 0B 01") << "no body";
  EXPECT_TRUE(asked->watched);
  rig.view()->ShowPanel(Corps_Model::TAB_STORE);
  EXPECT_EQ(rig.requests.count(kStoreMain, 1), 1u) << "already shown";

  refresh(0, goodsAToD());
  rig.view()->ShowPanel(Corps_Model::TAB_MEMBER);
  // An empty list would take all four cells away if the hidden tab still listened.
  refresh(0, {});
  EXPECT_EQ(model().StoreItemList.size(), 4u) << "hidden, the tab hears nothing";
  rig.view()->ShowPanel(Corps_Model::TAB_STORE);
  EXPECT_EQ(rig.requests.count(kStoreMain, 1), 2u);
  EXPECT_EQ(model().StoreItemList.size(), 4u) << "the cells stay until the reply";
  tab().ManulClear();
  EXPECT_EQ(model().StoreItemList.size(), 0u);
}

TEST_F(CorpsContributionStore, UnlockedGoodsComeFirstAndCellsAreRefreshedInPlace) {
  refresh(0, goodsAToD());
  // Goods 2 and 4 are unlocked. Within each group the arrival order is kept, as goods 7 shows
  // below by landing after 4 and before 1.
  EXPECT_EQ(cellSids(), (std::vector<std::int32_t>{2, 4, 1, 3}));
  const auto first = model().StoreItemList.at(0);
  // The helper's arguments are the sid, whether it is unlocked, the contribution for one and the
  // count left.
  refresh(0, {storeGoods(5, false, 1, 1), storeGoods(6, true, 1, 1)});
  EXPECT_EQ(cellSids(), (std::vector<std::int32_t>{6, 5})) << "the surplus cells go";
  EXPECT_EQ(model().StoreItemList.at(0), first) << "the first cell refreshed, not made anew";
  GoodsList five = goodsAToD();
  five.push_back(storeGoods(7, true, 1, 1));
  refresh(0, five);
  EXPECT_EQ(cellSids(), (std::vector<std::int32_t>{2, 4, 7, 1, 3}));
  EXPECT_EQ(model().StoreItemList.at(0), first);
}

TEST_F(CorpsContributionStore, TheCountdownStepsEachSecondToZeroIsReplacedAndOutlivesAHide) {
  refresh(3, {});
  EXPECT_EQ(model().CountDownTimeProperty.get(), "") << "first set a second later";
  // Four steps for three seconds: the last one proves that the countdown holds at 0 and does not
  // go negative.
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    rig.advance(1.0f);
    seen.push_back(model().CountDownTimeProperty.get());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{countdown(2), countdown(1), countdown(0), countdown(0)}));

  refresh(3, {});
  rig.advance(1.0f);
  // Arrives with the first countdown at 2; were that one still running, it could write 1 over the
  // 9.
  refresh(10, {});
  rig.advance(1.0f);
  EXPECT_EQ(model().CountDownTimeProperty.get(), countdown(9)) << "the new refresh replaced the old countdown";
  rig.view()->ShowPanel(Corps_Model::TAB_MEMBER);
  rig.advance(1.0f);
  EXPECT_EQ(model().CountDownTimeProperty.get(), countdown(8)) << "a hidden tab counts on";
}

TEST_F(CorpsContributionStore, TheTypedQuantityKeepsToTheRemainingCount) {
  refresh(0, goodsAToD());
  model().StoreItemList.at(0)->Exchange();  // B: 20 each, 7 left
  EXPECT_TRUE(model().ShowExchangeProperty.get());
  EXPECT_EQ(tab().countInput->value(), "0");
  EXPECT_EQ(model().RemingCountProperty.get(), "left 7");
  EXPECT_EQ(model().HaveCountProperty.get(), 100);
  EXPECT_EQ(model().GoodsIconProperty.get(), "Icon_2");
  EXPECT_TRUE(model().ShowGoodsQuailyProperty.get());
  EXPECT_EQ(model().GoodsQualityProperty.get(), "00a0e9");
  // The quantity is held between 0 and the 7 left, so 50 gives 7 and -3 gives 0. Text that is
  // empty, no number or beyond 32 bits keeps the former 4, and spaces around a number are ignored.
  // Contribution is no limit here: 7 needs 140 while 100 is held.
  const struct {
    const char* typed;
    std::int32_t count;
  } cases[] = {{"50", 7}, {"-3", 0}, {"4", 4}, {"abc", 4}, {"", 4}, {"99999999999", 4}, {" 2 ", 2}};
  for (const auto& c : cases) {
    typeQuantity(c.typed);
    EXPECT_EQ(model().ExchangeCountProperty.get(), c.count) << "'" << c.typed << "'";
    EXPECT_EQ(model().NeedCountProperty.get(), 20 * c.count) << "'" << c.typed << "'";
  }
  typeQuantity("7");
  model().AddCount();
  EXPECT_EQ(model().ExchangeCountProperty.get(), 7) << "AddCount at the remaining count";
  // One press more than the 7 needed to reach 0.
  for (int i = 0; i < 8; ++i) model().ReduceCount();
  EXPECT_EQ(model().ExchangeCountProperty.get(), 0) << "ReduceCount stops at 0";
  model().AddCount();
  EXPECT_EQ(model().NeedCountProperty.get(), 20);
}

TEST_F(CorpsContributionStore, APurchaseIsCheckedInOrderThenSent) {
  // A model of its own that was not given goods, so both SureExchange and AddCount meet the
  // missing goods and close the page.
  StoreModel fresh(tab());
  fresh.ShowExchangeProperty.set(true);
  fresh.SureExchange();
  EXPECT_FALSE(fresh.ShowExchangeProperty.get()) << "no goods: the page closes";
  fresh.ShowExchangeProperty.set(true);
  fresh.AddCount();
  EXPECT_FALSE(fresh.ShowExchangeProperty.get());

  // Both the count left and the typed quantity are 0 here, and the warning shows that the count
  // left is checked first.
  openPage(storeGoods(2, true, 20, 0));
  EXPECT_EQ(buy(), "Count_Not_Enough");
  openPage(storeGoods(2, true, 20, 7));
  EXPECT_EQ(buy(), "Please_Input_Exchange_Cocunt");
  typeQuantity("6");
  EXPECT_EQ(model().ColorNeedProperty.get(), "#EF3E3E") << "100 held, 120 needed";
  EXPECT_EQ(buy(), "Insufficient_Contribution");
  Player::player->Contribute(120);
  EXPECT_EQ(model().HaveCountProperty.get(), 120);
  EXPECT_EQ(model().ColorNeedProperty.get(), "#EF3E3E") << "the colour is set with the need";
  // Down and up again returns to 6, recomputing the need so that the colour is judged against the
  // new 120.
  model().ReduceCount();
  model().AddCount();
  EXPECT_EQ(model().ColorNeedProperty.get(), "#DCDCDC");
  EXPECT_EQ(buy(), "sent") << "a need equal to the contribution";
  EXPECT_EQ(testing_support::requestHex(*rig.requests.last(kStoreMain, 3)), "EB 0B 03 04 00 00 00 08 02 10 06");
  EXPECT_TRUE(model().ShowExchangeProperty.get()) << "the page stays open";
  EXPECT_EQ(model().ExchangeCountProperty.get(), 6);

  // The need is counted past 32 bits.
  Player::player->Contribute(std::numeric_limits<std::int32_t>::max());
  // 2 * 2147483647 is 4294967294; in 32 bits it would wrap to -2 and look affordable.
  openPage(storeGoods(9, true, std::numeric_limits<std::int32_t>::max(), 5));
  typeQuantity("2");
  EXPECT_EQ(model().NeedCountProperty.get(), std::int64_t{4294967294});
  EXPECT_EQ(model().ColorNeedProperty.get(), "#EF3E3E");
  EXPECT_EQ(buy(), "Insufficient_Contribution");
}

TEST_F(CorpsContributionStore, APurchaseReplyUpdatesItsCellAndResetsThePage) {
  refresh(0, goodsAToD());
  model().StoreItemList.at(0)->Exchange();  // B
  typeQuantity("3");
  Messenger::Broadcast(EGameEvent::E_BUY_CORPS_GOODS_RSP, 99, 1);
  EXPECT_EQ(model().ExchangeCountProperty.get(), 3) << "no cell shows sid 99";
  EXPECT_EQ(model().StoreItemList.at(0)->m_corpsStore->count(), 7);

  // The second number is the count left, not the count bought: 7 - 3 = 4.
  Messenger::Broadcast(EGameEvent::E_BUY_CORPS_GOODS_RSP, 2, 4);
  const auto cell = model().StoreItemList.at(0);
  EXPECT_EQ(cell->m_corpsStore->count(), 4);
  EXPECT_EQ(cell->RemainingAcountProperty.get(), "[DCDCDC]Remaining_Count_CurWeek4[-]");
  // The page and the cell hold the same goods object, so the page sees the new count.
  EXPECT_EQ(model().curGoods, cell->m_corpsStore);
  EXPECT_EQ(model().ExchangeCountProperty.get(), 0);
  EXPECT_EQ(model().RemingCountProperty.get(), "left 4");
  EXPECT_TRUE(model().ShowExchangeProperty.get());

  model().CloseExchagePage();
  // Even with the page closed the remaining count follows the reply.
  Messenger::Broadcast(EGameEvent::E_BUY_CORPS_GOODS_RSP, 2, 3);
  EXPECT_FALSE(model().ShowExchangeProperty.get()) << "a reply does not reopen the page";
  EXPECT_EQ(model().RemingCountProperty.get(), "left 3");
}

}  // namespace store_tab_tests
