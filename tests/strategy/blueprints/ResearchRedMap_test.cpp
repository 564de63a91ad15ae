/*
 * Checks the blueprint research panel through its view and model: what may be consumed, what a
 * research or reset sends, and how the panel follows the reply. Some tests use ResearchRig, which
 * builds a bare object tree and records requests; the others load the panel's template on a
 * BlueprintStageRig and read its widgets. The usual path is to own blueprints, show a target, fill
 * the slots through the overlay, confirm the dialog and compare the bytes. Replies are imitated by
 * changing the blueprint first and then broadcasting the event.
 */
#include "strategy/blueprints/ResearchRedMap_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/rows/Items.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/Sprite.h"
#include "tests/support/PackageTexts.h"
#include "tests/support/ProbeView.h"
#include "tests/support/UiEffects.h"
#include "tests/support/WidgetShown.h"
#include "tests/strategy/blueprints/BlueprintPanelTools.h"
#include "tests/strategy/blueprints/BlueprintStageRig.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"

namespace {

using namespace testing_support;

// Research rows (tests/support/BlueprintTables.h): levels 1 and 2 consume one
// blueprint, 3 to 5 two; resetting level n costs 100 × n.
class ResearchRig : public UiRig {
 public:
  // The slot object exists before the view component is added and starts inactive, so a test that
  // finds it active knows the panel switched it on.
  ResearchRig() {
    requests.install();
    start();
    plat::GameObject& root = h.engine().CreateObject("ResearchRedMap", &ui.root());
    plat::GameObject& cost = h.engine().CreateObject(
        "Cost", &h.engine().CreateObject("NotMax", &h.engine().CreateObject("Research", &h.engine().CreateObject("Layout", &root))));
    slot2 = &h.engine().CreateObject("BlueMapCost2", &cost);
    slot2->SetActive(false);
    view = &root.AddComponent<ResearchRedMap_View>();
  }
  // The body runs before the members are destroyed, so the UI stops while the blueprints and the
  // request recorder still exist.
  ~ResearchRig() { stop(); }

  ResearchRedMap_Model& model() { return *view->m_model; }
  std::shared_ptr<Blueprint> own(std::int16_t sid, std::int32_t uid, std::int32_t researchLevel = 0, bool equipped = false) {
    return blueprint_tests::own(blueprints, sid, uid, {.researchLevel = researchLevel, .equipped = equipped});
  }
  static std::vector<std::int32_t> uids(const plat::bind::ObservableList<BlueMapListItem>& cards) {
    std::vector<std::int32_t> out;
    for (const auto& card : cards.items()) out.push_back(card->m_bluePrint ? card->m_bluePrint->uid : 0);
    return out;
  }
  static void confirmDialog() { blueprint_tests::confirmDialog(); }
  std::vector<std::uint8_t> body(std::uint8_t sub) { return blueprint_tests::lastBody(requests, sub); }

  blueprint_tests::BlueprintRig blueprints;
  RequestRecorder requests;
  plat::GameObject* slot2 = nullptr;
  ResearchRedMap_View* view = nullptr;
};

TEST(BlueprintResearch, TheOverlayOffersOnlyWhatMayBeConsumed) {
  ResearchRig rig;
  auto target = rig.own(107, 1);
  rig.own(107, 2);
  rig.own(107, 3, 0, true);  // fitted
  rig.own(107, 4, 1);        // researched
  rig.own(207, 5);           // another ship type
  rig.own(106, 6);           // not red
  rig.own(107, 7);
  rig.view->show({target});
  EXPECT_EQ(rig.model().PageIndex(), ResearchRedMap_Model::Page_Research);
  // The target is at level 0, so the next level is 1, which consumes one blueprint and leaves the
  // second slot off.
  EXPECT_EQ(rig.model().costMap, 1);
  EXPECT_FALSE(rig.slot2->activeSelf());
  rig.model().AddCostBlueMap();
  ASSERT_TRUE(rig.model().ShowAddMap());
  // The target itself, uid 1, is left out as well: only 2 and 7 are unfitted, unresearched reds of
  // its ship type.
  EXPECT_EQ(rig.uids(rig.model().MapList), (std::vector<std::int32_t>{2, 7}));
  // Choose marks the card, and ChooseMap puts the marked blueprint into the slot that opened the
  // overlay.
  rig.model().MapList.at(0)->Choose();
  rig.model().ChooseMap();
  EXPECT_EQ(rig.model().curCostBlueprint->uid, 2);
  rig.model().AddCostBlueMap();
  EXPECT_EQ(rig.uids(rig.model().MapList), (std::vector<std::int32_t>{7})) << "the one in a slot is not offered";
  rig.model().MapList.at(0)->Choose();
  rig.view->back();  // back with the overlay open confirms it
  EXPECT_FALSE(rig.model().ShowAddMap());
  EXPECT_EQ(rig.model().curCostBlueprint->uid, 7);
  // The slot held 2 until 7 took its place, so 2 is free again and 7 is now the one left out.
  rig.model().AddCostBlueMap();
  EXPECT_EQ(rig.uids(rig.model().MapList), (std::vector<std::int32_t>{2})) << "a replaced one is offered again";
  rig.model().CloseChooseMap();

  rig.model().Research();
  rig.confirmDialog();
  // The first four bytes hold the length of what follows, here 5. The target's uid 1 comes before
  // the consumed uid, which is 7 because closing the overlay without a choice kept it in the slot.
  EXPECT_EQ(rig.body(13), (std::vector<std::uint8_t>{5, 0, 0, 0, 8, 1, 0x12, 1, 7}));
}

TEST(BlueprintResearch, TwoConsumedFromLevelThreeAndTheReplyEmptiesTheSlots) {
  ResearchRig rig;
  auto target = rig.own(107, 1, 2);
  rig.own(107, 2);
  rig.own(107, 3);
  rig.view->show({target});
  // From level 2 the next level is 3, the first that consumes two, so costMap is 2 and the second
  // slot is switched on.
  EXPECT_EQ(rig.model().costMap, 2);
  EXPECT_TRUE(rig.slot2->activeSelf());
  ASSERT_EQ(rig.model().BlueprintResearchList.size(), 5u);
  std::vector<bool> locked;
  for (const auto& row : rig.model().BlueprintResearchList.items()) locked.push_back(row->IsLocked());
  // A row is unlocked once its level is reached: at level 2 the rows at index 0 and 1 are open,
  // and 2 to 4 are still locked.
  EXPECT_EQ(locked, (std::vector<bool>{false, false, true, true, true}));
  rig.model().AddCostBlueMap();
  rig.model().MapList.at(0)->Choose();
  rig.model().ChooseMap();
  // One slot of two is filled, so Research warns instead of asking.
  rig.model().Research();
  EXPECT_EQ(takeBannerWarning(), "Tip_CannotReseach");
  rig.model().AddCostBlueMap2();
  // Uid 2 already sits in the first slot, so the first card offered for the second slot is 3.
  rig.model().MapList.at(0)->Choose();
  rig.model().ChooseMap();
  rig.model().Research();
  rig.confirmDialog();
  EXPECT_EQ(rig.body(13), (std::vector<std::uint8_t>{6, 0, 0, 0, 8, 1, 0x12, 2, 2, 3}));

  // The level is raised before the broadcast, so that whatever the event refreshes sees 3 and the
  // row at index 2 comes out unlocked.
  target->researchLevel = 3;  // as the reply files it
  Messenger::Broadcast(EGameEvent::E_ResearchBlueMap_Rsp);
  EXPECT_FALSE(rig.model().curCostBlueprint);
  EXPECT_FALSE(rig.model().curCostBlueprint2);
  EXPECT_FALSE(rig.model().BlueprintResearchList.at(2)->IsLocked());
  rig.model().AddCostBlueMap();
  EXPECT_TRUE(rig.model().ShowAddMap());

  // At level 5 the slots are hidden.
  target->researchLevel = 5;
  // This hide is not preceded by back, so the panel keeps its blueprint, and showing it without
  // arguments falls back to that one, now at level 5.
  rig.view->hide();
  rig.view->show({});
  EXPECT_TRUE(rig.model().ShowMaxProperty.get()) << "the remembered blueprint shows again";
}

TEST(BlueprintResearch, TheTemplateShowsTheResetPriceAndResearchLevels) {
  blueprint_tests::BlueprintStageRig stage;
  blueprint_tests::BlueprintRig blueprints;
  auto target = blueprint_tests::own(blueprints, 107, 1);
  // Only this blueprint has a level to reset; the target is at 0 and stays off the reset page.
  // Level 3 at 100 per level gives the price of 300.
  blueprint_tests::own(blueprints, 107, 2, {.researchLevel = 3});
  plat::Ref<ResearchRedMap_View> view(stage.manager->LoadOtherView<ResearchRedMap_View>("ResearchRedMap", {target}));
  ASSERT_TRUE(view);
  view->m_model->ToReset();
  ASSERT_EQ(view->m_model->ResetMapList.size(), 1u);
  view->m_model->ResetMapList.at(0)->Choose();
  stage.frame();
  plat::GameObject* cost = view->gameObject().FindChild("Layout/Reset/Cost");
  ASSERT_TRUE(cost && cost->GetComponent<plat::ui::Label>());
  EXPECT_EQ(cost->GetComponent<plat::ui::Label>()->text, "300");
  plat::GameObject* list = view->gameObject().FindChild("Layout/Reset/Scroll View/List");
  ASSERT_TRUE(list);
  std::vector<std::string> levels;
  for (std::size_t i = 0; i < list->childCount(); ++i) {
    plat::GameObject* card = list->GetChild(i);
    plat::GameObject* level = card->activeSelf() ? card->FindChild("Level") : nullptr;
    if (level && level->activeSelf() && level->GetComponent<plat::ui::Label>()) levels.push_back(level->GetComponent<plat::ui::Label>()->text);
  }
  EXPECT_EQ(levels, (std::vector<std::string>{"3"}));
}

TEST(BlueprintResearch, TheResetPageTogglesItsChoice) {
  ResearchRig rig;
  auto target = rig.own(107, 1);
  rig.own(107, 2, 3);
  rig.own(207, 3, 1);
  rig.own(107, 4, 2, true);  // fitted gold: not offered
  rig.view->show({target});
  rig.model().ToReset();
  // Unlike the consume overlay, the reset page lists other ship types too: 3 is there, while 1 is
  // out for having no level and 4 for being fitted.
  EXPECT_EQ(rig.uids(rig.model().ResetMapList), (std::vector<std::int32_t>{2, 3}));
  EXPECT_FALSE(rig.model().NoMapProperty.get());
  auto card = rig.model().ResetMapList.at(0);
  card->Choose();
  EXPECT_TRUE(card->IsChoosed());
  EXPECT_EQ(rig.model().UCostProperty.get(), 300);
  card->Choose();  // again: no choice, the price stays
  EXPECT_FALSE(card->IsChoosed());
  EXPECT_EQ(rig.model().UCostProperty.get(), 300);
  // The shown price of 300 is left over from the choice that was taken back; without a chosen card
  // Reset sends nothing.
  rig.model().Reset();
  EXPECT_EQ(rig.requests.count(3036, 14), 0u);
  rig.model().ResetMapList.at(1)->Choose();
  EXPECT_EQ(rig.model().UCostProperty.get(), 100);
  rig.model().Reset();
  rig.confirmDialog();
  EXPECT_EQ(rig.body(14), (std::vector<std::uint8_t>{2, 0, 0, 0, 8, 3}));

  // With its level at 0, uid 3 leaves the list as soon as the event rebuilds it.
  rig.blueprints.manager->GetBlueprintByUid(3)->researchLevel = 0;
  Messenger::Broadcast(EGameEvent::E_ResetResearchBlueMap_Rsp);
  EXPECT_EQ(rig.uids(rig.model().ResetMapList), (std::vector<std::int32_t>{2}));

  // Leaving through back empties the panel on its hide.
  rig.view->back();
  // A hide without back keeps the blueprint; after back, both the blueprint and the recorded
  // arguments go, so a later show without arguments has nothing to fall back on.
  rig.view->hide();
  EXPECT_FALSE(rig.model().curResearchBlueprint);
  EXPECT_TRUE(rig.view->recordArgs.empty());
}

// Both confirmations ask in the package's words, never by their keys.
TEST(BlueprintResearch, TheConfirmationsAskInWords) {
  ResearchRig rig;
  testing_support::LoadPackageTexts();
  auto target = rig.own(107, 1);
  rig.own(107, 2);
  rig.own(107, 3, 1);
  rig.view->show({target});
  rig.model().AddCostBlueMap();
  rig.model().MapList.at(0)->Choose();
  rig.model().ChooseMap();
  rig.model().Research();
  // The dialog shows the key's text, and the key has one.
  const auto asksInWords = [](const char* key) {
    const Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    const std::string asked = dialog && dialog->model ? dialog->model->MsgProperty.get() : std::string("no dialog");
    EXPECT_EQ(asked, plat::ui::Localization::Get(key));
    EXPECT_TRUE(plat::ui::Localization::Exists(key)) << key << " has no text";
  };
  asksInWords("Tip_Research_Confirm");
  // The first dialog is left unanswered; the second question must replace its text.
  rig.model().ToReset();
  rig.model().ResetMapList.at(0)->Choose();
  rig.model().Reset();
  asksInWords("Tip_Reset_Confirm");
}

TEST(BlueprintResearch, TheResearchEffectPlaysOnTheReachedRow) {
  blueprint_tests::BlueprintStageRig stage;
  shareUiCamera(stage);
  blueprint_tests::BlueprintRig blueprints;
  auto target = blueprint_tests::own(blueprints, 107, 1, {.researchLevel = 1});
  plat::Ref<ResearchRedMap_View> view(stage.manager->LoadOtherView<ResearchRedMap_View>("ResearchRedMap", {target}));
  ASSERT_TRUE(view);
  // A frame is run at level 1 before the reply, so the rows exist for the effect to be placed on.
  stage.frame();
  target->researchLevel = 2;  // as the reply files it
  Messenger::Broadcast(EGameEvent::E_ResearchBlueMap_Rsp);
  ASSERT_EQ(stage.shown(), (std::vector<std::string>{"UIEffect_ResearchBlueMap"}));
  plat::GameObject* levels = view->gameObject().FindChild("Layout/Research/Levels");
  ASSERT_TRUE(levels && levels->GetComponent<plat::ui::ItemsSourceBinding>());
  // Rows count from 0, so reaching level 2 means the row at index 1.
  plat::GameObject* reached = levels->GetComponent<plat::ui::ItemsSourceBinding>()->row(1);
  ASSERT_TRUE(reached);
  EXPECT_EQ(stage.effects->temporaryEffects[0]->obj->transform().position(), reached->transform().position());
}

TEST(BlueprintResearch, TheTemplateShowsTheCardAndItsConsumeSlots) {
  blueprint_tests::BlueprintStageRig stage({"Store"});
  blueprint_tests::BlueprintRig blueprints;
  auto target = blueprint_tests::own(blueprints, 107, 1, {.researchLevel = 2});
  target->property.insert_or_assign(11, 2.5f);
  blueprint_tests::own(blueprints, 107, 2);
  plat::Ref<ResearchRedMap_View> view(stage.manager->LoadOtherView<ResearchRedMap_View>("ResearchRedMap", {target}));
  ASSERT_TRUE(view);
  stage.frame();
  plat::GameObject& root = view->gameObject();
  const auto sprite = [&root](std::string_view path) {
    plat::GameObject* object = root.FindChild(path);
    const auto* shown = object ? object->GetComponent<plat::ui::Sprite>() : nullptr;
    return shown ? shown->spriteName() : std::string("<none>");
  };
  const auto label = [&root](std::string_view path) {
    plat::GameObject* object = root.FindChild(path);
    const auto* shown = object ? object->GetComponent<plat::ui::Label>() : nullptr;
    return shown ? shown->text : std::string("<none>");
  };
  // Takes the first active row that has a label, since inactive children may come before it.
  const auto firstRow = [&root](std::string_view list) -> std::string {
    plat::GameObject* rows = root.FindChild(list);
    for (std::size_t i = 0; rows && i < rows->childCount(); ++i) {
      plat::GameObject* row = rows->GetChild(i);
      if (row->activeSelf() && row->GetComponent<plat::ui::Label>()) return row->GetComponent<plat::ui::Label>()->text;
    }
    return "<none>";
  };
  const std::string main = "Layout/Research/Main", slot1 = "Layout/Research/NotMax/Cost/BlueMapCost",
                    slot2 = "Layout/Research/NotMax/Cost/BlueMapCost2";
  // The card under research: a researched red shows the gold face and its level.
  EXPECT_TRUE(widgetShown(&root, main));
  EXPECT_EQ(sprite(main), "SK_scienceBG_08");
  EXPECT_EQ(sprite(main + "/Icon"), "IC_build_1_01");
  EXPECT_EQ(label(main + "/Level"), "2");
  EXPECT_TRUE(widgetShown(&root, main + "/Level"));
  EXPECT_EQ(firstRow(main + "/Attrs"), "[dcdcdc]2.5[-]");
  // Level 3 consumes two: both slots show, empty, with the way to the store.
  for (const std::string& slot : {slot1, slot2}) {
    EXPECT_TRUE(widgetShown(&root, slot + "/Empty")) << slot;
    EXPECT_FALSE(widgetShown(&root, slot + "/Card")) << slot;
  }
  view->m_model->AddCostBlueMap();
  view->m_model->MapList.at(0)->Choose();
  view->m_model->ChooseMap();
  stage.frame();
  // Only the first slot changes. The consumed blueprint shares the target's icon but is at level
  // 0, so it gets the 07 background and no level label.
  EXPECT_TRUE(widgetShown(&root, slot1 + "/Card"));
  EXPECT_FALSE(widgetShown(&root, slot1 + "/Empty"));
  EXPECT_EQ(sprite(slot1 + "/Card"), "SK_scienceBG_07");
  EXPECT_EQ(sprite(slot1 + "/Card/Icon"), "IC_build_1_01");
  EXPECT_FALSE(widgetShown(&root, slot1 + "/Card/Level")) << "never researched";
  EXPECT_TRUE(widgetShown(&root, slot2 + "/Empty"));
  ASSERT_TRUE(stage.ui.click(*root.FindChild(slot2 + "/Empty/Store")));
  stage.advance(0.2f);
  EXPECT_TRUE(stage.panelComponent<Probe_View>(Corvane::UI::UiTag::Store));
  EXPECT_EQ(stage.bindingWarnings(), 0);
}

TEST(BlueprintResearch, AMaxedBlueprintOffersNoConsumeSlotsAndNoResearch) {
  blueprint_tests::BlueprintStageRig stage({"Store"});
  blueprint_tests::BlueprintRig blueprints;
  // Level 5 is the last of the five rows, so nothing is left to research; both slots and the
  // button lie under NotMax.
  auto target = blueprint_tests::own(blueprints, 107, 1, {.researchLevel = 5});
  plat::Ref<ResearchRedMap_View> view(stage.manager->LoadOtherView<ResearchRedMap_View>("ResearchRedMap", {target}));
  ASSERT_TRUE(view);
  stage.frame();
  plat::GameObject& root = view->gameObject();
  for (const char* path : {"Layout/Research/NotMax/Cost/BlueMapCost", "Layout/Research/NotMax/Cost/BlueMapCost2",
                           "Layout/Research/NotMax/ResearchButton"}) {
    EXPECT_FALSE(widgetShown(&root, path)) << path;
  }
}

}  // namespace
