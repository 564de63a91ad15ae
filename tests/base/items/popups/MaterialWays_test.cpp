/*
 * Checks the guide that lists ways to get a material, the jumps its entries make, the material
 * cell and the component pop-up. The tests open pop-ups through their real entry points, run a
 * frame, then press rows and buttons by their path in the package's template. Results are read
 * back from the manager's current tag, from the arguments a probe view recorded and from the
 * models behind the pop-ups. The hooks and the corps id are static, so whoever sets them has to
 * clear them before the next test runs.
 */
#include <gtest/gtest.h>

#include "base/items/MaterialButton.h"
#include "base/items/popups/GetMaterialInfo_View.h"
#include "base/items/popups/POP_Component.h"
#include "platform/ui/Localization.h"
#include "player/corps/CorpsManager.h"
#include "tests/base/equipment/EquipRig.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;
using equip_testing::EquipRig;

struct WaysRig : EquipRig {
  WaysRig() {
    // The hook captures this rig and records star ids instead of starting a fight, so it must not
    // stay installed after the rig is gone.
    MaterialInfoData::hooks.switchToPVE = [this](std::int16_t star) { fights.push_back(star); };
    // Star 7 is the one star the rig adds to the table. A way such as "2:7" therefore finds a row,
    // while "2:99" does not.
    auto star = testing_support::row<FieldStar>(7);
    star->name = "star_7";
    tables->fieldStarSample.Add(star);
  }
  // Without this reset the static hook would keep a pointer to a destroyed rig.
  ~WaysRig() { MaterialInfoData::hooks = {}; }

  void material(std::int16_t sid, const std::string& ways) {
    auto m = testing_support::row<Props>(sid);
    m->getWay = ways;
    m->quality = 3;
    tables->propsSample.Add(m);
  }
  // Runs a frame first so that a pending open or close takes effect. Null means closed, whether
  // the clone was never made, is already gone or is still being destroyed.
  GetMaterialInfo_View* guide() {
    frame();
    plat::GameObject* made = overlayRoot ? overlayRoot->FindChild("GetMaterialWays(Clone)") : nullptr;
    return made && !made->destroying() ? made->GetComponent<GetMaterialInfo_View>() : nullptr;
  }
  std::vector<std::int16_t> fights;
};

// A text with one way is followed at once and the guide closes: "2:7" sends star 7 to the fight
// hook. The number of listed entries does not decide this, since "x,2:99,5" lists only Slg and
// still stays open. There "x" is no way and star 99 has no row, so both are dropped. An empty text
// leaves an open guide with an empty list.
TEST(MaterialWays, GetWayTextsListEnterOrCloseTheGuide) {
  struct Case {
    const char* ways;
    bool staysOpen;
    std::vector<MaterialWay> listed;
    // None means that the current tag has to stay what it was before the call.
    UiTag entered;
    std::vector<std::int16_t> fights;
  };
  const std::vector<Case> cases = {
      {"1", false, {}, UiTag::Store, {}},
      {"2:7", false, {}, UiTag::None, {7}},
      {"3", false, {}, UiTag::None, {}},
      {" 2,4", true, {MaterialWay::Integral, MaterialWay::CorpsShop}, UiTag::None, {}},
      {"x,2:99,5", true, {MaterialWay::Slg}, UiTag::None, {}},
      {"", true, {}, UiTag::None, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ways);
    WaysRig rig;
    rig.material(3001, c.ways);
    const UiTag before = rig.manager->currentTag;
    Corvane::UI::UITopManager::ShowWays({std::int32_t{1}, std::int16_t{3001}});
    GetMaterialInfo_View* view = rig.guide();
    ASSERT_EQ(view != nullptr, c.staysOpen);
    EXPECT_EQ(rig.manager->currentTag, c.entered == UiTag::None ? before : c.entered);
    EXPECT_EQ(rig.fights, c.fights);
    // A guide that closed has no model to look at, so the remaining checks are for open ones only.
    if (!view) continue;
    std::vector<MaterialWay> listed;
    for (const auto& entry : view->model->MaterialInfoList.items()) listed.push_back(entry->m_type);
    EXPECT_EQ(listed, c.listed);
    EXPECT_TRUE(rig.ui.click("UIRoot/Overlay/GetMaterialWays(Clone)/Close"));
    EXPECT_EQ(rig.guide(), nullptr);
  }
}

TEST(MaterialWays, StarEntriesUseThePlayersRecordAndShowTheCoolDownInMinutes) {
  WaysRig rig;
  // The table holds a star 7 as well. This is a separate object with the same id, so comparing
  // pointers shows which of the two the entry took.
  auto held = testing_support::row<FieldStar>(7);
  held->refreshEvent = std::make_shared<StarRefreshTimeEvent>();
  held->refreshEvent->InitEvent(119, 300);
  rig.player().fieldStars[7] = held;
  MaterialInfoData entry("", "", MaterialWay::Fight, 3001, 7);
  EXPECT_EQ(entry.star, held);
  EXPECT_TRUE(entry.ShowCDLableProperty.get());
  EXPECT_EQ(entry.CDLableProperty.get(), "FightCDText");
  // Star id 0 stands for no star: the entry gets a null star although its way is Fight.
  MaterialInfoData fromTable("", "", MaterialWay::Fight, 3001, 0);
  EXPECT_EQ(fromTable.star, nullptr);
}

TEST(MaterialWays, IntegralOpensTheMaterialTabAtItsQualityPage) {
  WaysRig rig;
  rig.material(3001, "2,4");
  // The entry is filled by hand and entered directly, so no guide is open and the jump is tested
  // alone.
  MaterialInfoData entry;
  entry.m_type = MaterialWay::Integral;
  entry.m_materialSid = 3001;
  entry.Enter();
  EXPECT_EQ(rig.manager->currentTag, UiTag::EquipStorage);
  auto* probe = rig.panelComponent<testing_support::Probe_View>(UiTag::EquipStorage);
  ASSERT_NE(probe, nullptr);
  ASSERT_EQ(probe->lastArgs.size(), 3u);
  // any_cast by value throws when the stored type differs, so these lines fix the width of each
  // argument as well as its value.
  EXPECT_EQ(std::any_cast<std::int32_t>(probe->lastArgs[1]), 2);
  EXPECT_EQ(std::any_cast<std::int16_t>(probe->lastArgs[2]), 3001);
}

TEST(MaterialCell, ShowsTheFallbackIconAndEmptiesWithoutAMaterial) {
  MaterialButton cell;
  // The row is given a count but no icon, which is what brings up the fallback icon.
  auto m = testing_support::row<Props>(3001);
  m->number(4);
  cell.SetMaterial(m);
  EXPECT_EQ(cell.Icon(), "nuke_LV2");
  EXPECT_EQ(cell.NumberProperty.get(), 4);
  EXPECT_TRUE(cell.HasItem());
  cell.SetMaterial(nullptr);
  EXPECT_FALSE(cell.HasItem());
  EXPECT_EQ(cell.mMaterial, nullptr);
}

// Of the four cells only the first, with uid 900, may reach the list. The costs are set so that
// production is first refused, at 800 crystals against 1200, and then allowed at 2000.
TEST(ComponentPopup, ListsHeldItemsAndMakesOneAtATime) {
  EquipRig rig;
  auto row = rig.addRow(20, "7,3");
  row->needCrystal = 1200;
  row->needGoods = "3001,1";
  rig.tables->propsSample.Add(testing_support::row<Props>(3001));
  rig.player().ModifyProps(3001, 2);
  rig.player().Crystal(800);
  // The warehouse cells: a held item, an item without a uid, an emptied cell, none.
  Componet_Model::Cells cells;
  for (const auto& item : {rig.hold(20, 900), rig.tables->equipmentSample.getInstance(20)}) {
    cells.push_back(std::make_shared<EquipStorageButton>());
    cells.back()->SetEquipment(item);
  }
  cells.push_back(std::make_shared<EquipStorageButton>());
  // The cell is filled before it is emptied, so the test covers an item that was taken out, not
  // just a cell that never had one.
  cells.back()->SetEquipment(cells[0]->myEquipment);
  cells.back()->SetEquipment(nullptr);
  cells.push_back(nullptr);
  // Set on the warehouse cell by hand, so finding it on the listed cell shows that the icon was
  // carried over from there.
  cells[0]->Icon("IC_shown");
  // The table has to be in place before the pop-up is made, because the name is already resolved
  // when it is read below.
  plat::ui::Localization::SetTable("en", {{"equip_20", "Hull plate"}});
  EquipManager::CreatePOP_Component({cells, cells[0]});
  auto* view = rig.popup<POP_Component>("POP_Component");
  ASSERT_NE(view, nullptr);
  Componet_Model& m = *view->m_model;
  ASSERT_EQ(m.ComponentEquipList.size(), 1u);
  const auto& listed = *m.ComponentEquipList.at(0);
  EXPECT_EQ(listed.PosIconProperty.get(), "IC_equipTip1_3");
  EXPECT_EQ(listed.IconProperty.get(), "IC_shown");
  EXPECT_EQ(listed.LevelProperty.get(), "LV.1");
  EXPECT_EQ(listed.uid, 900);
  // The selection is a cell of its own, without the icon.
  ASSERT_NE(m.lastProduceSelected, nullptr);
  EXPECT_EQ(m.lastProduceSelected->myEquipment, cells[0]->myEquipment);
  EXPECT_EQ(m.lastProduceSelected->IconProperty.get(), "");
  EXPECT_TRUE(m.lastProduceSelected->ToggleProperty.get());
  EXPECT_EQ(m.ComponentNameProperty.get(), "Hull plate") << "the selected item's name in words, not its key";
  EXPECT_FALSE(m.CrystalIsOkProperty.get());
  EXPECT_NE(m.CrystalValueProperty.get().find("[C74242]"), std::string::npos);
  EXPECT_FALSE(m.Upgradable());
  rig.player().Crystal(2000);
  // The crystals changed outside the model, so the selection is refreshed before producing. Two
  // calls in a row must still count once.
  m.RefreshSelected();
  m.ProduceEquip();
  m.ProduceEquip();
  EXPECT_EQ(rig.count(3026, 1), 1u);
  EXPECT_EQ(m.RedMapCountProperty.get(), "50/100");
  // Picking the listed component in the package's template makes it the selection.
  EXPECT_TRUE(rig.ui.selectRow("UIRoot/UIManager/POP_Component(Clone)/Components", 0));
  // Up to here the selection was a separate cell. Picking a row replaces it with the listed cell
  // itself, hence the pointer comparison.
  EXPECT_EQ(m.lastProduceSelected, m.ComponentEquipList.at(0));
  EXPECT_TRUE(m.ComponentEquipList.at(0)->ToggleProperty.get());
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's template binds what the pop-up and its cells have";
}

}  // namespace

namespace {

// Each case opens a guide by its kind alone and presses the last row, so the expected tag and
// arguments belong to that last entry. Being without a corps adds an entry to the stone guide, two
// against one, but its last entry leads to the same place.
TEST(MaterialWays, OtherGuidesAndTheirJumps) {
  struct Case {
    const char* name;
    std::int32_t kind;
    bool inCorps;
    std::size_t entries;
    UiTag entered;  // by the last entry
    std::vector<std::int32_t> args;
  };
  const std::vector<Case> cases = {
      {"experience", 2, false, 5, UiTag::AmmosFactory, {}},
      {"formation", 3, false, 1, UiTag::Building, {57, 0}},
      {"stone without corps", 4, false, 2, UiTag::Expedition_View, {}},
      {"stone in a corps", 4, true, 1, UiTag::Expedition_View, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EquipRig rig({"Building", "Expedition_View", "AmmosFactory", "NoCorps"});
    auto factory = testing_support::row<Building>(9001);
    factory->type = Building::BLD_WEAPON_FACTORY;
    (*rig.player().Buildings())[Building::BLD_WEAPON_FACTORY] = factory;
    // An empty id means that the player is in no corps.
    CorpsManager::corpsId = std::string(c.inCorps ? "7" : "");
    Corvane::UI::UITopManager::ShowWays({c.kind});
    rig.frame();
    plat::GameObject* made = rig.overlayRoot->FindChild("GetMaterialWays(Clone)");
    ASSERT_NE(made, nullptr);
    auto* view = made->GetComponent<GetMaterialInfo_View>();
    ASSERT_EQ(view->model->MaterialInfoList.size(), c.entries);
    // The way's line in the package's template, pressed as a player does.
    EXPECT_TRUE(rig.ui.selectRow("UIRoot/Overlay/GetMaterialWays(Clone)/Ways", c.entries - 1));
    rig.frame();
    EXPECT_TRUE(made == nullptr || rig.overlayRoot->FindChild("GetMaterialWays(Clone)") == nullptr);
    EXPECT_EQ(rig.manager->currentTag, c.entered);
    auto* probe = rig.panelComponent<testing_support::Probe_View>(c.entered);
    ASSERT_NE(probe, nullptr);
    std::vector<std::int32_t> args;
    for (const auto& a : probe->lastArgs) {
      // The pointer form of any_cast gives null on another type instead of throwing. Arguments
      // that are neither int32 nor int8 are skipped, and an int8 is widened, so both kinds compare
      // as one list.
      if (const auto* i = std::any_cast<std::int32_t>(&a)) args.push_back(*i);
      if (const auto* b = std::any_cast<std::int8_t>(&a)) args.push_back(*b);
    }
    EXPECT_EQ(args, c.args);
    // This rig is a plain EquipRig, which leaves the hooks to the test, and the corps id would
    // otherwise carry over into the next case.
    MaterialInfoData::hooks = {};
    CorpsManager::corpsId.clear();
  }
}

}  // namespace
