// The formation screen's model: commands, presets, sharing, the track upgrade and
// the event handlers.
#include <algorithm>

#include "player/fleets/AtkFleet.h"
#include "proto/saveFormation.pb.h"
#include "base/buildings/BuildingRules.h"
#include "base/buildings/upgrade/DetailPanel.h"
#include "base/shipyard/plans/ShipFactoryPrograms.h"
#include "battle/session/BattleManager.h"
#include "core/contents/GameContents.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Units.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/screen/FormationBehaviour.h"
#include "fleet/screen/Formation_Model.h"
#include "fleet/screen/Formation_View.h"
#include "fleet/screen/PanelParts.h"
#include "fleet/screen/ScreenReads.h"
#include "fleet/screen/ScreenRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UITopManager;
using Corvane::UI::UiTag;

void warn(const std::string& key, std::function<void()> action = {}) { UITopManager::popWarning(key, std::move(action)); }

// False while there is no player or no mission set yet, so it can serve directly as the predicate
// over the guide missions.
bool inMissions(std::int16_t sid) {
  const auto& player = Player::player;
  if (!player || !player->Missions()) return false;
  return player->Missions()->contains(sid);
}

}  // namespace

// ---- tracks

void Formation_Model::leftFormation() {
  // At track 0 this gives -1 and from no selection (-1) it gives -2; both end silently, while a
  // locked track to the left gets the warning.
  const std::int32_t to = m_selectIndex - 1;
  if (to < 0) return;
  if (!fleet_screen::HasFormation(to)) {
    warn("unlock_this_formation");
    return;
  }
  SelectIndex(to);
  finishTrackChange();
}

void Formation_Model::rightFormation() {
  const std::int32_t to = m_selectIndex + 1;
  if (to >= static_cast<std::int32_t>(fleet_screen::Tracks().size())) return;
  if (fleet_screen::HasFormation(to)) {
    SelectIndex(to);
    finishTrackChange();
    return;
  }
  // The action runs later, when the player answers the warning, so it holds a handle instead of
  // this, looks the model up again and tests the edit lock and the battle state as they are at
  // that moment.
  auto self = handle();
  warn("unlock_this_formation", [self] {
    auto* model = static_cast<Formation_Model*>(self.get());
    if (model && model->CanChangeShip && BattleManager::sceneState == BattleState::BATTLE_END) {
      UITopManager::ShowWays({std::int32_t{3}});
    }
  });
}

// Takes an absolute track index and also handles E_FormationChange. The current track is ignored,
// so picking it again neither replays the sound nor broadcasts.
void Formation_Model::FormationChange(std::int32_t i) {
  if (i == m_selectIndex || i < 0 || i >= static_cast<std::int32_t>(fleet_screen::Tracks().size())) return;
  if (!fleet_screen::HasFormation(i)) {
    warn("unlock_this_formation");
    return;
  }
  SelectIndex(i);
  finishTrackChange();
}

// Must follow SelectIndex, since the arrows and the broadcast read the new index and formation.
// The event carries the track's building type, not its index, and 0 without a formation.
// E_formationChange differs from the E_FormationChange this model listens to by one letter's case,
// so it does not come back into FormationChange.
void Formation_Model::finishTrackChange() {
  SoundKit::playSound("SE_switch_stargate");
  CheckArrow();
  Messenger::Broadcast(EGameEvent::E_formationChange,
                       static_cast<std::int32_t>(currentFormation ? currentFormation->bindBldType : 0));
}

// The arrows follow different rules: left needs an unlocked neighbour, while right shows for every
// index below 5, the last of the six tracks, even if the next one is locked. Pressing it there
// leads to the unlock warning in rightFormation. The manager's current formation is kept in step
// with the selection here too.
void Formation_Model::CheckArrow() {
  IsShowLeftProperty.set(fleet_screen::HasFormation(m_selectIndex - 1));
  IsShowRightProperty.set(m_selectIndex < 5);
  if (FormatManager* formats = fleet_screen::Formats()) formats->currentFormation = formationAt(m_selectIndex);
}

// ---- ship choice

void Formation_Model::ShowSelectShipBox() {
  if (!CanChangeShip) {
    warn("CanNotEdit");
    return;
  }
  ShowSelectShipProperty.set(true);
  // All three lists are cleared because OnShipSelected lets a heavy pick override a small one, and
  // a small one override the all tab. A leftover pick from the last visit would otherwise beat the
  // new one.
  for (auto* list : {&SmallButton, &HeavyButton, &AllButton}) list->setSelectedItem(nullptr);
  RefreshShipList();
  // Has to run before RefreshToggle below, which looks up the ship of lastSelectShipType; with 0
  // the earlier choice is no longer the one marked.
  if (std::any_of(std::begin(kGuideMissions), std::end(kGuideMissions), inMissions)) {
    YardIndexProperty.set(0);
    lastSelectShipType = 0;
  }
  Messenger::Broadcast(EGameEvent::E_formationChooseShip, static_cast<std::int8_t>(SelectShipTypeProperty.get()));
  RefreshToggle(fleet_screen::OwnShip(lastSelectShipType).get());
  resetScrollFirstTime(0);
}

// Does not reset the scroll position, unlike the other two tabs, because ShowSelectShipBox already
// does that for tab 0 on opening.
void Formation_Model::ChooseYardZero() { YardIndexProperty.set(0); }

void Formation_Model::ChooseYardOne() {
  YardIndexProperty.set(1);
  resetScrollFirstTime(1);
}

void Formation_Model::ChooseYardTwo() {
  YardIndexProperty.set(2);
  resetScrollFirstTime(2);
}

void Formation_Model::resetScrollFirstTime(std::int32_t tab) {
  if (Formation_View* view = m_view.get()) view->ResetScrollFirstTime(tab);
}

// Shared handler for the three ship lists. Changes that arrive while the box is closed, or that
// leave no list with a pick, are dropped, so clearing or refilling the lists does not send a ship
// change.
void Formation_Model::OnShipSelected() {
  const bool anySelected = AllButton.selectedItem() || SmallButton.selectedItem() || HeavyButton.selectedItem();
  if (!currentFormation || !anySelected || !ShowSelectShipProperty.get()) return;
  // The old mark goes off before the new one goes on; if the same button is picked twice it
  // therefore ends up marked.
  if (lastSelected) lastSelected->ToggleProperty.set(false);
  lastSelected = AllButton.selectedItem();
  if (auto small = SmallButton.selectedItem()) lastSelected = small;
  if (auto heavy = HeavyButton.selectedItem()) lastSelected = heavy;
  const std::shared_ptr<Ship>& ship = lastSelected->m_ship;
  auto track = std::dynamic_pointer_cast<PortalBuilding>(_mybuilding);
  // This warns without stopping the choice. A restricted ship that needs 5 population on a track
  // with 4 brings up the message, and its type is still sent below.
  if (ship && ship->kind == Ship::KIND_RESTRICETED && track && track->popNum < ship->needPop) warn("not_formation_cap");
  lastSelected->ToggleProperty.set(true);
  const std::int8_t type = lastSelected->ShipType;
  SelectShipTypeProperty.set(static_cast<std::uint8_t>(type));
  // For a map fleet the shown ship is left alone here and changes when a formation event reaches
  // RefreshFormation. In the other modes icon, name and skill change at once, ahead of the reply.
  if (FormationBehaviour::ifslg) {
    changeMapShipType(currentFormation->bindBldType, type);
  } else {
    UseShipIconProperty.set(lastSelected->ShipIconProperty.get());
    UseShipNameProperty.set(lastSelected->shipNameProperty.get());
    SkillIcon(fleet_screen::ShipSkillIcon(ship.get()));
    sendTrackShip(type);
  }
  // Remembered so that the next opening of the box can mark this ship again.
  lastSelectShipType = type;
  hideSelectShipBox();
}

// Takes the track first and the type second, the reverse of sendSelectShip. Both are 8-bit
// integers, so swapped arguments would compile without a word. The fleet id comes from
// FormationBehaviour, not from this model's slgFleetUid.
void Formation_Model::changeMapShipType(std::int8_t track, std::int8_t type) {
  if (BattleManager::sceneState == BattleState::BATTLE_READY) return;
  SlgManager* map = SlgManager::Find();
  if (!map) return;
  if (IsSoloProperty.get()) {
    map->UpdateSoloATK(FormationBehaviour::slgFleetUID, track, type);
  } else {
    map->UpdateATK(FormationBehaviour::slgFleetUID, track, type);
  }
}

void Formation_Model::sendTrackShip(std::int8_t type) {
  FormatManager* formats = fleet_screen::Formats();
  if (formats && currentFormation) formats->sendSelectShip(type, currentFormation->bindBldType);
}

// ---- fill and buy

void Formation_Model::finishEffect(bool oneButton) {
  // Plays the effect on the pressed button at the time of the press. The callers do not wait for a
  // reply, so it says nothing about whether the request succeeded.
  Formation_View* view = m_view.get();
  if (!view) return;
  UIEffectManager::ShowFinishNowAt(oneButton ? view->oneBtnFillShips.get() : view->finishFillBtn.get());
}

void Formation_Model::AddShipToFormation() {
  if (!CanChangeShip) {
    warn("CanNotEdit");
    return;
  }
  finishEffect(false);
  if (!currentFormation) return;
  // The same type again has the server fill the track from stock.
  if (FormationBehaviour::ifslg) {
    changeMapShipType(currentFormation->bindBldType, currentFormation->useShipType);
  } else {
    sendTrackShip(currentFormation->useShipType);
  }
}

void Formation_Model::BuyShipNow() {
  if (!CanChangeShip) {
    warn("CanNotEdit");
    return;
  }
  finishEffect(false);
  FormatManager* formats = fleet_screen::Formats();
  if (!formats || !currentFormation) return;
  // Both purchase requests name just the track; no ship type or amount is passed from here.
  if (FormationBehaviour::ifslg) {
    formats->SendSlgBuyShip(currentFormation->bindBldType);
  } else {
    formats->SendBuyShip(currentFormation->bindBldType);
  }
}

// Solo buys by sending the track's present ship type again, the same request changeMapShipType
// makes for a solo fleet.
void Formation_Model::BuyShipNowSolo() {
  if (!currentFormation) return;
  if (SlgManager* map = SlgManager::Find()) {
    map->UpdateSoloATK(FormationBehaviour::slgFleetUID, currentFormation->bindBldType, currentFormation->useShipType);
  }
}

// Sends a ship request for every unlocked track that has a type or can inherit one, so it is more
// than a test. Tracks without either are skipped.
void Formation_Model::CheckIsFull() {
  for (std::int32_t i = 0; i < kTracks; ++i) {
    if (!fleet_screen::HasFormation(i)) continue;
    std::shared_ptr<Formation> f = formationAt(i);
    if (!f) continue;
    // An empty track takes the type of its left neighbour. The type is written to the formation at
    // once and the loop runs upwards, so it spreads: types 7, 0, 0 become 7, 7, 7. A locked track
    // in between breaks the chain, and track 0 has no neighbour to copy from.
    if (f->useShipType == 0 && i >= 1 && fleet_screen::HasFormation(i - 1)) {
      if (std::shared_ptr<Formation> previous = formationAt(i - 1)) f->useShipType = previous->useShipType;
    }
    if (f->useShipType == 0) continue;
    if (FormationBehaviour::ifslg) {
      changeMapShipType(f->bindBldType, f->useShipType);
    } else if (FormatManager* formats = fleet_screen::Formats()) {
      formats->sendSelectShip(f->useShipType, f->bindBldType);
    }
  }
}

// Adds up the price of filling the unlocked tracks, for the one-button fill. Tracks without a ship
// type that resolves to a ship add nothing.
void Formation_Model::RefreshAllNeedCoin() {
  std::int32_t total = 0;
  const auto& player = Player::player;
  for (std::int32_t i = 0; i < kTracks; ++i) {
    if (!fleet_screen::HasFormation(i)) continue;
    std::shared_ptr<Formation> f = formationAt(i);
    if (!f) continue;
    std::shared_ptr<Ship> s = fleet_screen::RealShip(f->useShipType);
    if (!s) continue;
    auto track = std::dynamic_pointer_cast<PortalBuilding>(fleet_screen::RealBuilding(fleet_screen::Tracks()[static_cast<std::size_t>(i)]));
    const std::int32_t c = fleet_screen::Capacity(track.get(), s.get());
    const std::int32_t inCount = f->getUnitCount();
    // A capacity of 0 counts as full too, so such a track is marked and costs nothing.
    if (c == 0 || inCount >= c) {
      if (auto entry = IndexList.at(static_cast<std::size_t>(i))) entry->IsFullProperty.set(true);
      continue;
    }
    std::int32_t e = c - inCount;
    // The missing number e is at least 1 here, which keeps the clamp's bounds in order. Any stock
    // at all makes the result positive: with capacity 10, 4 aboard and 2 in stock, e is 6, the
    // clamp gives 2 and the track adds no cost.
    if (std::clamp<std::int32_t>(s->Count(), 0, e) > 0) continue;
    // Outside the map the number is also capped by what can be built, and never drops below 0.
    // With 6 missing and 4 buildable, 4 are priced.
    if (!FormationBehaviour::ifslg) e = std::max(0, std::min(e, fleet_screen::BuildableShips(*s)));
    const std::int32_t metal = e * s->NeedMetal();
    const std::int32_t have = player ? player->Metal() : 0;
    // Just the metal shortfall is converted into a price. For 5 ships at 100 metal with 300 in
    // hand, that is the price of 200 metal; with 500 or more in hand this part is 0.
    std::int32_t cost = have < metal ? GameContents::getResCost(metal - have) : 0;
    // Restricted ships drop the metal price again and get no build-time price, so they never raise
    // the total.
    if (s->kind == Ship::KIND_RESTRICETED) {
      cost = 0;
    } else {
      cost += Player::GetShipTimeCost(static_cast<float>(e * s->BuildTime()));
    }
    total += cost;
  }
  OneBtnCostProperty.set(total);
  ShowOneButtonFillProperty.set(total > 0);
}

// Relies on the total last computed by RefreshAllNeedCoin; it does not recompute it. The price
// itself is not part of the request.
void Formation_Model::OnebuttonFill() {
  if (OneBtnCostProperty.get() < 1) {
    warn("All_Tracks_Have_Been_Filled");
    return;
  }
  finishEffect(true);
  ShipFactoryPrograms::SendGetOnPointFullIn(0);
}

// ---- formation type

std::int32_t Formation_Model::MapFleetFormationType() const {
  std::shared_ptr<AtkFleet> fleet = Slg::instance().GetAtkFleet(slgFleetUid);
  return fleet ? fleet->formationType : 0;
}

// Searches by the entry's type value, not its position, since the two need not agree. If several
// entries shared a type, the first would win.
void Formation_Model::SelectFormationType(std::int32_t type) {
  for (std::size_t i = 0; i < FormationList.size(); ++i) {
    if (FormationList.at(i)->IndexProperty.get() == type) {
      FormationList.SelectItem(static_cast<int>(i));
      return;
    }
  }
  FormationList.SelectItem(-1);
}

void Formation_Model::OnFormationTypeSelected() {
  // Stored before the null test so that clearing the list also clears the remembered entry, which
  // SaveAttackFleet reads.
  LastSelectedFormation(FormationList.selectedItem());
  if (!m_lastSelectedFormation) return;
  const std::int32_t type = m_lastSelectedFormation->IndexProperty.get();
  if (IsSLG()) {
    // Sent only if it differs from the fleet's stored type. Selecting the type the fleet already
    // has, as SelectFormationType can do when it syncs the list, thus causes no request.
    if (MapFleetFormationType() != type) fleet_screen::SaveFormationType(slgFleetUid, static_cast<std::int8_t>(type));
    return;
  }
  // Drill fleets share the save request with map fleets and are told apart by a negative id: drill
  // index 3 goes out as -3. In the remaining modes nothing is sent and the type is just remembered
  // for saving a preset.
  if (BattleManager::battleMode == BattleType::AtkFleet_Drill ||
      BattleManager::colonizeState == ColonizeAttackState::ColonizeAttack) {
    FormatManager* formats = fleet_screen::Formats();
    const std::int32_t drill = formats ? formats->drillFleetIndex : 0;
    fleet_screen::SaveFormationType(-drill, static_cast<std::int8_t>(type));
  }
}

// In an attack-fleet battle the fleet id is not compared and a failure just puts the list back to
// the type in the reply. Otherwise a reply for a fleet other than the shown one is ignored.
void Formation_Model::ChangeFormation_Rsp(bool success, std::int32_t fleetId, std::int32_t type) {
  if (BattleManager::InAtkFleet()) {
    if (!success) SelectFormationType(type);
    return;
  }
  if (fleetId != slgFleetUid) return;
  if (!success) SelectFormationType(type);
  // Runs after success and failure alike: the type carried by the reply becomes the stored one
  // either way.
  if (std::shared_ptr<AtkFleet> fleet = Slg::instance().GetAtkFleet(slgFleetUid)) fleet->formationType = static_cast<std::int8_t>(type);
}

// ---- presets

void Formation_Model::RefreshAtkFormationList() {
  // The six entries are created once and then refreshed in place. m_lastSelectedAtkFleet is
  // compared by pointer, so rebuilding them would lose the chosen preset.
  if (AttackFleetList.empty()) {
    for (std::int32_t i = 0; i < kPresetSlots; ++i) AttackFleetList.add(std::make_shared<AtkFleetListItem>(i));
  }
  FormatManager* formats = fleet_screen::Formats();
  const std::size_t known = formats ? formats->m_atkFleetListCache.size() : 0;
  for (std::int32_t i = 0; i < kPresetSlots; ++i) {
    auto slot = AttackFleetList.at(static_cast<std::size_t>(i));
    // Slots beyond the cache show their index as a name: with 2 presets known, slots 2 to 5 read
    // "2" to "5". Without a manager known is 0, so formats is not dereferenced.
    if (static_cast<std::size_t>(i) < known) {
      slot->Refresh(formats->GetAtkFleetInfo(i));
    } else {
      slot->Refresh(std::to_string(i));
    }
  }
  if (m_lastSelectedAtkFleet && m_lastSelectedAtkFleet->m_atkFleetInfo) {
    SelectFormationType(m_lastSelectedAtkFleet->m_atkFleetInfo->m_formationType);
  }
}

void Formation_Model::OnAtkFleetSelected() {
  std::shared_ptr<AtkFleetListItem> picked = AttackFleetList.selectedItem();
  // Picking the chosen preset again clears the choice and leaves the list open; picking another
  // one applies it and closes the list.
  if (picked && picked == m_lastSelectedAtkFleet) {
    LastSelectedAtkFleet(nullptr);
    return;
  }
  LastSelectedAtkFleet(picked);
  if (picked) ShowFleetListProperty.set(false);
}

void Formation_Model::LastSelectedAtkFleet(std::shared_ptr<AtkFleetListItem> slot) {
  // Stops a repeated choice from sending the change request again.
  if (slot == m_lastSelectedAtkFleet) return;
  if (m_lastSelectedAtkFleet) m_lastSelectedAtkFleet->BeSelectedProperty.set(false);
  m_lastSelectedAtkFleet = slot;
  FormatManager* formats = fleet_screen::Formats();
  std::string name;
  if (slot) {
    if (formats) {
      // The request has no preset index among its arguments, so the manager's current index has to
      // be set before it is sent.
      formats->m_curAtkFleetIndex = slot->IndexProperty.get();
      formats->SendChangeAtkFleet_Req(IsSLG(), slgFleetUid);
    }
    slot->BeSelectedProperty.set(true);
    name = slot->NameProperty.get();
  } else {
    // Clearing sends nothing; it resets the manager's index and puts the placeholder text back in
    // the title.
    if (formats) formats->m_curAtkFleetIndex = 0;
    name = plat::ui::Localization::Get("SelectSquad");
  }
  SquadNameProperty.set(name);
  ShowFleetNameProperty.set(name);
  ShowNameProperty.set(slot != nullptr);
}

// Needs a chosen preset. The formation type falls back to 0 when none is selected, and the name
// sent is the current value of SquadNameProperty.
void Formation_Model::SaveAttackFleet() {
  if (!m_lastSelectedAtkFleet) return;
  FormatManager* formats = fleet_screen::Formats();
  if (!formats) return;
  const std::int32_t type = m_lastSelectedFormation ? m_lastSelectedFormation->IndexProperty.get() : 0;
  formats->SendSaveAtkFleet(type, SquadNameProperty.get());
}

void Formation_Model::RefreshAtkFleetName(std::int32_t slot, const Proto::ATKFLEETINFO& preset) {
  // The entry is renamed before the title is set below, because the title reads the chosen entry's
  // name; if that is the renamed slot, it picks up the new text. A negative slot skips the
  // renaming, but the type and title are still refreshed.
  if (slot >= 0) {
    if (auto entry = AttackFleetList.at(static_cast<std::size_t>(slot))) entry->Refresh(preset.name());
  }
  SelectFormationType(preset.formation_index());
  ShowFleetNameProperty.set(m_lastSelectedAtkFleet ? m_lastSelectedAtkFleet->NameProperty.get()
                                                   : plat::ui::Localization::Get("SelectSquad"));
}

// ---- sharing

void Formation_Model::ShareAttackFleet() {
  if (ShowShareProperty.get()) {
    ShowShareProperty.set(false);
    return;
  }
  ShowShareProperty.set(true);
  // Filled before the background is sized, since the size depends on the number of targets.
  fleet_screen::FillShareTargets(ShareList);
  if (Formation_View* view = m_view.get()) view->SizeShareBackground(static_cast<std::int32_t>(ShareList.size()));
}

void Formation_Model::ShareAttackFleetToOther(std::int32_t chatType) {
  ShowShareProperty.set(false);
  FormatManager* formats = fleet_screen::Formats();
  if (!formats) return;
  auto selected = FormationList.selectedItem();
  formats->SendShareAtkFleet(selected ? selected->IndexProperty.get() : 0, static_cast<std::uint8_t>(chatType));
}

void Formation_Model::CloseShareOrSave() {
  ShowShareProperty.set(false);
  ShowFleetListProperty.set(false);
}

// ---- track building

void Formation_Model::Upgrade() {
  if (!CanChangeShip) {
    warn("CanNotEdit");
    return;
  }
  // Starts no upgrade itself; it opens the detail panel for the selected track's building, and
  // does nothing if the view, the panel or the building is absent.
  Formation_View* view = m_view.get();
  DetailPanel_View* panel = view ? view->detailPanel.get() : nullptr;
  if (panel && _mybuilding) panel->ShowMySelf(_mybuilding, UiTag::Formation);
}

// The verdict is whether CheckUpgrade left the tip empty; the showWarning it fills in is not used.
// The argument decides whether the rules may show warnings, so a silent query passes false.
// Without a building the answer is false.
bool Formation_Model::CheckUpgradable(bool warnings) {
  if (!_mybuilding) return false;
  bool showWarning = false;
  std::string tip;
  BuildingRules::CheckUpgrade(*_mybuilding, showWarning, tip, warnings, warnings);
  return tip.empty();
}

void Formation_Model::Select_Formation_Tap(std::int32_t buildingType) {
  if (_mybuilding && _mybuilding->type == buildingType) return;
  // The track is switched first, because Upgrade opens the panel for the building selected at that
  // time.
  if (Formation_View* view = m_view.get()) view->SetIndexForBuildingType(buildingType);
  Upgrade();
}

// Does nothing without a running upgrade, so the texts then keep their last values. The remaining
// time is cut to a whole number, and both the countdown and the finish price come from that same
// number.
void Formation_Model::RefreshTime() {
  if (!_mybuilding || !_mybuilding->UpgradeEvent()) return;
  const auto left = static_cast<std::int32_t>(_mybuilding->UpgradeEvent()->RemainTime());
  RemainTimeProperty.set(Player::getRemainTime(left));
  cost = Player::getTimeCost(static_cast<float>(left));
  UpgradeCostProperty.set(std::to_string(cost));
}

void Formation_Model::ChangeBuilding(const std::shared_ptr<Building>& building) {
  // Build events arrive for other buildings as well, so just one of the selected track's type is
  // taken. The formation is refreshed afterwards because a track's capacity is worked out from its
  // building.
  if (!_mybuilding || !building || _mybuilding->type != building->type) return;
  myBuilding(building);
  RefreshFormation(currentFormation);
}

// Looks the building up again by type rather than reusing the held pointer, then runs it through
// the setter.
void Formation_Model::Refresh_TimeHourglass() {
  if (_mybuilding) myBuilding(fleet_screen::OwnBuilding(_mybuilding->type));
}

// ---- back to the battle

void Formation_Model::STARTBATTLE_COUNTDOWN() {
  auto* panels = Corvane::UI::UIManager::Instance();
  if (!panels || panels->currentTag != UiTag::Formation || panels->prevTag != UiTag::Battle) return;
  // The order matters: the broadcast is the very event this method handles. Once the battle panel
  // is current, the tag test above ends the second call; broadcasting first would call this method
  // again and again.
  panels->Enter(UiTag::Battle);
  Messenger::Broadcast(EGameEvent::E_STARTBATTLE_COUNTDOWN);
}

// ---- listeners

void Formation_Model::AddListener() {
  // Dropping the old subscriptions first means a second call does not leave each event handled
  // twice.
  RemoveListener();
  using FormationPtr = std::shared_ptr<Formation>;
  using BuildingPtr = std::shared_ptr<Building>;
  // The listeners capture this, so their subscriptions are kept in listeners_ and must not outlive
  // the model.
  auto add = [this](EGameEvent event, auto listener) { listeners_.emplace_back(Messenger::AddListener(event, std::move(listener))); };
  // These four replies all carry the changed formation and end in RefreshFormation, which decides
  // whether it is the one on display.
  for (EGameEvent event : {EGameEvent::E_FORMATION_CHANGESHIP_RSP, EGameEvent::E_FORMATION_FINISH_RSP,
                           EGameEvent::E_SLG_BUYSHIP_RSP, EGameEvent::E_SLG_SETATTACKFLEET_RSP}) {
    add(event, Listener<FormationPtr>(this, "formation", [this](const FormationPtr& f) { RefreshFormation(f); }));
  }
  for (EGameEvent event : {EGameEvent::E_BuildStart, EGameEvent::E_BuildOver}) {
    add(event, Listener<BuildingPtr>(this, "building", [this](const BuildingPtr& b) { ChangeBuilding(b); }));
  }
  add(EGameEvent::E_AllShipChange, Listener<std::shared_ptr<ShipFactoryManager::ShipMap>>(
                                       this, "ships", [this](const auto& ships) { RefreshShipList(ships); }));
  add(EGameEvent::E_SingleShipChange,
      Listener<std::shared_ptr<Ship>>(this, "ship", [this](const std::shared_ptr<Ship>& s) { RefreshSingleShip(s); }));
  // Crystal and builder changes refresh the building part alone; their values are ignored because
  // RefreshBuildingInfo takes no arguments and reads the state itself.
  add(EGameEvent::E_Player_Crystal_Change, Listener<std::int32_t>(this, "crystal", [this](const std::int32_t&) { RefreshBuildingInfo(); }));
  add(EGameEvent::E_SCVChange,
      Listener<std::int32_t, std::int32_t>(this, "scv", [this](const std::int32_t&, const std::int32_t&) { RefreshBuildingInfo(); }));
  add(EGameEvent::E_FormationChange, Listener<std::int32_t>(this, "track", [this](const std::int32_t& i) { FormationChange(i); }));
  add(EGameEvent::E_ChangeFormation_Rsp,
      Listener<bool, std::int32_t, std::int32_t>(this, "type", [this](const bool& ok, const std::int32_t& id, const std::int32_t& type) {
        ChangeFormation_Rsp(ok, id, type);
      }));
  add(EGameEvent::E_STARTBATTLE_COUNTDOWN, Listener<>(this, "countdown", [this] { STARTBATTLE_COUNTDOWN(); }));
  add(EGameEvent::E_RefreshAtkFleet, Listener<>(this, "fleet", [this] {
        if (Formation_View* view = m_view.get()) view->RefreshAtkFleets();
      }));
  using Preset = Proto::ATKFLEETINFO;
  add(EGameEvent::E_RefreshAtkFleetName,
      Listener<std::int32_t, Preset>(this, "name", [this](const std::int32_t& slot, const Preset& p) { RefreshAtkFleetName(slot, p); }));
  add(EGameEvent::E_Select_Formation_Tap,
      Listener<std::int32_t>(this, "tap", [this](const std::int32_t& type) { Select_Formation_Tap(type); }));
  add(EGameEvent::E_ClickShareShip, Listener<std::int32_t>(this, "share", [this](const std::int32_t& n) { ShareAttackFleetToOther(n); }));
  add(EGameEvent::E_Refresh_TimeHourglass, Listener<>(this, "hourglass", [this] { Refresh_TimeHourglass(); }));
}

// Releasing the subscriptions is what ends the listening. The list selections in selections_ are
// separate and stay in place.
void Formation_Model::RemoveListener() { listeners_.clear(); }
