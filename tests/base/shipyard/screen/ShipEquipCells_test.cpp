// The ship equipment cell and the attribute line: progress within ten levels, what
// the next level gives and costs, the material line, the attribute icons, and the
// upgrade request.
#include <gtest/gtest.h>

#include "base/shipyard/screen/ShipEquipCells.h"
#include "core/tables/rows/ItemServices.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/VisibilityBinding.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiEffects.h"

namespace {

using testing_support::row;

// Every case starts with 100 metal against rows that cost 120, so the cost is short unless a test
// raises the balance. Material 901 is in the table but none is given here, so each test sets the
// held amount it needs. The holder's type 4 comes back as the first byte of the upgrade request.
class ShipEquipCellsTest : public ::testing::Test {
 protected:
  ShipEquipCellsTest() {
    auto material = row<Props>(901);
    material->path = "IC_alloy";
    material->name = "alloy";
    rig.tables->propsSample.Add(material);
    rig.own(101);
    rig.player().Metal(100);
    rig.player().Crystal(1000);
    holder = row<Ship>(3101);
    holder->type = 4;
    // As the warehouse service installs them: the player's crystal and materials.
    itemServices().playerCrystal = [] { return Player::player->Crystal(); };
    // Both hooks look up Player::player when they are called, not when they are installed, so a
    // later ModifyProps in a test is seen by the next check.
    itemServices().holdsProps = [](std::int16_t sid, std::int32_t n) { return Player::player->CheckProps(sid, n); };
  }
  // itemServices() is shared by the whole process, so it is emptied here; otherwise the hooks
  // would stay installed for whatever test runs next.
  ~ShipEquipCellsTest() override { itemServices() = {}; }

  // Builds one level of an equipment and puts it in the table. A level is linked to the following
  // one by nextSid, and 0 ends the chain. The returned pointer is the table's own row, so a test
  // can still change fields after the call, as long as it does so before the cell reads them.
  std::shared_ptr<Equipment> equipment(std::int16_t sid, std::int32_t level, std::int16_t next) {
    auto e = row<Equipment>(sid);
    e->level = level;
    e->nextSid = next;
    e->uniqueType = 7;
    e->type = 13;
    // Written as material sid, then amount: five of material 901.
    e->needGoods = "901,5";
    e->needMetal = 120;
    e->mainBuildLevelLimit = 1;
    rig.tables->equipmentSample.Add(e);
    return e;
  }

  screens_testing::ScreensRig rig;
  std::shared_ptr<Ship> holder;
};

// The shipyard screen's equipment list as the package lays it out, on a model holding
// only the cells.
struct EquipListHolder : plat::bind::Context {
  // The list is already constructed when this body runs, although it is declared below. The
  // registered name has to match the one the package's template binds to, or the template gets no
  // rows.
  EquipListHolder() { registerCollection("EquipList", EquipList); }
  plat::bind::ObservableList<ShipEquipButton> EquipList;
};

// A missing object or label yields a text naming the path instead of a null access, so the failing
// comparison itself tells which path is absent.
std::string LabelAt(plat::GameObject& row, const char* path) {
  plat::GameObject* object = row.FindChild(path);
  const auto* label = object ? object->GetComponent<plat::ui::Label>() : nullptr;
  return label ? label->text : "<no label at " + std::string(path) + ">";
}

// What the visibility binding on the object at the path says.
bool ShownAt(plat::GameObject& row, const char* path) {
  plat::GameObject* object = row.FindChild(path);
  const auto* visibility = object ? object->GetComponent<plat::ui::VisibilityBinding>() : nullptr;
  // A missing binding is reported here as a failure. Without this the false returned below would
  // let an EXPECT_FALSE on a mistyped path pass.
  EXPECT_TRUE(visibility) << path;
  return visibility && visibility->ObjectVisible();
}

TEST_F(ShipEquipCellsTest, ProgressRunsWithinEachTenLevels) {
  // A full ten shows as 1.0 rather than falling back to 0, and level 0 alone is empty: 10 gives
  // 1.0, 11 gives 0.1, 20 gives 1.0 again. The sids are 7000 plus the level, so the rows do not
  // collide, and next sid 0 makes each of them a top level.
  const std::pair<std::int32_t, float> cases[] = {{0, 0.0f}, {9, 0.9f}, {10, 1.0f}, {11, 0.1f}, {15, 0.5f}, {20, 1.0f}};
  for (const auto& [level, percent] : cases) {
    ShipEquipButton cell(equipment(static_cast<std::int16_t>(7000 + level), level, 0), holder, {});
    EXPECT_FLOAT_EQ(cell.PercentProperty.get(), percent) << level;
    EXPECT_TRUE(cell.IsMaxProperty.get());
  }
}

TEST_F(ShipEquipCellsTest, TheNextLevelsGainCostAndMaterialAreShown) {
  auto next = equipment(8002, 2, 0);
  next->addValue = 0.0f;
  // A gain held as a fraction is shown in hundredths: 0.05 becomes "+5". The flat addValue is
  // zeroed so that the fraction is what is shown.
  next->percent = 0.05f;
  equipment(8001, 1, 8002);
  rig.player().ModifyProps(901, 3);
  ShipEquipButton cell(rig.tables->equipmentSample.getInstance(8001), holder, {});
  EXPECT_FALSE(cell.IsMaxProperty.get());
  EXPECT_EQ(cell.LevelProperty.get(), "LV-1");
  EXPECT_EQ(cell.AtrIconProperty.get(), "IC_ZG_speed");
  // rfind with position 0 is a prefix test, so whatever follows "+5" is left open.
  EXPECT_EQ(cell.AtrAddProperty.get().rfind("+5", 0), 0u) << cell.AtrAddProperty.get();
  EXPECT_NE(cell.CostProperty.get(), "120") << "metal short: red";
  ASSERT_EQ(cell.MaterialList.size(), 1u);
  // Need first, then held: 5 asked, 3 in hand. The colour tag wraps the whole text because the
  // held amount is too small.
  EXPECT_EQ(cell.MaterialList.at(0)->MaterialNeedProperty.get(), "[C74242]X5/3[-]");
  EXPECT_TRUE(cell.ShowGetMaterialProperty.get());
  EXPECT_EQ(cell.UpgradeColorProperty.get(), "#383838");
  EXPECT_FALSE(cell.NotOpenProperty.get());
  rig.player().Metal(200);
  // The player's balance and the value handed to the cell are both 200, which covers 120, so the
  // cost loses its colour markup and is the bare number.
  cell.OnMetalChange(200);
  EXPECT_EQ(cell.CostProperty.get(), "120");
  EXPECT_EQ(cell.GetAtrIcon(14), "");
  // A need in thousands is grouped.
  equipment(8004, 2, 0)->needGoods = "901,1500";
  equipment(8003, 1, 8004);
  ShipEquipButton many(rig.tables->equipmentSample.getInstance(8003), holder, {});
  EXPECT_EQ(many.MaterialList.at(0)->MaterialNeedProperty.get(), "[C74242]X1,500/3[-]");
}

TEST_F(ShipEquipCellsTest, AnUpgradeThatCanGoIsSentAndRemembered) {
  equipment(8102, 2, 0);
  equipment(8101, 1, 8102);
  rig.player().ModifyProps(901, 5);
  std::shared_ptr<ShipEquipButton> remembered;
  // The callback hands out a shared pointer to the cell itself, so the cell is held by a
  // shared_ptr here, unlike the cells on the stack in the tests that never upgrade.
  auto cell = std::make_shared<ShipEquipButton>(rig.tables->equipmentSample.getInstance(8101), holder,
                                                [&remembered](const auto& c) { remembered = c; });
  // Five of the material are held, which meets the need. Metal is still 100 against 120, and the
  // request goes out all the same.
  cell->Upgrade();
  EXPECT_EQ(remembered, cell);
  ASSERT_EQ(rig.count(3026, 5), 1u);
  const auto* sent = rig.last(3026, 5);
  // 04 is the holder's type and 07 the equipment's uniqueType; the sid 8101 is not sent.
  EXPECT_EQ(testing_support::hexOf(std::string(sent->body.begin(), sent->body.end())), "04 07 00");
}

TEST_F(ShipEquipCellsTest, ASentUpgradeOnScreenPlaysTheLevelUpEffectsWithinOneQuality) {
  UIEffectManager& effects = testing_support::installEffects(rig);
  plat::Engine& engine = rig.h.engine();
  plat::GameObject& object = engine.CreateObject("Cell");
  engine.CreateObject("Equip", &object).transform().setPosition({1.0f, 2.0f, 0.0f});
  // The inner call creates NotMax under the cell first, which gives the path NotMax/Next/value
  // used by the package's layout. The cell looks its children up by these names to place the
  // effects.
  plat::GameObject& next = engine.CreateObject("Next", &engine.CreateObject("NotMax", &object));
  engine.CreateObject("value", &next).transform().setPosition({3.0f, 4.0f, 0.0f});
  rig.player().ModifyProps(901, 10);
  // Only the third level has quality 2; the first two keep the row's default. The step 8201 to
  // 8202 therefore stays within one quality, while 8202 to 8203 leaves it.
  equipment(8203, 3, 0)->quality = 2;
  equipment(8202, 2, 8203);
  equipment(8201, 1, 8202);
  // Off screen: sent, no effects.
  auto cell = std::make_shared<ShipEquipButton>(rig.tables->equipmentSample.getInstance(8201), holder, nullptr);
  cell->Upgrade();
  EXPECT_EQ(rig.count(3026, 5), 1u);
  EXPECT_TRUE(effects.temporaryEffects.empty());
  // From here the cell has an object on screen, and with it the positions that the effects need.
  cell->ItemObjectInit(object);
  cell->Upgrade();
  ASSERT_EQ(effects.temporaryEffects.size(), 2u);
  EXPECT_EQ(effects.temporaryEffects[0]->name, "Eff_shipEquip_LV_up");
  // The first effect goes to the Equip child, whose position the cell keeps in pos.
  EXPECT_EQ(cell->pos, (plat::Vector3{1.0f, 2.0f, 0.0f}));
  EXPECT_EQ(effects.temporaryEffects[1]->name, "Eff_Equip_Up-Access");
  // The next level changes quality: sent without effects.
  cell->Refresh(rig.tables->equipmentSample.getInstance(8202), holder);
  cell->Upgrade();
  EXPECT_EQ(rig.count(3026, 5), 3u);
  // Three requests were sent but the effects are still the two of the second upgrade.
  EXPECT_EQ(effects.temporaryEffects.size(), 2u);
}

TEST_F(ShipEquipCellsTest, ThePackagesCellShowsTheCellAndRunsItsCommands) {
  UIEffectManager& effects = testing_support::installEffects(rig);
  // A probe takes the place of the guide panel and records the arguments it was opened with, which
  // are read back below.
  rig.addProbePanel("GetMaterialWays", "Probe_View");
  auto next = equipment(8302, 2, 0);
  next->addValue = 12.0f;
  // Both levels get quality 2, because the effects checked further down play only when the quality
  // stays the same.
  next->quality = 2;
  auto shown = equipment(8301, 1, 8302);
  shown->path = "IC_engine";
  shown->quality = 2;
  rig.player().ModifyProps(901, 3);
  EquipListHolder screen;
  plat::GameObject& root = rig.h.engine().CreateObject("Screen", &rig.ui.root());
  root.setLayer(8);
  // The context is set on the root before the template is created beneath it, so the template's
  // bindings find the list by looking upwards.
  root.AddComponent<plat::ui::DataContext>().SetContext(&screen);
  testing_support::PackageSubTemplate("Shipyard", "Equipment/BaseEquipment/EquipList")->Instantiate(rig.h.engine(), &root);
  auto cell = std::make_shared<ShipEquipButton>(shown, holder, nullptr);
  screen.EquipList.add(cell);
  // The row object is created by the binding, so itemObject can be used only after the list has
  // the cell and a frame has run.
  rig.frame();
  ASSERT_TRUE(cell->itemObject);
  plat::GameObject& row = *cell->itemObject;
  for (const char* child : {"Equip", "Max", "NotMax/Next/value", "NotMax/GetMaterial", "NotMax/Upgrade"}) {
    ASSERT_TRUE(row.FindChild(child)) << child;
  }
  EXPECT_EQ(LabelAt(row, "Level"), "LV-1");
  EXPECT_EQ(row.FindChild("Equip")->GetComponent<plat::ui::Sprite>()->spriteName(), "IC_engine");
  EXPECT_EQ(LabelAt(row, "NotMax/Next/value"), "+12");
  EXPECT_FALSE(ShownAt(row, "Max"));
  ASSERT_EQ(cell->MaterialList.size(), 1u);
  // The material line is an item of a list nested in the cell, and the same frame gave it a row of
  // its own.
  plat::GameObject* material = cell->MaterialList.at(0)->itemObject.get();
  ASSERT_TRUE(material) << "the material line has its row";
  EXPECT_EQ(material->parent(), row.FindChild("NotMax/MaterialList"));
  EXPECT_EQ(LabelAt(*material, "Need"), "[C74242]X5/3[-]");
  EXPECT_EQ(LabelAt(*material, "Name"), "alloy");
  // Lacking the material: the guide to it opens from the cell.
  ASSERT_TRUE(rig.ui.click(*row.FindChild("NotMax/GetMaterial")));
  plat::GameObject* guide = rig.overlayRoot->FindChild("GetMaterialWays(Clone)");
  ASSERT_TRUE(guide);
  const auto* ways = guide->GetComponent<testing_support::Probe_View>();
  ASSERT_TRUE(ways);
  ASSERT_EQ(ways->lastArgs.size(), 2u);
  // any_cast matches the exact type, so the sid must be passed as a 16-bit integer; a plain int
  // holding 901 would throw here.
  EXPECT_EQ(std::any_cast<std::int16_t>(ways->lastArgs[1]), 901);
  // Held: the upgrade goes out with its effects at the cell's equipment and next value.
  rig.player().ModifyProps(901, 5);
  rig.player().Metal(500);
  // Refresh without arguments evaluates the same equipment again against what the player now
  // holds; the frame after it carries the result to the bindings.
  cell->Refresh();
  rig.frame();
  EXPECT_FALSE(ShownAt(row, "NotMax/GetMaterial"));
  ASSERT_TRUE(rig.ui.click(*row.FindChild("NotMax/Upgrade")));
  EXPECT_EQ(rig.count(3026, 5), 1u);
  EXPECT_EQ(cell->pos, row.FindChild("Equip")->transform().position());
  ASSERT_EQ(effects.temporaryEffects.size(), 2u);
  EXPECT_EQ(effects.temporaryEffects[1]->name, "Eff_Equip_Up-Access");
  // At the top level the next level's part of the cell goes.
  cell->Refresh(next, holder);
  rig.frame();
  EXPECT_TRUE(ShownAt(row, "Max"));
  EXPECT_FALSE(ShownAt(row, "NotMax"));
  EXPECT_EQ(rig.bindingWarnings(), 0);
}

TEST_F(ShipEquipCellsTest, AttributeLinesShowFractionsAsPercentages) {
  // The value decides its own form: 0.125 is a fraction and reads 12.5%, while 40 is a flat amount
  // and keeps its number.
  EXPECT_EQ(ShipAttributeItem(16, 0.125f, 1).NowValueProperty.get(), "Ship_AddValue_16 +12.5%");
  EXPECT_EQ(ShipAttributeItem(3, 40.0f, 1).NowValueProperty.get(), "Ship_AddValue_3 +40");
  ShipAttributeItem line(3, 0.2f, 0.5f, 2);
  EXPECT_EQ(line.NowValueProperty.get(), "20%");
  EXPECT_EQ(line.MaxValueProperty.get(), "50%");
  // The bar is the present value over the highest one: 0.2 / 0.5 = 0.4.
  EXPECT_FLOAT_EQ(line.PercentProperty.get(), 0.4f);
}

}  // namespace
