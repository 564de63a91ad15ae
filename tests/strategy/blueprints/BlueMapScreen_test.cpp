/*
 * Exercises the blueprint screen in two setups: one built by hand from bare objects, and one
 * opened from its registered template through the panel manager. Tests act through the view, its
 * model or Messenger broadcasts, then read back the tab, the ship buttons, the sub-panels and the
 * recorded requests. Screen, card panel, shop and ship buttons influence each other largely
 * through those broadcasts, so a test often raises an event and checks a different object. Ship
 * selection on opening and card dismissal are delayed, so such tests must advance the rig's clock
 * before they look.
 */
#include "platform/ui/Localization.h"
#include "strategy/blueprints/BlueMap_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "core/tools/NumberTexts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/blueprints/BlueMapBehaviour.h"
#include "strategy/blueprints/BlueMapShopPanel.h"
#include "strategy/blueprints/BlueprintBehaviour.h"
#include "strategy/blueprints/BlueprintScreens.h"
#include "strategy/blueprints/ExtractPanel.h"
#include "strategy/blueprints/GetBlueMapPanel.h"
#include "strategy/blueprints/InfoPanel_view.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/support/AnchorEdges.h"
#include "tests/support/BlueprintWire.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"

namespace {

using namespace testing_support;
using Corvane::UI::UIArgs;

// The screen with its four sub-panels at their paths; the shortfall texts are
// "key:argument". Ship types 1 and 2 have blueprint rows, type 3 (row 1201) none.
class ScreenRig : public UiRig {
 public:
  // Order matters here: the recorder and the texts are in place before the rig starts, and the
  // view is added last, when the four sub-panels already sit at their paths under Layout.
  ScreenRig() {
    requests.install();
    plat::ui::Localization::Table texts;
    for (const char* key : {"Blueprint_Level_notEnough", "Blueprint_coin_notEnough", "ShipBuild_Not_Enough",
                            "HugeShipBuild_Not_Enough", "Map_Count_Not_Enough", "BlueprintResetCoin_Not_Enough",
                            "BlueprintSkillDisplaceCard_Not_Enough", "BlueprintAttrDisplaceCard_Not_Enough"}) {
      // The text keeps both its key and its argument, so one comparison checks which rule locked a
      // button and with what number: the level key formatted with 7 reads
      // "Blueprint_Level_notEnough:7".
      texts.emplace(key, std::string(key) + ":{0}");
    }
    plat::ui::Localization::SetTable("EN", std::move(texts));
    start();
    plat::GameObject& root = h.engine().CreateObject("BlueMap", &ui.root());
    plat::GameObject& layout = h.engine().CreateObject("Layout", &root);
    cards = &h.engine().CreateObject("BlueMapContext", &layout).AddComponent<GetBlueMapPanel>();
    draw = &h.engine().CreateObject("ExtractBlueMap", &layout).AddComponent<ExtractPanel>();
    shop = &h.engine().CreateObject("BlueMapShop", &layout).AddComponent<BlueMapShopPanel>();
    info = &h.engine().CreateObject("InfoPanel", &layout).AddComponent<InfoPanel_view>();
    view = &root.AddComponent<BlueMap_View>();
  }
  // Stops the UI while the members below still exist; they are destroyed before the base class
  // destructor runs, so stopping there would be too late for anything that still uses them.
  ~ScreenRig() { stop(); }

  BlueMap_Model& model() { return *view->m_model; }
  std::vector<std::int16_t> shipTypes() {
    std::vector<std::int16_t> out;
    for (const auto& button : model().ShipList.items()) out.push_back(button->shipType());
    return out;
  }
  std::vector<bool> selected() {
    std::vector<bool> out;
    for (const auto& button : model().ShipList.items()) out.push_back(button->IsSelect());
    return out;
  }
  std::vector<bool> marks() {
    std::vector<bool> out;
    for (const auto& button : model().ShipList.items()) out.push_back(button->HasNewBlueprint());
    return out;
  }
  // Looks a button up by ship type rather than by list position; null when no button carries the
  // type, so callers check it before a first use.
  std::shared_ptr<BlueMapShipButton> button(std::int16_t type) {
    for (const auto& b : model().ShipList.items()) {
      if (b->shipType() == type) return b;
    }
    return nullptr;
  }
  // Replaces the player's whole building map with one that holds just the tech building, so
  // buildings set earlier are gone afterwards. Buttons already shown need RefreshShipList to pick
  // up the new level.
  void techLevel(std::int32_t level) {
    auto buildings = std::make_shared<Player::BuildingMap>();
    auto tech = row<Building>(2101);
    tech->level = level;
    (*buildings)[Player::BLD_TECH] = tech;
    Player::player->Buildings(buildings);
  }
  // Files a copy of catalogue row sid as an owned blueprint. The uid is set before the copy is
  // handed over because the manager finds blueprints by it; two calls need different uids even for
  // the same sid.
  void own(std::int16_t sid, std::int32_t uid, bool isNew = false) {
    auto copy = blueprints.tables->blueMapsSample.getInstance(sid);
    copy->uid = uid;
    copy->isNew = isNew;
    blueprints.manager->AddBlueMap(copy);
  }

  blueprint_tests::BlueprintRig blueprints;
  RequestRecorder requests;
  // Non-owning pointers to components that live on engine objects; they dangle once the object is
  // destroyed, as at the end of ListenersGoWithTheHide.
  GetBlueMapPanel* cards = nullptr;
  ExtractPanel* draw = nullptr;
  BlueMapShopPanel* shop = nullptr;
  InfoPanel_view* info = nullptr;
  BlueMap_View* view = nullptr;
};

// The first argument picks the tab, false for drawing and true for the cards; the optional second
// one names the ship type to select.
TEST(BlueprintScreen, OpeningArgumentsChooseTheMode) {
  ScreenRig rig;
  rig.view->show({false});
  EXPECT_EQ(rig.requests.count(3036, 10), 1u);
  EXPECT_TRUE(rig.requests.last(3036, 10)->body.empty());
  EXPECT_EQ(rig.model().TabIndex(), BlueMap_Model::Tab_Extrace);
  EXPECT_TRUE(rig.draw->m_model->UIState());
  EXPECT_FALSE(rig.cards->m_model->UIState());
  ASSERT_FALSE(rig.shipTypes().empty());
  // No ship on the card panel yet: the first button is selected.
  EXPECT_TRUE(rig.selected().front());
  EXPECT_EQ(rig.model().shipIndex, 0);
  rig.view->hide();
  EXPECT_FALSE(rig.draw->m_model->UIState());

  const std::int16_t last = rig.shipTypes().back();
  rig.view->show({true, std::int32_t{last}});
  // The request goes out on each show, not just on the first, hence two after the second opening.
  EXPECT_EQ(rig.requests.count(3036, 10), 2u);
  EXPECT_EQ(rig.model().TabIndex(), BlueMap_Model::Tab_Equipt);
  EXPECT_TRUE(rig.cards->m_model->UIState());
  EXPECT_FALSE(rig.draw->m_model->UIState());
  EXPECT_FALSE(rig.button(last)->IsSelect()) << "selected 0.1 s later";
  // A delay of 0.1 s plus at most one scan period of 0.1 s ends by 0.2 s, so 0.25 s is enough to
  // see the selection.
  rig.advance(0.25f);  // the timer scan runs every 0.1 s
  EXPECT_TRUE(rig.button(last)->IsSelect());
  EXPECT_FALSE(rig.selected().front());
  // The last of three buttons has index 2. The index outlives the hide, and the checks below rely
  // on that: an unchanged 2 means nothing was selected.
  EXPECT_EQ(rig.model().shipIndex, 2);
  rig.view->hide();

  // A type no button carries selects nothing; a hide before the delay cancels it.
  rig.view->show({true, std::int32_t{99}});
  rig.advance(0.25f);
  EXPECT_EQ(rig.model().shipIndex, 2);
  rig.view->hide();
  // The front button has index 0, so a selection that survived the hide would turn the 2 into 0.
  rig.view->show({true, std::int32_t{rig.shipTypes().front()}});
  rig.view->hide();
  rig.advance(0.25f);
  EXPECT_EQ(rig.model().shipIndex, 2);
}

TEST(BlueprintScreen, LockTextsFollowTheTechLevelFirst) {
  {
    // The inner scope tears this rig down before the next one is built, because both work on the
    // same global player and text table.
    ScreenRig rig;  // no tech building: only the ships' own locks (none is owned)
    rig.view->show({false});
    ASSERT_TRUE(rig.button(2));
    EXPECT_TRUE(rig.button(2)->IsLocked());
    EXPECT_EQ(rig.button(2)->ShipOpenCondition(), "ShipBuild_Not_Enough:0");
  }
  ScreenRig rig;
  // Level 3 is below the required 7, so the tech rule locks types 1 and 2 and its text wins over
  // the ship's own lock.
  rig.techLevel(3);  // the last rows of types 1 and 2 need level 7; type 3 has none
  rig.view->show({false});
  for (std::int16_t type : {1, 2}) {
    auto button = rig.button(type);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->IsLocked());
    EXPECT_EQ(button->ShipOpenCondition(), "Blueprint_Level_notEnough:7") << "construction, type " << type;
  }
  // Locked by both rules: a refresh ends on the tech level text too.
  rig.model().RefreshShipList();
  EXPECT_EQ(rig.button(2)->ShipOpenCondition(), "Blueprint_Level_notEnough:7");
  // Level 7 meets the requirement exactly, which leaves the ship's own lock as the remaining
  // reason and changes the text.
  rig.techLevel(7);
  rig.model().RefreshShipList();
  EXPECT_TRUE(rig.button(2)->IsLocked()) << "still locked by the ship";
  EXPECT_EQ(rig.button(2)->ShipOpenCondition(), "ShipBuild_Not_Enough:0");
  // The button holds its ship as const, so the cast is needed to clear the lock on the very object
  // the button reads. With both rules met, the refresh unlocks it.
  std::const_pointer_cast<Ship>(rig.button(2)->m_ship)->isLocked = false;
  rig.model().RefreshShipList();
  EXPECT_FALSE(rig.button(2)->IsLocked());
}

// Three separate gates are covered: the card panel's canTran flag and the LockView event hold back
// tab changes, while the LockShip event holds back ship buttons. Each is opened again before the
// next is tried, so a refusal has one possible cause.
TEST(BlueprintScreen, ModeSwitchesHonourTheGates) {
  ScreenRig rig;
  rig.view->show({false});
  std::int32_t equips = 0;
  // Counts completed switches to the card tab. It stays at 1 after the locked ChooseEquipt further
  // down, which shows that a refused switch is not announced either.
  auto guide = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_WhenBlueMapEquip, Listener<>(&rig, "guide", [&] { ++equips; })));
  rig.model().ChooseEquipt();
  EXPECT_EQ(equips, 1);
  rig.cards->m_model->canTran = false;  // the card panel's sale mode
  rig.model().ChooseExtract();
  rig.model().ChooseBuy();
  EXPECT_EQ(rig.model().TabIndex(), BlueMap_Model::Tab_Equipt);
  rig.cards->m_model->canTran = true;
  // The payload says whether switching is allowed: false locks the tabs and true releases them.
  // LockShip below uses the same sense.
  Messenger::Broadcast(EGameEvent::E_blueprint_LockView, false);
  rig.model().ChooseBuy();
  rig.model().ChooseEquipt();
  EXPECT_EQ(rig.model().TabIndex(), BlueMap_Model::Tab_Equipt);
  EXPECT_EQ(equips, 1);
  Messenger::Broadcast(EGameEvent::E_blueprint_LockView, true);
  // The balance is changed and announced before the shop opens, so the 1234 checked below shows
  // that the shop has the current amount by the time it is visible.
  Player::player->darkMatter = 1234;
  Messenger::Broadcast(EGameEvent::E_blueprint_ChangeDarkMatter);
  rig.model().ChooseBuy();
  EXPECT_EQ(rig.model().TabIndex(), BlueMap_Model::Tab_Buy);
  EXPECT_TRUE(rig.shop->m_model->UIState());
  EXPECT_FALSE(rig.cards->m_model->UIState());
  EXPECT_EQ(rig.shop->m_model->darkmatter, 1234);
  // The ship chosen on another tab carries over: the shop receives the same ship object as the
  // button at index 0, without a new click.
  EXPECT_EQ(rig.shop->m_model->selectShip, rig.model().ShipList.at(0)->m_ship);

  // Locked buttons select nothing.
  Messenger::Broadcast(EGameEvent::E_blueprint_LockShip, false);
  rig.model().ShipList.at(1)->Select();
  EXPECT_EQ(rig.model().shipIndex, 0);
  Messenger::Broadcast(EGameEvent::E_blueprint_LockShip, true);
  rig.model().ShipList.at(1)->Select();
  EXPECT_EQ(rig.model().shipIndex, 1);
  EXPECT_EQ(rig.shop->m_model->selectShip, rig.model().ShipList.at(1)->m_ship) << "the shop hears the ship";
}

// Unseen blueprints show up in three places: a mark on each ship button, one flag on the model and
// the manager's list of ship types. The test follows where they differ.
TEST(BlueprintScreen, NewMarksByShipTypeAndTheShopLeavesTheFlag) {
  ScreenRig rig;
  rig.view->show({false});
  const auto types = rig.shipTypes();
  // Type 0 names no ship; it adds nothing new, and with nothing pending the model's flag stays
  // off.
  Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, std::int16_t{0});
  EXPECT_FALSE(rig.model().HasNewBlueprint());
  Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, std::int16_t{1});
  EXPECT_TRUE(rig.model().HasNewBlueprint());
  EXPECT_TRUE(rig.button(1)->HasNewBlueprint());
  EXPECT_FALSE(rig.button(2)->HasNewBlueprint());
  EXPECT_EQ(rig.blueprints.manager->newBPShipList(), (std::vector<std::int16_t>{1}));

  rig.model().ChooseBuy();  // the shop broadcasts 0 on its show
  EXPECT_FALSE(rig.button(1)->HasNewBlueprint());
  EXPECT_TRUE(rig.model().HasNewBlueprint());
  rig.model().ChooseEquipt();
  // The mark returns although the event names no type, so the visit to the shop had hidden it on
  // the button without forgetting type 1.
  Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, std::int16_t{0});
  EXPECT_TRUE(rig.button(1)->HasNewBlueprint());

  // Seeing the blueprints of type 1, the one pending type, clears the button mark and the model's
  // flag together.
  Messenger::Broadcast(EGameEvent::E_blueprint_SeeTheNewBPMain, std::int16_t{1});
  EXPECT_FALSE(rig.model().HasNewBlueprint());
  EXPECT_EQ(rig.marks(), std::vector<bool>(types.size(), false));

  // After a sale, types whose blueprints are all seen lose their marks.
  rig.own(101, 11, true);
  // Type 2 owns a blueprint, but one already seen. Both types are marked below, and the refresh
  // keeps type 1 for its unseen uid 11 and drops type 2.
  rig.own(201, 21, false);
  Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, std::int16_t{1});
  Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, std::int16_t{2});
  Messenger::Broadcast(EGameEvent::E_blueprint_RefreshShipList, true);
  EXPECT_EQ(rig.blueprints.manager->newBPShipList(), (std::vector<std::int16_t>{1}));
  // The number on a button is the count of owned blueprints of its type: one for type 1, none for
  // type 3.
  EXPECT_EQ(rig.button(1)->ShipNum(), "1");
  EXPECT_EQ(rig.button(3)->ShipNum(), "0");
}

// The sale has two sources: sids holds the single card offered, while a multiple sale collects the
// blueprints whose isSelect is set. A leftover in sids would make the second sale send the wrong
// card, so both ways out, cancelling and confirming, must empty it.
TEST(BlueprintScreen, ACancelledSingleSaleThenAMultiSaleSendsEveryMarkedCard) {
  ScreenRig rig;
  rig.own(101, 11);
  rig.own(102, 12);
  rig.own(201, 21);
  rig.view->show({false});
  Messenger::Broadcast(EGameEvent::E_ShowBlueMapSell, std::int32_t{1500});
  Messenger::Broadcast(EGameEvent::E_blueprint_SellOneBlueprint, std::int32_t{11});
  EXPECT_TRUE(rig.model().ShowPopSell());
  EXPECT_EQ(rig.model().SelledDarkMatter(), NumberTexts::GetNumberAbbreviation(1500));
  std::int32_t cancelled = 0;
  auto c = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_blueprint_Cancel_All_Sell, Listener<>(&rig, "cancel", [&] { ++cancelled; })));
  // Closing the pop-up is the cancel path: it tells listeners to drop their choice and empties
  // sids, so uid 11 cannot reach the next sale.
  rig.model().HidePopSell();
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(rig.model().ShowPopSell());
  EXPECT_TRUE(rig.model().sids.empty());

  for (std::int32_t uid : {12, 21}) rig.blueprints.manager->GetBlueprintByUid(uid)->isSelect = true;
  // Set to false so that the check after the sale can tell that confirming puts it back to true.
  rig.blueprints.manager->GetBlueprintByUid(21)->canSingleSell = false;
  std::int32_t refreshed = 0;
  auto r = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_blueprint_Refresh, Listener<>(&rig, "refresh", [&] { ++refreshed; })));
  // The number is the dark matter total, not a count of cards; the cards are found later through
  // their marks.
  Messenger::Broadcast(EGameEvent::E_blueprint_SureSellBlueprint, std::int32_t{3});
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(rig.model().selledDarkmatter, 3);
  rig.model().SureSellBlueprint();
  ASSERT_EQ(rig.requests.count(3036, 6), 1u);
  // The body is a little-endian 32-bit count followed by the uids: 2, then 12 and 21, twelve bytes
  // in all. Uid 11 is absent because its sale was cancelled.
  EXPECT_EQ(rig.requests.last(3036, 6)->body, (std::vector<std::uint8_t>{2, 0, 0, 0, 12, 0, 0, 0, 21, 0, 0, 0}));
  EXPECT_TRUE(rig.blueprints.manager->GetBlueprintByUid(21)->canSingleSell);
  EXPECT_FALSE(rig.model().ShowPopSell());
  EXPECT_TRUE(rig.model().sids.empty());

  // Nothing marked and no single card: nothing is sent.
  for (std::int32_t uid : {12, 21}) rig.blueprints.manager->GetBlueprintByUid(uid)->isSelect = false;
  rig.model().SureSellBlueprint();
  EXPECT_EQ(rig.requests.count(3036, 6), 1u);

  // A single card confirmed sends its uid alone, whatever is marked.
  rig.blueprints.manager->GetBlueprintByUid(12)->isSelect = true;
  Messenger::Broadcast(EGameEvent::E_blueprint_SellOneBlueprint, std::int32_t{11});
  rig.model().SureSellBlueprint();
  // Uid 12 is marked, yet the count is 1 and the one uid is 11, because a single card takes
  // precedence over the marks.
  EXPECT_EQ(rig.requests.last(3036, 6)->body, (std::vector<std::uint8_t>{1, 0, 0, 0, 11, 0, 0, 0}));
  // A card un-marked empties the list.
  Messenger::Broadcast(EGameEvent::E_blueprint_SellOneBlueprint, std::int32_t{11});
  // Uid 99 was never in the list and the list still ends empty, so the event clears it as a whole
  // instead of removing one entry.
  Messenger::Broadcast(EGameEvent::E_Blueprint_Cancel_Sell, std::int32_t{99});
  EXPECT_TRUE(rig.model().sids.empty());
  // The dark matter refresh closes the pop-up.
  Messenger::Broadcast(EGameEvent::E_ShowBlueMapSell, std::int32_t{5});
  Messenger::Broadcast(EGameEvent::E_blueprint_ChangeDarkMatter);
  EXPECT_FALSE(rig.model().ShowPopSell());
}

TEST(BlueprintScreen, BackIsRefusedDuringADrawAndResetsOtherwise) {
  ScreenRig rig;
  rig.view->show({false});
  // Values that a reset visibly changes: they survive the refused back() and are gone after the
  // accepted one.
  rig.model().sids = {1, 2};
  rig.model().canTurn = false;
  auto& stage = rig.h.engine().CreateObject("blueprint").AddComponent<BlueprintBehaviour>();
  // While canExtract is false a draw is running, and back() must leave the model untouched.
  stage.canExtract = false;
  rig.view->back();
  EXPECT_EQ(rig.model().sids.size(), 2u);
  stage.canExtract = true;
  rig.view->back();
  EXPECT_TRUE(rig.model().sids.empty());
  EXPECT_TRUE(rig.model().canTurn);
}

TEST(BlueprintScreen, ListenersGoWithTheHide) {
  ScreenRig rig;
  rig.view->show({false});
  rig.view->hide();
  Messenger::Broadcast(EGameEvent::E_ShowBlueMapSell, std::int32_t{5});
  EXPECT_FALSE(rig.model().ShowPopSell());
  rig.view->show({false});
  // Destroyed while still shown, so no hide has removed the listeners. Destruction has to do it,
  // or the broadcast below would call into a dead object.
  rig.h.engine().DestroyImmediate(rig.view->gameObject());
  Messenger::Broadcast(EGameEvent::E_ShowBlueMapSell, std::int32_t{5});  // nobody left to hear it
}

TEST(BlueprintScreen, ACardTouchDismissesItOnceAfterTheDelay) {
  ScreenRig rig;
  plat::GameObject& card = rig.h.engine().CreateObject("BlueMapCard_01");
  auto& behaviour = card.AddComponent<BlueMapBehaviour>();
  std::int32_t shown = 0;
  auto s = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_blueprint_ShowExtractBlueprint, Listener<>(&rig, "shown", [&] { ++shown; })));
  // The click arrives by method name, so renaming OnClick would break this route even though the
  // direct calls below still compile.
  EXPECT_TRUE(behaviour.ReceiveMessage("OnClick", ""));
  rig.advance(0.1f);
  behaviour.OnClick();  // within 0.2 s: ignored
  // By now 0.25 s have passed since the first click but just 0.15 s since the second. One event
  // and a hidden card show that the first click alone counted.
  rig.advance(0.15f);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(card.activeSelf());
  // Once the card is active again a click is accepted again, so the guard against repeats lasts
  // for one dismissal and not for the card's lifetime.
  card.SetActive(true);
  behaviour.OnClick();
  rig.advance(0.25f);
  EXPECT_EQ(shown, 2);
}

// The package's template through the panel manager.
class TemplateRig : public UiRig {
 public:
  // Changes one entry in a copy of the current services and installs the copy, so the other
  // services stay as they were. The screens and the probe template are registered before the
  // manager starts, since panels are made from them by name.
  TemplateRig() {
    requests.install();
    ProcessServices services = processServices();
    services.needSetAnchor = [] { return true; };  // a host that asks for anchors
    setProcessServices(std::move(services));
    RegisterBlueprintScreens();
    plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    addProbePanel("MainScreen", "Probe_View");
    start();
    startManager();
  }
  ~TemplateRig() { stop(); }

  blueprint_tests::BlueprintRig blueprints;
  RequestRecorder requests;
};

TEST(BlueprintScreen, TheTemplateOpensInEquipModeThroughThePanelManager) {
  TemplateRig rig;
  rig.manager->Enter(Corvane::UI::UiTag::BlueMap, {true, std::int32_t{2}});
  auto* view = rig.panelComponent<BlueMap_View>(Corvane::UI::UiTag::BlueMap);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->blueMapPanel && view->extractPanel && view->blueMapShop && view->infoPanel);
  EXPECT_TRUE(view->tween && view->shipTween);
  ASSERT_TRUE(view->blueListPanel);
  // These edges are checked here because this rig's host asks for anchors through needSetAnchor.
  testing_support::ExpectAnchoredTo(*view->blueListPanel, view->layout.get(),
                                    {{0.0f, 71}, {1.0f, 25}, {0.0f, 77}, {0.5f, 144}});
  EXPECT_TRUE(view->m_model->UIState());
  EXPECT_EQ(view->m_model->TabIndex(), BlueMap_Model::Tab_Equipt);
  EXPECT_TRUE(view->blueMapPanel->m_model->UIState());
  EXPECT_EQ(rig.requests.count(3036, 10), 1u);
  plat::GameObject* list = view->gameObject().FindChild("Layout/ShipList/Scroll View/List");
  ASSERT_NE(list, nullptr);
  rig.advance(0.25f);
  std::size_t rows = 0, selected = 0;
  for (const auto& b : view->m_model->ShipList.items()) {
    ++rows;
    // A selected button of the wrong type adds 100 instead of 1, so a sum of 1 proves in one check
    // that type 2 is selected and no other button is.
    if (b->IsSelect()) selected += b->shipType() == 2 ? 1 : 100;
  }
  EXPECT_EQ(rows, 3u);
  EXPECT_EQ(selected, 1u);
  view->back();
  EXPECT_NE(rig.manager->currentTag, Corvane::UI::UiTag::BlueMap);
}

}  // namespace

namespace {

// Builds the path from the root down by recursion, without a leading slash: List under Layout
// under BlueMap gives "BlueMap/Layout/List". Siblings with equal names get equal paths, so it
// suits objects with a unique name.
std::string enginePath(const plat::GameObject& object) {
  return object.parent() ? enginePath(*object.parent()) + "/" + object.name() : object.name();
}

// A card's info button opens the info sub-panel; its grade buttons and close are the
// template's own.
TEST(BlueprintScreen, TheInfoPanelOpensFromACardAndClosesByItsButton) {
  TemplateRig rig;
  auto owned = rig.blueprints.tables->blueMapsSample.getInstance(104);
  owned->uid = 7;
  rig.blueprints.manager->AddBlueMap(owned);
  rig.manager->Enter(Corvane::UI::UiTag::BlueMap, {true, std::int32_t{1}});
  // Lets the delayed selection of ship type 1 happen before the card list is used.
  rig.advance(0.25f);
  auto* view = rig.panelComponent<BlueMap_View>(Corvane::UI::UiTag::BlueMap);
  ASSERT_TRUE(view && view->infoPanel);
  const std::string root = enginePath(view->gameObject());
  InfoPanel_view& info = *view->infoPanel;
  // The blueprint filed above is the one owned here, so its card is row 0.
  ASSERT_TRUE(rig.ui.selectRow(root + "/Layout/BlueMapContext/Scroll View/List", 0));
  ASSERT_TRUE(info.m_model->UIState());
  // Compares pointers: the panel shows the filed record itself, not a copy with equal values.
  ASSERT_EQ(info.m_model->data, owned);

  const std::string panel = root + "/Layout/InfoPanel";
  auto* rows = rig.h.engine().Find(panel + "/Context/IfonContext/Property")->GetComponent<plat::ui::ItemsSourceBinding>();
  ASSERT_NE(rows, nullptr);
  plat::GameObject* first = rows->row(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(rig.ui.text(enginePath(*first) + "/Des"), info.m_model->PropertyInfoList.at(0)->PropertyDes());
  // Without this check the comparison above would also pass if both texts were empty.
  EXPECT_FALSE(info.m_model->PropertyInfoList.at(0)->PropertyDes().empty());

  // Rows count from 0 and grades from 1, so row 5 is grade 6; the owned blueprint's own grade
  // likewise sits at level - 1.
  ASSERT_TRUE(rig.ui.selectRow(panel + "/Levels", 5));
  EXPECT_EQ(info.m_model->selectLevel, 6);
  EXPECT_TRUE(info.m_model->LevelList.at(5)->IsSelect());
  EXPECT_FALSE(info.m_model->LevelList.at(owned->level - 1)->IsSelect());

  ASSERT_TRUE(rig.ui.click(panel + "/Close"));
  EXPECT_FALSE(info.m_model->UIState());
  // Closing the info panel leaves the screen beneath it open.
  EXPECT_TRUE(view->m_model->UIState());
}

}  // namespace
