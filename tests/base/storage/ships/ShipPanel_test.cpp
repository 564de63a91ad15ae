/*
 * Drives the ship tab of the storage screen from the outside and checks its model. A test gives
 * the player ships with own, calls open, then taps rows and buttons by their UI path or calls the
 * model directly. Server answers are fed in through rig.reply, and screens opened by the tab are
 * read back through probes once a frame has run. The expected cells follow from the ship rows the
 * rig supplies, so a change to those rows shifts the indices used throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ResourceDefine.h"
#include "tests/base/storage/StorageTabsRig.h"

namespace ship_panel_test {

using Corvane::UI::UiTag;
using storage_testing::StorageTabsRig;
using testing_support::Bytes;

constexpr const char* kShipTab = "UIRoot/UIManager/EquipStorage/Layout/Ship/Ship/Content";

std::string at(const char* rest) { return std::string(kShipTab) + "/" + rest; }

// The grid also holds empty cells, so its size says nothing about how many ships are listed; only
// cells with an item are counted.
int filled(const ShipPanel_Model& m) {
  int n = 0;
  for (const auto& cell : m.grid.List.items()) n += cell->HasItem() ? 1 : 0;
  return n;
}

// Gives 0 for a cell that is absent or has no ship, so a wrong list fails a comparison instead of
// dereferencing null.
std::int16_t sidAt(const ShipPanel_Model& m, int index) {
  const auto cell = m.cellAt(index);
  return cell && cell->m_ship ? cell->m_ship->sid : 0;
}

// Owns 3101 (2 units) and 3301 (none), and the restricted 3801 with that many.
struct ShipTabRig : StorageTabsRig {
  // With the default of 0 the restricted ship stays out of the list, which leaves four cells; a
  // positive number adds it as the fifth.
  explicit ShipTabRig(std::int16_t restricted = 0) {
    own({{3101, 2}, {3301, 0}, {3801, restricted}});
    // The argument 1 makes the screen open on the ship tab; the first test confirms this through
    // TabIndexProperty.
    open({std::int32_t{1}});
  }
};

TEST(ShipPanelTest, TheListHoldsBothYardsLockedOrNotThenTheRestrictedShipsHeld) {
  struct Case {
    std::int16_t restricted;
    int cells;
  };
  for (const Case c : {Case{0, 4}, Case{2, 5}}) {
    SCOPED_TRACE(c.restricted);
    ShipTabRig rig(c.restricted);
    ShipPanel_Model& m = rig.shipTab();
    EXPECT_EQ(rig.view().model->TabIndexProperty.get(), EquipStorage_Model::TAB_SHIP);
    EXPECT_TRUE(m.UIState());
    EXPECT_EQ(filled(m), c.cells);
    EXPECT_EQ(m.totalShipPage(), 1);
    // The loop reads only the first c.cells entries, so 3801 is compared only when two units of it
    // are held. Locked 3201 comes before owned 3101, so ownership does not decide the order.
    const std::int16_t order[] = {3201, 3101, 3301, 3401, 3801};
    for (int i = 0; i < c.cells; ++i) EXPECT_EQ(sidAt(m, i), order[i]) << i;

    const auto locked = m.cellAt(0);
    EXPECT_TRUE(locked->IsLock());
    EXPECT_FALSE(locked->Restricted());
    const auto owned = m.cellAt(1);
    EXPECT_FALSE(owned->IsLock());
    EXPECT_EQ(owned->ShipCount(), 2);
    EXPECT_FALSE(owned->NoShip());
    EXPECT_EQ(owned->ShipLevel(), "Mk1");
    // 3301 is in the player's list with zero units, which the cell reports as NoShip; this is a
    // different state from the locked 3201 in cell 0.
    EXPECT_TRUE(m.cellAt(2)->NoShip());
    EXPECT_TRUE(m.IsShowInfoProperty.get());
    // Opening selects the first cell even though its ship is locked.
    EXPECT_EQ(m.selectedCell(), m.cellAt(0));
    EXPECT_TRUE(m.cellAt(0)->Toggle());
    if (c.restricted > 0) {
      const auto limited = m.cellAt(4);
      EXPECT_TRUE(limited->Restricted());
      EXPECT_EQ(limited->ShipLevel(), "Limit4");
      ASSERT_TRUE(rig.ui.selectRow(at("List"), 4));
      EXPECT_TRUE(m.isRestrictedProperty.get());
      EXPECT_EQ(m.ShipNameProperty.get(), "Raider");
    }
  }
}

TEST(ShipPanelTest, APlayerWithoutShipsSeesEveryTypeLockedWithItsHint) {
  StorageTabsRig rig;
  rig.own({});
  rig.open({std::int32_t{1}});
  ShipPanel_Model& m = rig.shipTab();
  EXPECT_EQ(filled(m), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(m.cellAt(i)->IsLock()) << i;
  EXPECT_EQ(m.selectedCell(), m.cellAt(0));
  EXPECT_TRUE(m.IsLockDesProperty.get());
  EXPECT_EQ(m.UnlockDescribeProperty.get(), "small yard 0");
  EXPECT_EQ(m.ShipNameProperty.get(), "Frigate");
  // Row 3 belongs to the other yard, so the hint must change from the small yard's text to the
  // heavy yard's.
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 3));
  EXPECT_EQ(m.UnlockDescribeProperty.get(), "heavy yard 6");
}

TEST(ShipPanelTest, WithNoShipTypesAtAllNothingShowsAndTheCommandsDoNothing) {
  StorageTabsRig rig;
  // The empty tables replace the rig's own before open, so the list is built with no ship types to
  // show.
  SampleFactoryComponent::setTables(std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{}));
  rig.own({});
  rig.open({std::int32_t{1}});
  ShipPanel_Model& m = rig.shipTab();
  EXPECT_FALSE(m.IsShowInfoProperty.get());
  EXPECT_EQ(filled(m), 0);
  m.DestroyShips();
  m.UpgradeShips();
  // needHide is true while the scrapping screen is up, as the test of its closing shows, so false
  // here means that DestroyShips opened nothing.
  EXPECT_FALSE(rig.shipScrapView().needHide);
  // The probe can be null when the shipyard was never created, so that case is accepted before
  // shows is read.
  EXPECT_TRUE(!rig.probe(UiTag::Shipyard) || rig.probe(UiTag::Shipyard)->shows == 0);
  m.NextPage();
  EXPECT_EQ(filled(m), 0);
}

TEST(ShipPanelTest, TheDetailsOfAnUnlockedShipCarryItsStageAndWhetherItsEquipmentCanRise) {
  ShipTabRig rig;
  ShipPanel_Model& m = rig.shipTab();
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 1));
  EXPECT_EQ(m.ShipNameProperty.get(), "Corvette-Mk1");
  EXPECT_EQ(m.ShipDescribeProperty.get(), "tips3101");
  EXPECT_FALSE(m.IsLockDesProperty.get());
  EXPECT_TRUE(m.ShowInfoProperty.get());
  EXPECT_EQ(m.ArmorIconProperty.get(), ResourceDefine::GetDefendAttributeIcon(2));
  EXPECT_EQ(m.WeaponIconProperty.get(), ResourceDefine::GetAttackAttributeIcon(0));
  // This is the ship object the cell itself holds, so changing its equipment below changes what
  // the tab reads at the next selection.
  const auto ship = m.cellAt(1)->m_ship;
  EXPECT_FLOAT_EQ(m.RangeProperty.get(), ship->GetShowAttribute(EquipAtrType::Ship_Attack_Range));
  EXPECT_FLOAT_EQ(m.ArmorValueProperty.get(), ship->GetShowAttribute(EquipAtrType::Ship_HP));

  struct Case {
    std::int16_t worn;
    bool max;
  };
  // Nothing worn counts as the maximum, just like the piece 952; only 951, which can still rise,
  // turns the flag off.
  for (const Case c : {Case{0, true}, Case{952, true}, Case{951, false}}) {
    SCOPED_TRACE(c.worn);
    ship->Equips().clear();
    if (c.worn) ship->Equips().push_back(rig.tables->equipmentSample.getInstance(c.worn));
    // Selecting the same cell again makes the tab work out the details from the equipment just put
    // on.
    m.SetSelectShip(1);
    EXPECT_EQ(m.IsMaxProperty.get(), c.max);
  }
}

TEST(ShipPanelTest, AShipWithoutAWeaponKeepsTheFightValuesOfTheShipBefore) {
  StorageTabsRig rig;
  // The weapon figures and the range are set before init runs and before the screen opens. The
  // range of 55 must not reach RangeProperty, because selecting a ship without a weapon leaves the
  // fight values alone.
  auto unarmed = rig.ship(3302, 6, 2, 1, 10);
  unarmed->weaponDps = "0,0,0";
  unarmed->range = 55.0f;
  unarmed->init();
  rig.own({{3101, 2}, {3302, 1}});
  rig.open({std::int32_t{1}});
  ShipPanel_Model& m = rig.shipTab();
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 1));
  // The values of the ship selected first are kept as the baseline; the name must change later
  // while these stay.
  const float range = m.RangeProperty.get();
  const std::string weapon = m.WeaponNameProperty.get();
  // The cell is looked up by sid, so the test does not depend on where 3302 is sorted. If it is
  // not found, index stays -1 and the assertion below stops the test.
  int index = -1;
  for (int i = 0; i < ShipPanel_Model::BGridNum; ++i) {
    if (sidAt(m, i) == 3302) index = i;
  }
  ASSERT_GE(index, 0);
  m.SetSelectShip(index);
  EXPECT_EQ(m.ShipNameProperty.get(), "ship3302-Mk1");
  EXPECT_FLOAT_EQ(m.RangeProperty.get(), range);
  EXPECT_EQ(m.WeaponNameProperty.get(), weapon);
}

TEST(ShipPanelTest, TappingAnEmptyCellKeepsTheSelectionAndWithoutOneHidesTheDetails) {
  ShipTabRig rig;
  ShipPanel_Model& m = rig.shipTab();
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 1));
  // Only four cells are filled here, so row 10 is an empty one.
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 10));
  EXPECT_EQ(m.selectedCell(), m.cellAt(1));
  EXPECT_TRUE(m.cellAt(1)->Toggle());
  EXPECT_TRUE(m.ShowInfoProperty.get());

  // Clear drops the selection and its toggle. The same tap on row 10 now has no selected ship to
  // fall back on, so the details are hidden.
  m.Clear();
  EXPECT_FALSE(m.cellAt(1)->Toggle());
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 10));
  EXPECT_FALSE(m.ShowInfoProperty.get());
  // Rebuilding the list selects the first cell, which brings the details back.
  m.ShipListChange();
  EXPECT_EQ(m.selectedCell(), m.cellAt(0));
  EXPECT_TRUE(m.ShowInfoProperty.get());
}

TEST(ShipPanelTest, TheEquipmentShortcutOpensTheShipyardAtTheShipsPlaceInItsYard) {
  struct Case {
    int cell;
    std::int8_t building;
    std::int32_t position;
  };
  // Positions start at 1 and restart in each yard. Cells 0 and 1 are places 1 and 2 of building 2,
  // while cells 2 and 3 are places 1 and 2 of building 3.
  for (const Case c : {Case{1, 2, 2}, Case{0, 2, 1}, Case{2, 3, 1}, Case{3, 3, 2}}) {
    SCOPED_TRACE(c.cell);
    ShipTabRig rig;
    ASSERT_TRUE(rig.ui.selectRow(at("List"), static_cast<std::size_t>(c.cell)));
    ASSERT_TRUE(rig.ui.click(at("Upgrade")));
    rig.frame();
    auto* yard = rig.probe(UiTag::Shipyard);
    ASSERT_TRUE(yard);
    ASSERT_EQ(yard->lastArgs.size(), 3u);
    EXPECT_EQ(*Corvane::UI::ArgAt<std::int8_t>(yard->lastArgs, 0), c.building);
    EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(yard->lastArgs, 1), c.position);
    EXPECT_TRUE(*Corvane::UI::ArgAt<bool>(yard->lastArgs, 2));
  }
  // The plain factory button opens the same screen with no arguments, so no ship is preselected
  // through them.
  ShipTabRig rig;
  ASSERT_TRUE(rig.ui.click(at("GoShipFactory")));
  rig.frame();
  ASSERT_TRUE(rig.probe(UiTag::Shipyard));
  EXPECT_TRUE(rig.probe(UiTag::Shipyard)->lastArgs.empty());
}

TEST(ShipPanelTest, NextPageAdvancesAndWrapsAndTheShortcutCountsThePagesBefore) {
  StorageTabsRig rig;
  // Thirty more types join the four of the rig, which makes 34 ships: 29 on page one and 5 on page
  // two.
  for (std::int8_t type = 20; type < 50; ++type) rig.ship(static_cast<std::int16_t>(5000 + type), type, 2, 10 + type, 10);
  rig.own({{3101, 2}});
  rig.open({std::int32_t{1}});
  ShipPanel_Model& m = rig.shipTab();
  EXPECT_EQ(m.totalShipPage(), 2);
  EXPECT_EQ(filled(m), 29);
  ASSERT_TRUE(rig.ui.click(at("NextPage")));
  EXPECT_EQ(m.curShipPageIndex, 2);
  EXPECT_EQ(filled(m), 5);
  EXPECT_EQ(m.selectedCell(), m.cellAt(0));
  // Cell 0 of page 2 is the 30th ship, the 28th of the heavy yard.
  m.UpgradeShips();
  rig.frame();
  ASSERT_TRUE(rig.probe(UiTag::Shipyard));
  // Page one holds 29 cells, so this ship is number 30 of the list; taking off the two ships of
  // the small yard gives 28.
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(rig.probe(UiTag::Shipyard)->lastArgs, 1), 28);
  // Page 2 is the last, so the next step goes back to page 1 and not to an empty page 3.
  m.NextPage();
  EXPECT_EQ(m.curShipPageIndex, 1);
  EXPECT_EQ(filled(m), 29);
  EXPECT_EQ(sidAt(m, 0), 3201);
}

TEST(ShipPanelTest, AScrapChangesOnlyTheCountOfTheFirstCellOfItsType) {
  ShipTabRig rig;
  ShipPanel_Model& m = rig.shipTab();
  const std::string gauge = m.ShipCapLabelProperty.get();
  // The body is a success flag, the ship type and the number of units left. Only the count follows
  // it: NoShip stays false at zero units and the gauge keeps its text.
  rig.reply(EquipStorageManager::SHIP_DESTROY_RSP, Bytes().b(true).i8(3).i16(0));
  EXPECT_EQ(m.cellAt(1)->ShipCount(), 0);
  EXPECT_FALSE(m.cellAt(1)->NoShip());
  EXPECT_EQ(m.ShipCapLabelProperty.get(), gauge);
  // None of the four cells may take the count 4 from a reply about type 9.
  rig.reply(EquipStorageManager::SHIP_DESTROY_RSP, Bytes().b(true).i8(9).i16(4));
  for (int i = 0; i < 4; ++i) EXPECT_NE(m.cellAt(i)->ShipCount(), 4) << i;

  // Hidden, the tab follows nothing.
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/AmmoTab"));
  EXPECT_FALSE(m.UIState());
  // The count stays at the 0 set earlier; a tab still listening would show 7.
  rig.reply(EquipStorageManager::SHIP_DESTROY_RSP, Bytes().b(true).i8(3).i16(7));
  EXPECT_EQ(m.cellAt(1)->ShipCount(), 0);
}

TEST(ShipPanelTest, AFinishedShipRebuildsTheListAndSelectsTheFirstCellAgain) {
  ShipTabRig rig;
  ShipPanel_Model& m = rig.shipTab();
  // Another cell is selected first, so that the return to cell 0 after the reply can be seen.
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 2));
  rig.reply(ShipFactoryManager::SHIP_BUILD_OVER_RSP, Bytes().b(true).i8(3).i16(5));
  EXPECT_EQ(m.selectedCell(), m.cellAt(0));
  EXPECT_EQ(m.cellAt(1)->ShipCount(), 5);
}

TEST(ShipPanelTest, ThePopulationGaugeIsSetOnEveryShow) {
  StorageTabsRig rig;
  rig.own({{3101, 2}});
  // Every type is given a population need of 3, so the two units of 3101 use 6 of the 10 places.
  for (auto& [type, ship] : *rig.shipyard().Ships()) ship->needPop = 3;
  rig.open({std::int32_t{1}});
  ShipPanel_Model& m = rig.shipTab();
  EXPECT_EQ(m.MaxShipCapProperty.get(), 10);
  EXPECT_EQ(m.ShipCapProperty.get(), 6);
  EXPECT_EQ(m.ShipCapLabelProperty.get(), "6/10");
}

TEST(ShipPanelTest, HidingTheTabClosesItsOpenScrappingScreen) {
  ShipTabRig rig;
  ASSERT_TRUE(rig.ui.selectRow(at("List"), 1));
  ASSERT_TRUE(rig.ui.click(at("Destroy")));
  ASSERT_TRUE(rig.shipScrapView().needHide);
  // The scrapping screen works on the very ship object of the selected cell.
  EXPECT_EQ(rig.shipScrap().m_ship, rig.shipTab().cellAt(1)->m_ship);
  // Switching to the other tab hides this one, and that must also take down the scrapping screen
  // opened from it.
  rig.view().model->ChooseAmmo();
  EXPECT_FALSE(rig.shipScrapView().needHide);
  EXPECT_FALSE(rig.shipScrap().UIState());
  EXPECT_FALSE(rig.shipTab().UIState());
  EXPECT_EQ(rig.view().model->TabIndexProperty.get(), EquipStorage_Model::TAB_Ammo);
  EXPECT_TRUE(rig.ammoTab().UIState());
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/ShipTab"));
  EXPECT_TRUE(rig.shipTab().UIState());
  EXPECT_FALSE(rig.ammoTab().UIState());
}

}  // namespace ship_panel_test
