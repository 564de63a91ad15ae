/*
 * Checks the weapon tab of the storage screen: its pages, its cells, the selection, the way into
 * the factory and the effect of scrapping on the stock. A test stocks the warehouse with arm,
 * opens the screen on this tab with the argument 7, then acts through the UI or the model. Calling
 * ChooseAmmo later shows the tab again with whatever arm has set since. Replies about scrapping
 * change both the cell and the shared AmmoManager::currentCount, so tests set that counter just
 * before they send one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/base/storage/StorageTabsRig.h"

namespace ammo_panel_test {

using Corvane::UI::UiTag;
using storage_testing::StorageTabsRig;
using testing_support::Bytes;

constexpr const char* kAmmoTab = "UIRoot/UIManager/EquipStorage/Layout/Ammo/Ammo/Content";

std::string at(const char* rest) { return std::string(kAmmoTab) + "/" + rest; }

// Counts only cells with an item, because the grid keeps empty cells as well.
int filled(const AmmoPanel_Model& m) {
  int n = 0;
  for (const auto& cell : m.grid.List.items()) n += cell->HasItem() ? 1 : 0;
  return n;
}

// Weapon number i has type i and i units, so a test can tell from either value which one a cell
// holds. The type is an 8-bit value, so n must stay below 128.
std::vector<std::shared_ptr<Ammo>> weapons(int n) {
  std::vector<std::shared_ptr<Ammo>> made;
  for (int i = 1; i <= n; ++i) made.push_back(StorageTabsRig::weapon(static_cast<std::int8_t>(i), i));
  return made;
}

// A tech of the weapon's type at its top level.
void topTech(std::int8_t type) {
  auto tech = std::make_shared<AmmoTech>();
  tech->type = static_cast<std::uint8_t>(type);
  tech->level = 1;
  tech->maxLevel = 1;
  AmmoManager::TechMap techs;
  techs[static_cast<std::uint8_t>(type)] = tech;
  AmmoManager::SetTechs(std::move(techs));
}

// Runs a frame before looking, so it also moves the rig forward. The text "not opened" stands for
// a factory that was never shown, which keeps that case apart from one opened with an empty
// argument list.
Corvane::UI::UIArgs factoryArgs(StorageTabsRig& rig) {
  rig.frame();
  auto* factory = rig.probe(UiTag::AmmosFactory);
  return factory && factory->shows > 0 ? factory->lastArgs : Corvane::UI::UIArgs{std::string("not opened")};
}

TEST(AmmoPanelTest, TheGridShowsPageOneOnlyAndAnEmptyWarehouseShowsNothing) {
  struct Case {
    int rows;
    int pages;
    int cells;
    bool info;
  };
  // An empty warehouse has zero pages, though the page index still reads 1. Thirty weapons need
  // two pages, and the first one shows 29.
  for (const Case c : {Case{0, 0, 0, false}, Case{3, 1, 3, true}, Case{30, 2, 29, true}}) {
    SCOPED_TRACE(c.rows);
    StorageTabsRig rig;
    rig.arm(weapons(c.rows));
    rig.open({std::int32_t{7}});
    AmmoPanel_Model& m = rig.ammoTab();
    EXPECT_EQ(rig.view().model->TabIndexProperty.get(), EquipStorage_Model::TAB_Ammo);
    EXPECT_EQ(m.totalAmmoPage(), c.pages);
    EXPECT_EQ(filled(m), c.cells);
    EXPECT_EQ(m.IsShowInfoProperty.get(), c.info);
    EXPECT_EQ(m.curAmmoPageIndex, 1);
    if (c.rows == 0) {
      m.UpgradeShips();
      m.DestroyShips();
      EXPECT_FALSE(rig.ammoScrapView().needHide);
      EXPECT_EQ(std::any_cast<std::string>(factoryArgs(rig)[0]), "not opened");
      // Upgrade and scrap need a selected weapon, but the factory button works without one and
      // passes no arguments.
      ASSERT_TRUE(rig.ui.click(at("GoShipFactory")));
      EXPECT_TRUE(factoryArgs(rig).empty());
      continue;
    }
    EXPECT_EQ(m.selectedCell(), m.cellAt(0));
    EXPECT_TRUE(m.cellAt(0)->Toggle());
    // Here the description line is on for weapons that are not locked too, unlike on the ship tab,
    // where an owned ship turns it off.
    EXPECT_TRUE(m.IsLockDesProperty.get());
    EXPECT_EQ(m.cellAt(c.cells - 1)->m_ammo->type, c.cells);
  }
}

TEST(AmmoPanelTest, ACellShowsItsWeaponAndALockedOneKeepsTheLabelsItHad) {
  StorageTabsRig rig;
  auto first = StorageTabsRig::weapon(1, 4);
  // With no icon path of its own the weapon gets the icon Icon_ammo_02; the locked one further
  // down keeps its path and shows ammoIcon3.
  first->buildIconPath.clear();
  auto none = StorageTabsRig::weapon(2, 0);
  rig.arm({first, none});
  rig.open({std::int32_t{7}});
  AmmoPanel_Model& m = rig.ammoTab();
  const auto cell = m.cellAt(0);
  EXPECT_EQ(cell->Icon(), "Icon_ammo_02");
  EXPECT_EQ(cell->AmmoCount(), 4);
  EXPECT_FALSE(cell->NoAmmo());
  EXPECT_EQ(cell->AmmoLevel(), "Lv2");
  EXPECT_EQ(m.cellAt(1)->AmmoCount(), 0);
  EXPECT_TRUE(m.cellAt(1)->NoAmmo());
  EXPECT_EQ(m.AmmoNameProperty.get(), "Mine");
  EXPECT_EQ(m.UnlockDescribeProperty.get(), "lays {0} mines");

  auto locked = StorageTabsRig::weapon(3, 9, 100, 0, true);
  // The sort id 0 puts the locked weapon first, so it lands in cell 0, where the unlocked one was
  // shown.
  locked->sortId = 0;
  rig.arm({locked, first});
  rig.view().model->ChooseAmmo();
  EXPECT_TRUE(cell->IsLock());
  EXPECT_EQ(cell->Icon(), "ammoIcon3");
  // The cell object is reused when the tab is shown again. A locked weapon sets the icon and the
  // lock but not the labels, so the 4 units and Lv2 of the earlier weapon remain instead of 9.
  EXPECT_EQ(cell->AmmoCount(), 4);
  EXPECT_EQ(cell->AmmoLevel(), "Lv2");
  // Nothing happens for the locked weapon's upgrade.
  m.SetSelectAmmo(0);
  m.UpgradeShips();
  EXPECT_EQ(std::any_cast<std::string>(factoryArgs(rig)[0]), "not opened");
}

TEST(AmmoPanelTest, TappingAnEmptyCellKeepsTheSelection) {
  StorageTabsRig rig;
  rig.arm(weapons(2));
  rig.open({std::int32_t{7}});
  AmmoPanel_Model& m = rig.ammoTab();
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 1));
  EXPECT_EQ(m.selectedCell(), m.cellAt(1));
  // Two weapons fill rows 0 and 1, so row 7 is empty and the tap must change neither the selection
  // nor the toggles.
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 7));
  EXPECT_EQ(m.selectedCell(), m.cellAt(1));
  EXPECT_TRUE(m.cellAt(1)->Toggle());
  EXPECT_FALSE(m.cellAt(0)->Toggle());
}

TEST(AmmoPanelTest, TheUpgradeOpensTheFactoryOnTheCellsPlaceUnlessTheTechIsAtTheTop) {
  StorageTabsRig rig;
  rig.arm(weapons(4));
  rig.open({std::int32_t{7}});
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 2));
  ASSERT_TRUE(rig.ui.click(at("Upgrade")));
  const Corvane::UI::UIArgs args = factoryArgs(rig);
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(args, 0), 1);
  // The position passed to the factory starts at 1, so row 2 becomes 3.
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(args, 1), 3);
  EXPECT_TRUE(*Corvane::UI::ArgAt<bool>(args, 2));
}

TEST(AmmoPanelTest, TheUpgradeOfAWeaponWhoseTechIsAtTheTopWarns) {
  StorageTabsRig top;
  top.arm(weapons(4));
  // The tech is in place before the screen opens, so the first selection already finds it at the
  // top and sets ISMAXProperty.
  topTech(1);
  top.open({std::int32_t{7}});
  EXPECT_TRUE(top.ammoTab().ISMAXProperty.get());
  top.ammoTab().UpgradeShips();
  EXPECT_EQ(top.warning(), "max_level");
  EXPECT_EQ(std::any_cast<std::string>(factoryArgs(top)[0]), "not opened");
}

TEST(AmmoPanelTest, AScrapSetsTheCellsCountAndLowersTheStockByTheUnitsScrapped) {
  struct Case {
    bool lockedFirst;
    std::int16_t left;
    std::int32_t stock;
  };
  // A locked weapon's labels show what the cell held before; the stock still follows its own units.
  for (const Case c : {Case{false, 1, 7}, Case{false, 0, 6}, Case{true, 2, 5}}) {
    SCOPED_TRACE(c.left);
    StorageTabsRig rig;
    rig.arm({StorageTabsRig::weapon(1, 6)});
    rig.open({std::int32_t{7}});
    if (c.lockedFirst) {
      rig.arm({StorageTabsRig::weapon(1, 9, 100, 0, true)});
      rig.view().model->ChooseAmmo();
      rig.view().model->ChooseAmmo();
    }
    AmmoManager::currentCount = 12;
    rig.reply(EquipStorageManager::Ammo_DESTROY_RSP, Bytes().b(true).i8(1).i16(c.left));
    AmmoPanel_Model& m = rig.ammoTab();
    EXPECT_EQ(m.cellAt(0)->AmmoCount(), c.left);
    EXPECT_EQ(m.cellAt(0)->m_ammo->Count, c.left);
    // The reply updates the count but not this flag, which stays false even when no unit is left.
    EXPECT_FALSE(m.cellAt(0)->NoAmmo());
    EXPECT_EQ(AmmoManager::currentCount, c.stock);
    // Another type changes nothing.
    rig.reply(EquipStorageManager::Ammo_DESTROY_RSP, Bytes().b(true).i8(5).i16(0));
    EXPECT_EQ(AmmoManager::currentCount, c.stock);
  }
}

TEST(AmmoPanelTest, ShowingTheTabAgainRefillsTheCellsAndKeepsOneListener) {
  StorageTabsRig rig;
  rig.arm(weapons(2));
  rig.open({std::int32_t{7}});
  AmmoPanel_Model& m = rig.ammoTab();
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 1));
  rig.arm(weapons(3));
  rig.view().model->ChooseAmmo();
  EXPECT_EQ(filled(m), 3);
  // Showing the tab again refills the cells but keeps the selected one, so cell 1 stays chosen.
  EXPECT_EQ(m.selectedCell(), m.cellAt(1));
  AmmoManager::currentCount = 10;
  rig.reply(EquipStorageManager::Ammo_DESTROY_RSP, Bytes().b(true).i8(2).i16(0));
  // Weapon 2 had 2 units, so 10 falls to 8. The tab has been shown twice by now, and the stock
  // must still drop only once.
  EXPECT_EQ(AmmoManager::currentCount, 8);

  // The scrapping screen goes with the tab, and the hidden tab follows no scrap.
  m.SetSelectAmmo(0);
  ASSERT_TRUE(rig.ui.click(at("Destroy")));
  ASSERT_TRUE(rig.ammoScrapView().needHide);
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/ShipTab"));
  EXPECT_FALSE(rig.ammoScrapView().needHide);
  EXPECT_FALSE(m.UIState());
  rig.reply(EquipStorageManager::Ammo_DESTROY_RSP, Bytes().b(true).i8(1).i16(0));
  // Weapon 1 has one unit, so a tab still listening would bring the stock down to 7.
  EXPECT_EQ(AmmoManager::currentCount, 8);
}

}  // namespace ammo_panel_test
