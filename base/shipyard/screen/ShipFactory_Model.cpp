// The shipyard screen's model: construction, the yards, the ship cells, the queue
// slots and the reactions to the service's events.
#include "base/shipyard/screen/ShipFactory_Model.h"

#include <algorithm>
#include <initializer_list>

#include "base/buildings/BuildingManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/screen/ShipFactory_View.h"
#include "base/shipyard/screen/ShipyardTexts.h"
#include "core/contents/GameConst.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"
#include "player/Player.h"
#include "ui/shell/UITopManager.h"

namespace {

// Stops at the first id the player holds. With no player loaded the answer is false, so tutorial
// steps that depend on it are skipped. Each id is narrowed to 16 bits for the lookup, so ids
// passed here must fit that range.
bool HasAnyMission(std::initializer_list<std::int32_t> missions) {
  if (!Player::player) return false;
  for (std::int32_t id : missions) {
    if (Player::player->ContainsMission(static_cast<std::int16_t>(id))) return true;
  }
  return false;
}

}  // namespace

// The static is built on the first call and lives until the process ends. Callers get a reference,
// so what one instance writes is what the next instance reads in its constructor.
ShipFactory_Model::Shared& ShipFactory_Model::shared() {
  static Shared values;
  return values;
}

// Registration comes first, then the starting values, then the selection handlers, so no handler
// can run before the lists it reads are registered. The slots are filled last.
ShipFactory_Model::ShipFactory_Model(plat::Ref<ShipFactory_View> view) : m_view(std::move(view)) {
  for (auto [name, property] : {std::pair<const char*, plat::bind::PropertyBase*>{"YardIndex", &YardIndexProperty},
                                {"HasTwoYard", &HasTwoYardProperty},
                                {"MaxShipCap", &MaxShipCapProperty},
                                {"ShipCap", &ShipCapProperty},
                                {"ShipCapLabel", &ShipCapLabelProperty},
                                {"TotalTime", &TotalTimeProperty},
                                {"TotalRMB", &TotalRMBProperty},
                                {"CurrentbuildPercent", &CurrentbuildPercentProperty},
                                {"ShowProduceButton", &ShowProduceButtonProperty},
                                {"ShowFinishButton", &ShowFinishButtonProperty},
                                {"ShowShipInfo", &ShowShipInfoProperty},
                                {"ShipLevel", &ShipLevelProperty},
                                {"ShipName", &ShipNameProperty},
                                {"ShipInfo", &ShipInfoProperty},
                                {"TimeCost", &TimeCostProperty},
                                {"ShipUnit", &ShipUnitProperty},
                                {"ShipRange", &ShipRangeProperty},
                                {"ShipSpeed", &ShipSpeedProperty},
                                {"WeaponValue", &WeaponValueProperty},
                                {"ArmorCount", &ArmorCountProperty},
                                {"ArmorType", &ArmorTypeProperty},
                                {"ArmorName", &ArmorNameProperty},
                                {"WeaponIcon", &WeaponIconProperty},
                                {"WeaponTip", &WeaponTipProperty},
                                {"DefendTip", &DefendTipProperty},
                                {"RangeTip", &RangeTipProperty},
                                {"SpeedTip", &SpeedTipProperty},
                                {"EquipBlueMap", &EquipBlueMapProperty},
                                {"IsGoldMap", &IsGoldMapProperty},
                                {"HasSkill", &HasSkillProperty},
                                {"NotHasBuilding", &NotHasBuildingProperty},
                                {"ColorBlueMap", &ColorBlueMapProperty},
                                {"SkillIcon", &SkillIconProperty},
                                {"SkillName", &SkillNameProperty},
                                {"EquipLevel", &EquipLevelProperty},
                                {"LeftStar", &LeftStarProperty},
                                {"RightStar", &RightStarProperty},
                                {"StageName", &StageNameProperty},
                                {"StageNextName", &StageNextNameProperty},
                                {"ShowModification", &ShowModificationProperty},
                                {"ShowEquipInfo", &ShowEquipInfoProperty},
                                {"ShowModificationPage", &ShowModificationPageProperty},
                                {"CanModification", &CanModificationProperty},
                                {"StarsEnough", &StarsEnoughProperty},
                                {"ShipEquipIsMax", &ShipEquipIsMaxProperty},
                                {"FactoryEnough", &FactoryEnoughProperty},
                                {"ModificationLevel", &ModificationLevelProperty},
                                {"ConditionOne", &ConditionOneProperty},
                                {"ConditionTwo", &ConditionTwoProperty}}) {
    registerProperty(name, *property);
  }
  registerCollection("buttons", buttons);
  registerCollection("Buildbuttons", Buildbuttons);
  registerCollection("InfoList", InfoList);
  registerCollection("EquipList", EquipList);
  registerCollection("AttributeList", AttributeList);
  registerCollection("NextAttributeList", NextAttributeList);
  registerCollection("ModificationNeedList", ModificationNeedList);
  // A new instance starts from the page flags and conditions the previous one left, not from the
  // defaults of its own properties.
  const Shared& s = shared();
  ShowEquipInfoProperty.set(s.showEquipInfo);
  ShowModificationPageProperty.set(s.showModificationPage);
  CanModificationProperty.set(s.canModification);
  StarsEnoughProperty.set(s.starsEnough);
  ShipEquipIsMaxProperty.set(s.shipEquipIsMax);
  FactoryEnoughProperty.set(s.factoryEnough);
  ModificationLevelProperty.set(s.modificationLevel);
  ConditionOneProperty.set(s.conditionOne);
  ConditionTwoProperty.set(s.conditionTwo);
  const std::pair<const char*, void (ShipFactory_Model::*)()> commands[] = {
      {"ChooseYardOne", &ShipFactory_Model::ChooseYardOne},
      {"ChooseYardTwo", &ShipFactory_Model::ChooseYardTwo},
      {"FinishNow", &ShipFactory_Model::FinishNow},
      {"QuickProduce", &ShipFactory_Model::QuickProduce},
      {"PopShipInfo", &ShipFactory_Model::PopShipInfo},
      {"CloseShipInfo", &ShipFactory_Model::CloseShipInfo},
      {"ClickEquip", &ShipFactory_Model::ClickEquip},
      {"ShowModificationBtn", &ShipFactory_Model::ShowModificationBtn},
      {"ModificationBtn", &ShipFactory_Model::ModificationBtn},
      {"GetMap", &ShipFactory_Model::GetMap}};
  // The method pointer is copied into the lambda because the commands array is local and gone once
  // the constructor returns. The captured this ties each command to the model's lifetime.
  for (const auto& [name, command] : commands) registerCommand(name, [this, command = command] { (this->*command)(); });
  registerCommand("Back", [this] {
    if (m_view) m_view->back();
  });
  // These two subscriptions are kept apart from listeners_, so RemoveListener leaves them alone
  // and they last as long as the model.
  selections_.push_back(buttons.onSelectionChanged([this] { selectShipEvent(); }));
  selections_.push_back(Buildbuttons.onSelectionChanged([this] { OnBuildButtonChange(); }));
  InitBuildButton();
}

ShipFactory_Model::~ShipFactory_Model() = default;

// The old cell is switched off before the new one is switched on, so passing the same cell again
// leaves it lit. Passing null clears the look but returns before the service is told, which
// therefore keeps its previous selectedShipType.
void ShipFactory_Model::lastSelected(const std::shared_ptr<ShipButton>& cell) {
  if (lastSelected_) lastSelected_->Toggle(false);
  lastSelected_ = cell;
  if (!cell) return;
  cell->Toggle(true);
  if (ShipFactoryManager* manager = ShipFactoryManager::Find()) manager->selectedShipType = cell->ShipType;
}

// Both cap setters rebuild the whole label from their own value and the other's stored one, so
// they can be called in either order. MaxShipCap(200) followed by ShipCap(35) gives "0/200" and
// then "35/200".
void ShipFactory_Model::ShipCap(std::int32_t value) {
  ShipCapProperty.set(value);
  ShipCapLabelProperty.set(std::to_string(value) + "/" + std::to_string(MaxShipCap()));
}

void ShipFactory_Model::MaxShipCap(std::int32_t value) {
  MaxShipCapProperty.set(value);
  ShipCapLabelProperty.set(std::to_string(ShipCap()) + "/" + std::to_string(value));
}

// Writes the shared flag along with the bound property, so the page state also reaches an instance
// built later. Setting the property directly would lose that.
void ShipFactory_Model::ShowEquipInfo(bool on) {
  shared().showEquipInfo = on;
  ShowEquipInfoProperty.set(on);
}

void ShipFactory_Model::ShowModificationPage(bool on) {
  shared().showModificationPage = on;
  ShowModificationPageProperty.set(on);
}

// Null without a service or a selected queue, so callers must test the result.
std::shared_ptr<ShipFactoryPipeline> ShipFactory_Model::currentQueue() const {
  const ShipFactoryManager* manager = ShipFactoryManager::Find();
  return manager ? manager->curFactoryPipeline() : nullptr;
}

std::shared_ptr<Ship> ShipFactory_Model::ownedRow(std::int8_t shipType) const {
  const ShipFactoryManager* manager = ShipFactoryManager::Find();
  if (!manager) return nullptr;
  auto it = manager->Ships()->find(shipType);
  return it != manager->Ships()->end() ? it->second : nullptr;
}

// ---- yards ----

void ShipFactory_Model::initAllShipyads() {
  // The list is filled before the view links buildings and before the tab count is taken. Sorting
  // by type then fixes which yard is tab one and which is tab two, with equal types keeping their
  // listed order.
  shipYardList.clear();
  ShipFactoryManager::GetShipFactorys(shipYardList);
  if (m_view) m_view->AttachYardBuildings();
  HasTwoYardProperty.set(shipYardList.size() > 1);
  std::stable_sort(shipYardList.begin(), shipYardList.end(),
                   [](const auto& a, const auto& b) { return a->type < b->type; });
  // Entering from one of the two yard buildings opens that yard, and entering from elsewhere opens
  // the small one. If the chosen type is not listed, SetShipYad changes nothing.
  const std::int8_t current = BuildingManager::GetCurrentBuildingType();
  SetShipYad(current == ShipFactoryManager::kSmallYard || current == ShipFactoryManager::kHeavyYard
                 ? current
                 : ShipFactoryManager::kSmallYard);
}

// Turns a building type into a tab position, which counts from one: a match at index 1 selects
// position 2. The first match wins.
void ShipFactory_Model::SetShipYad(std::int8_t buildingType) {
  for (std::size_t i = 0; i < shipYardList.size(); ++i) {
    if (shipYardList[i] && shipYardList[i]->type == buildingType) {
      SetYardSelected(static_cast<int>(i) + 1);
      return;
    }
  }
}

void ShipFactory_Model::SetYardSelected(int position) {
  if (shipYardList.empty()) return;
  if (position == 1) ChooseYardOne();
  if (position == 2) ChooseYardTwo();
}

// The selection is dropped here as well as in RefreshShipButton, because RefreshYard can return
// before it reaches the cells.
void ShipFactory_Model::ChooseYardOne() {
  if (shipYardList.empty()) return;
  YardIndexProperty.set(1);
  lastSelected(nullptr);
  RefreshYard();
}

void ShipFactory_Model::ChooseYardTwo() {
  if (shipYardList.size() < 2) return;
  YardIndexProperty.set(2);
  lastSelected(nullptr);
  RefreshYard();
}

void ShipFactory_Model::RefreshYard() {
  if (m_view) m_view->ResetShipScroll();
  // YardIndex counts from one and the list from zero. An index of 0 would become a huge unsigned
  // number and be caught by the bounds check below.
  const std::size_t at = static_cast<std::size_t>(YardIndexProperty.get() - 1);
  if (at >= shipYardList.size() || !shipYardList[at]) return;
  m_BuildType = shipYardList[at]->type;
  ShipFactoryManager* manager = ShipFactoryManager::Find();
  if (!manager) return;
  // The service's current queue has to be switched before the redraws, because currentQueue reads
  // it from there. Otherwise the slots would show the yard just left.
  manager->SetCurFactoryPiple(m_BuildType);
  RefreshShipButton();
  // Passing the queue's own index satisfies the line check at the top of RefreshBuildButton, so
  // this redraw goes through.
  if (auto queue = currentQueue()) RefreshBuildButton(queue->index);
}

// ---- cells ----

void ShipFactory_Model::RefreshShipButton() {
  // Existing cells are reused in order and only the difference is added or removed. With six cells
  // and four rows, four cells are refreshed and two are taken off the end. A null row is skipped
  // without leaving a gap, since used does not advance.
  const ShipFactoryManager* manager = ShipFactoryManager::Find();
  const ShipFactoryManager::ShipList* rows = manager ? manager->GetShipsInFactory(m_BuildType) : nullptr;
  std::size_t used = 0;
  if (rows) {
    for (const auto& row : *rows) {
      if (!row) continue;
      if (auto cell = buttons.at(used)) {
        cell->RefreshShip(row);
      } else {
        buttons.add(std::make_shared<ShipButton>(row));
      }
      ++used;
    }
  }
  while (buttons.size() > used) buttons.removeAt(buttons.size() - 1);
  // Must come before the line below. Reused cell 0 may still be the last selected one, and
  // SetButtonSelected would then return early and leave the new yard without a fresh selection.
  lastSelected(nullptr);
  SetButtonSelected(0);
}

// The index counts from zero. The sign is tested before the cast to an unsigned type, and an index
// without a cell, or the cell already selected, does nothing.
void ShipFactory_Model::SetButtonSelected(int index) {
  const auto cell = index >= 0 ? buttons.at(static_cast<std::size_t>(index)) : nullptr;
  if (!cell || cell == lastSelected_) return;
  buttons.SelectItem(index);
  // During this mission the current cell loses its selected look but stays in lastSelected_. The
  // player's next tap therefore takes the second-tap path in selectShipEvent, which lights it
  // again.
  if (HasAnyMission({GameConst::Mission_ID_ShipEquipUpgrade}) && lastSelected_) lastSelected_->Toggle(false);
}

// The first tap on a cell selects it and shows its ship; a further tap on the same cell asks for
// one unit. Both are ignored while the details panel is open.
void ShipFactory_Model::selectShipEvent() {
  const std::shared_ptr<ShipButton> cell = buttons.selectedItem();
  if (!cell || ShowShipInfo()) return;
  if (cell != lastSelected_) {
    lastSelected(cell);
    ShowProduceButtonProperty.set(!cell->IsLock());
    ShowShip();
    if (HasAnyMission({GameConst::Mission_ID_ship, GameConst::Mission_ID_shipsmal, GameConst::Mission_ID_shipequUpgrade})) {
      Messenger::Broadcast(EGameEvent::E_selShip);
    }
    return;
  }
  // Tested after the selection branch, so a press on a different cell still selects it, while the
  // release of a long hold adds no unit to those the hold already counted.
  if (hold.buildPastDelay()) return;
  if (cell->IsLock()) {
    Corvane::UI::UITopManager::popWarning(ShipyardArgText("Not_Produce_Ship", cell->m_ship ? cell->m_ship->needLevel : 0),
                                          {}, true);
    return;
  }
  // In this mission the tap only reports the selection and restores the look; it returns before
  // the build request, so no unit is queued.
  if (HasAnyMission({GameConst::Mission_ID_ShipEquipUpgrade})) {
    Messenger::Broadcast(EGameEvent::E_selShip);
    cell->Toggle(true);
    return;
  }
  // The request goes out first, then the unit joins the local queue so the player sees it at once,
  // and the totals are refreshed last, with that unit already in.
  if (buildShipPre()) {
    buildShip(cell->ShipType, 1);
    AddUnitLocally(*cell);
    refreshBuildTimeAndCost();
  }
}

// With firstOnly set, the search ends at the first matching cell; otherwise every cell of the type
// gets the new row. A type not shown in this yard matches nothing.
void ShipFactory_Model::refreshCellsOfType(std::int8_t type, const std::shared_ptr<Ship>& row, bool firstOnly) {
  for (const auto& cell : buttons.items()) {
    if (cell->ShipType != type) continue;
    cell->RefreshShip(row);
    if (firstOnly) return;
  }
}

// ---- slots ----

void ShipFactory_Model::InitBuildButton() {
  while (Buildbuttons.size() < 5) Buildbuttons.add(std::make_shared<ShipBuildButton>());
  // Repeating the call adds no slots, since the loop above stops at five; it only sums the time
  // again.
  GetAllTime();
}

// Clears the slots alone. The queue's entries and allTime stay as they were, so a caller that
// needs the total to follow must set it.
void ShipFactory_Model::BuildButtonClear() {
  for (const auto& slot : Buildbuttons.items()) slot->Reset();
}

// Events arrive with the line they concern, and those for a queue other than the one on screen are
// dropped here.
void ShipFactory_Model::RefreshBuildButton(std::int8_t lineIndex) {
  const std::shared_ptr<ShipFactoryPipeline> queue = currentQueue();
  if (!queue || queue->index != lineIndex) return;
  std::size_t filled = 0;
  // The loop walks a copy because RemoveBuildData may alter buildList, which would break iteration
  // over the original. Entries with no units left are removed and take no slot.
  for (const auto& entry : std::vector<ProducePipeline::Entry>(queue->buildList)) {
    if (!entry) continue;
    if (entry->m_buildCount < 1) {
      queue->RemoveBuildData(entry);
      continue;
    }
    // A queue the server made longer than the slots shows its first five entries.
    if (filled < Buildbuttons.size()) Buildbuttons.at(filled)->Refresh(*entry);
    // Counts entries beyond the last slot too. Two entries leave slots 2, 3 and 4 to be reset
    // below, while seven entries leave none.
    ++filled;
  }
  for (std::size_t i = filled; i < Buildbuttons.size(); ++i) Buildbuttons.at(i)->Reset();
  refreshBuildTimeAndCost();
  GetAllTime();
}

// Sums units times seconds per unit over the filled slots: three units at 40 seconds and two at 90
// give 120 + 180 = 300. A type without an owned row adds nothing.
void ShipFactory_Model::GetAllTime() {
  std::int64_t sum = 0;
  for (const auto& slot : Buildbuttons.items()) {
    if (slot->IsEmpty()) continue;
    if (const std::shared_ptr<Ship> row = ownedRow(slot->m_shipType)) {
      sum += static_cast<std::int64_t>(slot->BuildCount()) * row->BuildTime();
    }
  }
  // The sum is kept in 64 bits and clamped, so a very large queue stops at the 32-bit limit
  // instead of wrapping.
  allTime = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

// A tap on a filled slot cancels one unit. If the hold has already cancelled some, its release is
// ignored, so the player does not lose one more than was counted.
void ShipFactory_Model::OnBuildButtonChange() {
  const std::shared_ptr<ShipBuildButton> slot = Buildbuttons.selectedItem();
  if (!slot || slot->IsEmpty() || hold.cancelCount() > 0) return;
  // Copied first, so the same type reaches both calls even if the slot is redrawn in between.
  const std::int8_t type = slot->m_shipType;
  if (CancelBuildPre(type)) CancelBuild(type, 1);
}

void ShipFactory_Model::OnShipProduced(const std::shared_ptr<PipelineData>& entry) {
  if (!entry) return;
  for (const auto& slot : Buildbuttons.items()) {
    if (slot->m_shipType == entry->m_type) slot->Refresh(*entry);
  }
  GetAllTime();
}

// shipIndex counts from one, so 3 selects the cell at index 2, and zero or less keeps the cell the
// yard chose. The yard must be selected first because doing so rebuilds the cells.
void ShipFactory_Model::SetEquipPage(std::int8_t buildingType, std::int32_t shipIndex, bool showEquip) {
  if (Player::player && Player::player->Buildings() && Player::player->Buildings()->contains(buildingType)) {
    SetShipYad(buildingType);
    if (shipIndex > 0) SetButtonSelected(shipIndex - 1);
  }
  if (showEquip) ClickEquip();
}

// ---- events ----

void ShipFactory_Model::AddListener() {
  // Dropping the old subscriptions first makes repeated calls harmless; otherwise each event would
  // be handled twice.
  RemoveListener();
  // The returned subscriptions are held in listeners_, and clearing that list is how
  // RemoveListener ends them. The listeners capture this, so they must not outlast the model.
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  using Entry = std::shared_ptr<PipelineData>;
  on(EGameEvent::E_SHIP_BUY_RSP, Listener<std::int32_t, Entry>(this, "SHIP_BUY_RSP", [this](std::int32_t pop, const Entry&) {
       ShipCap(pop);
       refreshBuildTimeAndCost();
     }));
  on(EGameEvent::E_SHIP_BUILD_OVER_RSP, Listener<std::int8_t>(this, "SHIP_BUILD_OVER_RSP", [this](std::int8_t type) {
       if (auto row = ownedRow(type)) refreshCellsOfType(type, row, false);
     }));
  on(EGameEvent::E_SHIP_FINISH_OVER_RSP, Listener<>(this, "SHIP_FINISH_OVER_RSP", [this] {
       refreshBuildTimeAndCost();
       BuildButtonClear();
       // Zeroed by hand because BuildButtonClear does not recount the time.
       allTime = 0;
     }));
  // Adding, removing and deleting all lead to one full redraw of the line. The add event carries a
  // second argument, hence its own small wrapper.
  auto redraw = [this](std::int8_t index) { RefreshBuildButton(index); };
  on(EGameEvent::E_AddShipPipe, Listener<std::int8_t, Entry>(this, "AddShipPipe", [redraw](std::int8_t i, const Entry&) { redraw(i); }));
  on(EGameEvent::E_RemoveShipPipe, Listener<std::int8_t>(this, "RemoveShipPipe", redraw));
  on(EGameEvent::E_DeleteShip, Listener<std::int8_t>(this, "DeleteShip", redraw));
  on(EGameEvent::E_OnShipProduced, Listener<Entry, std::int8_t>(this, "OnShipProduced", [this](const Entry& e, std::int8_t) {
       OnShipProduced(e);
     }));
  on(EGameEvent::E_AllShipChange,
     Listener<std::shared_ptr<ShipFactoryManager::ShipMap>>(this, "OnShipChange", [this](const auto& map) {
       if (!map) return;
       // Walks the cells rather than the map, so ships of other yards cost nothing and a cell
       // whose type is absent from the map keeps its row.
       for (const auto& cell : buttons.items()) {
         auto it = map->find(cell->ShipType);
         if (it != map->end()) cell->RefreshShip(it->second);
       }
     }));
  on(EGameEvent::E_SingleShipChange, Listener<std::shared_ptr<Ship>>(this, "OnSingleShipChange", [this](const auto& row) {
       if (row) refreshCellsOfType(row->type, row, true);
     }));
  on(EGameEvent::E_SHIP_REFRESH, Listener<>(this, "OnShiRefresh", [this] {
       // No row comes with this event, so each cell redraws from the one it already holds.
       for (const auto& cell : buttons.items()) cell->RefreshShip(cell->m_ship);
     }));
  on(EGameEvent::E_Player_Metal_Change, Listener<std::int32_t>(this, "OnMetalChange", [this](std::int32_t metal) {
       OnMetalChange(metal);
     }));
  on(EGameEvent::E_EQUIP_SHIP_WEAR_RSP,
     Listener<std::shared_ptr<Equipment>, std::uint8_t>(this, "EQUIP_SHIP_WEAR_RSP", [this](const auto& e, std::uint8_t m) {
       EQUIP_SHIP_WEAR_RSP(e, m);
     }));
}
