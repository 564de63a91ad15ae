// The card panel's sale mode: marks by card or by grade filter, the running total,
// the confirmation and the removal of what was sold.
#include <algorithm>
#include <array>

#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "core/tools/NumberTexts.h"
#include "strategy/blueprints/GetBlueMapPanel.h"
#include "ui/shell/UITopManager.h"

namespace {

// Source data for one filter button. RefreshDesSelectColor turns each row into a DestroyColorItem,
// so reordering the rows would make a click on one grade flip the filter of another.
struct FilterRow {
  std::string_view color;
  std::int32_t grade;
};
// In list order: the filter of grade g sits at canRemoveType - g.
constexpr std::array<FilterRow, GetBlueMapPanel_Model::canRemoveType> kFilters{{
    {"FFFB64", 5},
    {"bf6bff", DestroyColorItem::Type_Purple},
    {"45c0ff", DestroyColorItem::Type_Blue},
    {"4cf483", DestroyColorItem::Type_Green},
    {"dcdcdc", DestroyColorItem::Type_Grey},
}};

// Every owned blueprint of every ship type, a snapshot safe against changes made by listeners.
BlueMapManager::BlueprintList everyOwned(const BlueMapManager::OwnedMap* all) {
  BlueMapManager::BlueprintList out;
  if (!all) return out;
  for (const auto& [type, list] : *all) {
    for (const auto& blueprint : list) {
      // Null entries are dropped here, so the loops over the result dereference without a check.
      if (blueprint) out.push_back(blueprint);
    }
  }
  return out;
}

// The unfitted blueprints of a grade whose mark differs from `marking`, in list order:
// a snapshot of only those, as the marks' listeners may change the lists.
BlueMapManager::BlueprintList toMark(const BlueMapManager::OwnedMap* all, std::int32_t grade, bool marking) {
  BlueMapManager::BlueprintList out;
  if (!all) return out;
  for (const auto& [type, list] : *all) {
    for (const auto& blueprint : list) {
      // Skipping blueprints that already have the wanted mark keeps their value from being added
      // to or taken from the total twice.
      if (blueprint && blueprint->RealLevel() == grade && !blueprint->isEquiped && blueprint->isSelect != marking) {
        out.push_back(blueprint);
      }
    }
  }
  return out;
}

}  // namespace

void GetBlueMapPanel_Model::setSelledText() {
  SelledDarkMatterProperty.set(NumberTexts::GetNumberAbbreviation(selledDarkmatter));
}

// Keeps a plain pointer to an item owned by DestroyColorList. Null only forgets the last filter
// and flips nothing.
void GetBlueMapPanel_Model::lastDesColorSelected(DestroyColorItem* filter) {
  lastDesColorSelected_ = filter;
  if (filter) filter->ToggleProperty.set(!filter->Toggle());
}

// The first press enters sale mode with every mark cleared. A press while the mode is on skips
// that block, so the marks stay and only the event, the cards and the total are renewed.
void GetBlueMapPanel_Model::Sell() {
  if (!ShowSell()) {
    ShowSellProperty.set(true);
    for (const auto& blueprint : everyOwned(allBlueMap())) {
      blueprint->isSelect = false;
      blueprint->CanSell = true;
      blueprint->canSingleSell = false;
    }
    RefreshDesSelectColor();
  }
  Messenger::Broadcast(EGameEvent::E_blueprint_SellClick);
  canTran = false;
  RefreshBlueMap();
  // Recounted from the marks, so the total and its text start at 0 on entering the mode, whatever
  // an earlier sale left.
  RefreshSelledDarkmatter();
}

// Builds the filters on first use and afterwards only switches them off, so the list keeps its
// size and order between sales.
void GetBlueMapPanel_Model::RefreshDesSelectColor() {
  lastDesColorSelected(nullptr);
  if (DestroyColorList.size() == 0) {
    for (const FilterRow& row : kFilters) DestroyColorList.add(std::make_shared<DestroyColorItem>(std::string(row.color), row.grade));
    return;
  }
  for (const auto& filter : DestroyColorList.items()) filter->ToggleProperty.set(false);
}

// Flips one filter and brings the unfitted blueprints of its grade, across ship types, in line
// with it. Grade 5 is at index 0 and grade 1 at index 4; the size and range checks keep that index
// valid.
void GetBlueMapPanel_Model::OnSelectDesColorChange(std::int32_t grade) {
  if (DestroyColorList.size() != static_cast<std::size_t>(canRemoveType)) return;
  if (grade < 1 || grade > canRemoveType) return;
  auto filter = DestroyColorList.at(static_cast<std::size_t>(canRemoveType - grade));
  lastDesColorSelected(filter.get());
  // Read after the flip above: a filter that was off is now on, so this click marks; a second
  // click on it unmarks.
  const bool marking = filter->Toggle();
  for (const auto& blueprint : toMark(allBlueMap(), filter->m_type, marking)) {
    if (blueprint->isEquiped || blueprint->isSelect == marking) continue;  // a listener may have changed it
    // The mark is set before the events go out, so a listener already reads the new state.
    blueprint->isSelect = marking;
    blueprint->Selled = marking;
    const std::int32_t value = BlueMapItem::SellValue(*blueprint);
    if (marking) {
      Messenger::Broadcast(EGameEvent::E_blueprint_AddSellBlueprint, value, blueprint->uid);
      Messenger::Broadcast(EGameEvent::E_blueprint_SellBlueprintChange, blueprint->uid);
    } else {
      // Cancelling takes two events: this one carries only the value for the total, the next one
      // the uid of the blueprint.
      Messenger::Broadcast(EGameEvent::E_blueprint_CanelSellBlueprint, value);
      Messenger::Broadcast(EGameEvent::E_Blueprint_Cancel_Sell, blueprint->uid);
    }
  }
  RefreshSaleMarks();
}

void GetBlueMapPanel_Model::RefreshSelledDarkmatter() {
  // Every type's marks: the filters mark across types and the sale sends them all.
  selledDarkmatter = 0;
  for (const auto& blueprint : everyOwned(allBlueMap())) {
    if (blueprint->isSelect) selledDarkmatter += BlueMapItem::SellValue(*blueprint);
  }
  setSelledText();
}

// The total grows even when no manager or blueprint is found for the uid; only a found one joins
// the list, which therefore holds no null from here. Duplicates are not filtered, so each mark
// should be reported once.
void GetBlueMapPanel_Model::AddSell(std::int32_t value, std::int32_t uid) {
  selledDarkmatter += value;
  setSelledText();
  const BlueMapManager* manager = BlueMapManager::Find();
  if (auto blueprint = manager ? manager->GetBlueprintByUid(uid) : nullptr) sellEdBluemap.push_back(blueprint);
}

// Lowers the total only; the list entry goes through Blueprint_Cancel_Sell. With 500 marked,
// cancelling 200 leaves 300.
void GetBlueMapPanel_Model::CanelSell(std::int32_t value) {
  selledDarkmatter -= value;
  setSelledText();
}

void GetBlueMapPanel_Model::Blueprint_Cancel_Sell(std::int32_t uid) {
  // leaveSaleMode broadcasts the cancel event with uid 0, which means no single blueprint.
  if (uid == 0) return;
  auto it = std::find_if(sellEdBluemap.begin(), sellEdBluemap.end(), [uid](const auto& bp) { return bp->uid == uid; });
  if (it != sellEdBluemap.end()) sellEdBluemap.erase(it);
}

// Only announces the total or, at 0, shows a warning. Nothing is removed here; the removal is in
// SellSuccess.
void GetBlueMapPanel_Model::SureSell() {
  if (selledDarkmatter != 0) {
    Messenger::Broadcast(EGameEvent::E_blueprint_SureSellBlueprint, selledDarkmatter);
    return;
  }
  Corvane::UI::UITopManager::popWarning("SellBlueprintWarning");
}

void GetBlueMapPanel_Model::CanelAllSell() {
  leaveSaleMode();
  RefreshBlueMap();
}

// Resets the sale state without refreshing the cards, which is left to the caller. The list and
// total are emptied before the broadcast, while the blueprints' own flags are reset after it, so
// listeners still find the old marks on them.
void GetBlueMapPanel_Model::leaveSaleMode() {
  canTran = true;
  sellEdBluemap.clear();
  ShowSellProperty.set(false);
  selledDarkmatter = 0;
  Messenger::Broadcast(EGameEvent::E_Blueprint_Cancel_Sell, std::int32_t{0});
  for (const auto& blueprint : everyOwned(allBlueMap())) {
    blueprint->isSelect = false;
    blueprint->CanSell = false;
    blueprint->canSingleSell = true;
    blueprint->Selled = false;
  }
}

// Removes the collected blueprints, or, when none were collected, those flagged Selled in the
// shown list. Everything after that rebuilds the panel from what is left.
void GetBlueMapPanel_Model::SellSuccess() {
  BlueMapManager* manager = BlueMapManager::Find();
  if (manager && !sellEdBluemap.empty()) {
    for (const auto& blueprint : sellEdBluemap) manager->RemoveBluemap(blueprint->type, blueprint->uid);
  } else if (manager) {
    if (const BlueMapManager::BlueprintList* shown = shownList()) {
      // A copy, because RemoveBluemap changes the manager's lists while this loop is running.
      const BlueMapManager::BlueprintList list = *shown;
      for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->Selled) manager->RemoveBluemap((*it)->type, (*it)->uid);
      }
    }
  }
  sellEdBluemap.clear();
  RefreshSelledDarkmatter();
  // Set before the refresh, as the shorter list may no longer reach the page that was open.
  currentPage = 0;
  RefreshBlueMap();
  CanelAllSell();
  ResetScroll();
  Messenger::Broadcast(EGameEvent::E_blueprint_RefreshShipList, true);
}
