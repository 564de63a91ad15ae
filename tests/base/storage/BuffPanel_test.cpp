/*
 * Checks the storage screen's buff tab: which cells a page fills and in what order, what buying or
 * using the selected cell sends, and how the replies change the cells. Tables and held items are
 * set up before the screen is opened, because the page is filled from them on opening; selections
 * and replies follow. Requests are compared as hex text, and page contents through a helper that
 * lists row ids in cell order and skips empty cells. Coin is kept in the shared player object, so
 * tests that depend on it set it themselves.
 */
#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "tests/base/storage/StorageRig.h"
#include "tests/support/PlayerViewStub.h"
#include "tests/support/UiEffects.h"

namespace {

using storage_testing::Bytes;
using storage_testing::StorageRig;

// The row ids the page's filled cells show, hourglasses marked with "h".
std::vector<std::string> shown(const BuffPanel_Model& m) {
  std::vector<std::string> out;
  for (const auto& cell : m.grid.List.items()) {
    if (!cell->HasItem()) continue;
    out.push_back((cell->PageType() == BuffStorageButton::Type_TimeHourglass ? "h" : "") + std::to_string(cell->sid()));
  }
  return out;
}

TEST(BuffPanelTest, HeldItemsComeFirstThenTheCatalogueThenTheHourglasses) {
  StorageRig rig;
  rig.gear(909, 2);  // sortid 2, before 910 of sortid 1 because it is held
  rig.open({std::int32_t{5}});
  BuffPanel_Model& m = rig.buffTab();
  EXPECT_EQ(shown(m), (std::vector<std::string>{"909", "910", "h52", "h51"}));
  EXPECT_EQ(m.PageProperty.get(), "1/1");
  const auto held = m.cellAt(0), catalogue = m.cellAt(1), glass = m.cellAt(3);
  EXPECT_EQ(held->Number(), "2");
  EXPECT_FALSE(held->NoBuff());
  // An item that is not held shows no number at all rather than 0, and carries its price for
  // buying.
  EXPECT_EQ(catalogue->Number(), "");
  EXPECT_TRUE(catalogue->NoBuff());
  EXPECT_EQ(catalogue->coinCost, 1500);
  EXPECT_TRUE(glass->NoBuff());
  EXPECT_EQ(glass->coinCost, 20);
  EXPECT_EQ(m.NameProperty.get(), "gear_a");
  EXPECT_TRUE(m.HasThisBuffProperty.get());
}

TEST(BuffPanelTest, ThirtyBuffItemsAndFourHourglassesMakeTwoPagesAndNoCellPast28) {
  StorageRig rig;
  for (std::int16_t sid : {53, 54}) {
    auto h = std::make_shared<TimeHourglass>();
    h->sid = sid;
    h->sortid = static_cast<std::int8_t>(sid);
    rig.tables->timeHourglassSample.Add(h);
  }
  rig.catalogue(28);
  rig.open({std::int32_t{5}});
  BuffPanel_Model& m = rig.buffTab();
  // The 28 added rows join 909 and 910, which makes 30; the hourglasses are not counted here.
  EXPECT_EQ(m.buffCount, 30);
  EXPECT_EQ(m.PageProperty.get(), "1/2");
  // A page has 29 cells, indices 0 to 28. The 30 buffs and 4 hourglasses make 34 entries, so page
  // one takes 29 buffs and page two the last buff and the 4 hourglasses.
  EXPECT_EQ(shown(m).size(), 29u);
  for (const auto& cell : m.grid.List.items()) EXPECT_EQ(cell->PageType(), BuffStorageButton::Type_Buff);
  m.NextPage();
  EXPECT_EQ(shown(m), (std::vector<std::string>{"1027", "h52", "h51", "h53", "h54"}));
  EXPECT_EQ(m.grid.List.size(), 29u);
}

TEST(BuffPanelTest, HourglassesShowWithoutBuffRowsAndTheArgumentSelectsOne) {
  StorageRig rig;
  // Emptying the buff table leaves the two hourglasses as the page's only entries.
  rig.tables->propsSample = SampleContext<Props>();
  rig.open({std::int32_t{5}, std::int16_t{51}, std::string("link"), std::string("Jump")});
  BuffPanel_Model& m = rig.buffTab();
  EXPECT_EQ(shown(m), (std::vector<std::string>{"h52", "h51"}));
  // The second argument, row id 51, picks the cell; without regard to it the first cell, 52, would
  // be a likely selection.
  EXPECT_EQ(m.selectedCell(), m.cellAt(1));
  EXPECT_EQ(m.PageTypeProperty.get(), BuffStorageButton::Type_TimeHourglass);
  EXPECT_EQ(m.NameProperty.get(), "glass_5m");
  EXPECT_EQ(m.BuffCostProperty.get(), "[C74242]X20[-]");
}

TEST(BuffPanelTest, AnEmptiedCellForgetsItsEntryAndIsNotSelected) {
  BuffStorageButton cell;
  EXPECT_FALSE(cell.HasItem());
  EXPECT_EQ(cell.PageType(), 0);
  auto glass = std::make_shared<TimeHourglass>();
  glass->sid = 51;
  glass->count = 3;
  glass->cost = 20;
  cell.SetHourglass(glass);
  EXPECT_EQ(cell.Number(), "3");
  // Clearing through the buff setter has to drop the hourglass too. Cells are refilled when the
  // page turns, and a leftover entry would keep its id, count and price.
  cell.SetBuff(nullptr);
  EXPECT_FALSE(cell.HasItem());
  EXPECT_EQ(cell.PageType(), 0);
  EXPECT_EQ(cell.m_timeHourglass, nullptr);
  EXPECT_EQ(cell.prop, nullptr);
  EXPECT_EQ(cell.Number(), "");
  EXPECT_FALSE(cell.NoBuff());
  EXPECT_EQ(cell.coinCost, 0);

  StorageRig rig;
  rig.open({std::int32_t{5}});
  BuffPanel_Model& m = rig.buffTab();
  const auto before = m.selectedCell();
  // Four cells are filled (910, 909 and the two hourglasses), so index 10 is an empty one.
  m.grid.List.SelectItem(10);
  EXPECT_EQ(m.selectedCell(), before) << "an empty cell gives the selection back";
}

TEST(BuffPanelTest, ShortOfCoinTheDialogShowsAndNothingIsSent) {
  StorageRig rig;
  testing_support::PlayerViewStub playerScreens;
  std::vector<std::string> dialogs;
  playerScreens.notEnoughCoinDialog = [&](const std::string& key) { dialogs.push_back(key); };
  Player::player->Coin(100);
  rig.open({std::int32_t{5}});
  BuffPanel_Model& m = rig.buffTab();
  // The buy buttons of both kinds, where a purchase plays its finish effect.
  ASSERT_TRUE(m.m_view);
  EXPECT_TRUE(m.m_view->BuffBuyBtn);
  EXPECT_TRUE(m.m_view->timeHourglassBtn);
  m.grid.List.SelectItem(0);  // 910, 1500 coin
  ASSERT_EQ(m.selectedCell()->sid(), 910);
  EXPECT_EQ(m.BuffCostProperty.get(), "[C74242]X1,500[-]");
  // Opening may already have sent requests, so the checks count from here.
  const auto sends = rig.sent.size();
  m.BuyBuff();
  EXPECT_EQ(rig.sent.size(), sends);
  EXPECT_EQ(dialogs, std::vector<std::string>{"not_enough_ucoin"});
  m.UseBuff();
  EXPECT_EQ(rig.sent.size(), sends) << "none held: no use request";

  m.grid.List.SelectItem(1);  // 909, 30 coin
  EXPECT_EQ(m.BuffCostProperty.get(), "[DCDCDC]X30[-]");
  m.BuyBuff();
  ASSERT_EQ(rig.sent.size(), sends + 1);
  // The last two bytes are the row id, low byte first: 8D 03 is 0x038D = 909.
  EXPECT_EQ(rig.sent.back(), "CA 0B 11 8D 03");
  m.grid.List.SelectItem(2);  // hourglass 52, 200 coin
  // The hourglass costs 200, more than the 100 coin set at the start, so the coin is raised first.
  Player::player->Coin(500);
  m.BuyBuff();
  // 34 00 is row id 52. The byte before it is 14 here and 11 for a buff, which tells the two kinds
  // of purchase apart.
  EXPECT_EQ(rig.sent.back(), "CA 0B 14 34 00");
}

TEST(BuffPanelTest, TheBuyReplyRefillsTheCellOfItsRowIdAndAUseRefillsOrRebuilds) {
  StorageRig rig;
  Player::player->Coin(5000);
  rig.open({std::int32_t{5}});
  BuffPanel_Model& m = rig.buffTab();
  ASSERT_EQ(m.selectedCell()->sid(), 910);
  // Bought 909 while 910 is selected: 909's cell shows the count, 910 keeps its place and selection.
  StorageRig::reply(1221, Bytes().b(true).i32(4970).i32(0).i16(909).i32(2));
  EXPECT_EQ(m.cellAt(1)->Number(), "2");
  // Although 909 is now held, it does not move ahead of 910 as it would on opening: the buy reply
  // refills one cell and leaves the order alone.
  EXPECT_EQ(m.cellAt(0)->Number(), "");
  EXPECT_EQ(m.selectedCell()->sid(), 910);

  m.grid.List.SelectItem(1);
  m.UseBuff();
  EXPECT_EQ(rig.sent.back(), "DA 0B 01 8D 03");
  // Installed after the purchase, so the single effect counted below belongs to the use reply.
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  StorageRig::reply(1218, Bytes().b(true).i16(909).i32(1));
  EXPECT_EQ(m.cellAt(1)->Number(), "1") << "one of several used: the cell's count changes";
  ASSERT_EQ(effects.temporaryEffects.size(), 1u);
  EXPECT_EQ(effects.temporaryEffects[0]->name, "Eff_BUF_use");
  ASSERT_NE(m.cellAt(1)->itemObject, nullptr);
  EXPECT_EQ(effects.temporaryEffects[0]->obj->transform().position(), m.cellAt(1)->itemObject->transform().position())
      << "at the used item's cell";
  // With none left, 909 stays on the page as a catalogue entry. Neither buff is held now, so
  // sortid decides: 910 (1) before 909 (2).
  StorageRig::reply(1218, Bytes().b(true).i16(909).i32(0));
  EXPECT_EQ(shown(m), (std::vector<std::string>{"910", "909", "h52", "h51"})) << "the last one used: rebuilt";
}

}  // namespace
