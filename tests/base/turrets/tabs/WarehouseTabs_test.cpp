/*
 * Drives the warehouse's turret and guard tabs from the outside: units go into the services, the
 * panel is opened with a tab number (2 for turrets, 6 for guards) and an optional uid, and the
 * tests then click widgets, call the tab models, deliver server replies or broadcast events.
 * Results are read from the models' properties, the cells and the arguments that probe panels
 * received. Unless a test says otherwise, uids run on from 100 for turrets and 500 for guards, so
 * with 29 cells a page the uid gives page and cell.
 */
#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "tests/base/turrets/tabs/TabsRig.h"

namespace {

using Corvane::UI::UiTag;
using tabs_testing::Probe_View;
using tabs_testing::TabsRig;
using testing_support::Bytes;

constexpr const char* kTurretTab = "UIRoot/UIManager/EquipStorage/Layout/Turret/Turret/Content";
constexpr const char* kGuardTab = "UIRoot/UIManager/EquipStorage/Layout/Guard/Guard/Content";

std::string at(const char* tab, const char* rest) { return std::string(tab) + "/" + rest; }

// How many of the 29 cells show a unit.
template <class Model>
int filled(const Model& m) {
  int n = 0;
  for (const auto& cell : m.List.items()) n += cell->HasItem() ? 1 : 0;
  return n;
}

struct PageCase {
  int units;
  const char* page;
  bool hasNext;
  bool showInfo;
  int cells;
  // After NextPage.
  const char* next;
  int nextCells;
};

// Pages are counted up: 30 units need 2 pages with 1 unit on the second, 59 need 3 as 29 + 29 + 1.
// With 29 units or none, NextPage has nowhere to go and the page text stays the same.
const PageCase kPages[] = {
    {0, "0/0", false, false, 0, "0/0", 0},
    {29, "1/1", false, true, 29, "1/1", 29},
    {30, "1/2", true, true, 29, "2/2", 1},
    {59, "1/3", true, true, 29, "2/3", 29},
};

TEST(WarehouseTabsTest, BothTabsDealTheirUnitsIntoPagesOf29) {
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(c.units);
    TabsRig rig;
    rig.idleTurrets(c.units);
    rig.idleGuards(c.units);
    rig.open({std::int32_t{2}});
    TurretPanel_Model& t = rig.turretTab();
    EXPECT_EQ(rig.ui.text(at(kTurretTab, "Page").c_str()), c.page);
    EXPECT_EQ(t.HasNextPageProperty.get(), c.hasNext);
    EXPECT_EQ(t.IsShowInfoProperty.get(), c.showInfo);
    EXPECT_EQ(filled(t), c.cells);
    EXPECT_EQ(t.IsLockDesProperty.get(), c.units > 0);
    if (c.units > 0) {
      EXPECT_EQ(t.selectedCell(), t.cellAt(0));
      EXPECT_TRUE(t.cellAt(0)->Toggle());
    }
    // The click has to land only where a next page exists. Without one the model is called
    // directly below, which covers the wrap even when the button cannot be pressed.
    ASSERT_TRUE(rig.ui.click(at(kTurretTab, "NextPage").c_str()) || !c.hasNext);
    if (!c.hasNext) t.NextPage();
    EXPECT_EQ(t.PageProperty.get(), c.next);
    EXPECT_EQ(filled(t), c.nextCells);

    ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/GuardTab"));
    GuardPanel_Model& g = rig.guardTab();
    EXPECT_FALSE(t.UIState());
    EXPECT_EQ(rig.ui.text(at(kGuardTab, "Page").c_str()), c.page);
    EXPECT_EQ(filled(g), c.cells);
    g.NextPage();
    EXPECT_EQ(g.PageProperty.get(), c.next);
  }
}

TEST(WarehouseTabsTest, ThirtyOnOnePageWrapsAndNextPageOnTheLastShowsPageOne) {
  TabsRig rig;
  rig.idleTurrets(30);
  rig.open({std::int32_t{2}});
  TurretPanel_Model& t = rig.turretTab();
  t.NextPage();
  // Page 2 starts after 29 units, so its first uid is 100 + 29 = 129.
  EXPECT_EQ(t.cellAt(0)->uid, 129);
  t.NextPage();
  EXPECT_EQ(t.PageProperty.get(), "1/2");
  EXPECT_EQ(t.cellAt(0)->uid, 100);
}

TEST(WarehouseTabsTest, TappingAnEmptyCellKeepsTheSelectionAndItsValues) {
  TabsRig rig;
  rig.idleTurrets(2);
  rig.open({std::int32_t{2}});
  TurretPanel_Model& t = rig.turretTab();
  ASSERT_TRUE(rig.ui.selectRow(at(kTurretTab, "List"), 1));
  EXPECT_EQ(t.selectedCell(), t.cellAt(1));
  const std::string name = t.NameProperty.get();
  // Two turrets fill cells 0 and 1, so row 5 holds no unit and the tap must leave cell 1 selected.
  ASSERT_TRUE(rig.ui.selectRow(at(kTurretTab, "List"), 5));
  EXPECT_EQ(t.selectedCell(), t.cellAt(1));
  EXPECT_TRUE(t.cellAt(1)->Toggle());
  EXPECT_FALSE(t.cellAt(5)->Toggle());
  EXPECT_EQ(t.NameProperty.get(), name);
}

// The sale cases: (units before, page shown, uid sold) → page text, selected index, uid there.
struct SaleCase {
  int units;
  int page;
  std::int32_t sold;
  const char* pageAfter;
  int selected;
  std::int32_t selectedUid;
};

TEST(WarehouseTabsTest, ASaleRedrawsThePageItEmptiedOrMovesTheNextUnitIntoTheSoldOnesCell) {
  // Uids start at 100. Of 59 turrets, 158 is alone on page 3; selling it leaves 58, which is two
  // pages, and page 2 starts at 129. Of 40, 102 sits at index 2; after its sale 103 moves into
  // that cell and the 39 left still need two pages.
  const SaleCase cases[] = {
      {59, 3, 158, "2/2", 0, 129},  // the only turret of page 3
      {40, 1, 102, "1/2", 2, 103},  // the third of page 1
      {1, 1, 100, "0/0", -1, 0},    // the last one
  };
  for (const SaleCase& c : cases) {
    SCOPED_TRACE(c.units);
    TabsRig rig;
    rig.idleTurrets(c.units);
    rig.open({std::int32_t{2}});
    TurretPanel_Model& t = rig.turretTab();
    while (t.curPageIndex != c.page) t.NextPage();
    // Index 0 is already selected when a page is drawn, so only a later cell has to be picked.
    if (c.selected > 0) t.SetSelected(c.selected);
    TabsRig::reply(TurretManager::TURRET_SELL_RSP, Bytes().b(true).i32(0).i32(c.sold).i32(900));
    EXPECT_EQ(t.PageProperty.get(), c.pageAfter);
    if (c.selected < 0) {
      EXPECT_FALSE(t.IsLockDesProperty.get());
      EXPECT_FALSE(t.IsShowInfoProperty.get());
      EXPECT_EQ(filled(t), 0);
      continue;
    }
    EXPECT_EQ(t.totalTurretPage, 2);
    ASSERT_NE(t.selectedCell(), nullptr);
    EXPECT_EQ(t.List.selectedIndex(), c.selected);
    EXPECT_EQ(t.selectedCell()->uid, c.selectedUid);
  }
}

TEST(WarehouseTabsTest, TheGuardTabRedrawsThePreviousPageWhenASaleEmptiesItsLast) {
  TabsRig rig;
  rig.idleGuards(59);
  rig.open({std::int32_t{6}});
  GuardPanel_Model& g = rig.guardTab();
  // Two steps reach page 3, where uid 558, the 59th guard, is alone.
  g.NextPage();
  g.NextPage();
  TabsRig::reply(GuardManager::GUARD_SELL_RSP, Bytes().b(true).i32(0).i32(558).i32(900));
  EXPECT_EQ(g.PageProperty.get(), "2/2");
  EXPECT_EQ(g.List.selectedIndex(), 0);
}

// Opening on a uid: the text of element 1 names it.
struct UidCase {
  const char* name;
  std::int32_t tab;
  std::any uid;
  const char* page;
  std::int32_t selectedUid;
  bool popup;
};

TEST(WarehouseTabsTest, OpeningWithAUidSelectsItsUnitAndOpensThePopupATenthOfASecondLater) {
  // With 29 cells a page, 131 is the 32nd turret and lies on page 2 at index 2, and 529 is the
  // first guard of page 2. A number that belongs to no unit still opens the pop-up, on the first
  // unit; text that is no whole number does not.
  const UidCase cases[] = {
      {"turret on page 2", 2, std::int32_t{131}, "2/2", 131, true},
      {"uid as text", 2, std::string(" 131 "), "2/2", 131, true},
      {"30th guard", 6, std::int32_t{529}, "2/2", 529, true},
      {"unknown uid: page 1's first", 2, std::int32_t{9999}, "1/2", 100, true},
      {"junk: nothing", 2, std::string("13x"), "1/2", 100, false},
      {"no second element", 2, std::any{}, "1/2", 100, false},
  };
  for (const UidCase& c : cases) {
    SCOPED_TRACE(c.name);
    TabsRig rig;
    rig.idleTurrets(40);
    rig.idleGuards(30);
    Corvane::UI::UIArgs args{c.tab};
    if (c.uid.has_value()) args.push_back(c.uid);
    rig.open(args);
    // The two tab models have different cell types, so there is a pointer for each, and exactly
    // one of them is set per case.
    UnitTab_Model<TurretStorageButton>* t = c.tab == 2 ? &rig.turretTab() : nullptr;
    UnitTab_Model<GuardStorageButton>* g = c.tab == 6 ? &rig.guardTab() : nullptr;
    const std::string page = t ? t->PageProperty.get() : g->PageProperty.get();
    EXPECT_EQ(page, c.page);
    const std::int32_t uid = t ? t->selectedCell()->uid : g->selectedCell()->uid;
    EXPECT_EQ(uid, c.selectedUid);
    // The pop-up waits a tenth of a second, so it is still closed here and has had time to open
    // after 0.2.
    EXPECT_EQ(rig.upgradeCell(), nullptr);
    rig.advance(0.2f);
    const std::shared_ptr<StorageButton> cell = rig.upgradeCell();
    ASSERT_EQ(cell != nullptr, c.popup);
    if (!cell) continue;
    // Compares addresses: the pop-up must work on the tab's own cell, not on a copy.
    EXPECT_EQ(cell.get(), t ? static_cast<StorageButton*>(t->selectedCell().get()) : g->selectedCell().get());
    auto* popup = rig.popup<POP_TurretOrGuardUp_View>(kUnitUpgradePopup);
    EXPECT_EQ(popup->m_model->_index, c.tab);
  }
}

TEST(WarehouseTabsTest, ASecondShowChangesNothingAndHidingBeforeTheDelayOpensNoPopup) {
  TabsRig rig;
  rig.idleTurrets(3);
  rig.open({std::int32_t{2}, std::int32_t{101}});
  TurretPanel_Model& t = rig.turretTab();
  EXPECT_EQ(t.List.selectedIndex(), 1);
  // The tab is already shown, so this second call is ignored and 102, at index 2, is not selected.
  rig.view().turretPanel->ShowMySelf({std::int32_t{2}, std::int32_t{102}});
  EXPECT_EQ(t.List.selectedIndex(), 1);
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/GuardTab"));
  rig.advance(0.2f);
  EXPECT_EQ(rig.upgradeCell(), nullptr);
}

TEST(WarehouseTabsTest, HidingClearsTheNewMarksOfThePageShownOnly) {
  TabsRig rig;
  auto made = rig.idleTurrets(30);
  for (auto& f : made) f->isNew = true;
  EquipStorage_View& view = rig.open({std::int32_t{2}});
  EXPECT_TRUE(view.model->TurretNewProperty.get());
  EXPECT_TRUE(rig.turretTab().cellAt(0)->IsNew());
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/GuardTab"));
  // Page 1 shows indexes 0 to 28. The turret at 29 was not on show, so it stays new and keeps the
  // tab's mark lit.
  EXPECT_FALSE(made[0]->isNew);
  EXPECT_FALSE(made[28]->isNew);
  EXPECT_TRUE(made[29]->isNew);
  EXPECT_TRUE(view.model->TurretNewProperty.get());
}

TEST(WarehouseTabsTest, RemoveOpensTheDecomposeDialogWithKindRowAndUidUnlessUpgrading) {
  TabsRig rig;
  rig.idleTurrets(2, 100, 3002);
  rig.idleGuards(1, 500, 4001);
  rig.open({std::int32_t{2}});
  ASSERT_TRUE(rig.ui.click(at(kTurretTab, "Info/Remove").c_str()));
  Probe_View* dialog = rig.popup("POP_DestroyDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->lastArgs.size(), 3u);
  // The dialog takes the kind, 1 for a turret and 2 for a guard, then the row id as a 16-bit
  // value, then the uid.
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(dialog->lastArgs, 0), 1);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int16_t>(dialog->lastArgs, 1), 3002);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(dialog->lastArgs, 2), 100);
  // The pop-up is looked up by name, so the old dialog has to go before the test can tell that no
  // new one opens.
  rig.h.engine().DestroyImmediate(dialog->gameObject());

  // An upgrade running on the selected turret: neither Remove nor StateClick opens it.
  TabsRig::reply(TurretManager::TURRET_UPGRADE_RSP, Bytes().b(true).i32(0).i32(900).i32(100).i32(60).i32(60));
  TurretPanel_Model& t = rig.turretTab();
  EXPECT_TRUE(t.cellAt(0)->InUpdate());
  EXPECT_EQ(t.TurretStateProperty.get(), "Accelerated_Completion");
  EXPECT_EQ(rig.sounds, std::vector<std::string>{"SE_Upgrade"});
  // Both are called on the model, so its own refusal is tested whatever the buttons allow.
  t.Remove();
  t.StateClick();
  EXPECT_EQ(rig.popup("POP_DestroyDialog"), nullptr);

  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/GuardTab"));
  ASSERT_TRUE(rig.ui.click(at(kGuardTab, "Info/State").c_str()));
  dialog = rig.popup("POP_DestroyDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(dialog->lastArgs, 0), 2);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int16_t>(dialog->lastArgs, 1), 4001);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(dialog->lastArgs, 2), 500);
}

TEST(WarehouseTabsTest, ConfirmedCancelDropsTheJobAndSendsTheCancelOnlyWhenATimerRuns) {
  TabsRig rig;
  rig.idleTurrets(2);
  rig.open({std::int32_t{2}});
  TurretPanel_Model& t = rig.turretTab();
  // Runs what follows the confirmation. Without a timer there is no job to cancel, so no request
  // goes out.
  t.realCancel();
  EXPECT_TRUE(rig.sent.empty());

  TabsRig::reply(TurretManager::TURRET_UPGRADE_RSP, Bytes().b(true).i32(0).i32(900).i32(100).i32(60).i32(60));
  EXPECT_EQ(SCVManager::AvaliableCount(), 3);
  ASSERT_TRUE(rig.ui.click(at(kTurretTab, "Info/Cancel").c_str()));
  EXPECT_TRUE(rig.sent.empty()) << "waits for the confirmation";
  rig.frame();
  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
  ASSERT_EQ(rig.sent.size(), 1u);
  // The last four bytes are the uid, low byte first: 64 00 00 00 is 100.
  EXPECT_EQ(rig.sent[0], "C1 0B 13 64 00 00 00");
  EXPECT_EQ(rig.turrets().GetTurretUpgradeEvent(100), nullptr);
  EXPECT_FALSE(t.cellAt(0)->InUpdate());
  EXPECT_EQ(SCVManager::AvaliableCount(), 4);
}

TEST(WarehouseTabsTest, GoDeployLeadsToTheInstalledTurretsStationOrTheHome) {
  TabsRig rig;
  rig.idleTurrets(1, 100);
  auto installed = MakeOwnedFort(3201);
  installed->uid = 300;
  // Slotted into station 12 and not added to the idle turrets, so the tab has to collect units
  // from the stations as well.
  rig.stationOf(12)->forts->insert_or_assign(std::int8_t{0}, installed);
  rig.idleGuards(1);
  rig.open({std::int32_t{2}});
  TurretPanel_Model& t = rig.turretTab();
  EXPECT_EQ(t.cellAt(1)->uid, 300) << "idle first, whatever the sortId";
  struct Case {
    int cell;
    std::int32_t station;
  } cases[] = {{0, 11}, {1, 12}};
  for (const Case& c : cases) {
    // Each round starts from a newly entered warehouse, as the one before went to the deployment
    // screen and back. The model reference t stays in use across these openings.
    rig.open({std::int32_t{2}});
    t.SetSelected(c.cell);
    t.GoDeploy();
    rig.frame();
    Probe_View* deploy = rig.probe(UiTag::TurretDeploy);
    ASSERT_NE(deploy, nullptr);
    EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(deploy->lastArgs, 0), c.station);
    rig.manager->Back();
    rig.frame();
  }
  rig.open({std::int32_t{6}});
  rig.guardTab().GoDeploy();
  rig.frame();
  Probe_View* editor = rig.probe(UiTag::DefendEdit);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(editor->lastArgs, 0), 11);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(editor->lastArgs, 1), 1);
}

TEST(WarehouseTabsTest, AnUpgradeAtTheTopLevelClosesThePopupAndBelowItPointsThePopupAtTheCell) {
  TabsRig rig;
  rig.idleTurrets(1, 100, 3001);
  rig.open({std::int32_t{2}});
  int closes = 0, sets = 0;
  std::vector<Messenger::Subscription> subs;
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW,
                                           Listener<>(&rig, "close", [&] { ++closes; })));
  subs.emplace_back(Messenger::AddListener(
      EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW,
      Listener<std::shared_ptr<StorageButton>, std::int32_t>(
          &rig, "set", [&](const std::shared_ptr<StorageButton>&, const std::int32_t& kind) {
            EXPECT_EQ(kind, 2);
            ++sets;
          })));
  struct Case {
    std::int16_t sid;
    int closes;
    int sets;
  } cases[] = {{3002, 0, 1}, {3003, 1, 1}};
  // The counters run on over the rounds. Row 3002 can still rise, so the pop-up is pointed at the
  // cell; 3003 is the top, so the pop-up is closed and sets stays at 1.
  for (const Case& c : cases) {
    auto up = MakeOwnedFort(c.sid);
    up->uid = 100;
    rig.turrets().ReplaceTurret(up, 0);
    Messenger::Broadcast(EGameEvent::E_TURRET_UPG, up);
    EXPECT_EQ(rig.turretTab().cellAt(0)->unit, up);
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(sets, c.sets);
  }
}

TEST(WarehouseTabsTest, AProducedTurretShowsAtTheNextRebuildAndARefusedInstallHidesTheDetails) {
  TabsRig rig;
  rig.idleTurrets(2);
  rig.open({std::int32_t{2}});
  TurretPanel_Model& t = rig.turretTab();
  auto made = rig.idleTurrets(1, 900, 3101);
  Messenger::Broadcast(EGameEvent::E_TURRET_ADD, made[0]);
  // The event alone does not rebuild the list, so the new uid is not found until Sort deals the
  // units again; it then follows 100 and 101 at index 2.
  EXPECT_EQ(t.indexOfUid(900), -1);
  ASSERT_TRUE(rig.ui.click(at(kTurretTab, "Sort").c_str()));
  EXPECT_EQ(t.indexOfUid(900), 2);

  // A refused install hides the details but leaves the selection; the refused build reply below
  // brings them back.
  Messenger::Broadcast(EGameEvent::E_TURRET_INSTALL_RSP, false, std::int32_t{0});
  EXPECT_FALSE(t.IsShowInfoProperty.get());
  EXPECT_EQ(t.List.selectedIndex(), 0);
  Messenger::Broadcast(EGameEvent::E_TURRET_BUILD_FINISH_RSP, false, TurretManager::TURRET_BUILD_FINISH_RSP);
  EXPECT_TRUE(t.IsShowInfoProperty.get());
}

TEST(WarehouseTabsTest, TheGuardTabRedrawsOnProductionAndLayoutRepliesAndFollowsAnUpgradedGuard) {
  TabsRig rig;
  rig.idleGuards(30);
  rig.open({std::int32_t{6}});
  GuardPanel_Model& g = rig.guardTab();
  g.NextPage();
  Messenger::Broadcast(EGameEvent::E_ADDDEFEND_EDIT);
  EXPECT_EQ(g.PageProperty.get(), "1/2");
  g.SetSelected(3);
  Messenger::Broadcast(EGameEvent::E_Guard_Bld_Done_RSP);
  EXPECT_EQ(g.List.selectedIndex(), 0);

  int closes = 0;
  std::vector<Messenger::Subscription> subs;
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW,
                                           Listener<>(&rig, "close", [&] { ++closes; })));
  struct Case {
    std::int16_t sid;
    int closes;
  } cases[] = {{4001, 0}, {4002, 1}};
  // 4001 can still be upgraded and leaves the pop-up open; 4002 is the top row, so ISMAX turns
  // true and the close event is sent once.
  for (const Case& c : cases) {
    auto up = MakeOwnedGuard(c.sid);
    up->uid = 500;
    rig.guards().ReplaceGuard(up, 0);
    Messenger::Broadcast(EGameEvent::E_Guard_Upg_Done_RSP, up);
    EXPECT_EQ(g.cellAt(0)->unit, up);
    EXPECT_EQ(g.List.selectedIndex(), 0);
    EXPECT_EQ(g.ISMAXProperty.get(), c.sid == 4002) << up->IsMax() << " " << up->nextSid;
    EXPECT_EQ(closes, c.closes);
  }
}

TEST(WarehouseTabsTest, WorkerAndCrystalChangesRefreshTheDetailsOnlyUnderTheTurretFactory) {
  TabsRig rig;
  rig.idleTurrets(1);
  rig.open({std::int32_t{2}});
  TurretPanel_Model& t = rig.turretTab();
  ASSERT_NE(t.m_curTurret, nullptr);
  // Changed behind the tab's back, so 777 shows up only once the details are read again.
  t.m_curTurret->life = 777.0f;
  Messenger::Broadcast(EGameEvent::E_Player_Crystal_Change, std::int32_t{5});
  EXPECT_NE(t.HpProperty.get(), "777");
  // The tag is set by hand so that the warehouse stays shown while the factory counts as the
  // current screen; it is put back before the rig closes down.
  rig.manager->currentTag = UiTag::TurretFactory;
  Messenger::Broadcast(EGameEvent::E_SCVChange, std::int32_t{1}, std::int32_t{4});
  EXPECT_EQ(t.HpProperty.get(), "777");
  rig.manager->currentTag = UiTag::EquipStorage;
}

}  // namespace
