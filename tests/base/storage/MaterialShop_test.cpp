// The material shop in the warehouse's material page, on the fixture goods (one
// material of each quality): level locks by honour with the tabs' lock and chosen
// marks, the purchase checks and request, the count by taps, typing and holding
// "Add" or "Reduce", the arguments that choose a level and material, and the
// refresh countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/items/EquipStorageManager.h"
#include "base/storage/material/ShopPanel_View.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "tests/base/storage/StorageRig.h"
#include "tests/support/MaterialShopRows.h"
#include "tests/support/WidgetShown.h"

namespace {

using storage_testing::StorageRig;

constexpr const char* kShop = "UIRoot/UIManager/EquipStorage/Layout/Material/Material/ShopPanel";

// The shop is reached through the material panel of the warehouse view, so view and shop are for
// use once the warehouse is open.
class ShopRig : public StorageRig {
 public:
  // Honour level as the rank row's level; integral held.
  explicit ShopRig(std::int32_t honour = 20, std::int32_t integral = 1000) {
    // The rank row and the integral must be in place before a test opens the shop, since opening
    // builds the level list whose locks follow the honour level.
    testing_support::addHonourRank(*tables, honour);
    testing_support::giveShopStanding(*Player::player, integral);
  }
  ShopPanel_View& view() { return *StorageRig::view().materialPanel->ShopPanel; }
  ShopPanel_Model& shop() { return *view().model; }
  // The warehouse on its material page, then the shop from its button.
  ShopPanel_Model& openShop() {
    open({std::int32_t{4}});
    materialTab().BuyMaterials();
    frame();
    return shop();
  }
  // The chosen material's purchases left.
  void canBuy(std::int32_t n) {
    // The number is written to the manager's entry for the goods, not to the model, so the
    // selection is run again to make the model take it up. With no goods chosen nothing is
    // written.
    if (auto goods = shop().chosenGoods()) EquipStorageManager::Find()->GoodsMaterial(goods->sid)->CanBuy = n;
    shop().OnSelectShopMaterial();
  }
  // Counts whole requests equal to these three bytes. A purchase has 02 as its third byte, so
  // buying does not add to the count.
  std::size_t refreshes() const { return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), "DD 0B 01")); }
};

TEST(MaterialShopTest, HonourLocksLevelsAndBuyChecksInOrder) {
  ShopRig rig(4);
  ShopPanel_Model& shop = rig.openShop();
  ASSERT_EQ(shop.MaterialLevelList.size(), 4u);
  const bool locked[] = {false, true, true, true};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(shop.MaterialLevelList.at(i)->LockedProperty.get(), locked[i]) << i;
  ASSERT_NE(shop.chosenGoods(), nullptr);
  EXPECT_EQ(shop.chosenGoods()->sid, 41) << "White lists the material of quality 1";
  // Honour 4 falls one short of this level, whose lock icon names rank 5. Selecting a locked level
  // is allowed, and only Buy refuses.
  shop.SelectMaterialLevel(ShopPanel_Model::Shop_Bule);
  EXPECT_TRUE(shop.LockedProperty.get());
  EXPECT_EQ(shop.LockedIconProperty.get(), "IC_Rank_5");
  shop.Buy();
  EXPECT_EQ(testing_support::takeBannerWarning(), "BuyAfterUnlocked");

  struct Case {
    std::int32_t canBuy, integral, count;
    const char* warning;
  };
  // At a cost of 10, three pieces need 30. Two purchases left fail the first check, 25 held fails
  // the second, and a count of 0 passes both limits and is caught last. Holding exactly 30 is
  // enough.
  const Case cases[] = {
      {2, 1000, 3, "Tip_CanBuy_NotEnough"},  // before the integral and the zero count
      {5, 25, 3, "Tip_Integral_NotEnough"},
      {5, 1000, 0, "Tip_Goods_NotNull"},
      {5, 30, 3, ""},
  };
  shop.SelectMaterialLevel(ShopPanel_Model::Shop_White);
  for (const Case& c : cases) {
    rig.canBuy(c.canBuy);
    // Buy compares the price with this property, so the case sets it directly and the player's own
    // 1000 stays out of it. It follows canBuy, whose new selection could otherwise disturb the
    // values of the case.
    shop.HaveProperty.set(c.integral);
    shop.SetCount(c.count);
    const auto before = rig.sent.size();
    shop.Buy();
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning) << c.canBuy << "/" << c.integral << "/" << c.count;
    // An empty warning starts with the terminating zero, which reads as false, so just the case
    // without a warning expects one more request.
    EXPECT_EQ(rig.sent.size(), before + (*c.warning ? 0 : 1));
  }
  // Numbers go low byte first: 29 00 is 41 in 16 bits and 03 00 00 00 is the count in 32 bits.
  EXPECT_EQ(rig.sent.back(), "DD 0B 02 29 00 03 00 00 00") << "goods 41, three";
}

TEST(MaterialShopTest, TheTabsShowTheirLockAndTheChosenOne) {
  ShopRig rig(4);
  ShopPanel_Model& shop = rig.openShop();
  const plat::GameObject* levels = rig.view().gameObject().FindChild("Levels");
  ASSERT_NE(levels, nullptr);
  // The row objects are fetched once and read again after the choice changes, so the test also
  // relies on a new choice leaving the tabs in place.
  const auto tabs = levels->GetComponent<plat::ui::ItemsSourceBinding>()->rows();
  ASSERT_EQ(tabs.size(), 4u);
  auto shown = [&](const char* child) {
    std::vector<bool> marks;
    for (const plat::GameObject* tab : tabs) marks.push_back(testing_support::widgetShown(tab, child));
    return marks;
  };
  EXPECT_EQ(shown("Lock"), (std::vector<bool>{false, true, true, true})) << "honour 4 unlocks White only";
  EXPECT_EQ(shown("Selected"), (std::vector<bool>{true, false, false, false}));
  shop.SelectMaterialLevel(ShopPanel_Model::Shop_Purple);
  // The tabs are read after a frame, which gives the bindings time to carry the new choice to the
  // widgets.
  rig.frame();
  EXPECT_EQ(shown("Selected"), (std::vector<bool>{false, false, true, false})) << "the mark moves with the choice";
}

TEST(MaterialShopTest, TheCountByTapsAndTyping) {
  ShopRig rig;
  ShopPanel_Model& shop = rig.openShop();
  // One tap from the given count. With 3 purchases left 3 stays, and with 95 held a tenth piece
  // would cost 100, so 9 stays. With 100 held it becomes 10. With 35 held a count of 9 is already
  // too many, and the tap lowers it to the 3 that can be paid for.
  struct AddCase {
    std::int32_t canBuy, have, count, after;
  };
  // Goods 41 costs 10.
  for (const AddCase& c : {AddCase{3, 1000, 3, 3}, AddCase{50, 95, 9, 9}, AddCase{50, 100, 9, 10}, AddCase{50, 35, 9, 3}}) {
    rig.canBuy(c.canBuy);
    shop.HaveProperty.set(c.have);
    shop.SetCount(c.count);
    shop.AddCount();
    EXPECT_EQ(shop.CountProperty.get(), c.after) << c.canBuy << "/" << c.have << "/" << c.count;
  }
  shop.HaveProperty.set(50);
  // SetCount does not cut the count to what can be paid: 6 pieces need 60 against 50 held, and the
  // need turns to the short colour. One fewer costs exactly 50, which counts as enough.
  shop.SetCount(6);
  EXPECT_EQ(shop.NeedProperty.get(), 60);
  EXPECT_EQ(shop.ColorNeedProperty.get(), ShopPanel_Model::kShortColour);
  shop.ReduceCount();
  EXPECT_EQ(shop.ColorNeedProperty.get(), ShopPanel_Model::kPlainColour);

  plat::ui::TextInput* input = rig.view().inputFile.get();
  ASSERT_NE(input, nullptr);
  struct TypedCase {
    const char* typed;
    std::int32_t count;
    const char* shown;
  };
  // Typing is capped at 999, not by the 50 purchases left or the 50 held, so those limits are left
  // to Buy. Text that is no number gives 0, while an empty input gives 1.
  for (const TypedCase& c : {TypedCase{"1500", 999, "999"}, TypedCase{"abc", 0, "0"}, TypedCase{"", 1, "1"}}) {
    input->setValue(c.typed);
    // Passing false makes the view read the typed text into the count and write the result back to
    // the input.
    rig.view().InputSelectStatus(false);
    EXPECT_EQ(shop.CountProperty.get(), c.count) << c.typed;
    EXPECT_EQ(input->value(), c.shown) << "the input shows the count it gave";
  }
}

TEST(MaterialShopTest, HoldingAddOrReduceRepeatsWithinTheLimits) {
  ShopRig rig;
  ShopPanel_Model& shop = rig.openShop();
  rig.canBuy(5);
  // Frames of 1/30 s; the release is a click as well, whose command finds the limits too.
  auto hold = [&](const char* button, int frames) {
    // A failed assertion here leaves the lambda alone, so the test goes on to its count checks.
    ASSERT_TRUE(rig.ui.hold(std::string(kShop) + "/Right/Middle/Main/" + button, frames));
  };
  // Six frames are 0.2 s, short of the repeat delay, so the count goes from 1 to 2 by the click at
  // release. Ninety frames are 3 s, long enough to run into either limit.
  hold("Add", 6);
  EXPECT_EQ(shop.CountProperty.get(), 2) << "before 0.3 s only the click";
  hold("Add", 90);
  EXPECT_EQ(shop.CountProperty.get(), 5) << "stops at the purchases left";
  hold("Reduce", 90);
  EXPECT_EQ(shop.CountProperty.get(), 0) << "stops at 0";
}

TEST(MaterialShopTest, ArgumentsChooseTheLevelAndTheMaterial) {
  ShopRig rig;
  // Three Purple goods: materials 300, 301 and 305.
  for (std::int16_t sid : {std::int16_t{300}, std::int16_t{301}, std::int16_t{305}}) {
    // Each material is a copy of row 3004 with a new id, so it keeps that row's quality and lands
    // on the same level.
    auto prop = rig.tables->propsSample.getInstance(3004);
    prop->sid = sid;
    rig.tables->propsSample.Add(prop);
    auto goods = std::make_shared<MilitaryGoods>();
    // The goods get ids 100, 101 and 105, apart from the material ids, so a lookup that mixed up
    // the two kinds of id would show.
    goods->sid = static_cast<std::int16_t>(sid - 200);
    goods->propSid = sid;
    goods->costValue = 1;
    rig.tables->militaryGoodsSample.Add(goods);
  }
  // The arguments are the material page, the level index and the material id, the last as a 16-bit
  // value.
  rig.open({std::int32_t{4}, std::int32_t{2}, std::int16_t{305}});
  ShopPanel_Model& shop = rig.shop();
  EXPECT_EQ(shop.shopIndex, ShopPanel_Model::Shop_Purple);
  ASSERT_NE(shop.chosenGoods(), nullptr);
  EXPECT_EQ(shop.chosenGoods()->propSid, 305);
  EXPECT_TRUE(rig.view().needBack);
  // The index follows the material's row and not the order of ids: 305, copied from 3004, gives 2,
  // while 3003 gives 3.
  EXPECT_EQ(ShopPanel_Model::ChooseSelectIndexWithSid(305), 2);
  EXPECT_EQ(ShopPanel_Model::ChooseSelectIndexWithSid(3003), 3);
  EXPECT_EQ(ShopPanel_Model::ChooseSelectIndexWithSid(42), 0);
}

TEST(MaterialShopTest, TheRefreshCountdownShowsThenLowersAndAsksOnce) {
  ShopRig rig;
  EquipStorageManager& storage = *EquipStorageManager::Find();
  storage.goodsRfreshTime = 90;
  ShopPanel_Model& shop = rig.openShop();
  // The time shows just while no purchases are left, so they are used up before it is read.
  rig.canBuy(0);
  const std::string at90 = shop.TimeProperty.get();
  EXPECT_NE(at90.find(Player::getRemainTime(90)), std::string::npos) << at90;
  EXPECT_EQ(at90.rfind("[169BBF]", 0), 0u);
  // Taken after opening, so a refresh asked for on the way in is not counted against the
  // countdown.
  const auto asked = rig.refreshes();
  // Each step of a minute writes the text first and then takes 60 off. The first step shows 90 and
  // leaves 30, the second shows 30 and leaves -30, and passing zero sends the one refresh request.
  rig.advance(60.5f);
  EXPECT_EQ(shop.TimeProperty.get(), at90) << "the value before lowering";
  EXPECT_EQ(storage.goodsRfreshTime, 30);
  rig.advance(60.0f);
  EXPECT_NE(shop.TimeProperty.get().find(Player::getRemainTime(30)), std::string::npos);
  EXPECT_EQ(storage.goodsRfreshTime, -30);
  EXPECT_EQ(rig.refreshes(), asked + 1);

  rig.canBuy(2);
  EXPECT_FALSE(shop.ShowTimeProperty.get()) << "purchases left hide the time";
  rig.view().hide();
  // Two more minutes would bring two more steps if the hidden view still counted.
  rig.advance(120.0f);
  EXPECT_EQ(storage.goodsRfreshTime, -30) << "no counting while hidden";
}

}  // namespace
