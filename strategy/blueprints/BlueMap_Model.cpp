/*
 * Runs the blueprint screen's state: which mode is open, which ship is selected, which types carry
 * a new badge and what is about to be sold. The mode switches set the bound properties first, then
 * hand the selected ship to the panel they open and hide the others. Most other changes arrive as
 * broadcasts wired in AddListener. A sale gathers uids in sids, waits in the popup, and is sent by
 * SureSellBlueprint or dropped by HidePopSell. Sub-panels are reached through the view and checked
 * for null, as the view or a panel may be absent.
 */
#include "strategy/blueprints/BlueMap_Model.h"

#include <algorithm>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Units.h"
#include "core/tools/NumberTexts.h"
#include "player/Player.h"
#include "platform/ui/tween/PlayTween.h"
#include "strategy/blueprints/BlueMapShopPanel.h"
#include "strategy/blueprints/BlueMap_View.h"
#include "strategy/blueprints/ExtractPanel.h"
#include "strategy/blueprints/GetBlueMapPanel.h"
#include "strategy/blueprints/InfoPanel_view.h"

namespace {

ShipFactoryManager::ShipList sortedShips() {
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  auto ships = yard ? yard->GetAllShip() : ShipFactoryManager::ShipList{};
  // The sort is stable, so ships with equal sortid keep the yard's order and repeated calls on the
  // same ships agree. RefreshShipList relies on that, since it pairs ships with buttons by
  // position alone.
  std::stable_sort(ships.begin(), ships.end(), [](const auto& a, const auto& b) { return a->sortid < b->sortid; });
  return ships;
}

std::string abbreviated(std::int32_t value) { return NumberTexts::GetNumberAbbreviation(value); }

}  // namespace

BlueMap_Model::BlueMap_Model(plat::Ref<BlueMap_View> view) : m_view(std::move(view)) {
  registerProperty("DarkMatterNum", DarkMatterNumProperty);
  registerProperty("ShowDarkMatter", ShowDarkMatterProperty);
  registerProperty("TabIndex", TabIndexProperty);
  registerProperty("ShowShipList", ShowShipListProperty);
  registerProperty("ShowBG", ShowBGProperty);
  registerProperty("CanFreeExtract", CanFreeExtractProperty);
  registerProperty("HasNewBlueprint", HasNewBlueprintProperty);
  registerProperty("ShowPopSell", ShowPopSellProperty);
  registerProperty("SelledDarkMatter", SelledDarkMatterProperty);
  registerProperty("ShowInfoPanel", ShowInfoPanelProperty);
  registerCollection("ShipList", ShipList);
  registerCommand("ChooseExtract", [this] { ChooseExtract(); });
  registerCommand("ChooseEquipt", [this] { ChooseEquipt(); });
  registerCommand("ChooseBuy", [this] { ChooseBuy(); });
  registerCommand("SureSellBlueprint", [this] { SureSellBlueprint(); });
  registerCommand("HidePopSell", [this] { HidePopSell(); });
  registerCommand("HiedInfo", [this] { ShowInfoPanelProperty.set(false); });
}

// Appends without clearing, so it must run on an empty list; BlueMap_View::show checks the size
// first. Each button's index equals its position in ShipList, which lets shipIndex serve both as
// the selected index and as a list position.
void BlueMap_Model::InitShipList() {
  std::int32_t index = 0;
  for (const auto& ship : sortedShips()) {
    auto button = std::make_shared<BlueMapShipButton>(ship);
    button->index = index++;
    ShipList.add(button);
  }
  shipIndex = 0;
}

void BlueMap_Model::RefreshShipList() {
  const auto ships = sortedShips();
  // Only the common length is refreshed: with 6 buttons and 7 ships the seventh ship gets no
  // button here, and with 5 ships the sixth button keeps what it had.
  const std::size_t paired = std::min(ships.size(), ShipList.size());
  for (std::size_t i = 0; i < paired; ++i) ShipList.at(i)->RefrshShipItem(ships[i], TabIndex() == Tab_Buy);
}

// Any index is stored as given, and one that matches no button, such as -1, deselects them all.
// ChooseEquipt and ChooseBuy therefore check the range before they use shipIndex.
void BlueMap_Model::SelectShip(std::int32_t index) {
  shipIndex = index;
  for (const auto& button : ShipList.items()) button->IsSelectProperty.set(button->index == index);
}

void BlueMap_Model::SelectShipWithType(std::int8_t shipType) {
  for (const auto& button : ShipList.items()) button->IsSelectProperty.set(button->shipType() == shipType);
}

// Acts through the button's own Select, unlike SelectShipWithType, which only sets the highlight.
// The first button of the type wins; an unknown type changes nothing.
void BlueMap_Model::SetButtonSelected(std::int32_t shipType) {
  for (const auto& button : ShipList.items()) {
    if (button->shipType() != shipType) continue;
    button->Select();
    return;
  }
}

void BlueMap_Model::LockShip(bool canSelect) {
  for (const auto& button : ShipList.items()) button->canSelect = canSelect;
}

void BlueMap_Model::ChooseExtract() {
  BlueMap_View* view = m_view.get();
  GetBlueMapPanel* cards = view ? view->blueMapPanel.get() : nullptr;
  // The canTran test applies only if the card panel exists; without it canTurn alone decides. The
  // check comes before any property changes, so a refused switch leaves the current mode whole.
  if (!canTurn || !view || (cards && !cards->m_model->canTran)) return;
  ShowShipListProperty.set(false);
  ShowDarkMatterProperty.set(false);
  TabIndexProperty.set(Tab_Extrace);
  ShowBGProperty.set(false);
  if (cards) cards->HideMySelf();
  // Called whether or not the shop is open: its HideMySelf returns at once when CanHide refuses.
  if (BlueMapShopPanel* shop = view->blueMapShop.get()) shop->HideMySelf();
  if (ExtractPanel* draw = view->extractPanel.get()) draw->ShowMySelf({});
}

void BlueMap_Model::ChooseEquipt() {
  BlueMap_View* view = m_view.get();
  // Does not look at canTran, unlike the other two switches.
  if (!canTurn || !view) return;
  ShowShipListProperty.set(true);
  ShowDarkMatterProperty.set(true);
  TabIndexProperty.set(Tab_Equipt);
  ShowBGProperty.set(true);
  GetBlueMapPanel* cards = view->blueMapPanel.get();
  if (cards && ShipList.size() != 0) {
    auto selected = shipIndex >= 0 && static_cast<std::size_t>(shipIndex) < ShipList.size() ? ShipList.at(shipIndex) : nullptr;
    // The ship is handed over before ShowMySelf so that the panel opens with it already set. With
    // an empty list or an index out of range the panel keeps its former selectShip.
    if (selected) cards->m_model->selectShip = selected->m_ship;
  }
  if (plat::ui::PlayTween* forward = view->tween.get()) forward->Play(true);
  if (cards) cards->ShowMySelf({});
  if (BlueMapShopPanel* shop = view->blueMapShop.get()) shop->HideMySelf();
  if (ExtractPanel* draw = view->extractPanel.get()) draw->HideMySelf();
  Messenger::Broadcast(EGameEvent::E_WhenBlueMapEquip);
}

void BlueMap_Model::ChooseBuy() {
  BlueMap_View* view = m_view.get();
  GetBlueMapPanel* cards = view ? view->blueMapPanel.get() : nullptr;
  if (!canTurn || !view || (cards && !cards->m_model->canTran)) return;
  ShowShipListProperty.set(true);
  ShowBGProperty.set(true);
  ShowDarkMatterProperty.set(true);
  // Must be set before the shop is shown: ShowMySelf broadcasts E_blueprint_HasNewBlueprint, which
  // leads back to RefreshHasNewBpShip, and that branches on the tab.
  TabIndexProperty.set(Tab_Buy);
  BlueMapShopPanel* shop = view->blueMapShop.get();
  if (shop) {
    if (ShipList.size() != 0 && shipIndex >= 0 && static_cast<std::size_t>(shipIndex) < ShipList.size()) {
      shop->m_model->selectShip = ShipList.at(shipIndex)->m_ship;
    }
    // The shop compares prices with its own copy of the balance, so it is brought up to date
    // before opening; RefreshDarkMatterNum does the same on later changes.
    shop->m_model->darkmatter = darkmatter;
  }
  if (plat::ui::PlayTween* forward = view->tween.get()) forward->Play(true);
  if (shop) shop->ShowMySelf({});
  if (cards) cards->HideMySelf();
  if (ExtractPanel* draw = view->extractPanel.get()) draw->HideMySelf();
}

void BlueMap_Model::HasNewBlueprintFun(std::int16_t shipType) {
  BlueMapManager* manager = BlueMapManager::Find();
  // Type 0 is a plain request to refresh the badges, and a type already marked is not added again.
  if (manager && shipType != 0 && !manager->HasNewMark(shipType)) {
    manager->HasNewBluePrint(shipType);
    HasNewBlueprintProperty.set(true);
  }
  RefreshHasNewBpShip();
}

void BlueMap_Model::SeeTheNewBp(std::int16_t shipType) {
  if (BlueMapManager* manager = BlueMapManager::Find()) manager->ClearNewMark(shipType);
  RefreshHasNewBpShip();
}

void BlueMap_Model::DeleteTheNewBp() {
  if (BlueMapManager* manager = BlueMapManager::Find()) {
    // Types are gathered first and cleared after the loop, so ClearNewMark never runs while the
    // manager's map is being walked. A type with an empty list counts as seen, as do null entries:
    // none_of finds nothing new in them.
    std::vector<std::int16_t> seen;
    for (const auto& [type, list] : manager->hasAllBluemap()) {
      if (std::none_of(list.begin(), list.end(), [](const auto& bp) { return bp && bp->isNew; })) seen.push_back(type);
    }
    for (std::int16_t type : seen) manager->ClearNewMark(type);
  }
  RefreshHasNewBpShip();
}

void BlueMap_Model::RefreshHasNewBpShip() {
  const BlueMapManager* manager = BlueMapManager::Find();
  const auto buttons = ShipList.items();
  // In the shop the badges of marked types are switched off while the manager keeps the marks, so
  // they come back at the next refresh in another mode. The screen-wide flag is left as it is.
  if (TabIndex() == Tab_Buy) {
    for (const auto& button : buttons) {
      if (manager && manager->HasNewMark(button->shipType())) button->HasNewBlueprintProperty.set(false);
    }
    return;
  }
  const bool any = manager && !manager->newBPShipList().empty();
  HasNewBlueprintProperty.set(any);
  // any is false when there is no manager, which keeps the pointer from being read in that case.
  for (const auto& button : buttons) button->HasNewBlueprintProperty.set(any && manager->HasNewMark(button->shipType()));
}

void BlueMap_Model::ShowPopSellPanel(std::int32_t value) {
  SelledDarkMatterProperty.set(abbreviated(value));
  ShowPopSellProperty.set(true);
}

void BlueMap_Model::SellOneBlueprint(std::int32_t uid) {
  // Tells SureSellBlueprint that sids already holds the choice, so it does not add the cards
  // marked for a group sale.
  sellOneBp = true;
  sids.push_back(uid);
}

void BlueMap_Model::SellBlueMap(std::int32_t total) {
  ShowPopSellProperty.set(true);
  selledDarkmatter = total;
  SelledDarkMatterProperty.set(abbreviated(total));
  Messenger::Broadcast(EGameEvent::E_blueprint_Refresh);
}

// Used on both ways out of the popup: confirming a group sale collects the marked uids, cancelling
// passes false and only makes the cards sellable singly again. Null entries are skipped.
void BlueMap_Model::releaseCards(bool collect) {
  BlueMap_View* view = m_view.get();
  GetBlueMapPanel* cards = view ? view->blueMapPanel.get() : nullptr;
  const BlueMapManager::OwnedMap* all = cards ? cards->m_model->allBlueMap() : nullptr;
  if (!all) return;
  for (const auto& [type, list] : *all) {
    for (const auto& blueprint : list) {
      if (!blueprint) continue;
      blueprint->canSingleSell = true;
      if (collect && blueprint->isSelect) sids.push_back(blueprint->uid);
    }
  }
}

void BlueMap_Model::SureSellBlueprint() {
  // For a single sale sids came from SellOneBlueprint. If cards with uids 11 and 14 are marked
  // instead, the collecting pass appends both and one request carries them.
  if (!sellOneBp) releaseCards(true);
  if (!sids.empty()) {
    if (BlueMapManager* manager = BlueMapManager::Find()) manager->SendBlueprintSell(sids);
  }
  ShowPopSellProperty.set(false);
  // Flag and list are reset even if nothing was sent; a leftover uid would otherwise join the next
  // sale.
  sellOneBp = false;
  sids.clear();
}

void BlueMap_Model::HidePopSell() {
  ShowPopSellProperty.set(false);
  releaseCards(false);
  // Cleared before the broadcast, so listeners to the cancel event find no pending sale.
  sids.clear();
  sellOneBp = false;
  Messenger::Broadcast(EGameEvent::E_blueprint_Cancel_All_Sell);
}

void BlueMap_Model::BlueMapSellSucess(bool sold) {
  if (sold) DeleteTheNewBp();
  RefreshShipList();
}

void BlueMap_Model::RefreshDarkMatterNum() {
  // A new balance also closes the sale popup, without touching sids or sellOneBp.
  if (ShowPopSell()) ShowPopSellProperty.set(false);
  darkmatter = Player::player ? Player::player->darkMatter : 0;
  BlueMap_View* view = m_view.get();
  if (BlueMapShopPanel* shop = view ? view->blueMapShop.get() : nullptr) shop->m_model->darkmatter = darkmatter;
  DarkMatterNumProperty.set(abbreviated(darkmatter));
}

void BlueMap_Model::ShowInfo(const std::shared_ptr<Blueprint>& blueprint) {
  BlueMap_View* view = m_view.get();
  InfoPanel_view* info = view ? view->infoPanel.get() : nullptr;
  if (!info) return;
  // Both fields are filled before ShowMySelf so that the panel opens on this blueprint.
  info->m_model->data = blueprint;
  info->m_model->selectShipData = blueprint;
  info->ShowMySelf({});
}

void BlueMap_Model::AddListener() {
  // Starting from an empty list means that showing the screen twice still leaves one listener per
  // event.
  RemoveListener();
  auto add = [this](EGameEvent event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, std::move(listener))); };
  add(EGameEvent::E_ShowBlueMapInfo,
      Listener<std::shared_ptr<Blueprint>>(this, "info", [this](const std::shared_ptr<Blueprint>& bp) { ShowInfo(bp); }));
  add(EGameEvent::E_SelectShip, Listener<std::int32_t>(this, "select", [this](std::int32_t index) { SelectShip(index); }));
  add(EGameEvent::E_SelectShipWithType,
      Listener<std::int8_t>(this, "select type", [this](std::int8_t type) { SelectShipWithType(type); }));
  add(EGameEvent::E_ShowBlueMapSell, Listener<std::int32_t>(this, "sell one", [this](std::int32_t value) { ShowPopSellPanel(value); }));
  add(EGameEvent::E_blueprint_ChangeDarkMatter, Listener<>(this, "dark matter", [this] { RefreshDarkMatterNum(); }));
  add(EGameEvent::E_blueprint_SureSellBlueprint,
      Listener<std::int32_t>(this, "sell marked", [this](std::int32_t total) { SellBlueMap(total); }));
  add(EGameEvent::E_blueprint_CanFreeExtract, Listener<bool>(this, "free draw", [this](bool free) { CanExtract(free); }));
  // Raised with true by the shop after a purchase too, so the handler serves more than sales.
  add(EGameEvent::E_blueprint_RefreshShipList, Listener<bool>(this, "ships", [this](bool sold) { BlueMapSellSucess(sold); }));
  add(EGameEvent::E_blueprint_SellOneBlueprint,
      Listener<std::int32_t>(this, "sell uid", [this](std::int32_t uid) { SellOneBlueprint(uid); }));
  add(EGameEvent::E_blueprint_LockView, Listener<bool>(this, "lock view", [this](bool can) { LockView(can); }));
  add(EGameEvent::E_blueprint_LockShip, Listener<bool>(this, "lock ships", [this](bool can) { LockShip(can); }));
  add(EGameEvent::E_blueprint_HasNewBlueprint,
      Listener<std::int16_t>(this, "new mark", [this](std::int16_t type) { HasNewBlueprintFun(type); }));
  add(EGameEvent::E_blueprint_SeeTheNewBPMain,
      Listener<std::int16_t>(this, "seen mark", [this](std::int16_t type) { SeeTheNewBp(type); }));
  add(EGameEvent::E_Blueprint_Cancel_Sell, Listener<std::int32_t>(this, "cancel sale", [this](std::int32_t) { Blueprint_Cancel_Sell(); }));
}
