/*
 * Runs the panel on which a blueprint is researched by spending others of its ship type, or a
 * researched gold one is reset. show stores the blueprint and opens the research page; RefreshPage
 * redraws whichever page PageIndex names. Card taps arrive as E_ChooseBlueMap and end in
 * lastSelectedBlueMapItem, which ChooseMap puts in a cost slot and Reset sends to BlueMapManager.
 * Requests go out after a confirmation, and the manager's response events bring the redraw.
 * clearOnHide decides whether hide forgets this state or keeps it for a later show without
 * arguments.
 */
#include "strategy/blueprints/ResearchRedMap_View.h"

#include <algorithm>
#include <any>

#include "core/boot/ProcessServices.h"
#include "core/tables/rows/Items.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "strategy/blueprints/BlueprintAnchors.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

void confirmThen(std::string_view key, std::function<void()> onYes) {
  Corvane::UI::UITopManager::popDialog(localizedText(key), {}, std::move(onYes), true);
}

}  // namespace

ResearchRedMap_Model::ResearchRedMap_Model(plat::Ref<ResearchRedMap_View> view) : m_view(std::move(view)) {
  registerProperty("mainBlueMap", mainBlueMap);
  registerProperty("blueMapCost", blueMapCost);
  registerProperty("blueMapCost2", blueMapCost2);
  registerProperty("UCost", UCostProperty);
  registerProperty("ShowMax", ShowMaxProperty);
  registerProperty("NoMap", NoMapProperty);
  registerProperty("ShowAddMap", ShowAddMapProperty);
  registerProperty("PageIndex", PageIndexProperty);
  registerProperty("Tips", TipsProperty);
  registerCollection("MapList", MapList);
  registerCollection("BlueprintResearchList", BlueprintResearchList);
  registerCollection("ResetMapList", ResetMapList);
  registerCommand("ToResearch", [this] { ToResearch(); });
  registerCommand("ToReset", [this] { ToReset(); });
  registerCommand("Research", [this] { Research(); });
  registerCommand("Reset", [this] { Reset(); });
  registerCommand("AddCostBlueMap", [this] { AddCostBlueMap(); });
  registerCommand("AddCostBlueMap2", [this] { AddCostBlueMap2(); });
  registerCommand("ChooseMap", [this] { ChooseMap(); });
  registerCommand("CloseChooseMap", [this] { CloseChooseMap(); });
}

// The candidates for a reset: gold blueprints of every ship type that are not fitted to a ship.
BlueMapManager::BlueprintList ResearchRedMap_Model::GetBlueprintList() const {
  BlueMapManager::BlueprintList out;
  const BlueMapManager* manager = BlueMapManager::Find();
  if (!manager) return out;
  for (const auto& [type, list] : manager->hasAllBluemap()) {
    for (const auto& blueprint : list) {
      if (blueprint && blueprint->IsGold() && !blueprint->isEquiped) out.push_back(blueprint);
    }
  }
  return out;
}

// The blueprints that may still be spent on the current research. Ship type 0 stands for no
// blueprint and gives an empty list.
BlueMapManager::BlueprintList ResearchRedMap_Model::GetBlueprintList(std::int16_t shipType) const {
  BlueMapManager::BlueprintList out;
  const BlueMapManager* manager = BlueMapManager::Find();
  const BlueMapManager::BlueprintList* list = manager && shipType != 0 ? manager->hasAllBluemap().find(shipType) : nullptr;
  if (!list) return out;
  auto uidOf = [](const std::shared_ptr<Blueprint>& bp) { return bp ? bp->uid : 0; };
  for (const auto& blueprint : *list) {
    if (!blueprint) continue;
    const std::int32_t uid = blueprint->uid;
    // The researched blueprint and those in both cost slots are left out, so none can be spent
    // twice. With 41 under research and 52 in the first slot, neither is offered for the second,
    // nor is 52 when the first slot is opened again.
    if (uid == uidOf(curResearchBlueprint) || uid == uidOf(curCostBlueprint) || uid == uidOf(curCostBlueprint2)) continue;
    if (blueprint->CanBeResearchCost() && !blueprint->isEquiped) out.push_back(blueprint);
  }
  return out;
}

void ResearchRedMap_Model::RefreshList(const BlueMapManager::BlueprintList& blueprints,
                                       plat::bind::ObservableList<BlueMapListItem>& cards) {
  // Existing cards are reused, missing ones added and the surplus dropped from the end: for five
  // cards and three blueprints, cards 0 to 2 are refreshed and 4, then 3, removed. The blueprints
  // must not be null, which both GetBlueprintList overloads ensure.
  for (std::size_t i = 0; i < blueprints.size(); ++i) {
    if (i < cards.size()) {
      cards.at(i)->Refresh(blueprints[i], blueprints[i]->shipType, 0);
    } else {
      cards.add(std::make_shared<BlueMapListItem>(blueprints[i], blueprints[i]->shipType, 0));
    }
  }
  while (cards.size() > blueprints.size()) cards.removeAt(cards.size() - 1);
}

void ResearchRedMap_Model::RefreshBlueprintResearchList() {
  const BlueMapManager* manager = BlueMapManager::Find();
  const BlueMapManager::ResearchList* rows =
      manager && curResearchBlueprint ? manager->BlueprintResearchDic(curResearchBlueprint->shipType) : nullptr;
  if (!rows) return;
  const auto effect = curResearchBlueprint->GetBattleEffect();
  const std::int32_t level = curResearchBlueprint->researchLevel;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const auto& row = (*rows)[i];
    // The row of the next level sets how many blueprints the research takes: at level 2 the row of
    // level 3 counts. At the top level no row matches and costMap keeps its value.
    if (row->researchLevel == level + 1) costMap = row->costValue;
    if (i < BlueprintResearchList.size()) {
      BlueprintResearchList.at(i)->Refresh(row, level, effect);
    } else {
      BlueprintResearchList.add(std::make_shared<BlueprintResearchListItem>(row, level, effect));
    }
  }
}

void ResearchRedMap_Model::RefreshPage() {
  ResearchRedMap_View* view = m_view.get();
  if (PageIndex() == Page_Research) {
    mainBlueMap.get()->Refresh(curResearchBlueprint);
    // Has to run before the cost slots are drawn, since it sets the costMap that decides whether
    // the second one shows.
    RefreshBlueprintResearchList();
    ShowMaxProperty.set(curResearchBlueprint && curResearchBlueprint->IsMax());
    // At the top level nothing more can be spent, so the cost slots are left as they are.
    if (!ShowMaxProperty.get()) {
      blueMapCost.get()->Refresh(curCostBlueprint);
      plat::GameObject* slot2 = view ? view->blueMapCost2.get() : nullptr;
      plat::ui::Grid* grid = view ? view->blueMapCostGrid.get() : nullptr;
      // A cost of 1 hides the second slot. The grid is laid out again only when the slot's
      // visibility changes, not on every refresh.
      if (costMap != 1) {
        if (slot2 && !slot2->activeSelf()) {
          slot2->SetActive(true);
          if (grid) grid->Reposition();
        }
        blueMapCost2.get()->Refresh(curCostBlueprint2);
      } else if (slot2 && slot2->activeSelf()) {
        slot2->SetActive(false);
        if (grid) grid->Reposition();
      }
    }
    TipsProperty.set(localizedText("Tip_ResearchBlueMap"));
  } else if (PageIndex() == Page_Reset) {
    // A fresh reset page has no card selected, so there is no cost to show yet.
    UCostProperty.set(0);
    if (plat::ui::ScrollView* scroll = view ? view->m_scrollView.get() : nullptr) scroll->ResetPosition();
    const auto gold = GetBlueprintList();
    RefreshList(gold, ResetMapList);
    NoMapProperty.set(gold.empty());
    TipsProperty.set(localizedText("Tip_ResetResearchedBlueMap"));
  }
}

void ResearchRedMap_Model::toPage(std::int32_t page) {
  // Asking for the page already shown does nothing. hide sets Page_None, so that the page is drawn
  // anew after the panel reopens.
  if (PageIndex() == page) return;
  lastSelectedBlueMapItem.reset();
  PageIndexProperty.set(page);
  RefreshPage();
}

void ResearchRedMap_Model::ChooseRedMap(BlueMapListItem* item) {
  if (!item) return;
  // Compared before the old selection is dropped: tapping the highlighted card again only takes
  // its highlight away.
  const bool same = lastSelectedBlueMapItem.get() == item;
  if (lastSelectedBlueMapItem) lastSelectedBlueMapItem->IsChoosedProperty.set(false);
  lastSelectedBlueMapItem.reset();
  if (same) return;
  // Keep the card alive while it is the highlighted one: find its owner in the two lists.
  for (auto* list : {&ResetMapList, &MapList}) {
    for (const auto& card : list->items()) {
      if (card.get() == item) lastSelectedBlueMapItem = card;
    }
  }
  // A card found in neither list, such as one belonging to another panel, leaves nothing selected.
  if (!lastSelectedBlueMapItem) return;
  lastSelectedBlueMapItem->IsChoosedProperty.set(true);
  UCostProperty.set(item->m_bluePrint ? item->m_bluePrint->GetResetResearchUCost() : 0);
}

// Opens the overlay for the given cost slot. When nothing can be offered it stays closed, and
// addCostIndex keeps its former value.
void ResearchRedMap_Model::RefreshAddMapPanel(std::int32_t slot) {
  const auto offered = GetBlueprintList(curResearchBlueprint ? curResearchBlueprint->shipType : 0);
  RefreshList(offered, MapList);
  if (offered.empty()) {
    Corvane::UI::UITopManager::popWarning("Tip_NoEnoughBlueMapForResearch");
    return;
  }
  ShowAddMapProperty.set(true);
  if (ResearchRedMap_View* view = m_view.get()) {
    // A few entries sit in the middle of the overlay; a longer row starts at its left.
    if (plat::ui::ScrollView* scroll = view->addCostScrollView.get()) {
      scroll->contentPivot = offered.size() <= 3 ? plat::ui::Pivot::Center : plat::ui::Pivot::Left;
    }
    // Stopped first so that opening the overlay twice in quick succession does not leave two
    // resets waiting.
    view->StopRoutine("ResetPosition");
    view->StartRoutine("ResetPosition", view->ResetPosition());
  }
  addCostIndex = slot;
}

// Puts the highlighted card's blueprint into the slot the overlay was opened for; with no card
// highlighted the slot keeps what it had. An addCostIndex of 2 means the second slot, anything
// else the first.
void ResearchRedMap_Model::ChooseMap() {
  ShowAddMapProperty.set(false);
  if (!lastSelectedBlueMapItem) return;
  const std::shared_ptr<Blueprint> chosen = lastSelectedBlueMapItem->m_bluePrint;
  if (addCostIndex == 2) {
    curCostBlueprint2 = chosen;
    blueMapCost2.get()->Refresh(chosen);
  } else {
    curCostBlueprint = chosen;
    blueMapCost.get()->Refresh(chosen);
  }
  lastSelectedBlueMapItem.reset();
}

// Closes the overlay without touching either cost slot, unlike ChooseMap.
void ResearchRedMap_Model::CloseChooseMap() {
  ShowAddMapProperty.set(false);
  lastSelectedBlueMapItem.reset();
}

void ResearchRedMap_Model::Research() {
  // The second blueprint is required only at a cost of 2; at a cost of 1 the first is enough.
  if (!curResearchBlueprint || !curCostBlueprint || (costMap == 2 && !curCostBlueprint2)) {
    Corvane::UI::UITopManager::popWarning("Tip_CannotReseach");
    return;
  }
  // Plain uids are copied into the dialog, so what is sent is what was chosen when it opened, even
  // if the slots change or the panel closes meanwhile. 0 stands for no second blueprint.
  const std::int32_t uid = curResearchBlueprint->uid;
  const std::int32_t cost = curCostBlueprint->uid;
  const std::int32_t cost2 = curCostBlueprint2 ? curCostBlueprint2->uid : 0;
  confirmThen("Tip_Research_Confirm", [uid, cost, cost2] {
    if (BlueMapManager* manager = BlueMapManager::Find()) manager->ResearchBlueMap(uid, cost, cost2);
  });
}

void ResearchRedMap_Model::Reset() {
  if (!lastSelectedBlueMapItem || !lastSelectedBlueMapItem->m_bluePrint) return;
  const std::int32_t uid = lastSelectedBlueMapItem->m_bluePrint->uid;
  confirmThen("Tip_Reset_Confirm", [uid] {
    if (BlueMapManager* manager = BlueMapManager::Find()) manager->ResetResearchBlueMap(uid);
  });
}

void ResearchRedMap_Model::ResearchBlueMap_Rsp() {
  // The spent blueprints leave the slots before RefreshPage, which then draws the slots empty and
  // works out the cost of the next level.
  curCostBlueprint.reset();
  curCostBlueprint2.reset();
  lastSelectedBlueMapItem.reset();
  RefreshPage();
  UIEffectManager* effects = UIEffectManager::Instance();
  if (!effects || !curResearchBlueprint) return;
  // The rows as the level list shows them: its first child is the inactive row pattern.
  ResearchRedMap_View* view = m_view.get();
  const auto* levels = view ? plat::FindChildComponent<plat::ui::ItemsSourceBinding>(view->gameObject(), "Layout/Research/Levels")
                            : nullptr;
  for (std::size_t i = 0; i < BlueprintResearchList.size(); ++i) {
    // The effect belongs on the row of the level just reached, so this runs after the rows were
    // refreshed. If blueprint 41 is now at level 3, the row whose Level is 3 gets it.
    if (BlueprintResearchList.at(i)->Level() != curResearchBlueprint->researchLevel) continue;
    plat::GameObject* at = levels ? levels->row(i) : nullptr;
    effects->ShowTemporaryEffect("UIEffect_ResearchBlueMap", at ? at->transform().position() : plat::Vector3{});
  }
}

// Redrawing the reset page rebuilds its list from the manager and sets the shown cost back to 0.
void ResearchRedMap_Model::ResetResearchBlueMap_Rsp() {
  lastSelectedBlueMapItem.reset();
  RefreshPage();
}

void ResearchRedMap_Model::Empty() {
  // The level rows must be cleared here because their refresh updates and adds rows but never
  // removes any; a ship type with fewer levels would otherwise show leftovers. ResetMapList can
  // stay, as RefreshList trims it.
  BlueprintResearchList.clear();
  MapList.clear();
  curResearchBlueprint.reset();
  curCostBlueprint.reset();
  curCostBlueprint2.reset();
  lastSelectedBlueMapItem.reset();
}

void ResearchRedMap_Model::AddListener() {
  // Makes a repeated call harmless: without it a second show would handle each event twice, and a
  // card tap would select and at once deselect.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_ChooseBlueMap, Listener<BlueMapListItem*>(this, "red choose", [this](BlueMapListItem* item) { ChooseRedMap(item); })));
  subscriptions_.emplace_back(
      Messenger::AddListener(EGameEvent::E_ResearchBlueMap_Rsp, Listener<>(this, "researched", [this] { ResearchBlueMap_Rsp(); })));
  subscriptions_.emplace_back(
      Messenger::AddListener(EGameEvent::E_ResetResearchBlueMap_Rsp, Listener<>(this, "reset", [this] { ResetResearchBlueMap_Rsp(); })));
}

void ResearchRedMap_View::Awake() {
  plat::GameObject& root = gameObject();
  m_scrollView = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(root, "Layout/Reset/Scroll View"));
  scrollPanel = plat::Ref<plat::ui::Panel>(plat::FindChildComponent<plat::ui::Panel>(root, "Layout/Reset/Scroll View"));
  layout = plat::Ref<plat::GameObject>(root.FindChild("Layout"));
  topTip = plat::Ref<plat::ui::Widget>(plat::FindChildComponent<plat::ui::Widget>(root, "Layout/Top/Tips/Icon"));
  blueMapCost2 = plat::Ref<plat::GameObject>(root.FindChild("Layout/Research/NotMax/Cost/BlueMapCost2"));
  blueMapCostGrid = plat::Ref<plat::ui::Grid>(plat::FindChildComponent<plat::ui::Grid>(root, "Layout/Research/NotMax/Cost"));
  addCostScrollView = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(root, "Layout/RedMapList/Scroll View"));
  m_model = std::make_shared<ResearchRedMap_Model>(plat::Ref<ResearchRedMap_View>(this));
  initContext(m_model);
  // Comes last because it works on the scroll panel, tip and layout references found above.
  SetAnchors();
}

void ResearchRedMap_View::SetAnchors() {
  if (!BlueprintPanelsNeedAnchors()) return;
  AnchorToLayout(scrollPanel.get(), layout, kCardListAnchors);
  AnchorToLayout(topTip.get(), layout, kTopTipAnchors);
}

void ResearchRedMap_View::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

// Opens the panel for the blueprint in element 0. Without arguments the recorded ones are used,
// which brings the same blueprint back after another panel covered this one.
void ResearchRedMap_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  m_model->AddListener();
  // Each opening starts by assuming the state is to be kept; only back asks for it to be dropped.
  clearOnHide = false;
  const Corvane::UI::UIArgs& used = args.empty() ? recordArgs : args;
  if (used.empty()) return;
  const auto* blueprint = std::any_cast<std::shared_ptr<Blueprint>>(&used[0]);
  // An argument of another type or a null blueprint is not recorded, so the last good arguments
  // remain.
  if (!blueprint || !*blueprint) return;
  recordArgs = used;
  m_model->curResearchBlueprint = *blueprint;
  m_model->ToResearch();
}

void ResearchRedMap_View::hide() {
  // Without this, toPage would take the page for current at the next opening and skip its refresh.
  m_model->PageIndexProperty.set(ResearchRedMap_Model::Page_None);
  if (clearOnHide) {
    recordArgs.clear();
    m_model->Empty();
  }
  m_model->RemoveListener();
  UIInterface::hide();
}

void ResearchRedMap_View::back() {
  // Set before UIManager's Back is called, so that a hide during that call already finds it and
  // clears the state.
  clearOnHide = true;
  // With the overlay open, going back closes just the overlay and accepts the highlighted card, as
  // ChooseMap does.
  if (m_model->ShowAddMap()) {
    m_model->ChooseMap();
    return;
  }
  // Held as std::int32_t on purpose of the any it goes into: a receiver has to any_cast to exactly
  // that type. Element 0 is left empty, and 0 means no blueprint.
  const std::int32_t shipType = m_model->curResearchBlueprint ? m_model->curResearchBlueprint->shipType : 0;
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back({std::any{}, shipType});
}

plat::Routine ResearchRedMap_View::ResetPosition() {
  // The list was filled in this frame, so the scroll position is reset in the next. The reference
  // is read after the wait because the scroll view may have gone by then.
  co_await plat::NextFrame{};
  if (plat::ui::ScrollView* scroll = addCostScrollView.get()) scroll->ResetPosition();
}
