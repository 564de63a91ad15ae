/*
 * Checks the blueprint reset panel, then both red panels as the package's templates opened by the
 * panel manager. ResetRig sets the texts and prices before it builds the view, and the tests drive
 * the model's four pages: a page is picked, cards are chosen, and the warning or the recorded
 * request is compared. On the reset page a new choice replaces the old one, while the exchange
 * page collects three cards and then needs a ship before it sends. Replies are imitated by
 * broadcasting their events.
 */
#include "platform/ui/Localization.h"
#include "strategy/blueprints/ResetRedMap_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/Items.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "player/Player.h"
#include "strategy/blueprints/POP_ExtractBlueprint.h"
#include "strategy/blueprints/ResearchRedMap_View.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/strategy/blueprints/BlueprintPanelTools.h"
#include "tests/strategy/blueprints/BlueprintStageRig.h"
#include "tests/support/AnchorEdges.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

using namespace testing_support;

// The formatted texts are "key:{0}" ("Choosed:{0}/{1}"); an exchange takes three blueprints; each paid
// page costs 2 of its coin.
class ResetRig : public UiRig {
 public:
  // Each formatted text is its own key plus the argument, so a test sees both which text was used
  // and what number went in, as in "Map_Enough:3". The table and the price data are in place
  // before the view is made.
  ResetRig() {
    requests.install();
    plat::ui::Localization::Table texts = {{"Choosed", "Choosed:{0}/{1}"}};
    for (const char* key :
         {"Map_Count_Not_Enough", "Map_Enough", "Replace_Tip", "Reset_Tip2", "Reset_Skill_Tip2", "Reset_Attr_Tip2"}) {
      texts.emplace(key, std::string(key) + ":{0}");
    }
    plat::ui::Localization::SetTable("EN", std::move(texts));
    start();
    RestMapInfo info;
    info.exchangeNeedCount = 3;
    info.resetCost = info.skillResetCost = info.attrResetCost = 2;
    info.resetCostType = 7;
    info.skillResetCostType = 8;
    blueprints.manager->m_restmapInfo = info;
    view = &h.engine().CreateObject("ResetRedMap", &ui.root()).AddComponent<ResetRedMap_View>();
  }
  ~ResetRig() { stop(); }

  ResetRedMap_Model& model() { return *view->m_model; }
  void own(std::int16_t sid, std::int32_t uid, std::int32_t researchLevel = 0, bool equipped = false) {
    blueprint_tests::own(blueprints, sid, uid, {.researchLevel = researchLevel, .equipped = equipped});
  }
  std::vector<std::int32_t> listed() {
    std::vector<std::int32_t> out;
    for (const auto& card : model().MapList.items()) out.push_back(card->m_bluePrint->uid);
    return out;
  }
  std::shared_ptr<BlueMapListItem> card(std::int32_t uid) {
    for (const auto& c : model().MapList.items()) {
      if (c->m_bluePrint->uid == uid) return c;
    }
    return nullptr;
  }
  std::vector<std::uint8_t> body(std::uint8_t sub) { return blueprint_tests::lastBody(requests, sub); }

  blueprint_tests::BlueprintRig blueprints;
  RequestRecorder requests;
  ResetRedMap_View* view = nullptr;
};

TEST(BlueprintRedReset, EachPageListsWhatItWorksOn) {
  ResetRig rig;
  rig.own(107, 1);
  rig.own(107, 2, 1);        // gold
  rig.own(207, 3);
  rig.own(107, 4, 0, true);  // fitted
  rig.own(106, 5);           // not red
  rig.view->show({});
  struct Case {
    void (ResetRedMap_Model::*tab)();
    std::vector<std::int32_t> listed;
  };
  // The order matters: the attribute page comes last, and the checks after the loop read its tip
  // and coin icon. A gold blueprint, like uid 2, appears on the skill and attribute pages but not
  // on the first two.
  for (const Case& c : {Case{&ResetRedMap_Model::ChooseResetMap, {1, 3}}, Case{&ResetRedMap_Model::ChooseReplace, {1, 3}},
                        Case{&ResetRedMap_Model::ChooseSkillReset, {1, 2, 3}}, Case{&ResetRedMap_Model::ChooseAttrReset, {1, 2, 3}}}) {
    (rig.model().*c.tab)();
    EXPECT_EQ(rig.listed(), c.listed) << rig.model().PageIndex();
    EXPECT_FALSE(rig.model().ShowNotMapProperty.get());
  }
  EXPECT_EQ(rig.model().ResetTips2Property.get(), "Reset_Attr_Tip2:2");
  EXPECT_EQ(rig.model().CostTypeIconProperty.get(), "Icon_bluemap_2003");
  // With 1 and 3 gone, uids 2, 4 and 5 are still owned, but none of them may be reset, so the
  // notice appears.
  rig.blueprints.manager->RemoveBluemap(1);
  rig.blueprints.manager->RemoveBluemap(3);
  rig.model().ChooseResetMap();
  EXPECT_TRUE(rig.model().ShowNotMapProperty.get());
}

TEST(BlueprintRedReset, ASingleChoiceMovesAndTheCoinsAreCheckedFirst) {
  ResetRig rig;
  rig.own(107, 1);
  rig.own(207, 2);
  rig.view->show({});
  rig.model().GotoReset();  // no coins, nothing chosen: the warning all the same
  EXPECT_EQ(takeBannerWarning(), "BlueprintResetCoin_Not_Enough");
  // Two coins are exactly the price of this page, so the next refusal comes from the missing
  // choice.
  Player::player->BlueprintDisplaceCoin(2);
  rig.model().GotoReset();
  EXPECT_EQ(rig.requests.count(3036, 8), 0u) << "nothing chosen";
  rig.card(1)->Choose();
  // Choosing 2 releases 1, and choosing 2 again clears the choice.
  rig.card(2)->Choose();
  EXPECT_FALSE(rig.card(1)->IsChoosed());
  EXPECT_EQ(rig.model().m_bluePrint->uid, 2);
  rig.card(2)->Choose();
  EXPECT_FALSE(rig.model().m_bluePrint);
  rig.card(1)->Choose();
  rig.model().GotoReset();
  // Unlike an exchange, this reset is sent without a dialog to confirm. The bytes carry uid 1 and,
  // last, the coin type 7 that the rig set for this page.
  EXPECT_EQ(rig.body(8), (std::vector<std::uint8_t>{4, 0, 0, 0, 8, 1, 0x10, 7}));
  // A page switch drops the choice; the counter follows only its own page.
  rig.model().ChooseSkillReset();
  EXPECT_FALSE(rig.model().m_bluePrint);
  // The skill page is open, so a change of the plain reset coin leaves its counter at 0, and the
  // skill coin moves it to 9.
  Messenger::Broadcast(EGameEvent::E_Player_Blue_ResetCoin_Change, std::int32_t{9});
  EXPECT_EQ(rig.model().BlueprintDisplaceCoinProperty.get(), "0");
  Messenger::Broadcast(EGameEvent::E_Player_BlueSkill_ResetCoin_Change, std::int32_t{9});
  EXPECT_EQ(rig.model().BlueprintDisplaceCoinProperty.get(), "9");
}

TEST(BlueprintRedReset, AnExchangeTakesTheNeededCountInChoiceOrder) {
  ResetRig rig;
  // Odd uids get 107 and even ones 207, so the exchange mixes ship types.
  for (std::int32_t uid = 1; uid <= 4; ++uid) rig.own(uid % 2 ? 107 : 207, uid);
  rig.view->show({});
  rig.model().ChooseReplace();
  EXPECT_EQ(rig.model().ChooseCountProperty.get(), "Choosed:0/3");
  rig.model().GotoReplace();
  EXPECT_EQ(takeBannerWarning(), "Map_Count_Not_Enough:3");
  // 3, 1 and 4 fill the three places; choosing 2 then brings the warning and switches that card
  // off again.
  for (std::int32_t uid : {3, 1, 4, 2}) rig.card(uid)->Choose();
  EXPECT_EQ(takeBannerWarning(), "Map_Enough:3");
  EXPECT_FALSE(rig.card(2)->IsChoosed()) << "the fourth choice is taken back";
  EXPECT_EQ(rig.model().choosedList, (std::vector<std::int32_t>{3, 1, 4}));
  rig.card(1)->Choose();  // un-choosing one allows another
  rig.card(2)->Choose();
  // Taking 1 out closes the gap, leaving 3 and 4, and 2 is added at the end.
  EXPECT_EQ(rig.model().choosedList, (std::vector<std::int32_t>{3, 4, 2}));

  rig.model().GotoReplace();
  ASSERT_TRUE(rig.model().ShowShipListProperty.get());
  ASSERT_GE(rig.model().ReplaceShipList.size(), 2u);
  // A ship has to be selected first: without one the list stays open under the warning.
  rig.model().SureReplace();
  EXPECT_EQ(takeBannerWarning(), "Choose_Ship_Red_Map");
  EXPECT_TRUE(rig.model().ShowShipListProperty.get());
  rig.model().ReplaceShipList.SelectItem(1);
  EXPECT_TRUE(rig.model().ReplaceShipList.at(1)->ToggleProperty.get());
  rig.model().Replace();
  blueprint_tests::confirmDialog();
  EXPECT_FALSE(rig.model().ShowShipListProperty.get());
  const auto type = static_cast<std::uint8_t>(rig.model().ReplaceShipList.at(1)->m_ship->type);
  // The request ends with the count 3 and then the uids 3, 4 and 2 in choice order; the ship's
  // type is taken from the selected entry rather than written out.
  EXPECT_EQ(rig.body(9), (std::vector<std::uint8_t>{7, 0, 0, 0, 8, type, 0x12, 3, 3, 4, 2}));

  // The reply empties the choice and sets the counter back.
  Messenger::Broadcast(EGameEvent::E_REPLACE_RED_MAP_RSP, std::vector<std::int32_t>{3, 4, 2});
  EXPECT_TRUE(rig.model().choosedList.empty());
  EXPECT_EQ(rig.model().ChooseCountProperty.get(), "Choosed:0/3");
}

}  // namespace

namespace {

// The package's templates of the two red panels through the panel manager.
TEST(BlueprintRedPanels, TheTemplatesOpenThroughThePanelManager) {
  blueprint_tests::BlueprintStageRig stage;
  blueprint_tests::BlueprintRig blueprints;
  auto red = blueprint_tests::own(blueprints, 107, 1);
  blueprint_tests::own(blueprints, 107, 2);
  stage.manager->Enter(Corvane::UI::UiTag::ResearchRedMap, {red});
  stage.frame();
  auto* research = stage.panelComponent<ResearchRedMap_View>(Corvane::UI::UiTag::ResearchRedMap);
  ASSERT_NE(research, nullptr);
  EXPECT_EQ(research->m_model->curResearchBlueprint, red);
  EXPECT_TRUE(research->blueMapCost2 && research->blueMapCostGrid && research->m_scrollView && research->addCostScrollView);
  plat::ui::Panel* overlay = research->addCostScrollView->panel();
  ASSERT_NE(overlay, nullptr);
  // The overlay is pushed aside by 40 so that its return can be seen: opening the list leaves it
  // where it is, and the next frame moves it.
  overlay->MoveBy({-40.0f, 0.0f, 0.0f});
  const float moved = overlay->transform().localPosition().x;
  research->m_model->AddCostBlueMap();
  EXPECT_EQ(research->m_model->MapList.size(), 1u);
  EXPECT_EQ(research->addCostScrollView->contentPivot, plat::ui::Pivot::Center) << "three or fewer: centred";
  EXPECT_EQ(overlay->transform().localPosition().x, moved) << "the scroll view returns a frame later";
  stage.frame();
  EXPECT_NE(overlay->transform().localPosition().x, moved);
  research->m_model->CloseChooseMap();
  // The overlay is closed and opened again around the new blueprints, since its list is filled on
  // opening. Uids 2 to 5 make four cards, uid 1 being the target.
  for (std::int32_t uid = 3; uid <= 5; ++uid) blueprint_tests::own(blueprints, 107, uid);
  research->m_model->AddCostBlueMap();
  EXPECT_EQ(research->m_model->MapList.size(), 4u);
  EXPECT_EQ(research->addCostScrollView->contentPivot, plat::ui::Pivot::Left) << "four or more: from the left";
  research->m_model->CloseChooseMap();

  // Both red panels hold their list's clipping panel and top tip to "Layout", only for
  // a host that asks for anchors.
  ProcessServices services = processServices();
  // The flag is switched on only after the research panel has woken, which is why that panel is
  // not yet anchored and SetAnchors is called by hand.
  services.needSetAnchor = [] { return true; };
  setProcessServices(std::move(services));
  auto expectAnchored = [](const auto& anchored, const plat::ui::Widget& tip, plat::GameObject* layout) {
    testing_support::ExpectAnchoredTo(anchored, layout, {{0.0f, 71}, {1.0f, 25}, {0.0f, 77}, {0.5f, 144}});
    testing_support::ExpectAnchoredTo(tip, layout, {{0.0f, 68}, {0.0f, 130}, {1.0f, -211}, {1.0f, -149}});
  };
  ASSERT_TRUE(research->scrollPanel && research->topTip && research->layout);
  EXPECT_FALSE(research->scrollPanel->isAnchored() || research->topTip->isAnchored()) << "woken without the flag";
  research->SetAnchors();
  expectAnchored(*research->scrollPanel, *research->topTip, research->layout.get());

  stage.manager->Enter(Corvane::UI::UiTag::ResetRedMap);
  stage.frame();
  auto* reset = stage.panelComponent<ResetRedMap_View>(Corvane::UI::UiTag::ResetRedMap);
  ASSERT_NE(reset, nullptr);
  EXPECT_TRUE(reset->m_scrollView);
  ASSERT_TRUE(reset->scrollPanel && reset->topTip && reset->layout);
  reset->SetAnchors();
  expectAnchored(*reset->scrollPanel, *reset->topTip, reset->layout.get());
  EXPECT_EQ(reset->m_model->PageIndex(), ResetRedMap_Model::Page_Reset);
  // All five blueprints are unfitted and unresearched reds, including the one under research in
  // the other panel.
  EXPECT_EQ(reset->m_model->MapList.size(), 5u);

  // The attribute page opens the reveal pop-up in attribute mode on the chosen blueprint.
  reset->m_model->ChooseAttrReset();
  // The coins are credited before GotoReset, which checks them first.
  Player::player->BlueprintAttrDisplaceCoin(5);
  ASSERT_EQ(reset->m_model->MapList.size(), 5u);
  reset->m_model->MapList.at(1)->Choose();
  const std::int32_t chosen = reset->m_model->m_bluePrint ? reset->m_model->m_bluePrint->uid : 0;
  reset->m_model->GotoReset();
  // The pop-up is an instance of a template, so it is found by the name with the "(Clone)" suffix.
  plat::GameObject* opened = stage.h.engine().Find("POP_ExtractBlueprint(Clone)");
  auto* pop = opened ? opened->GetComponent<POP_ExtractBlueprint>() : nullptr;
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(pop->attrReset);
  EXPECT_TRUE(pop->m_model->AttrResetProperty.get());
  EXPECT_EQ(pop->pageType, POP_ExtractBlueprint::Type_One);
  ASSERT_EQ(pop->blueprints.size(), 1u);
  EXPECT_EQ(pop->blueprints[0]->uid, chosen);
}

}  // namespace
