/*
 * Backs the defence editor's panel: it publishes the bound properties, lists and commands, and
 * turns the player's choices into edit modes, editor calls and formation requests. Selecting a row
 * leads to selectButton, which remembers the button, enters ADD_MODE and broadcasts it; the incr
 * and Decr methods adjust the counts of those same rows. The edit mode, the tips and the last
 * selected button are process-wide, so Cancel and ResetStatics need no instance. The editor is
 * looked up at each use and may be absent. Formation slots go through LastSelectedColFormation,
 * which loads or overwrites depending on FormationSaveTips.
 */
#include "fleet/defend/DefendEdit_Model.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/guards/GuardManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/EGameEvent.h"
#include "core/WiringInventory.h"
#include "fleet/defend/ColFormationInfo.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/DefendParts.h"
#include "fleet/defend/DefendEdit_View.h"
#include "platform/ui/Localization.h"
#include "scene/camera/TBOrbit.h"
#include "platform/ui/ProgressBar.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "battle/units/ColonizeShipBehaviour.h"

// ---- ColFormationListItem ----

ColFormationListItem::ColFormationListItem(std::int32_t position) {
  // Slots count from 1 although list positions count from 0: positions 0 to 4 give Index 1 to 5.
  // Index 0 is left to mean that no slot is chosen.
  IndexProperty.set(position + 1);
  registerProperty("BeSelected", BeSelectedProperty);
  registerProperty("Index", IndexProperty);
  registerProperty("Name", NameProperty);
  registerCommand("OnClickSave", [this] { OnClickSave(); });
}

void ColFormationListItem::Refresh(const std::string& name) {
  NameProperty.set(name);
  m_name = name;
}

void ColFormationListItem::Refresh(const ColFormationInfo* info) {
  if (info) {
    m_index = info->m_index;
    m_type = info->m_type;
    Refresh(info->m_name);
    return;
  }
  // An empty slot resets m_index and m_type, but IndexProperty still holds the slot's own number,
  // and that is the one used for saving.
  m_index = 0;
  m_type = 0;
  Refresh(std::string(kUnnamed));
}

void ColFormationListItem::OnClickSave() {
  // The dialog may outlive the slot list: it reaches the slot only while it lives.
  plat::bind::Handle<plat::bind::Context> self = handle();
  DefendManager::Confirm(plat::ui::Localization::Get("Is_Covering_formation"), [self] {
    auto* slot = static_cast<ColFormationListItem*>(self.get());
    // The shared formation is checked when the player confirms, not when the dialog opens, as it
    // may have gone in between. The slot's index and name are read at that moment too.
    if (!slot || !DefendManager::shareColoMsg) return;
    DefendManager::SaveSharedColFormation(slot->Index(), slot->Name());
  });
}

// ---- process-wide ----

void DefendEdit_Model::lastSelected(std::shared_ptr<DefendUnitButton> button) {
  // Setting the same button again leaves it lit, while another button or null switches the old one
  // off. The new one is not lit here; selectButton does that once it knows there is a station
  // model.
  if (lastSelected_ && lastSelected_ != button) lastSelected_->Toggle(false);
  lastSelected_ = std::move(button);
}

DefendEditBehaviour* DefendEdit_Model::Editor() { return DefendEditBehaviour::Current(); }

// The editor sits on this range marker, so switching the marker off also takes the editor's object
// out of the active hierarchy. Without a current station model nothing happens.
void DefendEdit_Model::ShowEditorObject(bool shown) {
  ColonizeShipBehaviour* model = ColonizeShipBehaviour::current.get();
  if (plat::GameObject* range = model ? model->defendRange.get() : nullptr) range->SetActive(shown);
}

// Leaves the last selected button alone, which refresh relies on to return to ADD_MODE afterwards.
void DefendEdit_Model::Cancel() {
  sliderchange = false;
  EditModeIndex(IDLE_MODE);
  if (Editor()) ShowEditorObject(false);
  DefendEditBehaviour::clearUnitMark();
}

void DefendEdit_Model::ResetStatics() {
  EditModeIndexProperty.set(IDLE_MODE);
  CanDelProperty.set(false);
  TipsProperty.set({});
  sliderchange = false;
  // Dropped directly and not through the setter, so no Toggle reaches a button left from an
  // earlier panel.
  lastSelected_.reset();
  services = DefendEditServices::Defaults();
}

// ---- instance ----

DefendEdit_Model::DefendEdit_Model(DefendEdit_View* view) {
  if (view) view_ = plat::Ref<DefendEdit_View>(*view);
  // The first three properties are static: every model registers the same objects, so a mode
  // change made through the static calls shows in whichever panel is bound.
  registerProperty("EditModeIndex", EditModeIndexProperty);
  registerProperty("CanDel", CanDelProperty);
  registerProperty("Tips", TipsProperty);
  registerProperty("ShipStateBtn", ShipStateBtnProperty);
  registerProperty("States", StatesProperty);
  registerProperty("PopNumInfo", PopNumInfoProperty);
  registerProperty("LayerNum", LayerNumProperty);
  registerProperty("ShowTip", ShowTipProperty);
  registerProperty("ShowMask", ShowMaskProperty);
  registerProperty("ShowShipList", ShowShipListProperty);
  registerProperty("IsDrill", IsDrillProperty);
  registerProperty("ShowForamtion", ShowForamtionProperty);
  registerProperty("FormationSaveTips", FormationSaveTipsProperty);
  registerProperty("SquadName", SquadNameProperty);
  registerProperty("ShowName", ShowNameProperty);
  registerProperty("InputName", InputNameProperty);
  registerProperty("ShowShare", ShowShareProperty);
  registerProperty("TurretNeedFix", TurretNeedFixProperty);
  registerProperty("HideMene", HideMeneProperty);
  registerProperty("ColBattleShow", ColBattleShowProperty);
  registerProperty("ColonListBtn", ColonListBtnProperty);
  registerProperty("ShowColonBtn", ShowColonBtnProperty);
  registerProperty("TeamName", TeamNameProperty);
  registerProperty("ShowBattleTimer", ShowBattleTimerProperty);
  registerProperty("LastedTime", LastedTimeProperty);
  registerCollection("ColonizeList", ColonizeList);
  registerCollection("ShareList", ShareList);
  registerCommand("HideTip", [this] { HideTip(); });
  registerCommand("ShowRange", [this] { ShowRange(); });
  registerCommand("SetColonizeList", [this] { SetColonizeList(); });
  registerCommand("SetFormationPanel", [this] { SetFormationPanel(); });
  registerCommand("ShareColFormation", [this] { ShareColFormation(); });
  registerCommand("EditTurret", [this] { EditTurret(); });
  registerCommand("ChangeCShipState", [this] { ChangeCShipState(); });
  selectionSubscriptions_.push_back(ColonizeList.onSelectionChanged([this] { SelectChangeColonize(); }));
  registerCollection("shipButtons", shipButtons);
  registerCollection("GuardButtons", GuardButtons);
  registerCollection("ColFormationList", ColFormationList);
  registerCommand("cancel", [] { Cancel(); });
  registerCommand("Move", [this] { Move(); });
  registerCommand("Remove", [this] { Remove(); });
  registerCommand("Revocation", [this] { Revocation(); });
  registerCommand("Clear", [this] { Clear(); });
  registerCommand("ShipEdit", [this] { ShipEdit(); });
  registerCommand("GuardEdit", [this] { GuardEdit(); });
  registerCommand("BackOtherPage", [this] { BackOtherPage(); });
  selectionSubscriptions_.push_back(shipButtons.onSelectionChanged([this] { OnSelectionChange(); }));
  selectionSubscriptions_.push_back(GuardButtons.onSelectionChanged([this] { OnGuardSelectionChange(); }));
  selectionSubscriptions_.push_back(ColFormationList.onSelectionChanged([this] { OnColFormationListSelectionChange(); }));
  registerCommand("SaveColFormation", [this] { SaveColFormation(); });
  registerCommand("SaveToPVE", [this] { SaveToPVE(); });
  // Without a player the model still has all its bindings, but no role name, colonize list or
  // population callback.
  if (Player::player) {
    EditModeIndex(IDLE_MODE);
    DefendEditBehaviour::popnumChange = [this](std::int32_t n) { refreshDefendPopnum(n); };
    InputNameProperty.set(Player::player->roleName);
    CreatColonizeList();
  }
}

DefendEdit_Model::~DefendEdit_Model() {
  // The population action must not reach a model that is gone.
  DefendEditBehaviour::popnumChange = nullptr;
  RemoveListener();
}

void DefendEdit_Model::ShipStateBtn(bool defend) {
  ShipStateBtnProperty.set(defend);
  TipsProperty.set(plat::ui::Localization::Get(defend ? "Editor_Defend_Tips" : "Editor_Attack_Tips"));
}

std::shared_ptr<DefendUnitButton> DefendEdit_Model::buttonAt(plat::bind::ObservableList<DefendUnitButton>& list,
                                                              std::size_t k) {
  // Rows are reused by position, so a refill refreshes existing buttons and adds new ones only
  // past the end. Callers count k up from 0 without gaps, as a larger k would still append right
  // after the last row.
  if (k < list.size()) return list.at(k);
  // The list is recognised by its address, and the answer is stored in the button's callback so
  // that each button is later removed from the list it was made for.
  const bool ships = &list == &shipButtons;
  auto button = std::make_shared<DefendUnitButton>([this, ships](DefendUnitButton& b) {
    if (ships) {
      RemoveShipButton(b);
    } else {
      RemoveGuardButton(b);
    }
  });
  list.add(button);
  return button;
}

bool DefendEdit_Model::tutorialOpen() const {
  if (!Player::player || !Player::player->Missions()) return false;
  const auto* mission = Player::player->Missions()->find(kDefenceTutorialMission);
  return mission && *mission && (*mission)->State() == Mission::MissionState::notFinish;
}

// Fills the rows from the top, unplaced refineries first and then ships, with k counting the rows
// used. Whatever is left past k is removed from the end: with 7 old rows, 2 refineries and 3
// ships, rows 0 to 4 are refreshed and 2 are dropped.
void DefendEdit_Model::initButtons() {
  std::size_t k = 0;
  if (auto station = DefendManager::CurrentStation()) {
    for (const auto& [key, refine] : station->buildings) {
      if (!refine || refine->position() != plat::Vector3::zero) continue;
      buttonAt(shipButtons, k++)->Refresh(refine);
    }
  }
  std::vector<std::shared_ptr<Ship>> rows;
  if (ShipFactoryManager* yard = ShipFactoryManager::Find()) {
    for (const auto& [type, ship] : *yard->Ships()) {
      if (ship) rows.push_back(ship);
    }
  }
  // Lower needLevel comes first, then lower produceType, so (3, 2) stands before (5, 1). The sort
  // is stable, so full ties keep the yard's order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (a->needLevel != b->needLevel) return a->needLevel < b->needLevel;
    return a->produceType < b->produceType;
  });
  const bool tutorial = tutorialOpen();
  for (const auto& ship : rows) {
    if (ship->Count() < 1 || ship->kind == Ship::KIND_CORPSHIP) continue;
    // The open tutorial asks for four deployed ships of type 1 in BackOtherPage, so that many are
    // offered. The count is written to the yard's own record, and only if it already held at least
    // one.
    if (tutorial && ship->type == 1) ship->Count(4);
    buttonAt(shipButtons, k++)->Refresh(ship);
  }
  while (shipButtons.size() > k) shipButtons.removeAt(shipButtons.size() - 1);
  initGuardButtons();
}

void DefendEdit_Model::initGuardButtons() {
  std::size_t k = 0;
  if (auto station = DefendManager::CurrentStation()) {
    for (const auto& guard : station->guards) {
      if (!guard || guard->positionX != 0.0f || guard->positionY != 0.0f || guard->positionZ != 0.0f) continue;
      buttonAt(GuardButtons, k++)->Refresh(guard);
    }
  }
  if (GuardManager* service = GuardManager::Find()) {
    // Held by reference, so the sort reorders the list the guard manager hands out: higher sid
    // first, and for equal sid the lower colonizeUid first.
    auto& list = service->GuardList();
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      if (a->sid != b->sid) return a->sid > b->sid;
      return a->colonizeUid < b->colonizeUid;
    });
    for (const auto& guard : list) {
      if (guard) buttonAt(GuardButtons, k++)->Refresh(guard);
    }
  }
  while (GuardButtons.size() > k) GuardButtons.removeAt(GuardButtons.size() - 1);
  // Sent once the guard rows are trimmed. As initButtons calls this method last, listeners then
  // find both lists complete.
  Messenger::Broadcast(EGameEvent::E_DefendListInit);
}

// Ships of one type share a row, so a returned ship raises the count of its row, and a new row is
// added only when there is none. Corpships are ignored, just as initButtons leaves them out.
void DefendEdit_Model::incrShipCount(const std::shared_ptr<Ship>& ship) {
  if (!ship || ship->kind == Ship::KIND_CORPSHIP) return;
  for (const auto& b : shipButtons.items()) {
    if (b->buttonClass == DefendUnitType::ship && b->m_ship && b->m_ship->type == ship->type) {
      b->Count(b->Count() + 1);
      return;
    }
  }
  auto button = buttonAt(shipButtons, shipButtons.size());
  button->Refresh(ship);
  // Set after Refresh, so that the new row starts at one whatever count Refresh left in it.
  button->Count(1);
}

void DefendEdit_Model::IncrRefineCount(const std::shared_ptr<RefineBuilding>& refine) {
  if (!refine) return;
  for (const auto& b : shipButtons.items()) {
    if (b->buttonClass != DefendUnitType::ship && b->m_refine && b->m_refine->refineType == refine->refineType) {
      b->Count(b->Count() + 1);
      return;
    }
  }
  auto button = buttonAt(shipButtons, shipButtons.size());
  button->Refresh(refine);
  button->Count(1);
}

// Guards are told apart by uid and not pooled by type, so each one that comes back gets a row of
// its own.
void DefendEdit_Model::incrGuardCount(const std::shared_ptr<OwnedGuard>& guard) {
  if (!guard) return;
  auto button = buttonAt(GuardButtons, GuardButtons.size());
  button->Refresh(guard);
  button->Count(1);
}

void DefendEdit_Model::Decr(const std::shared_ptr<Ship>& ship) {
  if (!ship) return;
  for (const auto& b : shipButtons.items()) {
    if (b->buttonClass == DefendUnitType::ship && b->m_ship && b->m_ship->type == ship->type) {
      // Return at once after Decr: the button holds a callback that removes its row from this
      // list, and the loop must not go on over a list that may have changed.
      b->Decr();
      return;
    }
  }
}

void DefendEdit_Model::DecrGuard(const std::shared_ptr<OwnedGuard>& guard) {
  if (!guard) return;
  for (const auto& b : GuardButtons.items()) {
    if (b->m_guard && b->m_guard->uid == guard->uid) {
      b->Decr();
      return;
    }
  }
}

void DefendEdit_Model::selectButton(const std::shared_ptr<DefendUnitButton>& button) {
  if (!button) {
    lastSelected(nullptr);
    return;
  }
  // The old button is switched off first, then the new one lit. Without a current station model
  // the button is still remembered, but the mode stays and nothing is broadcast.
  lastSelected(button);
  if (ColonizeShipBehaviour::current) {
    EditModeIndex(ADD_MODE);
    button->Toggle(true);
    ShowEditorObject(true);
    Messenger::Broadcast(EGameEvent::E_defendUnitSelected, button);
  }
}

void DefendEdit_Model::OnSelectionChange() { selectButton(shipButtons.selectedItem()); }

void DefendEdit_Model::OnGuardSelectionChange() { selectButton(GuardButtons.selectedItem()); }

void DefendEdit_Model::RemoveShipButton(DefendUnitButton& button) {
  // Let go of the button before its row is removed, so that the shared selection does not keep
  // pointing at a button no longer listed.
  if (lastSelected_.get() == &button) lastSelected(nullptr);
  shipButtons.remove(&button);
  if (shipButtons.selectedIndex() < 0 && !shipButtons.empty()) shipButtons.SelectItem(0);
}

void DefendEdit_Model::RemoveGuardButton(DefendUnitButton& button) {
  if (lastSelected_.get() == &button) lastSelected(nullptr);
  const int count = static_cast<int>(GuardButtons.size());
  // Worked out before the removal, while the selected index still counts the old rows. If row 2 of
  // 4 goes and leaves no selection, row 2 is picked again, which is the former row 3. If row 3
  // goes, next is 3 with only 3 rows left, so nothing is picked.
  const int next = std::clamp(GuardButtons.selectedIndex(), 0, std::max(count - 1, 0));
  GuardButtons.remove(&button);
  if (GuardButtons.selectedIndex() < 0 && next < static_cast<int>(GuardButtons.size())) GuardButtons.SelectItem(next);
}

// Cancel clears the mark and the mode but keeps the last selected button, and that button decides
// whether the panel ends in ADD_MODE with the marker shown or idle with it hidden.
void DefendEdit_Model::refresh() {
  Cancel();
  if (lastSelected_) {
    EditModeIndex(ADD_MODE);
    ShowEditorObject(true);
  } else {
    EditModeIndex(IDLE_MODE);
    ShowEditorObject(false);
    sliderchange = false;
  }
  m_show = false;
}

void DefendEdit_Model::refreshDefendPopnum(std::int32_t n) {
  // With 12 used and a station limit of 30 this shows "12/30"; with no station the old text stays.
  if (auto station = DefendManager::CurrentStation()) PopNumInfoProperty.set(fmt::format("{}/{}", n, station->popNum()));
}

void DefendEdit_Model::InitColFormationList() {
  for (std::int32_t i = 0; i < 5; ++i) ColFormationList.add(std::make_shared<ColFormationListItem>(i));
}

void DefendEdit_Model::RefreshColFormationList(std::int32_t type) {
  if (ColFormationList.empty()) InitColFormationList();
  // Type 0 stands for the current station's type.
  if (type == 0) {
    auto station = DefendManager::CurrentStation();
    type = station ? station->type : 0;
  }
  // This is the size of the whole cache. With 3 held, rows 0 to 2 ask for slots 1 to 3, and rows 3
  // and 4 are just named "3" and "4", keeping their m_index and m_type.
  const std::size_t held = DefendManager::m_colFormationInfoListCache.size();
  for (std::size_t i = 0; i < ColFormationList.size(); ++i) {
    auto item = ColFormationList.at(i);
    if (i < held) {
      item->Refresh(DefendManager::GetColFormationInfo(static_cast<std::int32_t>(i) + 1, type));
    } else {
      item->Refresh(std::to_string(i));
    }
  }
  if (auto selected = ColFormationList.selectedItem()) {
    TeamNameProperty.set(selected->Name());
    SquadNameProperty.set(selected->Name());
  }
}

void DefendEdit_Model::Move() {
  EditModeIndex(MOVE_MODE);
  ShowEditorObject(true);
}

void DefendEdit_Model::Remove() {
  if (DefendEditBehaviour* editor = Editor()) editor->removeSelected();
  Cancel();
}

void DefendEdit_Model::Revocation() { Messenger::Broadcast(EGameEvent::E_Revocation); }

void DefendEdit_Model::Clear() {
  // Only EDIT_MODE falls back to idle; in ADD_MODE the player can go on placing after the clear.
  // The open tab tells the editor which kind to clear.
  if (EditModeIndex() == EDIT_MODE) EditModeIndex(IDLE_MODE);
  if (DefendEditBehaviour* editor = Editor()) editor->clearAll(States());
}

void DefendEdit_Model::ShipEdit() {
  if (States() != Tab_Ship) StatesProperty.set(Tab_Ship);
}

void DefendEdit_Model::GuardEdit() {
  // Choosing the open tab again must not repeat the broadcast.
  if (States() == Tab_Guard) return;
  StatesProperty.set(Tab_Guard);
  Messenger::Broadcast(EGameEvent::E_Choose_Deploy_Guard);
}

bool DefendEdit_Model::BackOtherPage() {
  // While the tutorial mission is unfinished, leaving needs at least 4 ships of type 1 and 2
  // refineries deployed. A missing editor counts as not done. The result is true even when no
  // backAction is set.
  if (tutorialOpen()) {
    DefendEditBehaviour* editor = Editor();
    if (!editor || editor->getDeployShipCount(1) < 4 || editor->getDeployRefineCount() < 2) {
      if (DefendEditBehaviour::hooks.warning) DefendEditBehaviour::hooks.warning("DefendGuide_Tips");
      return false;
    }
  }
  if (backAction) backAction();
  return true;
}

void DefendEdit_Model::ShowSlider(float distance) {
  // Maps distances 4 to 12 onto steps 0 to 10 and rounds to the nearest: 6.6 gives 3.25, so step 3
  // and the value 0.3. Below 3.6, or from 12.4 up, no step matches and the slider keeps its last
  // value.
  const float a = (distance - 4.0f) / 0.8f;
  for (int i = 0; i <= 10; ++i) {
    const float value = static_cast<float>(i) * 0.1f;
    if (a >= static_cast<float>(i) - 0.5f && a < static_cast<float>(i) + 0.5f && slider_ != value) slider_ = value;
  }
  if (DefendEdit_View* view = view_.get()) {
    plat::ui::Slider* slider = view->layerSlider.get();
    if (slider && slider->value() != slider_) slider->setValue(slider_);
  }
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->allowMotion = true;
}

DefendUnitLists DefendEdit_Model::editorUnits() {
  // The empty lists are static so that they outlive the call, even if the result only refers to
  // its lists.
  static const std::vector<plat::Ref<ShipBehaviour>> noShips;
  static const std::vector<plat::Ref<RefineBehaviour>> noRefines;
  static const std::vector<plat::Ref<GuardBehaviour>> noGuards;
  if (DefendEditBehaviour* editor = Editor()) return {editor->ShipUnits, editor->BuildUnits, editor->GuardUnits};
  return {noShips, noRefines, noGuards};
}

void DefendEdit_Model::markSlot(const std::shared_ptr<ColFormationListItem>& item) {
  DefendManager::m_curColFormationIndex = item->Index();
  item->BeSelectedProperty.set(true);
  TeamNameProperty.set(item->Name());
  SquadNameProperty.set(item->Name());
  ShowNameProperty.set(true);
}

void DefendEdit_Model::LastSelectedColFormation(std::shared_ptr<ColFormationListItem> item) {
  // Choosing the kept slot again changes nothing and opens no dialog.
  if (item == m_lastSelectedColFormation) return;
  if (m_lastSelectedColFormation) m_lastSelectedColFormation->BeSelectedProperty.set(false);
  m_lastSelectedColFormation = item;
  const auto& dialog = DefendManager::notices.dialog;
  if (!item) {
    DefendManager::m_curColFormationIndex = 0;
    SquadNameProperty.set(plat::ui::Localization::Get("SelectSquad"));
    ShowNameProperty.set(false);
    return;
  }
  auto station = DefendManager::CurrentStation();
  // The station uid and slot index are fixed when the question is asked, so a later switch of
  // station or slot does not change what is confirmed.
  const std::int32_t uid = station ? station->uid : 0;
  if (!FormationSaveTipsProperty.get()) {
    DefendManager::Confirm(plat::ui::Localization::Get("Is_Change_Colonizeship_LineUp") + item->Name(),
                           [index = item->Index(), uid] { DefendManager::SendChangeColFormation_Req(index, uid); });
    // Marked straight away, without waiting for the answer; the overwrite path below marks the
    // slot only once the player accepts.
    markSlot(item);
    return;
  }
  // The flag covers one choice only: the next slot picked is loaded again unless SaveColFormation
  // asks for another.
  FormationSaveTipsProperty.set(false);
  if (dialog) {
    // The dialog may outlive the panel: it reaches the model only while it lives.
    std::weak_ptr<ColFormationListItem> weak = item;
    plat::bind::Handle<plat::bind::Context> self = handle();
    dialog(
        plat::ui::Localization::Get("Is_Covering_formation"),
        [self, weak] {
          auto chosen = weak.lock();
          if (!chosen) return;
          // The units are gathered on acceptance, so the layout saved is the one standing then.
          // This needs only the slot to be alive; the model is needed just for the marking after
          // it.
          DefendManager::SaveColFormation_Req(chosen->Index(), chosen->Name(), editorUnits());
          if (auto* model = static_cast<DefendEdit_Model*>(self.get())) model->markSlot(chosen);
        },
        // Declined: the slot is not kept, so the next save asks for a slot again.
        [self, weak] {
          auto* model = static_cast<DefendEdit_Model*>(self.get());
          auto chosen = weak.lock();
          // Cleared only if this slot is still the kept one, so a slot picked meanwhile survives.
          // Writing the member directly skips the setter, which would also reset the current index
          // and the squad name.
          if (model && chosen && model->m_lastSelectedColFormation == chosen) model->m_lastSelectedColFormation = nullptr;
        });
  }
}

void DefendEdit_Model::OnColFormationListSelectionChange() {
  ShowForamtionProperty.set(false);
  auto chosen = ColFormationList.selectedItem();
  // Picking the kept slot passes null, so a second pick lets go of it.
  LastSelectedColFormation(chosen == m_lastSelectedColFormation ? nullptr : chosen);
}

void DefendEdit_Model::SaveColFormation() {
  if (isSLG) {
    ShowForamtionProperty.set(false);
    return;
  }
  // A kept slot is overwritten without asking, under the name now in SquadName. With none kept,
  // the list opens and the flag makes the next pick an overwrite.
  if (m_lastSelectedColFormation) {
    ShowForamtionProperty.set(false);
    DefendManager::SaveColFormation_Req(m_lastSelectedColFormation->Index(), SquadNameProperty.get(), editorUnits());
    return;
  }
  ShowForamtionProperty.set(true);
  FormationSaveTipsProperty.set(true);
}

bool DefendEdit_Model::SaveToPVE() {
  if (!allowSaveLevel) {
    plat::log::warning("saving a layout as a level is a developer setting, and it is off");
    return false;
  }
  DefendEditBehaviour* editor = Editor();
  if (!editor || !editor->checkValid()) {
    if (DefendEditBehaviour::hooks.warning) DefendEditBehaviour::hooks.warning("defend_units_erro");
    return false;
  }
  auto station = DefendManager::CurrentStation();
  // Editing ends with its send flag set before the request goes out, because the request itself
  // carries only the name and not the layout.
  editor->EditEnd(true, station ? station->colonizeState : 0);
  const std::string name = InputNameProperty.get();
  SendGameRequest(3004, 2, false, [&name](Corvane::Net::ByteBuffer& b) { b.writeUTF(name); });
  return true;
}

// Higher level first, then lower type, then lower uid: a level 5 station with uid 9 comes before a
// level 3 one with uid 1. Equal stations give false, as a sort comparison must.
bool DefendEdit_Model::SortByID(const ColonizeStation& a, const ColonizeStation& b) {
  if (a.level != b.level) return a.level > b.level;
  if (a.type != b.type) return a.type < b.type;
  return a.uid < b.uid;
}

CORVANE_HOOK_TABLE(DefendEditServices, "DefendEdit_Model::services", DefendEdit_Model::services, GetTurretFixCry, GetRefineAndGuardFixCry, SendFixTurret, SetColnizeShipAnimator, ResetShipPos, popCoinBuyRes, guardUpgradeEvent, openGuardUpgrade, inSlg, changeShip, goToPlanet, stageChanging);
