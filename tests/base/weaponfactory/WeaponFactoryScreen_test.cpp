// The weapon factory screen's openings and back target, its stage, the weapon tech
// upgrade panel, the tech list, and the blocks held to the layout.
#include <gtest/gtest.h>

#include "base/weaponfactory/AmmoTechPanel.h"
#include "base/weaponfactory/DetailAmmoUpPanel.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/tween/PlayTween.h"
#include "platform/ui/tween/Tweener.h"
#include "battle/screens/ready/AmmoSelectPanel.h"
#include "tests/base/weaponfactory/WeaponFactoryRig.h"
#include "tests/support/TweenPlayed.h"
#include "tests/support/WidgetShown.h"
#include "ui/shell/UIManager.h"

namespace {

using weaponfactory_tests::Bytes;
using weaponfactory_tests::WeaponFactoryRig;

// Opens the factory screen in different ways and checks what it shows, what it hides again and
// which requests its upgrade paths send. Opening arguments pick the tab, the weapon and whether
// the upgrade panel appears; from there the upgrade panel and the tech list read the weapon's next
// tech row against the player's resources and factory level. Both listen for changes only while
// shown, so the tests count listeners across closing and reopening. Weapon and tech data are
// static in AmmoManager, and the later tests that build their own rig load that data after the
// rig.
class WeaponFactoryScreenTest : public ::testing::Test {
 protected:
  // Leaves the screen closed, so that each test chooses its own opening arguments. Type 3 gets no
  // tech, which is why the tech list has two rows for three weapons.
  WeaponFactoryScreenTest() {
    // Owned in the order 2, 3, 1; techs of types 1 (row 202, level 2 of 3) and 2.
    WeaponFactoryRig::own({{101, 1, false, 0}, {102, 2, false, 0}, {103, 0, false, 0}});
    WeaponFactoryRig::techs({202, 211});
  }
  DetailAmmoUpPanel_View& detail() { return *rig.produce().detial_panel; }
  DetailAmmoUpPanel_Model& detailModel() { return *detail().model; }
  AmmoTechPanel& techPanel() {
    plat::GameObject* object = rig.view().gameObject().FindChild("Layout/AmmoTechPanel");
    return *object->GetComponent<AmmoTechPanel>();
  }
  WeaponFactoryRig rig;
};

TEST_F(WeaponFactoryScreenTest, OpeningsFollowTheirArguments) {
  struct Case {
    const char* name;
    Corvane::UI::UIArgs args;
    std::int32_t tab;
    std::int8_t selected;
    bool detail;
  };
  // The arguments are the tab, the weapon's position counted from 1 and the wish to upgrade.
  // Positions follow the cells, which hold types 2, 3, 1: position 3 selects type 1 and position 2
  // selects type 3. Numbers may also come as text. 4294967297 is 2^32 + 1 and does not fit the
  // 32-bit position; the tab still applies and the first cell stays selected.
  const std::vector<Case> cases = {
      {"no arguments", {}, 0, 2, false},
      {"weapon 3 to upgrade", {std::int32_t{1}, std::int32_t{3}, true}, 1, 1, true},
      {"weapon 2 as link texts", {std::string("1"), std::string("2")}, 1, 3, false},
      {"the single argument 1", {std::int32_t{1}}, 1, 2, false},
      {"another first argument", {std::int32_t{2}}, 2, 2, false},
      {"a position past 32 bits", {std::int32_t{1}, std::string("4294967297")}, 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the tab back, so that a round cannot pass on the tab left by the one before.
    rig.view().model->TabIndexProperty.set(0);
    rig.open(c.args);
    EXPECT_TRUE(rig.stage->gameObject().activeSelf());
    EXPECT_EQ(rig.view().model->TabIndexProperty.get(), c.tab);
    ASSERT_TRUE(rig.model().lastSelected());
    EXPECT_EQ(rig.model().lastSelected()->AmmoType, c.selected);
    EXPECT_EQ(detail().shown(), c.detail);
    // Leaving the screen makes the next round a real opening, and shows that an upgrade panel
    // opened by the arguments closes with the screen.
    rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
    rig.frame();
    EXPECT_FALSE(rig.stage->gameObject().activeSelf()) << "closing hides the stage";
    EXPECT_FALSE(detail().shown());
  }
}

TEST_F(WeaponFactoryScreenTest, TheAmmunitionChoiceTweensInWhenItOpens) {
  rig.open();
  plat::GameObject* panel = rig.view().gameObject().FindChild("Layout/AmmoProducePanel/Start/AmmoSelectPanel");
  ASSERT_NE(panel, nullptr);
  AmmoSelectPanel* choice = panel->GetComponent<AmmoSelectPanel>();
  ASSERT_NE(choice, nullptr);
  // The tween is checked to exist on its own first, so that a template without it fails here and
  // not as an animation that did not play.
  ASSERT_NE(panel->GetComponent<plat::ui::PlayTween>(), nullptr);
  choice->ShowMySelf({std::int32_t{0}});
  EXPECT_TRUE(testing_support::tweenPlayedForward(*panel));
}

// A choice left open when the screen was left would take the next slot tap as no slot, and
// its choose button would then choose nothing.
TEST_F(WeaponFactoryScreenTest, TheAmmunitionChoiceIsClosedWhenTheScreenOpensAgain) {
  rig.open();
  plat::GameObject* panel = rig.view().gameObject().FindChild("Layout/AmmoProducePanel/Start/AmmoSelectPanel");
  ASSERT_NE(panel, nullptr);
  AmmoSelectPanel& choice = *panel->GetComponent<AmmoSelectPanel>();
  choice.ShowMySelf({std::int32_t{0}});
  ASSERT_TRUE(choice.context->UIState());
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  rig.open();
  EXPECT_FALSE(choice.context->UIState());
  // The argument counts slots from 0 and editSlot from 1, so 1 becomes 2.
  choice.ShowMySelf({std::int32_t{1}});
  EXPECT_TRUE(choice.context->UIState());
  EXPECT_EQ(choice.m_model->editSlot, 2) << "the slot tapped is the one edited";
}

TEST_F(WeaponFactoryScreenTest, BackFromTheWarehouseOpensItsWeaponTab) {
  // The warehouse is shown once beforehand, so the return below is its second showing and the
  // arguments read are those of that return.
  rig.manager->Enter(Corvane::UI::UiTag::EquipStorage);
  rig.frame();
  rig.open();
  rig.view().defaultBackUI = Corvane::UI::UiTag::EquipStorage;
  rig.view().back();
  rig.frame();
  auto* probe = rig.panelComponent<testing_support::Probe_View>(Corvane::UI::UiTag::EquipStorage);
  ASSERT_TRUE(probe);
  ASSERT_EQ(probe->shows, 2);
  ASSERT_EQ(probe->lastArgs.size(), 1u);
  // any_cast needs the exact stored type, so the tab has to be passed as a 32-bit integer; another
  // integer type would throw.
  EXPECT_EQ(std::any_cast<std::int32_t>(probe->lastArgs[0]), AmmoFactory_View::kWarehouseWeaponTab);
}

TEST_F(WeaponFactoryScreenTest, AWeaponWithoutAModelTemplateLeavesTheStageEmpty) {
  rig.open();
  EXPECT_FALSE(rig.stage->cacheModel) << "the fixture rows name no model template";
  EXPECT_TRUE(rig.log.contains("need add in ResourcesPreloader path="));
  rig.stage->changeModel(nullptr);
  EXPECT_TRUE(rig.log.contains("Ammo is null"));
  // Hiding a stage that holds no model must do no harm, however often it is called.
  rig.stage->HideStage();
  rig.stage->HideStage();
  EXPECT_FALSE(rig.stage->cacheModel);
}

TEST_F(WeaponFactoryScreenTest, TheUpgradePanelShowsTheNextLevelAndFollowsTheResources) {
  rig.open({std::int32_t{1}, std::int32_t{3}, true});  // weapon type 1, tech row 202
  ASSERT_TRUE(detail().shown());
  DetailAmmoUpPanel_Model& d = detailModel();
  ASSERT_TRUE(d.m_curammo);
  EXPECT_EQ(d.m_curammo->sid, 202);
  EXPECT_EQ(d.listenerCount(), 3u);
  // Row 203 costs 300 metal and 160 crystal and needs factory level 5 (the factory is at 4).
  EXPECT_FALSE(d.CanUpgradeProperty.get());
  // Raising the factory alone tells the panel nothing; the metal change on the next line makes it
  // read the conditions again. The level is now met, so the second refusal comes from 100 metal
  // against 300.
  rig.factory(5, 20);
  rig.p().Metal(100);
  EXPECT_FALSE(d.CanUpgradeProperty.get());
  d.Upgrade();
  EXPECT_EQ(rig.sent(3008, 2), 0u);
  rig.p().Metal(1000);
  EXPECT_TRUE(d.CanUpgradeProperty.get()) << "a metal change re-reads the preconditions";
  d.Upgrade();
  ASSERT_EQ(rig.sent(3008, 2), 1u);
  Bytes upgraded;
  // The totals after paying for row 203: metal 1000 - 300 = 700 and crystal 500 - 160 = 340,
  // followed by the new tech row.
  upgraded.b(true).i32(700).i32(340).i16(203);
  rig.reply(1275, upgraded);
  EXPECT_FALSE(detail().shown()) << "the top level closes the panel";
  // find gives a pointer into the map, or null when the type is absent, so it is tested before it
  // is read. The panel is shown directly here to see how it presents a weapon with no further
  // level.
  detail().ShowMySelf({AmmoManager::ammos.find(1) ? *AmmoManager::ammos.find(1) : nullptr});
  EXPECT_EQ(d.m_curammo->sid, 203);
  ASSERT_FALSE(d.Requirements.empty());
  EXPECT_FALSE(d.Requirements.at(0)->m_requirement->m_isOk) << "the top level is never met";
  EXPECT_TRUE(d.Rewards.empty());
  detail().HideMySelf();
  // A second hide finds nothing left to unsubscribe and must leave the count at 0.
  detail().HideMySelf();
  EXPECT_EQ(d.listenerCount(), 0u);
  detail().ShowMySelf({AmmoManager::ammos.find(1) ? *AmmoManager::ammos.find(1) : nullptr});
  EXPECT_EQ(d.listenerCount(), 3u) << "one subscription per event after reopening";
}

TEST_F(WeaponFactoryScreenTest, UpgradeAsksAboutLockedAndTopWeaponsFirst) {
  rig.open();
  AmmoProducePanel_Model& m = rig.model();
  m.lastSelected()->IsLockProperty.set(true);
  m.ClickUpAmmo();
  EXPECT_EQ(testing_support::takeBannerWarning(), "InsufficientWeapon_Not_Level");
  m.lastSelected()->IsLockProperty.set(false);
  m.SetButtonSelected(2);
  // Writes the top row for type 1, the weapon in cell 2, straight into the tech map, so no upgrade
  // request or reply is needed to reach the top level.
  AmmoManager::Techs.insert_or_assign(
      1, std::dynamic_pointer_cast<AmmoTech>(SampleFactoryComponent::Tables()->techSample.getInstance(203)));
  m.ClickUpAmmo();
  EXPECT_EQ(testing_support::takeBannerWarning(), "max_level");
  // Covers both refusals above: neither the locked nor the top weapon may open the panel.
  EXPECT_FALSE(detail().shown());
}

TEST_F(WeaponFactoryScreenTest, TheTechListColoursShortCostsAndOffersTheMissingResource) {
  rig.open();
  AmmoTechPanel& panel = techPanel();
  panel.ShowMySelf({});
  AmmoTechPanel_Model& t = *panel.model;
  ASSERT_EQ(t.TechList.size(), 2u);
  AmmoTechItem& first = *t.TechList.at(0);
  EXPECT_EQ(first.LevelProperty.get(), 2);
  // Row 203: 300 metal, 160 crystal, factory level 5 (the factory is at 4).
  EXPECT_FALSE(first.CanUpgradeProperty.get());
  EXPECT_EQ(first.MetalProperty.get(), "300");
  rig.p().Metal(100);
  // Colour markup is wrapped round the number when the player holds less than the cost; the plain
  // "300" above was the affordable form.
  EXPECT_EQ(first.MetalProperty.get(), "[EE2C2C]300[-]") << "a metal change re-colours at once";
  first.Upgrade();
  // Offers read crystal, then metal: 300 - 100 = 200 metal is missing. With metal filled up, the
  // later offer names crystal alone, 160 - 100 = 60.
  EXPECT_EQ(rig.offers.back(), "0/200");
  EXPECT_EQ(rig.sent(3008, 2), 0u);
  rig.p().Metal(1000);
  rig.p().Crystal(100);
  first.Upgrade();
  EXPECT_EQ(rig.offers.back(), "60/0");
  rig.p().Crystal(500);
  first.Upgrade();
  // The count was 0 after the attempt that was short of metal, so exactly one request has left by
  // the time both resources suffice.
  EXPECT_EQ(rig.sent(3008, 2), 1u);
  Bytes upgraded;
  upgraded.b(true).i32(700).i32(340).i16(203);
  rig.reply(1275, upgraded);
  // Row 203 is level 3 of 3, so the same item switches in place to its top-level form, with the
  // tip replaced.
  EXPECT_TRUE(first.MaxProperty.get());
  EXPECT_FALSE(first.CanUpgradeProperty.get());
  EXPECT_EQ(first.TipProperty.get(), "level_max");
  panel.HideMySelf();
  EXPECT_EQ(t.listenerCount(), 0u);
}

TEST_F(WeaponFactoryScreenTest, TheScreensButtonsOpenAndCloseTheTechList) {
  plat::GameObject& blur = rig.h.engine().CreateObject("Blur");
  blur.SetActive(false);
  // The blur object is handed to the stage before the screen opens and starts inactive, so its
  // state later on comes from the tech list alone.
  rig.stage->m_blur = plat::Ref<plat::GameObject>(blur);
  rig.open();
  AmmoTechPanel_Model& t = *techPanel().model;
  const std::string techs = std::string(weaponfactory_tests::kPanel) + "/Layout/AmmoTechPanel";
  EXPECT_FALSE(t.UIState());
  ASSERT_TRUE(rig.ui.click(std::string(weaponfactory_tests::kPanel) + "/Layout/TechButton"));
  ASSERT_TRUE(t.UIState());
  EXPECT_EQ(t.listenerCount(), 4u);
  EXPECT_TRUE(blur.activeSelf()) << "the open list blurs the stage";
  ASSERT_EQ(t.TechList.size(), 2u);
  // The rows are read from the binding that fills the list, so the checks below see what the
  // template's widgets show, beyond the values in the model.
  const auto rows = rig.view().gameObject().FindChild("Layout/AmmoTechPanel/TechList")
                        ->GetComponent<plat::ui::ItemsSourceBinding>()->rows();
  ASSERT_EQ(rows.size(), 2u);
  const plat::GameObject& row = *rows[0];
  // Row 202: level 2 of 3, no icon of its own; the next level needs factory level 5 (it is at 4).
  const auto label = [&row](const char* name) {
    const auto* l = testing_support::componentAt<plat::ui::Label>(&row, name);
    return l ? l->text : std::string("<none>");
  };
  EXPECT_EQ(label("Level"), "2");
  EXPECT_EQ(label("MaxLevel"), "3");
  EXPECT_EQ(label("Info"), t.TechList.at(0)->InfoProperty.get());
  const auto* icon = testing_support::componentAt<plat::ui::Sprite>(&row, "Icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->spriteName(), "Icon_ammo_02");
  EXPECT_FALSE(testing_support::widgetShown(&row, "Max"));
  EXPECT_FALSE(testing_support::widgetShown(&row, "NotMax/Upgrade"));
  EXPECT_TRUE(testing_support::widgetShown(&row, "Tip")) << "the factory limit is told";
  // With the factory raised the button is offered and the limit text, kept on the cell, hides.
  rig.factory(5, 20);
  // Reads the same two techs again, because the changed factory alone does not make the list look
  // at its conditions.
  WeaponFactoryRig::techs({202, 211});
  EXPECT_TRUE(t.TechList.at(0)->CanUpgradeProperty.get());
  EXPECT_TRUE(testing_support::widgetShown(&row, "NotMax/Upgrade"));
  EXPECT_FALSE(testing_support::widgetShown(&row, "Tip"));
  ASSERT_TRUE(rig.ui.click(techs + "/CloseButton"));
  EXPECT_FALSE(t.UIState());
  EXPECT_EQ(t.listenerCount(), 0u);
  EXPECT_FALSE(blur.activeSelf());
  // Closing the screen with the list open closes the list too.
  ASSERT_TRUE(rig.ui.click(std::string(weaponfactory_tests::kPanel) + "/Layout/TechButton"));
  ASSERT_TRUE(t.UIState());
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  EXPECT_FALSE(t.UIState());
  EXPECT_EQ(t.listenerCount(), 0u);
  // 10 metal is below the cost of 300, so an item still listening would switch to the coloured
  // text.
  rig.p().Metal(10);
  EXPECT_EQ(t.TechList.at(0)->MetalProperty.get(), "300") << "a hidden list follows no resource";
}

}  // namespace

namespace {

// The upgrade panel's tag "pre" comes with its template; hiding the panel sends the
// station's building toggle only when that tag is the main screen.
TEST(WeaponFactoryDetailOriginTest, HidingTheUpgradePanelTogglesTheStationOnlyFromTheMainScreen) {
  struct Case {
    const char* pre;  // null: the package's template as it stands
    Corvane::UI::UiTag read;
    int toggles;
  };
  // Only the main screen's tag brings a toggle. A missing tag and an unknown name both read as
  // None, and a valid tag of another screen is kept but toggles nothing.
  const Case cases[] = {
      {nullptr, Corvane::UI::UiTag::None, 0},
      {"MainScreen", Corvane::UI::UiTag::MainScreen, 1},
      {"AmmosFactory", Corvane::UI::UiTag::AmmosFactory, 0},
      {"NoSuchPanel", Corvane::UI::UiTag::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pre ? c.pre : "as packaged");
    // Stays empty for the packaged case, and the rig then leaves the template alone.
    std::function<void(nlohmann::json&)> edit;
    if (c.pre) {
      // Holding c by reference is sound because the rig is built, and the template edited, within
      // this same round.
      edit = [&c](nlohmann::json& tree) {
        for (nlohmann::json& component :
             testing_support::TemplateNodeAt(tree, "Layout/AmmoProducePanel/DetailPanel")["components"]) {
          if (component["type"] == "DetailAmmoUpPanel_View") component["pre"] = c.pre;
        }
      };
    }
    // Each round needs its own rig, since the template has to be edited before the panel manager
    // builds the panel from it. The weapons and techs follow, as they are written into static
    // state that the rig sets up.
    WeaponFactoryRig rig(false, edit);
    WeaponFactoryRig::own({{101, 1, false, 0}, {102, 2, false, 0}, {103, 0, false, 0}});
    WeaponFactoryRig::techs({202, 211});
    int toggles = 0;
    // Declared after the counter it writes to, so the subscription is destroyed first and no
    // listener outlives the counter.
    Messenger::Subscription s(
        Messenger::AddListener(EGameEvent::E_ShowBuilding_Toggle, Listener<>(&toggles, "toggle", [&] { ++toggles; })));
    rig.open({std::int32_t{1}, std::int32_t{3}, true});
    DetailAmmoUpPanel_View& detail = *rig.produce().detial_panel;
    ASSERT_TRUE(detail.shown());
    EXPECT_EQ(detail.pre, c.read);
    // The complaint is expected only for a name that was given and could not be read. The packaged
    // template also reads as None, but silently.
    EXPECT_EQ(rig.log.contains("field 'pre' is not"), c.pre && c.read == Corvane::UI::UiTag::None);
    detail.HideMySelf();
    EXPECT_EQ(toggles, c.toggles);
  }
}

TEST(WeaponFactoryAnchorsTest, TheCountAndInfoBlocksHoldToTheLayoutAndTheScreenOpensWithItsTween) {
  // The rig is told to ask for new anchors; the edges checked below are those set under that
  // request.
  WeaponFactoryRig rig(true);
  WeaponFactoryRig::own({{101, 1, false, 0}});
  rig.open();
  AmmoFactory_View& view = rig.view();
  ASSERT_TRUE(view.leftWidget);
  ASSERT_TRUE(view.infoWidget);
  ASSERT_TRUE(view.layout);
  struct Edge {
    const char* name;
    // A reference to the live widget's anchor, so the table is valid only while the view exists;
    // the rig above outlives it.
    const plat::ui::AnchorPoint& anchor;
    float relative;
    int absolute;
  };
  const Edge edges[] = {
      {"left block, left", view.leftWidget->leftAnchor, 0.0f, 54},
      {"left block, top", view.leftWidget->topAnchor, 0.5f, -111},
      {"info block, right", view.infoWidget->rightAnchor, 0.0f, 775},
      {"info block, bottom", view.infoWidget->bottomAnchor, 1.0f, -401},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.name);
    // All four edges must hang on the one layout object, compared by address, so an equal offset
    // from another parent does not pass.
    EXPECT_EQ(e.anchor.target.get(), view.layout.get());
    EXPECT_FLOAT_EQ(e.anchor.relative, e.relative);
    EXPECT_EQ(e.anchor.absolute, e.absolute);
  }
  ASSERT_TRUE(view.mTween) << "the opening animation sits on the panel root";
  EXPECT_TRUE(view.mTween->playingForward());
  // Half a second must be enough for the opening animation to run to its end.
  rig.advance(0.5f);
  EXPECT_FLOAT_EQ(view.mTween->tweenFactor(), 1.0f);
}

}  // namespace
