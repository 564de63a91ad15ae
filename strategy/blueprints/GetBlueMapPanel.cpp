/*
 * Fills the panel of owned blueprints for the selected ship's type: the card list, the paging data
 * and the state around equipping and selling. The lists belong to BlueMapManager; the model looks
 * up the one for selectShip, has it sorted by grade and copies it into reusable BlueMapItem cards.
 * Paging affects only currPageData and the page label, while the cards show the whole list.
 * Equipping runs over events: one locks the cards and plays the effect, then success or refusal
 * settles the equipped flags and unlocks them. The view finds its scene objects, and attaches the
 * model's listeners on showing and drops them on hiding.
 */
#include "strategy/blueprints/GetBlueMapPanel.h"

#include <algorithm>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/widgets/AchieveAnim.h"
#include "ui/shell/UIManager.h"

namespace {

// Cards by grade, highest first.
bool cardGradeBefore(const Blueprint& a, const Blueprint& b) { return a.RealLevel() > b.RealLevel(); }

constexpr std::string_view kWhite = "ffffff";
constexpr std::string_view kGrey = "#999999";

// The position of a card's child for an effect; the card's own without the child.
std::optional<plat::Vector3> childPosition(const BlueMapItem& card, std::string_view path) {
  // The result is empty only when the card has no live object; a missing child falls back to the
  // card's own position, so the effect still plays.
  plat::GameObject* object = card.itemObject.get();
  if (!object) return std::nullopt;
  plat::GameObject* child = object->FindChild(path);
  return (child ? child : object)->transform().position();
}

}  // namespace

GetBlueMapPanel_Model::GetBlueMapPanel_Model(plat::Ref<GetBlueMapPanel> view) : m_view(std::move(view)) {
  registerCollection("BlueMapList", BlueMapList);
  registerProperty("Page", PageProperty);
  registerProperty("NextPageColor", NextPageColorProperty);
  registerProperty("PrePageColor", PrePageColorProperty);
  registerProperty("ShowBottom", ShowBottomProperty);
  registerProperty("HasNewBlueprint", HasNewBlueprintProperty);
  registerCollection("DestroyColorList", DestroyColorList);
  registerProperty("SelledDarkMatter", SelledDarkMatterProperty);
  registerProperty("ShowSell", ShowSellProperty);
  registerCommand("NextPageClick", [this] { NextPageClick(); });
  registerCommand("PrePageClick", [this] { PrePageClick(); });
  registerCommand("RefreshPage", [this] { RefreshPage(); });
  registerCommand("GetCurrPageLength", [this] { GetCurrPageLength(); });
  registerCommand("HasOpertor", [this] { hasOperator = true; });
  registerCommand("InitBlueMapItem", [this] { InitBlueMapItem(); });
  registerCommand("Sell", [this] { Sell(); });
  registerCommand("SureSell", [this] { SureSell(); });
}

// Null while there is no manager, which callers treat the same as owning nothing.
const BlueMapManager::OwnedMap* GetBlueMapPanel_Model::allBlueMap() const {
  const BlueMapManager* manager = BlueMapManager::Find();
  return manager ? &manager->hasAllBluemap() : nullptr;
}

std::int16_t GetBlueMapPanel_Model::shownType() const { return selectShip ? selectShip->type : 0; }

// Points into the manager's own map, so the result is good only until that map changes; code that
// fills cards copies the list first. A non-null result also proves that selectShip is set, and the
// equip methods rely on that.
const BlueMapManager::BlueprintList* GetBlueMapPanel_Model::shownList() const {
  const BlueMapManager::OwnedMap* all = allBlueMap();
  return all && selectShip ? all->find(shownType()) : nullptr;
}

// Falls back to the yard's ship of type 1, but never replaces a ship already selected. Without a
// yard selectShip stays null and the list counts as empty.
void GetBlueMapPanel_Model::takeDefaultShip() {
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  if (!selectShip && yard) selectShip = yard->GetShipInShipFactoryByType(1);
}

// Clears the sale total and sale mode before any refill, so cards are not filled with marks from
// the last sale. Callers that refresh the cards themselves pass false to avoid filling them twice.
void GetBlueMapPanel_Model::SetDefaultVaule(bool refreshCards) {
  selledDarkmatter = 0;
  setSelledText();
  canTran = true;
  ShowSellProperty.set(false);
  takeDefaultShip();
  leaveSaleMode();
  if (refreshCards) RefreshBlueMap();
}

// index is one-based, so list position 0 becomes card 1. OnEquipBluemap compares its event's
// position with this number.
void GetBlueMapPanel_Model::fillCard(BlueMapItem& card, const std::shared_ptr<Blueprint>& blueprint, std::size_t position) {
  card.SetBlueMap(blueprint, selectShip.get(), false);
  card.ShowAllProperty.set(true);
  card.index = static_cast<std::int32_t>(position + 1);
}

void GetBlueMapPanel_Model::RefreshBlueMap() {
  // Covers a ship that was not available when the panel was reset; false is passed because this
  // call does the fill itself.
  if (!selectShip) {
    takeDefaultShip();
    if (selectShip) SetDefaultVaule(false);
  }
  // Everything is hidden first, so the early return for an empty list leaves no old card visible.
  // Those hidden cards stay in BlueMapList for the next fill to reuse.
  for (const auto& card : BlueMapList.items()) card->ShowAllProperty.set(false);
  SortBlueprint();
  HasNewBlueprintFun();
  const BlueMapManager::BlueprintList* shown = shownList();
  if (!shown || shown->empty()) {
    ShowBottomProperty.set(false);
    return;
  }
  ShowBottomProperty.set(true);
  // A copy: the cards' fills broadcast, and listeners may change the manager's lists.
  const BlueMapManager::BlueprintList list = *shown;
  // Existing cards are refilled in place and only the shortfall is created: with 3 cards and 5
  // blueprints, positions 0 to 2 are reused and 3 and 4 are added. With 8 cards and 5 blueprints,
  // the last 3 are removed after the broadcast.
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::shared_ptr<BlueMapItem> card = i < BlueMapList.size() ? BlueMapList.at(i) : nullptr;
    if (!card) {
      card = std::make_shared<BlueMapItem>();
      BlueMapList.add(card);
    }
    fillCard(*card, list[i], i);
  }
  Messenger::Broadcast(EGameEvent::E_blueprint_SeeTheNewBPMain, shownType());
  while (BlueMapList.size() > list.size()) BlueMapList.removeAt(BlueMapList.size() - 1);
}

// A cheap path for when only sale marks changed: the cards keep their contents and just redraw the
// marks. It repeats the page data, bottom bar and broadcast steps of RefreshBlueMap, so a step
// added there may be needed here too.
void GetBlueMapPanel_Model::RefreshSaleMarks() {
  const auto cards = BlueMapList.items();
  if (!cardsShowSortedList(cards)) {
    RefreshBlueMap();
    return;
  }
  RefreshCurrPageData();
  HasNewBlueprintFun();
  ShowBottomProperty.set(true);
  for (const auto& card : cards) {
    card->IsNewProperty.set(false);  // as a full fill of a blueprint already seen
    card->ShowSaleMarks(selectShip.get());
  }
  Messenger::Broadcast(EGameEvent::E_blueprint_SeeTheNewBPMain, shownType());
}

// True only if a full refresh would leave the same blueprints on the same cards. Count, order,
// visibility and the blueprint pointer at each position must all match, and none may still be new.
// Equal grades count as sorted, so 5, 5, 3 passes while 3, 5 fails.
bool GetBlueMapPanel_Model::cardsShowSortedList(const std::vector<std::shared_ptr<BlueMapItem>>& cards) const {
  const BlueMapManager::BlueprintList* shown = shownList();
  if (!selectShip || !shown || shown->empty() || shown->size() != cards.size()) return false;
  if (!std::is_sorted(shown->begin(), shown->end(), [](const auto& a, const auto& b) { return cardGradeBefore(*a, *b); })) {
    return false;
  }
  for (std::size_t i = 0; i < shown->size(); ++i) {
    const auto& card = cards[i];
    if (!card || !card->ShowAll() || card->data != (*shown)[i] || (*shown)[i]->isNew) return false;
  }
  return true;
}

// A null ship is accepted: the refresh then picks the default one. The scroll is reset last, once
// the new ship's cards exist.
void GetBlueMapPanel_Model::RefreshBlueMap(const std::shared_ptr<Ship>& ship) {
  selectShip = ship;
  RefreshBlueMap();
  ResetScroll();
}

void GetBlueMapPanel_Model::ResetScroll() {
  GetBlueMapPanel* view = m_view.get();
  if (!view) return;
  if (plat::ui::ScrollView* scroll = view->scrollView.get()) scroll->ResetPosition();
  if (plat::ui::Grid* grid = view->uIGrid.get()) grid->Reposition();
}

// Always creates cards and appends them, unlike RefreshBlueMap, which reuses what is there. Cards
// already in BlueMapList stay ahead of the new ones.
void GetBlueMapPanel_Model::InitBlueMapItem() {
  takeDefaultShip();
  SortBlueprint();
  if (const BlueMapManager::BlueprintList* shown = shownList()) {
    const BlueMapManager::BlueprintList list = *shown;
    for (std::size_t i = 0; i < list.size(); ++i) {
      auto card = std::make_shared<BlueMapItem>();
      BlueMapList.add(card);
      fillCard(*card, list[i], i);
      card->CanEquipProperty.set(true);
    }
  }
  if (GetBlueMapPanel* view = m_view.get(); view && view->uIGrid) view->uIGrid->Reposition();
}

// Page data is cut from the list by position, so it has to be rebuilt after each sort.
void GetBlueMapPanel_Model::SortBlueprint() {
  BlueMapManager* manager = BlueMapManager::Find();
  if (!manager || !shownList()) return;
  manager->SortBlueMaps(shownType(), cardGradeBefore);
  RefreshCurrPageData();
}

void GetBlueMapPanel_Model::AddBlueMap(const std::shared_ptr<Blueprint>& blueprint) {
  BlueMapManager* manager = BlueMapManager::Find();
  if (!manager || !blueprint) return;
  blueprint->GetTypeAndLevel();
  manager->AddBlueMap(blueprint);
  RefreshBlueMap();
}

void GetBlueMapPanel_Model::HasNewBlueprintFun() {
  if (newBlueprint != 0) {
    Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, std::int16_t{0});
  } else {
    HasNewBlueprintProperty.set(false);
  }
}

// Stops at zero, so extra seen events cannot drive the count negative.
void GetBlueMapPanel_Model::SeeNewBlueprint() {
  if (newBlueprint > 0) --newBlueprint;
}

namespace {

// A page holds six places. A fitted blueprint takes the first of them, which leaves five for the
// list.
std::int32_t cardsAPage(const Ship* ship) { return ship && ship->EquipedBPData ? 5 : 6; }

}  // namespace

void GetBlueMapPanel_Model::RefreshCurrPageData() {
  currPageData.clear();
  const std::int32_t perPage = cardsAPage(selectShip.get());
  if (selectShip && selectShip->EquipedBPData) currPageData.push_back(selectShip->EquipedBPData);
  const BlueMapManager::BlueprintList* shown = shownList();
  if (!shown) return;
  for (std::int32_t k = 0; k < perPage; ++k) {
    // currentPage is zero-based. Page 1 starts at position 6, or at 5 with a blueprint fitted;
    // positions past the end are skipped, so the last page may be short.
    const std::size_t at = static_cast<std::size_t>(currentPage) * perPage + k;
    if (at < shown->size()) currPageData.push_back((*shown)[at]);
  }
}

void GetBlueMapPanel_Model::GetCurrPageLength() {
  const BlueMapManager::BlueprintList* shown = shownList();
  const bool equipped = selectShip && selectShip->EquipedBPData;
  if (!shown && !equipped) return;
  const auto count = static_cast<std::int32_t>(shown ? shown->size() : 0);
  const std::int32_t perPage = cardsAPage(selectShip.get());
  // The division rounds up: 13 blueprints at 5 a page give (13 + 4) / 5 = 3 pages.
  allPage = count > 6 ? (count + perPage - 1) / perPage : 1;
}

// The label is one-based, so currentPage 0 of 3 pages reads "1/3". The page clicks do not update
// this label; it changes only when this command runs.
void GetBlueMapPanel_Model::RefreshPage() {
  NextPageColorProperty.set(std::string(currentPage < allPage - 1 ? kWhite : kGrey));
  PrePageColorProperty.set(std::string(currentPage < 1 ? kGrey : kWhite));
  PageProperty.set(std::to_string(currentPage + 1) + "/" + std::to_string(allPage));
}

void GetBlueMapPanel_Model::NextPageClick() {
  // On the last page the index stays put, which keeps currentPage below allPage.
  if (currentPage < allPage - 1) {
    ++currentPage;
    RefreshBlueMap();
    NextPageColorProperty.set(std::string(kWhite));
  } else {
    NextPageColorProperty.set(std::string(kGrey));
  }
  RefreshCurrPageData();
  RefreshBlueMap();
}

void GetBlueMapPanel_Model::PrePageClick() {
  if (currentPage >= 1) {
    --currentPage;
    RefreshBlueMap();
    PrePageColorProperty.set(std::string(kWhite));
  } else {
    PrePageColorProperty.set(std::string(kGrey));
  }
  RefreshCurrPageData();
  RefreshBlueMap();
}

void GetBlueMapPanel_Model::OnEquipBluemap(std::int32_t position) {
  UIEffectManager* effects = UIEffectManager::Instance();
  for (const auto& card : BlueMapList.items()) {
    // Every card is locked, hidden ones included, so no second equip starts before giveEquipBack
    // unlocks them.
    card->canEquip = false;
    if (card->index == position) {
      if (AchieveAnim* anim = card->anim()) anim->PlayCompleteTween();
      if (effects) {
        if (auto at = childPosition(*card, "BlueMapEquipment/CanEquip/Equip")) effects->ShowTemporaryEffect("UI_Eff_mission_rec", *at);
        if (auto at = childPosition(*card, "BlueMapEquipment/Top")) effects->ShowTemporaryEffect("UI_Eff_bluemap_equip_rec", *at);
      }
      continue;
    }
    // Hidden slots may still hold another type's blueprints: only shown cards are un-marked.
    if (!card->ShowAll()) continue;
    if (card->data) card->data->isEquiped = false;
    card->isEquiped(false);
    card->CloseBtnColorProperty.set(std::string(BlueMapItem::kPlainTint));
  }
}

// The fitted blueprint changes at once, but the cards stay locked for kEquipUnlockSeconds more.
void GetBlueMapPanel_Model::EquipedBlueprint(std::int32_t uid) {
  SortBlueprintWhenEquiped(uid);
  unlockLater_.start(kEquipUnlockSeconds, [this] { giveEquipBack(); });
}

// Moves the equipped mark without reordering the list. An unknown uid changes nothing.
void GetBlueMapPanel_Model::SortBlueprintWhenEquiped(std::int32_t uid) {
  const BlueMapManager::BlueprintList* shown = shownList();
  if (!shown) return;
  for (const auto& blueprint : *shown) {
    if (!blueprint || blueprint->uid != uid) continue;
    // The old mark is cleared before the new one is set; in the other order, equipping the
    // blueprint already fitted would leave it unmarked.
    if (selectShip->EquipedBPData) selectShip->EquipedBPData->isEquiped = false;
    blueprint->isEquiped = true;
    selectShip->EquipedBPData = blueprint;
    return;
  }
}

void GetBlueMapPanel_Model::giveEquipBack() {
  for (const auto& card : BlueMapList.items()) card->canEquip = true;
  Messenger::Broadcast(EGameEvent::E_blueprint_LockView, true);
  Messenger::Broadcast(EGameEvent::E_blueprint_LockShip, true);
}

// Undoes the marks OnEquipBluemap cleared. The ship's EquipedBPData changes only on success, so it
// still names the right blueprint; if it is null, every blueprint ends up unmarked.
void GetBlueMapPanel_Model::EquipRefused() {
  if (const BlueMapManager::BlueprintList* shown = shownList()) {
    const std::shared_ptr<Blueprint> fitted = selectShip->EquipedBPData;
    for (const auto& blueprint : *shown) {
      if (blueprint) blueprint->isEquiped = blueprint == fitted;
    }
  }
  // A pending unlock is dropped because the unlock happens right here, and its broadcasts should
  // not go out twice.
  unlockLater_.cancel();
  giveEquipBack();
  // Comes after the flags are restored, since the cards are refilled from the blueprints.
  RefreshBlueMap();
}

void GetBlueMapPanel_Model::AddListener() {
  // Old subscriptions go first, so calling this twice does not make each event run its handler
  // twice.
  RemoveListener();
  auto add = [this](EGameEvent event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, std::move(listener))); };
  add(EGameEvent::E_SelectShipWithShip,
      Listener<std::shared_ptr<Ship>>(this, "cards ship", [this](const std::shared_ptr<Ship>& ship) { RefreshBlueMap(ship); }));
  add(EGameEvent::E_blueprint_AddBlueMap,
      Listener<std::shared_ptr<Blueprint>>(this, "cards add", [this](const std::shared_ptr<Blueprint>& bp) { AddBlueMap(bp); }));
  add(EGameEvent::E_blueprint_RefreshBlueprint, Listener<std::int32_t>(this, "cards equipped", [this](std::int32_t uid) { EquipedBlueprint(uid); }));
  add(EGameEvent::E_blueprint_CanelSellBlueprint, Listener<std::int32_t>(this, "cards unmark", [this](std::int32_t value) { CanelSell(value); }));
  add(EGameEvent::E_blueprint_AddSellBlueprint,
      Listener<std::int32_t, std::int32_t>(this, "cards mark", [this](std::int32_t value, std::int32_t uid) { AddSell(value, uid); }));
  add(EGameEvent::E_blueprint_SellSucess, Listener<>(this, "cards sold", [this] { SellSuccess(); }));
  add(EGameEvent::E_blueprint_Refresh, Listener<>(this, "cards refresh", [this] { RefreshBlueMap(); }));
  add(EGameEvent::E_blueprint_SeeTheNewBP, Listener<>(this, "cards seen", [this] { SeeNewBlueprint(); }));
  add(EGameEvent::E_blueprint_EquipBluemapEffect, Listener<std::int32_t>(this, "cards equip", [this](std::int32_t at) { OnEquipBluemap(at); }));
  add(EGameEvent::E_Blueprint_Cancel_Sell, Listener<std::int32_t>(this, "cards cancel", [this](std::int32_t uid) { Blueprint_Cancel_Sell(uid); }));
  add(EGameEvent::E_SelectDesColor, Listener<std::int32_t>(this, "cards filter", [this](std::int32_t grade) { SelectDesColor(grade); }));
  add(EGameEvent::E_blueprint_Cancel_All_Sell, Listener<>(this, "cards cancel all", [this] { CanelAllSell(); }));
  add(EGameEvent::E_blueprint_EquipBlueprintFailed, Listener<std::int32_t>(this, "cards refused", [this](std::int32_t) { EquipRefused(); }));
}

void GetBlueMapPanel_Model::RemoveListener() { subscriptions_.clear(); }

void GetBlueMapPanel::Awake() {
  plat::GameObject& root = gameObject();
  tween = plat::Ref<plat::ui::PlayTween>(root.GetComponentInChildren<plat::ui::PlayTween>(true));
  scrollView = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(root, "Scroll View"));
  uIGrid = plat::Ref<plat::ui::Grid>(plat::FindChildComponent<plat::ui::Grid>(root, "Scroll View/List"));
  m_model = std::make_shared<GetBlueMapPanel_Model>(plat::Ref<GetBlueMapPanel>(this));
  // The context is set up last because the model's constructor registers the properties and
  // commands it binds to.
  initContext(m_model);
}

// m_model is null if Awake never ran. The listeners and the delayed unlock capture the model's raw
// pointer, so they must not outlive it.
void GetBlueMapPanel::OnDestroy() {
  if (!m_model) return;
  m_model->RemoveListener();
  m_model->StopTimers();
}

void GetBlueMapPanel::back() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}

void GetBlueMapPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  if (plat::ui::PlayTween* forward = tween.get()) forward->Play(true);
  Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, std::int16_t{0});
  // Announces the ship kept from an earlier showing; on the first showing there is usually none
  // yet, and the default is picked in the reset below.
  if (m_model->selectShip) Messenger::Broadcast(EGameEvent::E_SelectShipWithType, m_model->selectShip->type);
  // The reset comes before the fill and skips its own refresh, so the cards are filled once, by
  // the explicit call that follows.
  m_model->SetDefaultVaule(false);
  m_model->AddListener();
  m_model->RefreshBlueMap();
  m_model->ResetScroll();
}

void GetBlueMapPanel::HideMySelf() {
  if (!CanHide()) return;
  // Listeners go before the reset, so events broadcast while resetting do not come back into this
  // model.
  m_model->RemoveListener();
  m_model->SetDefaultVaule();
}
