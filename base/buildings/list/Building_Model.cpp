/*
 * Keeps the station's side list in step with the player's buildings and turns clicks and building
 * events into calls on the view. InitSideWindow gathers and sorts the visible kinds and fills the
 * cells; a selection change then marks the cell, sets the current building and may ask the view
 * for a focus. Cell commands come back as broadcasts, which AddListener routes to Enter and
 * EnterDetail. Selection is followed only after Prepare, and events only between AddListener and
 * RemoveListener.
 */
#include "base/buildings/list/Building_Model.h"

#include <algorithm>

#include "base/buildings/BuildingManager.h"
#include "base/buildings/list/Building_View.h"
#include "base/screens/OwnedBuilding.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

void EnterPanel(UiTag tag) {
  if (UIManager* ui = UIManager::Instance()) ui->Enter(tag);
}

}  // namespace

Building_Model::Building_Model(plat::Ref<Building_View> owner) : view(std::move(owner)) {
  registerCollection("BuildingList", BuildingList);
  registerProperty("Toggle", ToggleProperty);
  registerCommand("CancelBuild", [this] {
    if (view) view->back();
  });
  registerCommand("CloseBuildingView", [this] {
    if (view) view->back();
  });
  registerCommand("ResetSideBar", [this] { ResetSideBar(); });
}

// The actions in delayed_ check for the model themselves, but the one in return_ knows nothing of
// it: without the removal it would still switch to the main screen after the model is gone.
Building_Model::~Building_Model() {
  for (const std::shared_ptr<TimeEvent>& event : delayed_) TimeEventManager::Instance().removeTimeEvent(event);
  if (return_) TimeEventManager::Instance().removeTimeEvent(return_);
}

void Building_Model::Prepare() {
  selection_ = BuildingList.onSelectionChanged([this] { onSelectionChange(); });
  InitSideWindow();
}

// The old cell is cleared before the new one is set, so selecting the same cell again leaves its
// toggle on. Null just clears the mark.
void Building_Model::LastSelected(const std::shared_ptr<BuildingListButton>& cell) {
  if (lastSelected_) lastSelected_->ToggleProperty.set(false);
  lastSelected_ = cell;
  if (cell) cell->ToggleProperty.set(true);
}

// The two records can differ: m_curBuilding prefers the player's own object, while BuildingManager
// gets the building exactly as passed. Null leaves both unchanged.
void Building_Model::SetCurrentBuilding(const std::shared_ptr<Building>& building) {
  if (!building) return;
  const std::shared_ptr<Building> owned = OwnedBuilding(building->type);
  m_curBuilding = owned ? owned : building;
  BuildingManager::currentBuilding = building;
}

// Matches by type and not by pointer, because a table row and the player's building of the same
// kind are different objects.
std::shared_ptr<BuildingListButton> Building_Model::GetButton(std::int8_t type) const {
  for (std::size_t i = 0; i < BuildingList.size(); ++i) {
    const auto cell = BuildingList.at(i);
    if (cell->m_building && cell->m_building->type == type) return cell;
  }
  return nullptr;
}

std::shared_ptr<BuildingListButton> Building_Model::GetButton(const std::shared_ptr<Building>& building) const {
  return building ? GetButton(building->type) : nullptr;
}

// A type without a cell also gives 0, the same result as the first cell.
std::int32_t Building_Model::GetBuildingBarIndex(std::int8_t type) const {
  for (std::size_t i = 0; i < BuildingList.size(); ++i) {
    const auto cell = BuildingList.at(i);
    if (cell->m_building && cell->m_building->type == type) return static_cast<std::int32_t>(i);
  }
  return 0;
}

// The set and the record list persist between calls and only grow here, so a kind once listed
// stays listed, and repeated calls add just the kinds whose mission check has passed since.
void Building_Model::InitSideWindow() {
  // Cells are refilled by position below, so the marked cell may show another building afterwards.
  // Its toggle is cleared, but lastSelected_ is kept, which ResetSideBar needs to put the mark
  // back.
  if (lastSelected_) lastSelected_->ToggleProperty.set(false);
  if (const std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables()) {
    const auto& rows = tables->buildingSample;
    for (std::size_t i = 0; i < rows.Count(); ++i) {
      const std::shared_ptr<const Building> row = rows.Item(i);
      if (!row || row->buildLocation != Building::LOCATION_STATION) continue;
      if (dynamic_cast<const PortalBuilding*>(row.get()) || row->type == Building::BLD_FLAGSHIP) continue;
      if (VisibleBuildSet.count(row->type) || !BuildingManager::CheckMission(row->type)) continue;
      VisibleBuildSet.insert(row->type);
      // The cells hold non-const buildings, hence the cast; writing through this pointer would
      // bypass the const of the table's row.
      visibleRecordList.push_back(std::const_pointer_cast<Building>(row));
    }
  }
  // Must run before the cells are filled, because row and cell are matched by position.
  SortList();
  std::size_t i = 0;
  for (const std::shared_ptr<Building>& row : visibleRecordList) {
    const std::shared_ptr<Building> owned = OwnedBuilding(row->type);
    const std::shared_ptr<Building>& shown = owned ? owned : row;
    if (i < BuildingList.size()) {
      // Existing cells are refilled in place, so pointers to them, such as those held by delayed
      // actions, stay valid.
      BuildingList.at(i)->Refresh(shown);
    } else {
      BuildingList.add(std::make_shared<BuildingListButton>(shown));
    }
    ++i;
  }
  while (BuildingList.size() > visibleRecordList.size()) BuildingList.removeAt(BuildingList.size() - 1);
  for (std::size_t k = 0; k < BuildingList.size(); ++k) {
    BuildingListButton& cell = *BuildingList.at(k);
    if (cell.StateProperty.get() == BuildingListButton::STATE_LOCKED && cell.m_building) {
      cell.State(BuildingListButton::getBuildingState(*cell.m_building));
    }
  }
}

// Sorts by sortid, then sid, and then moves the unlocked rows to the front. Both passes are
// stable, so each group keeps the sorted order: a locked row with sortid 1 and unlocked rows with
// 2 and 3 end up as 2, 3, 1.
void Building_Model::SortList() {
  if (visibleRecordList.empty()) return;
  std::stable_sort(visibleRecordList.begin(), visibleRecordList.end(), [](const auto& a, const auto& b) {
    return a->sortid != b->sortid ? a->sortid < b->sortid : a->sid < b->sid;
  });
  std::stable_partition(visibleRecordList.begin(), visibleRecordList.end(),
                        [](const auto& row) { return !BuildingManager::IsLock(*row); });
}

void Building_Model::onSelectionChange() {
  const std::shared_ptr<BuildingListButton> cell = BuildingList.selectedItem();
  if (!cell) return;
  LastSelected(cell);
  SetCurrentBuilding(cell->m_building);
  // Without quick navigation from the main scene, a selection changes the mark and the current
  // building but sends no event and moves no focus.
  if (!UIManager::IsQuickNaviComeFromMainScene()) return;
  Messenger::Broadcast(EGameEvent::E_buildSelectEvent, m_curBuilding);
  const std::int32_t state = cell->StateProperty.get();
  // A locked kind, or one that can still be built, gets the station focus instead of a focus on
  // its own object.
  if (view && state != BuildingListButton::STATE_LOCKED && state != BuildingListButton::STATE_CANBUILD) {
    view->focusOn(*cell);
  } else if (view) {
    view->focusStation();
  }
}

// Compares addresses, so a cell that is no longer in the list selects nothing.
void Building_Model::select(const BuildingListButton& cell) {
  for (std::size_t i = 0; i < BuildingList.size(); ++i) {
    if (BuildingList.at(i).get() == &cell) {
      BuildingList.SelectItem(static_cast<int>(i));
      return;
    }
  }
}

void Building_Model::EnterDetail(BuildingListButton& cell, UiTag tag) {
  select(cell);
  if (view) view->OpenDetail(cell.m_building, tag);
  Messenger::Broadcast(EGameEvent::E_clickbuildingEvent, cell.m_building);
}

// A building in its first construction gives a warning instead of being entered; a running upgrade
// of a finished building does not block it.
void Building_Model::Enter(BuildingListButton& cell) {
  select(cell);
  const std::shared_ptr<Building> building = cell.m_building;
  if (!building) return;
  if (building->upgradeEvent && BuildingListButton::IsBorn(*building)) {
    Corvane::UI::UITopManager::popWarning("building_in_upgrade");
    return;
  }
  BuildingManager::EnterBuilding(*building);
}

void Building_Model::EnterDefault(const std::shared_ptr<Building>& building, bool shouldEnterDetail, UiTag tag) {
  const std::shared_ptr<BuildingListButton> cell = GetButton(building);
  if (!cell) return;
  if (!shouldEnterDetail) {
    Enter(*cell);
    return;
  }
  if (view) {
    // The flag is set before the call because InfoVisible plays the side bar's tween only while it
    // is clear; in the other order the bar would slide as the detail panel opens.
    view->isEnterDetail = true;
    view->InfoVisible(false);
  }
  EnterDetail(*cell, tag);
}

// The model stores the event and the event stores the action, so a strong pointer in the action
// would form a cycle. The model must be owned by a shared_ptr, otherwise the weak pointer is empty
// and the action never runs.
void Building_Model::delay(float seconds, std::function<void(Building_Model&)> action) {
  std::weak_ptr<Building_Model> self = weak_from_this();
  delayed_.push_back(TimeEventManager::Instance().DelyAction(seconds, [self, action] {
    if (const std::shared_ptr<Building_Model> model = self.lock()) action(*model);
  }));
  // Fired ones are dropped from the list.
  std::erase_if(delayed_, [](const std::shared_ptr<TimeEvent>& e) { return !TimeEventManager::Instance().contains(*e); });
}

// Asks the timer manager about each event, because fired ones stay in delayed_ until the next call
// of delay.
std::size_t Building_Model::pendingActions() const {
  return static_cast<std::size_t>(std::count_if(delayed_.begin(), delayed_.end(), [](const auto& e) {
    return TimeEventManager::Instance().contains(*e);
  }));
}

// Both delays count from this call: the cell is selected after 0.3 s, and 0.7 s later where 0
// opens its detail and where 1 enters it. Any other value only selects.
void Building_Model::EnterOrEnterDetail(std::int8_t type, std::int32_t where) {
  const std::shared_ptr<BuildingListButton> cell = GetButton(type);
  if (!cell) return;
  const std::weak_ptr<BuildingListButton> weakCell = cell;
  delay(kSelectDelay, [weakCell](Building_Model& m) {
    if (const auto c = weakCell.lock()) m.select(*c);
  });
  if (where != 0 && where != 1) return;
  delay(kEnterDelay, [weakCell, where](Building_Model&) {
    // Goes through the cell's command, which broadcasts, so this model does not react if its
    // listeners were removed during the wait, as hiding the screen does.
    if (const auto c = weakCell.lock()) where == 0 ? c->EnterDetail() : c->Enter();
  });
}

void Building_Model::refreshCell(const std::shared_ptr<Building>& building) {
  if (const std::shared_ptr<BuildingListButton> cell = GetButton(building)) cell->Refresh(building);
}

void Building_Model::OnBuildingUpgraded(const std::shared_ptr<Building>& building, bool isSuccess) {
  if (UIManager::IsQuickNaviComeFromMainScene()) {
    if (isSuccess) {
      // A second success within the half second restarts the wait instead of leaving two switches
      // pending.
      if (return_) TimeEventManager::Instance().removeTimeEvent(return_);
      return_ = TimeEventManager::Instance().DelyAction(kReturnDelay, [] { EnterPanel(UiTag::MainScreen); });
      isInDetailPanel = false;
      // A higher command centre can lift the locks of other kinds, so the whole list is gathered
      // and sorted again, not just one cell.
      InitSideWindow();
    }
    if (building && m_curBuilding && m_curBuilding->type == building->type) {
      SetCurrentBuilding(building);
      refreshCell(building);
    }
  }
  refreshCell(building);
}

void Building_Model::refreshTimeCost() {
  for (std::size_t i = 0; i < BuildingList.size(); ++i) BuildingList.at(i)->RefreshTime();
}

// Moves the mark back to the current building's cell. If that building has no cell, a mark on
// another kind is still cleared, and lastSelected_ stays as it was.
void Building_Model::ResetSideBar() {
  if (!lastSelected_ || !m_curBuilding) return;
  if (lastSelected_->m_building && lastSelected_->m_building->type != m_curBuilding->type) {
    lastSelected_->ToggleProperty.set(false);
  }
  if (const auto cell = GetButton(m_curBuilding)) LastSelected(cell);
}

void Building_Model::AddListener() {
  // Dropping the earlier subscriptions first keeps a second call from making each handler run
  // twice.
  RemoveListener();
  using B = std::shared_ptr<Building>;
  // The handlers capture the bare model pointer, so their subscriptions are kept in a member and
  // cannot outlive it.
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  on(EGameEvent::E_BuildStart, Listener<B>(this, "BuildStart", [this](const B& b) {
       SetCurrentBuilding(b);
       refreshCell(b);
     }));
  // A cancel shares the path of a finished build, but with false it skips the return to the main
  // screen and the rebuilding of the list.
  on(EGameEvent::E_BuildCancelUpgrade, Listener<std::int8_t, B>(this, "BuildCancel", [this](std::int8_t, const B& b) {
       OnBuildingUpgraded(b, false);
     }));
  on(EGameEvent::E_BuildOver, Listener<B>(this, "BuildOver", [this](const B& b) { OnBuildingUpgraded(b, true); }));
  on(EGameEvent::E_OpenUpgradeDetail, Listener<BuildingListButton*, UiTag>(this, "OpenUpgradeDetail", [this](BuildingListButton* c, UiTag t) {
       if (c) EnterDetail(*c, t);
     }));
  on(EGameEvent::E_EnterBuilding, Listener<BuildingListButton*>(this, "EnterBuilding", [this](BuildingListButton* c) {
       if (c) Enter(*c);
     }));
  on(EGameEvent::E_TBOrbitClickEmpty, Listener<>(this, "OrbitClickEmpty", [] { EnterPanel(UiTag::MainScreen); }));
  on(EGameEvent::E_ShowBuilding_Toggle, Listener<>(this, "ShowBuilding_Toggle", [] { EnterPanel(UiTag::MainScreen); }));
  for (EGameEvent e : {EGameEvent::E_Player_Crystal_Change, EGameEvent::E_Player_Metal_Change}) {
    // The amount sent with the event is not used; each cell asks the building rules afresh.
    on(e, Listener<std::int32_t>(this, "ResourceChange", [this](std::int32_t) {
         for (std::size_t i = 0; i < BuildingList.size(); ++i) BuildingList.at(i)->RefreshRedPoint();
       }));
  }
  on(EGameEvent::E_AllShipFinished, Listener<std::int8_t>(this, "AllShipFinished", [this](std::int8_t type) {
       for (std::size_t i = 0; i < BuildingList.size(); ++i) {
         BuildingListButton& cell = *BuildingList.at(i);
         if (cell.m_building && cell.m_building->type == type) cell.RefreshRedPoint();
       }
     }));
  on(EGameEvent::E_LookGetExpPanel, Listener<>(this, "LookGetExpPanel", [] { Corvane::UI::UITopManager::ShowWays({std::int32_t{2}}); }));
  on(EGameEvent::E_Refresh_TimeHourglass, Listener<>(this, "Refresh_TimeHourglass", [this] {
       const std::shared_ptr<BuildingListButton> cell = BuildingList.selectedItem();
       if (!cell || !cell->m_building) return;
       // Only the pointer is swapped, so the next RefreshTime reads the job of the player's
       // current object; the other properties of the cell are not refilled.
       if (const std::shared_ptr<Building> owned = OwnedBuilding(cell->m_building->type)) cell->m_building = owned;
     }));
}
