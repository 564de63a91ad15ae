// The store's chest show on the chest stage made by the rig: a lucky box of the
// CORPS tab chosen by the command centre's level, its preview and chances, the
// coin purchase and its opening (animated or skipped), the reveal one item after
// another, buying again, a gear chest of the OTHER tab, the refusals while a
// chest falls or opens, and package texts that cannot be read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/chest/ChestItem.h"
#include "commerce/store/ChestTexts.h"
#include "commerce/store/Store_View.h"
#include "platform/anim/Animator.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "tests/commerce/store/ChestStageRig.h"
#include "tests/support/PressCommand.h"
#include "tests/support/UiEffects.h"

namespace {

using store_tests::ChestRig;
using store_tests::goodsRow;
using Loot = Store_Model::Loot;

// The lucky box goods of the CORPS tab: lucky box rows 1, 2, 3 by centre level.
std::shared_ptr<Goods> luckyGoods(std::int8_t couldBuy = 2) {
  // The entries of directSid are lucky box row ids, one for each centre level from 1 up. A
  // couldBuy of -1 sets no limit.
  auto goods = goodsRow(2003, StoreType::CORPS, Goods::SUB_BOX);
  goods->directSid = "1,2,3";
  goods->costValue = 50;
  goods->meritValue = 7;
  goods->couldBuyCount = couldBuy;
  return goods;
}

// The level is written into the shared player's building. Set it before InitBox, which picks the
// box row by it.
void setCentreLevel(std::int32_t level) { (*Player::player->Buildings())[Player::BLD_COMMAND_CENTER]->level = level; }

// A chest stage whose CORPS tab holds the one lucky box goods. A test usually runs InitBox, land,
// a buy, answer and then OnOpened, the message that the open animation would send at its end.
class ChestShowRig : public ChestRig {
 public:
  ChestShowRig() {
    // The goods must be cached before the store opens, so that ItemList.at(0) is the lucky box the
    // tests start from.
    cache(StoreType::CORPS, {luckyGoods()});
    open({StoreType::CORPS});
  }
  Store_Model& m() { return model(); }
  // The row ids the shown chest cells hold, in order.
  std::vector<std::int16_t> shownCells() {
    // A cell exposes its localised name and not its row id, so the id is found by comparing names
    // with the prop rows. Hidden cells are left out, so the result can be shorter than ChestList.
    std::vector<std::int16_t> sids;
    const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
    for (const auto& cell : m().ChestList.items()) {
      if (!cell->IsShowProperty.get()) continue;
      for (const Props& row : tables->propsSample) {
        if (plat::ui::Localization::Get(row.name) == cell->NameProperty.get()) sids.push_back(row.sid);
      }
    }
    return sids;
  }
  // The chest lands and its drop callback runs.
  void land() {
    // A fatal failure here ends land() but not the calling test. The extra 0.05 s carries the
    // clock past dropDelay, so that the drop callback has run.
    ASSERT_GT(stepsToLanding(), 0);
    advance(ChestStageBehavior::dropDelay + 0.05f);
  }
  // Broadcasts the event that carries a purchase's loot, so no server and no earlier buy request
  // is needed.
  void answer(StoreType type, std::vector<Loot> loot) { Messenger::Broadcast(EGameEvent::E_STORE_CHEST_RSP, type, loot); }
};

TEST(StoreChestShowTest, TheCentreLevelPicksTheBoxAndItsPreview) {
  // firstShown and secondShown are the cells before and after one turn of the preview; pro holds
  // the four chance texts, with "0%" where the box has no chance to show.
  struct Case {
    std::int32_t level;
    const char* model;
    std::vector<std::int16_t> firstShown, secondShown;
    const char* pro[4];
  };
  const Case cases[] = {
      {0, "Box_1", {3002, 3003}, {3001, 3003}, {"0.5%", "0.3%", "0.2%", "0%"}},  // no level: the first entry
      {1, "Box_1", {3002, 3003}, {3001, 3003}, {"0.5%", "0.3%", "0.2%", "0%"}},
      {2, "Box_3", {3003, 3004}, {3003, 3004}, {"0%", "0%", "0.6%", "0.4%"}},
      // One group of one material shows it all the time.
      {3, "Box_5", {3003}, {3003}, {"0%", "0%", "0%", "12.5%"}},
      {9, "Box_5", {3003}, {3003}, {"0%", "0%", "0%", "12.5%"}},  // past the entries: the last
  };
  for (const Case& c : cases) {
    ChestShowRig rig;
    setCentreLevel(c.level);
    // Shows the box and starts its fall. IsDropingProperty stays true until land().
    rig.m().InitBox(rig.m().ItemList.at(0)->item());
    EXPECT_EQ(rig.m().m_curBoxName, c.model) << c.level;
    EXPECT_TRUE(rig.m().ShowChestProperty.get());
    EXPECT_TRUE(rig.m().IsDropingProperty.get());
    EXPECT_TRUE(Store_Model::IsChest());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rig.m().ProProperty[i].get(), c.pro[i]) << c.level << " Pro" << i + 1;
    rig.land();
    EXPECT_FALSE(rig.m().IsDropingProperty.get());
    EXPECT_EQ(rig.shownCells(), c.firstShown) << c.level << ": the second material of each group first";
    // Long enough for one turn of the preview. At level 1 the first group moves from 3002 to 3001,
    // while 3003 is alone in its group and stays.
    rig.advance(0.7f);
    EXPECT_EQ(rig.shownCells(), c.secondShown) << c.level;
    EXPECT_EQ(rig.m().UcoinCostProperty.get(), "50");
    EXPECT_EQ(rig.m().AvailablePurchasesProperty.get(), plat::ui::Localization::Get("Purchase_Limit"));
    EXPECT_TRUE(rig.m().ShowAvailablePurchasesProperty.get());
  }
}

TEST(StoreChestShowTest, TheStoreSpawnsThePackagesChestWithItsEffectsAndAnimation) {
  ChestShowRig rig;
  setCentreLevel(2);
  rig.m().InitBox(rig.m().ItemList.at(0)->item());
  ChestBehavior* chest = rig.chest();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->gameObject().name(), "Box_3") << "the box row's quality names the chest";
  // The index follows the number in the chest's name, and the normal and open effects use it too.
  // The fall effect has a number of its own, 2 for this chest.
  EXPECT_EQ(chest->index, 3);
  EXPECT_NE(chest->gameObject().GetComponent<plat::Animator>(), nullptr);
  rig.land();
  ASSERT_TRUE(chest->effectNormal) << "Box_normal_3 from the package";
  ASSERT_TRUE(chest->effectDrop) << "Box_fall_2 from the package";
  EXPECT_EQ(chest->effectNormal->name(), "Box_normal_3(Clone)");
  EXPECT_EQ(chest->effectDrop->name(), "Box_fall_2(Clone)");
  // Empty loot will do, since only the animation and the effect it triggers matter here.
  rig.stage->OpendChest({});
  rig.advance(1.2f);
  ASSERT_TRUE(chest->effectOpen) << "the open animation calls PlayOpenEff";
  EXPECT_EQ(chest->effectOpen->name(), "Box_open_3(Clone)");
  // Checked last, so that the warnings of the chest and of all three effects would be counted.
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "Box_"), 0) << "the chest's templates load whole";
}

TEST(StoreChestShowTest, CoinPurchaseOpensRevealsAndBuysAgain) {
  ChestShowRig rig;
  // The effects are installed before the first buy, so that a coin effect played by the refused
  // buy would be seen as well.
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  setCentreLevel(1);
  rig.m().InitBox(rig.m().ItemList.at(0)->item());
  // Both calls come while the chest falls and must do nothing: no request, no closing, no coin
  // effect.
  rig.m().UcoinBuy();
  rig.m().CloseChest();
  EXPECT_EQ(rig.requests.count(3018, 15), 0u) << "nothing while the chest falls";
  EXPECT_TRUE(rig.m().ShowChestProperty.get()) << "and it cannot close";
  EXPECT_TRUE(effects.temporaryEffects.empty());
  rig.land();
  rig.m().UcoinBuy();
  EXPECT_TRUE(testing_support::PlaysAt(effects, "UI_Eff_coin_finish", rig.view().ucoinBuyBtn.get()))
      << "the coin effect at the coin buy button";
  const auto* sent = rig.requests.last(3018, 15);
  ASSERT_NE(sent, nullptr);
  // The goods id is a little-endian short, 0x07D3 = 2003, followed by the currency byte: 1 for
  // coin, 2 for corps merit.
  EXPECT_EQ(sent->body, (std::vector<std::uint8_t>{0xD3, 0x07, 1})) << "goods 2003, coin";

  // Five items into two preview slots.
  rig.answer(StoreType::CORPS, {{3001, 4}, {3002, 1}, {3003, 2}, {3001, 1}, {3002, 3}});
  ASSERT_NE(rig.chest(), nullptr);
  // The answer alone starts the opening and clears the preview. The loot stays hidden until
  // OnOpened arrives.
  EXPECT_EQ(rig.chest()->State(), ChestBehavior::STATE_OPEN);
  EXPECT_TRUE(rig.stage->isOpening);
  EXPECT_TRUE(rig.shownCells().empty());
  // While isOpening is set, neither call may take the chest away, or the loot still to be revealed
  // would be lost from view.
  rig.m().CloseChest();
  rig.m().BuyAgain();
  EXPECT_TRUE(rig.m().ShowChestProperty.get()) << "no closing while it opens";
  // Stands in for the end of the open animation. The purchase count falls from 2 to 1, and the
  // reveal starts.
  rig.chest()->gameObject().SendMessage("OnOpened");
  EXPECT_EQ(rig.m().m_curBox->couldBuyCount, 1) << "one purchase fewer";
  rig.advance(1.0f);
  // The level 1 preview has two cells, which are reused for the first two items; the other three
  // items get new cells.
  EXPECT_EQ(rig.m().ChestList.size(), 5u) << "two slots refreshed, three cells added";
  EXPECT_EQ(rig.shownCells(), (std::vector<std::int16_t>{3001, 3002, 3003, 3001, 3002}));
  EXPECT_EQ(rig.m().ChestList.at(4)->ValueProperty.get(), "+3");
  EXPECT_TRUE(rig.m().ChestList.at(4)->IsLootProperty.get());
  // The total adds the amounts and not the cells: 4 + 1 + 2 + 1 + 3 = 11.
  EXPECT_EQ(rig.m().TotalGetProperty.get(), plat::ui::Localization::Get("Totally_get_materials") + "11");
  // The counter is static, so this exact number holds only when it starts from zero in each test.
  EXPECT_EQ(store_tests::SoundProbe::plays, 5) << "one sound per item";
  EXPECT_TRUE(rig.m().ShowBuyAgainProperty.get());
  EXPECT_FALSE(rig.stage->isOpening);

  // Buying again short of coin: the chest lands, then the dialog; it leads to the coin tab.
  Player::player->Coin(10);
  rig.m().BuyAgain();
  EXPECT_FALSE(rig.m().ShowBuyAgainProperty.get());
  // A chest dropped by BuyAgain leaves this flag down, unlike one from InitBox, although the
  // purchase still waits for the landing.
  EXPECT_FALSE(rig.m().IsDropingProperty.get());
  EXPECT_TRUE(rig.shownCells().empty());
  rig.land();
  // The box costs 50 and the player holds 10, so the landing sends no second request and brings up
  // the dialog instead.
  EXPECT_EQ(rig.requests.count(3018, 15), 1u);
  EXPECT_EQ(store_tests::confirmDialog(), "not_enough_ucoin");
  EXPECT_FALSE(rig.m().ShowChestProperty.get());
  EXPECT_EQ(rig.selectedTab(), StoreType::COIN) << "coin is bought on the coin tab";
}

TEST(StoreChestShowTest, SkippedOpeningsRevealOneAFrameAndTheChoiceIsReadEachTime) {
  ChestShowRig rig;
  setCentreLevel(1);
  rig.m().InitBox(rig.m().ItemList.at(0)->item());
  rig.land();
  // Must be set before the answer, because the choice is read when the loot arrives. The chest
  // then goes straight to STATE_OPENED, and no OnOpened message is needed.
  rig.m().ShowSkipAnimationProperty.set(true);
  rig.answer(StoreType::CORPS, {{3001, 1}, {3002, 1}, {3003, 1}});
  EXPECT_EQ(rig.chest()->State(), ChestBehavior::STATE_OPENED);
  EXPECT_FALSE(rig.stage->isOpening);
  EXPECT_EQ(rig.shownCells().size(), 1u) << "the first at once";
  rig.frame();
  EXPECT_EQ(rig.shownCells().size(), 2u);
  rig.frame();
  EXPECT_EQ(rig.shownCells().size(), 3u);
  // Three items are out after two frames; this further frame lets the reveal finish and offer the
  // buy-again button.
  rig.frame();
  EXPECT_EQ(store_tests::SoundProbe::plays, 3);
  EXPECT_TRUE(rig.m().ShowBuyAgainProperty.get());

  // The next opening animates again: its reveal waits between items.
  rig.m().ShowSkipAnimationProperty.set(false);
  rig.m().BuyAgain();
  rig.land();
  rig.answer(StoreType::CORPS, {{3001, 1}, {3002, 1}});
  rig.chest()->gameObject().SendMessage("OnOpened");
  // The pause is set again for an animated opening. A value left from the skipped one would bring
  // out the second item within the two frames below.
  EXPECT_FLOAT_EQ(rig.m().delayTime, Store_Model::kRevealPause);
  rig.frame();
  rig.frame();
  EXPECT_EQ(rig.shownCells().size(), 1u) << "not one a frame any more";
}

// A store left while its chest falls or opens puts the chest away: the next opening of
// the store buys again, where a chest left busy would refuse every buy and the close.
TEST(StoreChestShowTest, LeavingTheStoreMidChestLeavesTheNextOpeningFree) {
  ChestShowRig rig;
  setCentreLevel(1);
  // Both rounds use the same rig, so the second also starts from a store that has already been
  // left once in mid-fall.
  for (const bool opening : {false, true}) {
    SCOPED_TRACE(opening ? "left while it opens" : "left while it falls");
    rig.open({StoreType::CORPS});
    rig.m().InitBox(rig.m().ItemList.at(0)->item());
    if (opening) {
      rig.land();
      rig.m().UcoinBuy();
      rig.answer(StoreType::CORPS, {{3001, 1}, {3002, 1}});
      ASSERT_TRUE(rig.stage->isOpening);
    }
    // Entering another screen is what leaves the store. The chest area and the opening flag must
    // both be cleared by the next frame.
    rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
    rig.frame();
    EXPECT_FALSE(rig.m().ShowChestProperty.get());
    EXPECT_FALSE(rig.stage->isOpening);

    rig.open({StoreType::CORPS});
    rig.m().InitBox(rig.m().ItemList.at(0)->item());
    rig.land();
    // Requests pile up over both rounds, so the buy is checked against the count just before it
    // and not against a fixed number.
    const std::size_t sent = rig.requests.count(3018, 15);
    rig.m().UcoinBuy();
    EXPECT_EQ(rig.requests.count(3018, 15), sent + 1) << "the buy is sent";
    rig.answer(StoreType::CORPS, {{3001, 1}});
    rig.chest()->gameObject().SendMessage("OnOpened");
    rig.advance(1.0f);
    EXPECT_TRUE(rig.m().ShowBuyAgainProperty.get());
    // Closing works again once the reveal is done, which also leaves the store free for the next
    // round.
    rig.m().CloseChest();
    EXPECT_FALSE(rig.m().ShowChestProperty.get()) << "and the chest closes";
  }
}

// The chest area's buttons, pressed as a player does: each shows only in its state.
TEST(StoreChestShowTest, TheChestAreaIsPlayedThroughItsButtons) {
  using testing_support::pressCommand;
  ChestShowRig rig;
  setCentreLevel(1);
  plat::GameObject& panel = rig.view().gameObject();
  rig.m().InitBox(rig.m().ItemList.at(0)->item());
  // pressCommand goes through the buttons on screen, so a frame must pass for them to follow the
  // model's new state.
  rig.frame();
  EXPECT_FALSE(pressCommand(rig.ui, panel, "UcoinBuy")) << "no buying while the chest falls";
  rig.land();
  rig.frame();
  EXPECT_FALSE(pressCommand(rig.ui, panel, "BuyAgain")) << "nothing to buy again yet";
  EXPECT_TRUE(pressCommand(rig.ui, panel, "SkipAnimation"));
  EXPECT_TRUE(rig.m().ShowSkipAnimationProperty.get());
  EXPECT_TRUE(pressCommand(rig.ui, panel, "MeritBuy"));
  const auto* merit = rig.requests.last(3018, 15);
  ASSERT_NE(merit, nullptr);
  EXPECT_EQ(merit->body, (std::vector<std::uint8_t>{0xD3, 0x07, 2})) << "goods 2003, corps merit";
  // The merit buy has had no answer yet, and the coin buy is still sent: the chest counts as busy
  // while it falls or opens, not while it waits for an answer.
  EXPECT_TRUE(pressCommand(rig.ui, panel, "UcoinBuy"));
  EXPECT_EQ(rig.requests.last(3018, 15)->body, (std::vector<std::uint8_t>{0xD3, 0x07, 1})) << "coin";

  // Skipped: the loot shows one a frame, then the buy-again button.
  rig.answer(StoreType::CORPS, {{3001, 1}, {3002, 1}});
  // The answer shows the first item at once, and these frames bring the second and then the
  // buy-again button.
  rig.frame();
  rig.frame();
  rig.frame();
  EXPECT_FALSE(pressCommand(rig.ui, panel, "UcoinBuy")) << "the open chest hides the buy buttons";
  EXPECT_TRUE(pressCommand(rig.ui, panel, "BuyAgain"));
  EXPECT_FALSE(rig.m().ShowBuyAgainProperty.get());
  rig.land();
  // Three in all: the merit buy, the coin buy, and the one that BuyAgain sends by itself when the
  // new chest lands.
  EXPECT_EQ(rig.requests.count(3018, 15), 3u) << "the new chest is bought with coin on landing";
  EXPECT_TRUE(pressCommand(rig.ui, panel, "CloseChest"));
  EXPECT_FALSE(rig.m().ShowChestProperty.get());
  EXPECT_FALSE(pressCommand(rig.ui, panel, "CloseChest")) << "the area is gone";
}

TEST(StoreChestShowTest, PurchasesLeftText) {
  struct Case {
    std::int8_t couldBuy;
    bool shownBefore, shownAfter;
    std::int8_t after;
  };
  // Without a limit, -1 is not counted down and the text stays hidden. With one purchase left the
  // count goes to 0, and the text is still shown.
  for (const Case& c : {Case{-1, false, false, -1}, Case{1, true, true, 0}}) {
    ChestShowRig rig;
    rig.cache(StoreType::CORPS, {luckyGoods(c.couldBuy)});
    // The rig's constructor opened the store with a limit of 2, so the list must be rebuilt from
    // the new cache before at(0) is the goods under test.
    rig.m().RefreshStore(false);
    rig.m().InitBox(rig.m().ItemList.at(0)->item());
    rig.land();
    EXPECT_EQ(rig.m().ShowAvailablePurchasesProperty.get(), c.shownBefore) << int{c.couldBuy};
    rig.m().ShowSkipAnimationProperty.set(true);
    rig.answer(StoreType::CORPS, {{3001, 1}});
    EXPECT_EQ(rig.m().m_curBox->couldBuyCount, c.after);
    EXPECT_EQ(rig.m().ShowAvailablePurchasesProperty.get(), c.shownAfter) << int{c.couldBuy};
  }
}

TEST(StoreChestShowTest, GearChestTakesTheGoodsBoughtAndOpensOnLanding) {
  ChestShowRig rig;
  auto gear = std::make_shared<Gear>();
  gear->sid = 3100;
  gear->name = "gear_shield";
  gear->path = "IC_gear_shield";
  // Only a gear row can show as loot outside chest mode, and the loot below refers to this one.
  gear->type = 2;
  // The rig's own tables: a gear row joins them for this test.
  std::const_pointer_cast<SampleFactory>(SampleFactoryComponent::Tables())->propsSample.Add(gear);
  // Level 3 makes the earlier lucky box a Box_5, so the Box_3 found below can only come from the
  // gear chest.
  setCentreLevel(3);
  rig.m().InitBox(rig.m().ItemList.at(0)->item());  // a lucky box shown before
  rig.land();
  auto chest = goodsRow(2004, StoreType::OTHER, Goods::SUB_BOX);
  chest->directSid = "2";
  // No buy is made through the tab, so the goods that the answer belongs to are set by hand.
  rig.store().m_buyItem = chest;
  rig.answer(StoreType::OTHER, {{3100, 2}, {3100, 1}});
  EXPECT_EQ(rig.m().m_curBox, chest) << "the goods bought, not the lucky box shown before";
  EXPECT_EQ(rig.m().m_curBoxName, "Box_3");
  EXPECT_FALSE(Store_Model::IsChest());
  // One placeholder for each loot item. They stay hidden while the chest falls, and the loot waits
  // for the landing.
  EXPECT_EQ(rig.m().ChestList.size(), 2u);
  EXPECT_TRUE(rig.shownCells().empty()) << "placeholders show nothing";
  rig.m().CloseChest();
  EXPECT_TRUE(rig.m().ShowChestProperty.get()) << "no closing while it falls";
  rig.land();
  // No second answer is sent: the loot that arrived during the fall is what opens the chest.
  EXPECT_EQ(rig.chest()->State(), ChestBehavior::STATE_OPEN) << "opened on landing";
  rig.chest()->gameObject().SendMessage("OnOpened");
  rig.advance(0.5f);
  EXPECT_EQ(rig.shownCells(), (std::vector<std::int16_t>{3100, 3100}));
  EXPECT_FALSE(rig.m().ChestList.at(0)->ShowQualityProperty.get()) << "a gear row";
  rig.m().CloseChest();
  EXPECT_FALSE(rig.m().ShowChestProperty.get());
  // Closing also removes the chest from the stage and does not just hide the area.
  EXPECT_EQ(rig.chest(), nullptr);
}

TEST(StoreChestShowTest, UnreadableBoxesAndModelsLeaveTheAreaClosable) {
  ChestShowRig rig;
  auto noBox = luckyGoods();
  // Neither entry is a number, so no lucky box row can be found at any centre level.
  noBox->directSid = "x,y";
  rig.m().InitBox(noBox);
  EXPECT_FALSE(rig.m().ShowChestProperty.get()) << "no lucky box row: nothing shown";
  EXPECT_GE(rig.log.count(plat::LogLevel::Warning, "names no lucky box row"), 1);

  rig.removeTemplate("Box_1");
  rig.withholdTemplate("Box_1");
  setCentreLevel(1);
  rig.m().InitBox(rig.m().ItemList.at(0)->item());
  // CloseChest refuses while the chest falls. If the flag stayed up for a chest that never lands,
  // the area could not be closed.
  EXPECT_FALSE(rig.m().IsDropingProperty.get()) << "a chest that cannot be made is not waited for";
  rig.m().CloseChest();
  EXPECT_FALSE(rig.m().ShowChestProperty.get());
}

TEST(StoreChestShowTest, TheScreenPointsTheStageViewportAtItsCorners) {
  ChestShowRig rig;
  plat::ui::Viewport* port = rig.stage->m_port.get();
  ASSERT_NE(port, nullptr);
  // The same corner objects are expected, not just equal positions, so the viewport follows the
  // screen's layout.
  EXPECT_EQ(port->topLeft.get(), rig.view().viewPort_tl.get());
  EXPECT_EQ(port->bottomRight.get(), rig.view().viewPort_br.get());
}

TEST(ChestItemTest, TheModeDecidesWhichRowsACellShows) {
  ChestRig rig;
  auto gear = std::make_shared<Gear>();
  gear->sid = 3100;
  gear->name = "gear_shield";
  std::const_pointer_cast<SampleFactory>(SampleFactoryComponent::Tables())->propsSample.Add(gear);
  struct Case {
    bool chestMode;
    std::int16_t sid;
    bool loot;
    bool shown;
  };
  const Case cases[] = {
      {false, 3001, false, true},  // a preview: any prop row
      {false, 3001, true, false},  // gear-chest loot must be a gear row
      {false, 3100, true, true},
      {true, 3001, true, true},    // lucky-box loot: prop rows
      {true, 999, true, false},    // no row at all
  };
  for (const Case& c : cases) {
    // chestMode is static and shared by the cells, so each case sets it before its cell is made.
    ChestItem::chestMode = c.chestMode;
    const ChestItem cell(c.sid, "+1", c.loot);
    EXPECT_EQ(cell.IsShowProperty.get(), c.shown) << c.chestMode << " " << c.sid << " " << c.loot;
    // A hidden cell also drops its value text, so "+1" does not stand beside an empty cell.
    EXPECT_EQ(cell.ValueProperty.get(), c.shown ? "+1" : "") << c.sid;
  }
}

TEST(ChestTextsTest, BadPiecesAreSkippedAndLogged) {
  struct Case {
    const char* material;
    const char* colour;
    const char* chance;
    std::vector<std::vector<std::int16_t>> groups;
    std::size_t chances;
  };
  // "|" parts the groups and "," the materials. In the second case "x" is no number and 99999 does
  // not fit a 16-bit id, yet their groups remain, and the trailing "|" adds an empty third.
  // Colours and chances pair by position: "q" loses its 0.2 and "3" has no partner, which leaves
  // one chance.
  const Case cases[] = {
      {"3001,3002|3003", "1,2", "0.5,0.5", {{3001, 3002}, {3003}}, 2},
      {"3001,x|99999|", "1,q,3", "0.5,0.2", {{3001}, {}, {}}, 1},
      {"", "", "", {}, 0},
  };
  for (const Case& c : cases) {
    LuckyBox row;
    row.sid = 9;
    row.showMaterial = c.material;
    row.showColor = c.colour;
    row.posiblility = c.chance;
    const auto show = chest_texts::ReadLuckyBox(row);
    EXPECT_EQ(show.groups, c.groups) << c.material;
    EXPECT_EQ(show.chances.size(), c.chances) << c.colour;
  }
  EXPECT_EQ(chest_texts::RowIds(1, std::string(5000, '1')).size(), 0u) << "an overlong text is not read";
  // A thousand commas enclose only empty pieces, and none of them may turn into a zero.
  EXPECT_EQ(chest_texts::Ints(1, std::string(1000, ',')).size(), 0u);
}

}  // namespace
