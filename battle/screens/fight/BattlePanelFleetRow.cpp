// The fleet row of the in-battle display: its model operations and the view's buff
// list routine.
#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/screens/fight/FleetButton.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleSides.h"
#include "battle/units/FightBehavior.h"
#include "core/EGameEvent.h"
#include "core/tables/rows/Units.h"
#include "player/Player.h"
#include "player/fleets/Formation.h"
#include "player/map/Slg.h"
#include "player/missions/MissionManager.h"
#include "ui/services/sound/SoundKit.h"

namespace {

constexpr std::int16_t kFleetGuideMission = 60;
// Holding this mission also keeps HandleSendFleetEvent from moving on to the next fleet by itself.
constexpr std::int16_t kFleetStudyMission = 210;

bool fleetRowHoldsMission(std::int16_t sid) { return Player::player && Player::player->ContainsMission(sid); }

bool fleetRowAutomaticCombat() {
  AutomaticCombatStateManager* automatic = AutomaticCombatStateManager::Instance.get();
  return automatic && automatic->isAutomaticCombat();
}

}  // namespace

void BattlePanel_Model::attachFleetRow() {
  registerCollection("Fleets", Fleets);
  // The callback also runs for selections made in code, including SelectItem(-1), and several
  // methods here rely on that.
  fleetSelection_ = Fleets.onSelectionChanged([this] { selectFleet(); });
}

void BattlePanel_Model::initFleets(const std::shared_ptr<AtkFleet>& attacker) {
  Fleets.clear();
  lastSelected.reset();
  ShowAutomaticBtnProperty.set(false);
  // In these cases the row stays empty and the automatic button hidden, and the buff routine ends
  // as soon as it starts.
  if (BattleManager::InAtkFleet() || !attacker || BattleManager::battleMode == BattleType::EVP) return;
  BattleManager::SelectFleetIndex(-1);
  const bool noColonize = BattleManager::colonizeState == ColonizeAttackState::None;
  if (noColonize && !Slg::instance().InSlg()) {
    for (std::size_t i = 0; i < BattleSide::FormationCount(*attacker); ++i) {
      const std::shared_ptr<Formation> formation = BattleSide::FormationAt(*attacker, static_cast<std::int32_t>(i));
      // Formations without units get no button, so a button's place in the row need not match its
      // formation's place. If the second of three is empty, the third gets row position 1; later
      // look-ups therefore compare m_fleet->index.
      if (!formation || formation->getUnitCount() <= 0) continue;
      Fleets.add(std::make_shared<FleetButton>(formation));
      formation->fleetCount = formation->getUnitCount();
    }
  }
  // Does not depend on InSlg, so the automatic button can be shown while the fleet row is empty.
  if (!MissionManager::IsNewPlayerGuide() && noColonize) ShowAutomaticBtnProperty.set(true);
}

void BattlePanel_Model::refreshFleetCount(std::int32_t fleetIndex, std::int32_t count) {
  for (const auto& button : Fleets.items()) {
    if (!button->m_fleet || button->m_fleet->index != fleetIndex) continue;
    // The count is kept on the formation as well as on its button, so both are updated together.
    button->m_fleet->fleetCount = count;
    button->FleetCount(count);
    button->setState(count == 0);
  }
}

bool BattlePanel_Model::checkSendOver() const {
  // An empty row does not count as everything sent; otherwise battles without fleet buttons would
  // announce the end of sending.
  if (Fleets.empty()) return false;
  for (const auto& button : Fleets.items()) {
    if (button->FleetCountProperty.get() > 0) return false;
  }
  return true;
}

void BattlePanel_Model::selectFleet() {
  // Weapon and fleet are not selected together, so any change of fleet selection disarms the
  // weapon.
  LastAmmoSelected(nullptr);
  const std::shared_ptr<FleetButton> item = Fleets.selectedItem();
  if (!item) {
    // lastSelected is not cleared here; dropFleetSelection does that itself afterwards.
    if (lastSelected) lastSelected->SetReadyBattle(false);
    BattleManager::SelectFleetIndex(-1);
    return;
  }
  // A fleet with no ships left is refused, and the earlier fleet stays the one in use.
  if (item->FleetCountProperty.get() <= 0) return;
  // Picking the fleet in use again toggles its master mode; while either guide mission is held,
  // the mode is forced off instead.
  if (lastSelected == item) {
    const bool guided = fleetRowHoldsMission(kFleetGuideMission) || fleetRowHoldsMission(kFleetStudyMission);
    item->IsMasterMode(guided ? false : !item->IsMasterModeProperty.get());
  } else if (lastSelected) {
    lastSelected->SetReadyBattle(false);
  }
  InCameraViewProperty.set(false);
  callHook(battleScreenHooks().lockOrbit, true);
  lastSelected = item;
  item->SetReadyBattle(true);
  BattleManager::SelectFleetIndex(item->m_fleet ? item->m_fleet->index : -1);
  SoundKit::playSound("SE_voice_man");
  if (BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get()) scene->SetToNeedView(true);
}

void BattlePanel_Model::dropFleetSelection() {
  // Deselecting runs selectFleet, which still needs lastSelected to take the old button out of its
  // ready state, so the reset has to come after.
  if (Fleets.selectedIndex() >= 0) Fleets.SelectItem(-1);
  lastSelected.reset();
}

void BattlePanel_Model::HandleSendFleetEvent(std::int32_t fleetIndex) {
  const std::int32_t remain = BattleManager::GetFormationShipRemain(fleetIndex);
  // Update the count first: the checks below read it from the buttons.
  refreshFleetCount(fleetIndex, remain);
  if (remain == 0) UnLockCamera();
  if (checkSendOver()) {
    BattleManager::SelectFleetIndex(-1);
    Messenger::Broadcast(EGameEvent::E_BattleFleetSendOver);
    RefreshDriveShipUseable();
  }
  if (fleetRowAutomaticCombat() || fleetRowHoldsMission(kFleetStudyMission)) return;
  // The current fleet is kept while it has ships. After that the first one with ships left is
  // chosen: with counts 0, 0, 4 that is row position 2.
  if (lastSelected && lastSelected->FleetCountProperty.get() > 0) return;
  for (std::size_t i = 0; i < Fleets.size(); ++i) {
    if (Fleets.at(i)->FleetCountProperty.get() > 0) {
      Fleets.SelectItem(static_cast<int>(i));
      return;
    }
  }
}

void BattlePanel_Model::ShipDie(const Fightable& unit) {
  const auto* ship = dynamic_cast<const Ship*>(&unit);
  // Only the attacker's ships are counted in this row; other units and other camps are ignored.
  if (!ship || ship->camp != BattleCamp::Attacker) return;
  for (const auto& button : Fleets.items()) {
    if (!button->m_fleet || button->m_fleet->bindBldType != ship->bindBldType) continue;
    // With 5 ships alive and a maximum of 8, one loss leaves 4 and a share of 0.5.
    const float alive = button->FleetCurCountProperty.get() - 1.0f;
    button->FleetCurCountProperty.set(alive);
    button->PlayTween();
    if (alive == 0.0f) {
      button->ColorProperty.set(FleetButton::kIdleColor);
      button->DeathProperty.set(true);
      button->UseBlueMapProperty.set(FleetButton::kDimmed);
      button->ShowEffectProperty.set(false);
      button->ShipDiedProperty.set(FleetButton::kIdleColor);
    }
    // A button without a ship row has no ships to lose: its share stays 0.
    const std::int32_t max = button->MaxFleetCountProperty.get();
    button->HPPercentProperty.set(max > 0 ? alive / static_cast<float>(max) : 0.0f);
  }
}

void BattlePanel_Model::ChangeBlueMapState(std::int8_t track, bool usable) {
  for (const auto& button : Fleets.items()) {
    // Every button on this track is updated, whereas Automatic_ThrowInBlueMap releases just the
    // first match.
    if (!button->m_fleet || button->m_fleet->bindBldType != track) continue;
    button->CanUseBlueMapProperty.set(usable);
    button->UseBlueMapProperty.set(usable ? FleetButton::kWhite : FleetButton::kDimmed);
  }
}

void BattlePanel_Model::Automatic_Battleship(std::int32_t fleetIndex) {
  for (std::size_t i = 0; i < Fleets.size(); ++i) {
    const auto button = Fleets.at(i);
    if (!button->m_fleet || button->m_fleet->index != fleetIndex) continue;
    // Selecting goes through selectFleet, so BattleManager already has the fleet index when the
    // delayed throw event is sent. If no button matches, no event follows.
    Fleets.SelectItem(static_cast<int>(i));
    automaticThrow_.start(kAutomaticThrowDelay, [] { Messenger::Broadcast(EGameEvent::E_Automatic_ThrowInShips); });
    return;
  }
}

void BattlePanel_Model::Automatic_ThrowInBlueMap(std::int8_t track) {
  for (const auto& button : Fleets.items()) {
    if (button->m_fleet && button->m_fleet->bindBldType == track) {
      button->ReleaseBlueMap();
      return;
    }
  }
}

void BattlePanel::StartRefreshBuffList() {
  StopRefreshBuffList();
  StartRoutine("RefreshBuffList", RefreshBuffList());
}

void BattlePanel::StopRefreshBuffList() { StopRoutine("RefreshBuffList"); }

plat::Routine BattlePanel::RefreshBuffList() {
  // Tested only at the start: a routine started on an empty row does not wait for fleets to be
  // added, so initFleets has to come first.
  if (!m_model || m_model->Fleets.empty()) co_return;
  // Built once and reused by each pass for as long as the routine runs.
  const BuffSortIndex index = BuffSortIndex::Build();
  while (true) {
    // The row is read anew at each pass, so no button is held across the wait.
    for (const auto& button : m_model->Fleets.items()) button->RefreshBuff(index);
    co_await plat::WaitForSeconds{kBuffListInterval};
  }
}
