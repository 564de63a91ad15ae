/*
 * Deals the units from Kind::Owned() into numbered pages, fills the grid cells from one of them
 * and drives the detail area and the upgrade pop-up from the selected cell. Showing the tab and
 * turning a page both end in ShowPage, which refills the cells and selects the first; the list's
 * selection callback then runs OnSelect, which moves the mark, fills the bound values and
 * broadcasts the cell to the pop-up. RefreshList rebuilds the pages and ShowPage only reads them,
 * so a changed set of units shows up after both have run. The On... methods bring in outside
 * announcements and act on the cells of the current page.
 */
#include "base/turrets/tabs/UnitTab_Model.h"

#include <fmt/format.h>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/upgrade/POP_TurretOrGuardUp.h"
#include "core/ResourceDefine.h"
#include "core/timer/TimeEventManager.h"
#include "platform/text/Parse.h"
#include "player/PlayerServices.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

std::optional<std::int32_t> UidArgument(const Corvane::UI::UIArgs& args, std::size_t index) {
  if (index >= args.size()) return std::nullopt;
  const std::optional<std::string> text = Corvane::UI::ArgText(args[index]);
  if (!text) return std::nullopt;
  return plat::text::TryParse<std::int32_t>(*text);
}

// The cells are added before the selection callback is attached and stay the same objects for the
// model's life; paging only changes what they show through Fill.
template <class Cell>
UnitTab_Model<Cell>::UnitTab_Model(const char* listName, const char* haveName, const char* nameName,
                                   std::int32_t tabKind, std::int32_t dialogKind)
    : tabKind_(tabKind), dialogKind_(dialogKind) {
  for (int i = 0; i < BGridNum; ++i) List.add(std::make_shared<Cell>());
  selection_ = List.onSelectionChanged([this] { OnSelect(); });
  registerCollection(listName, List);
  registerProperty("Page", PageProperty);
  registerProperty("HasNextPage", HasNextPageProperty);
  registerProperty(haveName, HaveProperty);
  registerProperty("IsShowInfo", IsShowInfoProperty);
  registerProperty("IsLockDes", IsLockDesProperty);
  registerProperty("TurretState", TurretStateProperty);
  registerProperty("ISMAX", ISMAXProperty);
  registerProperty(nameName, NameProperty);
  registerProperty("Range", RangeProperty);
  registerProperty("Energy", EnergyProperty);
  registerProperty("ArmorIcon", ArmorIconProperty);
  registerProperty("ArmorName", ArmorNameProperty);
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("StateClick", [this] { StateClick(); });
  registerCommand("Remove", [this] { Remove(); });
  registerCommand("Cancel", [this] { Cancel(); });
  registerCommand("realCancel", [this] { realCancel(); });
  registerCommand("NextPage", [this] { NextPage(); });
}

// The delayed action captures this, so it is taken off the timer before the model goes.
template <class Cell>
UnitTab_Model<Cell>::~UnitTab_Model() {
  if (pendingUpgrade_) TimeEventManager::Instance().removeTimeEvent(pendingUpgrade_);
}

// The old cell is switched off before the new one is switched on, so passing the same cell again
// leaves it marked. Null just removes the mark.
template <class Cell>
void UnitTab_Model<Cell>::lastSelected(std::shared_ptr<Cell> cell) {
  if (lastSelected_) lastSelected_->Toggle(false);
  lastSelected_ = std::move(cell);
  if (lastSelected_) lastSelected_->Toggle(true);
}

template <class Cell>
int UnitTab_Model<Cell>::indexOfUid(std::int32_t uid) const {
  for (int i = 0; i < BGridNum; ++i) {
    const auto cell = cellAt(i);
    // A cell without a unit never matches, whatever its uid field holds.
    if (cell && cell->unit && cell->uid == uid) return i;
  }
  return -1;
}

template <class Cell>
void UnitTab_Model<Cell>::ShowTab(const Corvane::UI::UIArgs& args) {
  UIState(true);
  setLockDes(false);
  // Old subscriptions are dropped first, so showing the tab twice does not make each announcement
  // run twice.
  subscriptions_.clear();
  subscribe(subscriptions_);
  RefreshList();
  ShowPage(1);
  if (args.size() <= 1) return;
  const std::optional<std::int32_t> uid = UidArgument(args, 1);
  if (!uid) return;
  SetSelectByUid(*uid);
  // A second show within the delay replaces the pending pop-up, so at most one is waiting.
  if (pendingUpgrade_) TimeEventManager::Instance().removeTimeEvent(pendingUpgrade_);
  auto alive = handle();
  pendingUpgrade_ = TimeEventManager::Instance().DelyAction(0.1f, [this, alive] {
    if (!alive) return;
    // Forgotten before Upgrade runs, so that HideTab and the destructor do not try to remove an
    // action that has already fired.
    pendingUpgrade_.reset();
    Upgrade();
  });
}

template <class Cell>
void UnitTab_Model<Cell>::HideTab(bool clearNew) {
  UIState(false);
  // Must run while the cells still show the page, since CloseNew finds the units to clear through
  // them.
  if (clearNew) CloseNew();
  subscriptions_.clear();
  if (pendingUpgrade_) TimeEventManager::Instance().removeTimeEvent(std::exchange(pendingUpgrade_, nullptr));
}

template <class Cell>
void UnitTab_Model<Cell>::RefreshList() {
  pages.clear();
  const std::vector<UnitPtr> units = Kind::Owned();
  if (units.empty()) return;
  // Rounds up: 29 units give (29 + 28) / 29 = 1 page, 30 give 58 / 29 = 2. The index then picks
  // the page, so unit 28 goes to 28 / 29 + 1 = 1 and unit 29 to page 2.
  totalTurretPage = static_cast<std::int32_t>((units.size() + BGridNum - 1) / BGridNum);
  for (std::int32_t page = 1; page <= totalTurretPage; ++page) pages[page];
  for (std::size_t i = 0; i < units.size(); ++i) {
    pages[static_cast<std::int32_t>(i / BGridNum) + 1].push_back(units[i]);
  }
}

template <class Cell>
void UnitTab_Model<Cell>::ShowPage(std::int32_t targetPage) {
  if (pages.empty()) {
    PageProperty.set("0/0");
    HasNextPageProperty.set(false);
    IsShowInfoProperty.set(false);
    for (int i = 0; i < BGridNum; ++i) cellAt(i)->Fill(nullptr);
    return;
  }
  // Page 0 counts as page 1. A number with no entry in pages shows an empty grid through kNone,
  // which is static so that the reference below binds to either vector without a copy.
  curPageIndex = targetPage == 0 ? 1 : targetPage;
  PageProperty.set(fmt::format("{}/{}", curPageIndex, totalTurretPage));
  HasNextPageProperty.set(totalTurretPage > 1);
  static const std::vector<UnitPtr> kNone;
  const auto found = pages.find(curPageIndex);
  const std::vector<UnitPtr>& page = found != pages.end() ? found->second : kNone;
  HaveProperty.set(!page.empty());
  for (int i = 0; i < BGridNum; ++i) {
    cellAt(i)->Fill(static_cast<std::size_t>(i) < page.size() ? page[static_cast<std::size_t>(i)] : nullptr);
  }
  IsShowInfoProperty.set(true);
  SetSelected(0);
}

// Ignores an index outside the grid and a cell without a unit, so callers may pass a slot that has
// just become empty and the current selection stays.
template <class Cell>
void UnitTab_Model<Cell>::SetSelected(int index) {
  if (index < 0 || index >= BGridNum || !cellAt(index)->unit) return;
  List.SelectItem(index);
}

template <class Cell>
void UnitTab_Model<Cell>::OnSelect() {
  const std::shared_ptr<Cell> cell = selectedCell();
  if (!cell) return;
  // An empty cell cannot hold the selection: it goes back to the cell marked last, or to none if
  // there was none.
  if (!cell->unit) {
    List.setSelectedItem(lastSelected_.get());
    return;
  }
  lastSelected(cell);
  setLockDes(true);
  announceSelected(cell->unit);
  refreshInfo(cell->unit, false);
}

template <class Cell>
void UnitTab_Model<Cell>::SetSelectByUid(std::int32_t uid) {
  // The page count is read once because NextPage may rebuild it. The search starts at the current
  // page and wraps; with 3 pages from page 1 it looks at 1, 2 and 3, and if the uid is nowhere the
  // last turn brings page 1 back.
  const std::int32_t walks = totalTurretPage;
  for (std::int32_t i = 0; i < walks; ++i) {
    const int index = indexOfUid(uid);
    if (index >= 0) {
      SetSelected(index);
      return;
    }
    NextPage();
  }
}

template <class Cell>
void UnitTab_Model<Cell>::SetUpgradeState() {
  if (!selectedCell()) SetSelected(0);
}

// Clears the mark on the unit as well as on the cell, so it does not return when the unit is
// filled in again. Units on other pages keep theirs.
template <class Cell>
void UnitTab_Model<Cell>::CloseNew() {
  for (int i = 0; i < BGridNum; ++i) {
    const auto cell = cellAt(i);
    if (!cell->IsNew()) continue;
    cell->IsNew(false);
    if (cell->unit) cell->unit->isNew = false;
  }
}

template <class Cell>
void UnitTab_Model<Cell>::RelabelState() {
  const auto cell = selectedCell();
  const bool upgrading = cell && cell->UpEvent();
  TurretStateProperty.set(localizedKey(upgrading ? "Accelerated_Completion" : "ColonizeShip_upgrade"));
}

template <class Cell>
void UnitTab_Model<Cell>::refreshInfo(const UnitPtr& unit, bool bClose) {
  if (!unit) return;
  RelabelState();
  ISMAXProperty.set(unit->IsMax());
  NameProperty.set(localizedKey(unit->name));
  EnergyProperty.set(unit->needPop);
  ArmorIconProperty.set(std::string(ResourceDefine::GetDefendAttributeIcon(unit->armorType)));
  ArmorNameProperty.set(ResourceDefine::GetDefendAttributeName(unit->armorType));
  // Runs after the common values, so a concrete tab can add to them or replace them before the
  // pop-up is told.
  fillInfo(unit);
  if (bClose) {
    Messenger::Broadcast(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW);
  } else {
    Messenger::Broadcast(EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW, std::shared_ptr<StorageButton>(selectedCell()),
                         tabKind_);
  }
}

template <class Cell>
void UnitTab_Model<Cell>::Upgrade() {
  const auto cell = selectedCell();
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!cell || !cell->unit || !ui) return;
  // The cell is converted to the base pointer because the pop-up's show reads its first argument
  // as exactly that type.
  ui->LoadOtherView<POP_TurretOrGuardUp_View>(kUnitUpgradePopup, {std::shared_ptr<StorageButton>(cell), tabKind_});
}

template <class Cell>
void UnitTab_Model<Cell>::StateClick() {
  const auto cell = selectedCell();
  if (cell && cell->unit && !cell->UpEvent()) Remove();
}

template <class Cell>
void UnitTab_Model<Cell>::Remove() {
  const auto cell = selectedCell();
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!cell || !cell->unit || cell->InUpdate() || !ui) return;
  ui->Pop_DestroyDialog({dialogKind_, static_cast<std::int16_t>(cell->unit->sid), cell->unit->uid});
}

template <class Cell>
void UnitTab_Model<Cell>::Cancel() {
  auto alive = handle();
  // The dialog may be answered after the model is gone, hence the handle check.
  Corvane::UI::UITopManager::popDialog("cancel_bld_warning", {}, [this, alive] {
    if (alive) realCancel();
  });
}

template <class Cell>
void UnitTab_Model<Cell>::realCancel() {
  const auto cell = selectedCell();
  if (!cell || !cell->UpEvent()) return;
  // The cell drops its upgrade at once, before the request is made, without waiting for the
  // answer.
  cell->UpgradeCancel();
  Kind::CancelUpgrade(cell->uid);
}

template <class Cell>
void UnitTab_Model<Cell>::NextPage() {
  // Going forward deals the units again, so ones gained since the last turn appear; from the last
  // page it wraps to page 1 with the pages as they are.
  if (curPageIndex < totalTurretPage) {
    RefreshList();
    ShowPage(curPageIndex + 1);
  } else {
    ShowPage(1);
  }
}

template <class Cell>
void UnitTab_Model<Cell>::Refresh(std::int32_t page) {
  RefreshList();
  ShowPage(page);
}

template <class Cell>
void UnitTab_Model<Cell>::OnUpgradeStarted(const std::shared_ptr<Event>& event) {
  if (!event) return;
  const int index = indexOfUid(event->Uid());
  // An upgrade of a unit that is not on the current page changes nothing here and plays no sound.
  if (index < 0) return;
  const auto cell = cellAt(index);
  cell->UpEvent(event);
  if (cell == selectedCell()) {
    Messenger::Broadcast(EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW, std::shared_ptr<StorageButton>(cell), tabKind_);
    RelabelState();
  }
  PlayDefenceSound("SE_Upgrade");
}

template <class Cell>
void UnitTab_Model<Cell>::OnSold(std::int32_t removedUid) {
  const auto n = static_cast<std::int32_t>(Kind::Owned().size());
  if (n == 0) setLockDes(false);
  // True when the sale emptied the current page: on page 2 with 29 units left, 1 * 29 >= 29 steps
  // back to page 1; with 30 left, page 2 still has one unit and stays.
  if (curPageIndex >= 2 && (curPageIndex - 1) * BGridNum >= n) {
    --totalTurretPage;
    ShowPage(curPageIndex - 1);
    return;
  }
  RefreshList();
  int index = -1;
  for (int i = 0; i < BGridNum; ++i) {
    if (cellAt(i)->uid == removedUid) {
      index = i;
      break;
    }
  }
  // The sold unit was not on this page, so the cells stay untouched. Otherwise the page is redrawn
  // and the same slot selected, which now holds the unit that moved up; if the slot is empty, the
  // first cell selected by ShowPage stays.
  if (index < 0) return;
  ShowPage(curPageIndex);
  SetSelected(index);
}

template <class Cell>
void UnitTab_Model<Cell>::OnUnitReplaced(const UnitPtr& unit) {
  if (!unit) return;
  const int index = indexOfUid(unit->uid);
  if (index >= 0) cellAt(index)->Fill(unit);
}

template <class Cell>
void UnitTab_Model<Cell>::OnHourglassRefreshed() {
  // Looks the upgrade up again by uid, so the cell follows the event as it stands after the
  // hourglass.
  if (const auto cell = selectedCell()) cell->UpEvent(Kind::Upgrade(cell->uid));
}

template <class Cell>
void UnitTab_Model<Cell>::OnCancelled() {
  if (const auto cell = selectedCell()) {
    cell->UpgradeCancel();
    Messenger::Broadcast(EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW, std::shared_ptr<StorageButton>(cell), tabKind_);
  }
  SetUpgradeState();
}

// The member bodies live in this source file, so each cell type needs its instantiation here; a
// tab with a new cell type would otherwise fail to link.
template class UnitTab_Model<TurretStorageButton>;
template class UnitTab_Model<GuardStorageButton>;
