/*
 * Keeps the plan cards and the ship page in step with the plan service and the player's ships.
 * Opening draws the plans already held and requests fresh ones, and each list event rebuilds the
 * cards. Card events open the ship page or remove a ship; these edits go straight into the
 * selected card's plan, after which the card redraws itself. Leaving a card in edit mode puts its
 * recorded entries back. A successful production requests the list again, and the number stored
 * from E_SELECTEDNUM decides which card is selected then.
 */
#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/plans/POP_OneBtnBuildShips.h"
#include "base/shipyard/plans/ShipFactoryPrograms.h"
#include "core/EGameEvent.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UITopManager.h"

namespace {

using PlanPopupModel = POP_OneBtnBuildShips_Model;
using Plan = ShipFactoryPrograms::Plan;

// The first entry of the plan with that ship type, or none.
Proto::formation* firstEntryOf(Plan& plan, std::int32_t shipType) {
  // The pointer leads into the plan itself, so writing through it edits the plan, and it must not
  // be used after that entry is removed. If a type occurs twice, only the first entry is found.
  for (Proto::formation& entry : *plan.mutable_formation()) {
    if (entry.ship_type() == shipType) return &entry;
  }
  return nullptr;
}

// Shows the value in the n-th item, made anew past the end, and counts it.
template <class Item, class Value>
void refillAt(plat::bind::ObservableList<Item>& list, std::size_t& n, const Value& value) {
  // Existing items are refilled rather than replaced. With 3 items and 5 values, 3 are refreshed
  // and 2 added; with 2 values, the third item is left for trimTo.
  if (n < list.size()) {
    list.at(n)->Refresh(value);
  } else {
    list.add(std::make_shared<Item>(value));
  }
  ++n;
}

template <class Item>
void trimTo(plat::bind::ObservableList<Item>& list, std::size_t n) {
  while (list.size() > n) list.removeAt(list.size() - 1);
}

}  // namespace

PlanPopupModel::POP_OneBtnBuildShips_Model(plat::Ref<POP_OneBtnBuildShips_View> view) : m_view(std::move(view)) {
  registerCollection("ProgramList", ProgramList);
  registerCollection("SelectShipList", SelectShipList);
  registerProperty("ShowSelectShip", ShowSelectShipProperty);
  registerProperty("HangarPopulation", HangarPopulationProperty);
  registerProperty("AddShipCount", AddShipCountProperty);
  registerCommand("Exitpage", [this] { Exitpage(); });
  registerCommand("CloseSelectShipPage", [this] { CloseSelectShipPage(); });
  registerCommand("AddCount", [this] { AddCount(); });
  registerCommand("ReduceCount", [this] { ReduceCount(); });
  registerCommand("AddTenCount", [this] { AddTenCount(); });
  registerCommand("ReduceTenCount", [this] { ReduceTenCount(); });
  registerCommand("DelecteSelect", [this] { DelecteSelect(); });
  registerCommand("SureSelect", [this] { SureSelect(); });
  // A cleared selection is ignored, so the last card stays the current one until another is picked
  // or code sets it.
  selections_.push_back(ProgramList.onSelectionChanged([this] {
    if (auto item = ProgramList.selectedItem()) lastSelectPrograItem(item);
  }));
  selections_.push_back(SelectShipList.onSelectionChanged([this] {
    if (auto item = SelectShipList.selectedItem()) lastSelectShip(item);
  }));
}

// There is no test for the same card: selecting the current card again while it is being edited
// also discards the edit. The old card is settled before the new one is toggled, so the order also
// works when both are the same.
void PlanPopupModel::lastSelectPrograItem(const std::shared_ptr<ProgramItem>& item) {
  if (lastSelectPrograItem_) {
    lastSelectPrograItem_->Toggle(false);
    if (lastSelectPrograItem_->ShowEdit()) lastSelectPrograItem_->ReduceListData();
  }
  lastSelectPrograItem_ = item;
  if (item) item->Toggle(true);
}

void PlanPopupModel::lastSelectShip(const std::shared_ptr<ProgramShipItem>& item) {
  // Without this test, picking the same ship again would switch its mark off and on.
  if (item == lastSelectShip_) return;
  if (lastSelectShip_) lastSelectShip_->ToggleProperty.set(false);
  lastSelectShip_ = item;
  if (item) item->ToggleProperty.set(true);
}

void PlanPopupModel::Open() {
  ShipFactoryPrograms::SendGetOnPointFormation();
  AddListener();
  RefreshHangarPopulation();
  RefreshProgramList();
}

void PlanPopupModel::Close() {
  // Deselecting the card first restores the recorded entries of an unfinished edit. The card edits
  // the plan object held by the service, so the changes would otherwise still be there at the next
  // opening.
  lastSelectPrograItem(nullptr);
  RemoveListener();
}

void PlanPopupModel::RefreshHangarPopulation() {
  ShipFactoryManager* ships = ShipFactoryManager::Find();
  const std::int32_t used = ships ? ships->getCurrentShipCap() : 0;
  const std::int32_t cap = Player::player ? Player::player->getMaxShipCap() : 0;
  HangarPopulationProperty.set(fmt::format("{0}/{1}", used, cap));
}

// Rebuilds the cards from the service's plans. Before any production the first card is selected;
// afterwards the card with the stored number is, and if no plan has that number, no card is
// selected.
void PlanPopupModel::RefreshProgramList() {
  ShipFactoryPrograms* service = ShipFactoryPrograms::Find();
  std::size_t n = 0;
  if (service) {
    for (const auto& [num, plan] : service->produceProgramDic) {
      if (plan) refillAt(ProgramList, n, plan);
    }
  }
  trimTo(ProgramList, n);
  if (ProgramList.size() == 0) return;
  for (const auto& item : ProgramList.items()) item->Toggle(false);
  std::shared_ptr<ProgramItem> chosen;
  if (!selectedNum) {
    chosen = ProgramList.at(0);
  } else {
    for (const auto& item : ProgramList.items()) {
      if (item->m_data && item->m_data->num() == *selectedNum) {
        chosen = item;
        break;
      }
    }
  }
  lastSelectPrograItem(chosen);
}

void PlanPopupModel::OpenSelectShipPage(std::int32_t shipType) {
  // The type is set before the list is filled, because RefreshSelectShipList uses it to decide
  // which ships to offer.
  editShipType = shipType;
  ShowSelectShipProperty.set(true);
  // Dropping the earlier pick makes SureSelect demand a new choice on each visit to the page.
  lastSelectShip(nullptr);
  if (m_view) m_view->SetCountText("1");
  // The count is set here as well, so it starts at 1 even when there is no view or input field.
  AddShipCountProperty.set(1);
  RefreshSelectShipList();
}

void PlanPopupModel::RefreshSelectShipList() {
  ShipFactoryManager* ships = ShipFactoryManager::Find();
  Plan* plan = lastSelectPrograItem_ ? lastSelectPrograItem_->m_data.get() : nullptr;
  std::size_t n = 0;
  if (ships && ships->Ships()) {
    for (const auto& [type, ship] : *ships->Ships()) {
      if (!ship) continue;
      // A plan should not get the same type twice, so types already in it are left out, except the
      // one being edited. If the plan holds types 3 and 7 and 3 is being edited, 3 is offered and
      // 7 is not; when adding to an empty slot, neither is.
      if (plan && type != editShipType && firstEntryOf(*plan, type)) continue;
      refillAt(SelectShipList, n, ship);
    }
  }
  trimTo(SelectShipList, n);
}

// The 64-bit parameter lets the step buttons overshoot before clamping: 99999 plus 10 arrives as
// 100009 and is stored as 99999, and 1 minus 10 arrives as -9 and is stored as 1.
void PlanPopupModel::SetCount(std::int64_t count) {
  AddShipCountProperty.set(static_cast<std::int32_t>(std::clamp<std::int64_t>(count, kMinCount, kMaxCount)));
}

void PlanPopupModel::CountTyped(const std::string& text) {
  if (text.empty()) return;
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // On overflow from_chars still moves past all the digits, so 99999999999 reaches the end and
  // becomes 99999 below, while 12a stops at the letter and is ignored.
  if (ptr != end || (error != std::errc() && error != std::errc::result_out_of_range)) return;
  if (error == std::errc::result_out_of_range) {
    SetCount(text.front() == '-' ? kMinCount : kMaxCount);
    return;
  }
  SetCount(value);
}

void PlanPopupModel::RemoveShip(std::int32_t shipType) {
  if (!lastSelectPrograItem_ || !lastSelectPrograItem_->m_data) return;
  auto* entries = lastSelectPrograItem_->m_data->mutable_formation();
  for (int i = 0; i < entries->size(); ++i) {
    if (entries->Get(i).ship_type() != shipType) continue;
    entries->DeleteSubrange(i, 1);
    lastSelectPrograItem_->RefreshShipList();
    // Returning at once matters because the deletion moves the later entries down and the index no
    // longer fits them.
    return;
  }
}

// A refusal shows the server's text and closes the pop-up. A success keeps it open and requests
// the plans again, and that list then selects the plan just produced.
void PlanPopupModel::ProduceResult(const Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION& reply) {
  if (!reply.result().is_success()) {
    PopServerWarning(reply.result().err_info());
    Exitpage();
    return;
  }
  Corvane::UI::UITopManager::PopSucess(plat::ui::Localization::Get("Plan_begin"));
  RefreshHangarPopulation();
  ShipFactoryPrograms::SendGetOnPointFormation();
}

// With a view, its Close hides the panel, which calls this model's Close, and then destroys the
// object. Without one, the model only has to clean up after itself.
void PlanPopupModel::Exitpage() {
  if (m_view) {
    m_view->Close();
  } else {
    Close();
  }
}

void PlanPopupModel::DelecteSelect() {
  // An empty slot holds nothing to delete, so the page just closes.
  if (editShipType == -1) {
    CloseSelectShipPage();
    return;
  }
  if (!lastSelectPrograItem_) return;
  for (const auto& slot : lastSelectPrograItem_->ShipList.items()) {
    if (slot->m_ship && slot->ShipType() == editShipType) {
      slot->ReduceShip();
      CloseSelectShipPage();
      return;
    }
  }
}

// Writes the picked type and count into the plan: a new entry at the end for an empty slot,
// otherwise a change to the existing entry, which keeps its place. Changing type 3 to type 5 with
// count 20 rewrites that same entry.
void PlanPopupModel::SureSelect() {
  if (!lastSelectShip_ || !lastSelectShip_->m_ship) {
    Corvane::UI::UITopManager::popWarning("Plan_is_null");
    return;
  }
  CloseSelectShipPage();
  if (!lastSelectPrograItem_ || !lastSelectPrograItem_->m_data) return;
  Plan& plan = *lastSelectPrograItem_->m_data;
  const std::int32_t chosen = lastSelectShip_->ShipType();
  if (editShipType == -1) {
    Proto::formation* entry = plan.add_formation();
    entry->set_count(AddShipCountProperty.get());
    entry->set_ship_type(chosen);
  } else if (Proto::formation* entry = firstEntryOf(plan, editShipType)) {
    if (entry->ship_type() != chosen) entry->set_ship_type(chosen);
    entry->set_count(AddShipCountProperty.get());
  }
  lastSelectPrograItem_->RefreshShipList();
}

void PlanPopupModel::AddListener() {
  // Dropping the old subscriptions first keeps a second Open from handling each event twice.
  RemoveListener();
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  on(EGameEvent::E_GET_ON_POINT_FORMATION_RSP, Listener<>(this, "PlanList", [this] { RefreshProgramList(); }));
  on(EGameEvent::E_Show_ShipProgram_SelPage,
     Listener<std::int32_t>(this, "SelPage", [this](std::int32_t type) { OpenSelectShipPage(type); }));
  on(EGameEvent::E_Reduce_ShipProgram_Ship,
     Listener<std::int32_t>(this, "Reduce", [this](std::int32_t type) { RemoveShip(type); }));
  on(EGameEvent::E_ONE_POINT_PRODUCE_FORMATION, Listener<>(this, "Produce", [] {}));
  on(EGameEvent::E_ONE_POINT_PRODUCE_FORMATION_RSP,
     Listener<Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION>(
         this, "ProduceRsp", [this](const Proto::LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION& reply) { ProduceResult(reply); }));
  // The number is only stored; the selection follows at the next RefreshProgramList.
  on(EGameEvent::E_SELECTEDNUM, Listener<std::int32_t>(this, "SelectedNum", [this](std::int32_t num) { selectedNum = num; }));
}
