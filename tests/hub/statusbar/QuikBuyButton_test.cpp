// The quick-buy box's entries: the buy entry's text and price from the store's
// resource goods, refreshing in place, the buy command through the store and
// the ways to the campaign and the home planet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/store/StoreViewManager.h"
#include "core/contents/GameContents.h"
#include "hub/statusbar/StatusBar_Model.h"
#include "strategy/campaign/StarMapManager.h"
#include "tests/hub/HubRig.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;
using hub_testing::HubRig;

// Every item gets the same sid, so tests that must tell goods apart compare the pointers, as the
// check on m_buyItem does.
std::shared_ptr<Goods> quickGoods(StoreType type, std::int32_t subType, std::string name, float share) {
  auto g = std::make_shared<Goods>();
  g->sid = 2001;
  g->type = static_cast<std::int32_t>(type);
  g->subType = subType;
  g->name = std::move(name);
  g->buyValue = share;
  return g;
}

class QuikBuyButtonTest : public ::testing::Test {
 protected:
  // Sets up the player's command centre, 200 metal and 1000 coin before the main screen opens, so
  // the screen starts with these values.
  QuikBuyButtonTest() {
    Player& p = rig.makePlayer();
    auto buildings = std::make_shared<Player::BuildingMap>();
    (*buildings)[Player::BLD_COMMAND_CENTER] = rig.tables->buildingSample.getInstance(101);
    p.Buildings(buildings);
    p.Metal(200);
    p.Coin(1000);
    rig.openMain();
  }
  // Builds an entry whose callback adds the entry's type to called. The callback captures the
  // fixture, so an entry must not be clicked after the test has ended.
  std::shared_ptr<QuikBuyButton> entry(QuikBuyButton::QuickGetType type, std::shared_ptr<Goods> goods,
                                       const std::string& heading = {}) {
    return std::make_shared<QuikBuyButton>(
        type, [this](QuikBuyButton& e) { called.push_back(e.m_type); }, std::move(goods), heading);
  }

  HubRig rig;
  std::vector<QuikBuyButton::QuickGetType> called;
};

TEST_F(QuikBuyButtonTest, BuyEntriesShowResourceGoodsOnlyAndKeepThePriceWhenTheKindChanges) {
  // The name is left empty on purpose: the description then falls back to the placeholder text,
  // while the price is still worked out.
  auto b = entry(QuikBuyButton::BUY, quickGoods(StoreType::RES, Goods::SUB_METAL, "", 0.5f));
  EXPECT_EQ(b->des.get(), "...goods info null...");
  EXPECT_EQ(b->cost.get(), GameContents::getResCost(300)) << "the coin price of the 300 metal it adds";
  EXPECT_EQ(b->getType.get(), QuikBuyButton::BUY);
  const std::int32_t price = b->cost.get();

  // These goods have a name and a larger share, so either value would visibly change if goods
  // outside the RES type were used.
  b->Refresh(QuikBuyButton::BUY, quickGoods(StoreType::OTHER, Goods::SUB_METAL, "other", 1.0f), "t");
  EXPECT_EQ(b->des.get(), "...goods info null...") << "goods of another tab leave the text";
  EXPECT_EQ(b->cost.get(), price);

  // A way entry needs no goods: null is passed, the heading becomes the title and the description
  // comes from the entry's type.
  b->Refresh(QuikBuyButton::PVE, nullptr, "way");
  EXPECT_EQ(b->getType.get(), QuikBuyButton::PVE);
  EXPECT_EQ(b->title.get(), "way");
  EXPECT_EQ(b->des.get(), "BattleMode_pve");
  EXPECT_EQ(b->cost.get(), price) << "refreshed in place into a way entry, the price stays";
}

TEST_F(QuikBuyButtonTest, TheBuyCommandCallsBackThenBuysThroughTheStore) {
  auto goods = quickGoods(StoreType::RES, Goods::SUB_METAL, "goods_metal", 0.5f);
  auto b = entry(QuikBuyButton::BUY, goods);
  // The click does two things, and the test checks both: the callback has recorded BUY, and the
  // store manager holds the very goods object the entry was given.
  b->BuyClick();
  EXPECT_EQ(called, std::vector<QuikBuyButton::QuickGetType>{QuikBuyButton::BUY});
  ASSERT_NE(StoreViewManager::Find(), nullptr);
  EXPECT_EQ(StoreViewManager::Find()->m_buyItem, goods);
}

TEST_F(QuikBuyButtonTest, WaysToGetMoreEmptyTheHistory) {
  auto* ui = Corvane::UI::UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  auto planet = entry(QuikBuyButton::PLANET, nullptr);
  EXPECT_EQ(planet->des.get(), "Planet");

  // The star map is made the current screen first, so going to the campaign needs no switch and
  // the emptied history is the visible effect.
  ui->currentTag = UiTag::StarMap;
  ui->UIHistory = {UiTag::MainScreen, UiTag::Store};
  auto pve = entry(QuikBuyButton::PVE, nullptr);
  pve->GoClick();
  EXPECT_EQ(ui->currentTag, UiTag::StarMap) << "over the star map only the history goes";
  EXPECT_TRUE(ui->UIHistory.empty());

  auto none = entry(QuikBuyButton::NONE, nullptr, "Buy");
  // The history is filled again because the PVE click emptied it; otherwise a heading that cleared
  // it could not be noticed.
  ui->UIHistory = {UiTag::MainScreen};
  none->GoClick();
  EXPECT_EQ(ui->UIHistory.size(), 1u) << "a heading goes nowhere";
  // The callback runs for a heading too, although it leads nowhere. PLANET is missing because that
  // entry was never clicked.
  EXPECT_EQ(called, (std::vector<QuikBuyButton::QuickGetType>{QuikBuyButton::PVE, QuikBuyButton::NONE}));
}

}  // namespace
