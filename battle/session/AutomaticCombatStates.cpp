/*
 * Decides what the auto-combat does next and announces it on the event bus. The tactical state
 * picks a weapon first and then a target for it, and repeats both on each step while armed; one
 * shot disarms it until the manager or a new entry arms it again. In help mode the weapon is a
 * healing one and the point comes from the manager's NeedAddHp. The fleet state is not stepped but
 * drives itself through timers, one formation slot after the other.
 */
#include "battle/session/AutomaticCombatStates.h"

#include <algorithm>
#include <charconv>

#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSides.h"
#include "battle/units/FightBehavior.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/Formation.h"

namespace {

// The numbers of a comma-separated list; pieces that are no number are passed over.
std::vector<std::int32_t> kindList(const std::string& text) {
  std::vector<std::int32_t> kinds;
  std::size_t start = 0;
  // The bound includes text.size() so that an empty last piece is still visited; start then
  // becomes size + 1 and the loop ends. "3, x,7" gives 3 and 7.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::size_t a = start, b = end;
    while (a < b && text[a] == ' ') ++a;
    while (b > a && text[b - 1] == ' ') --b;
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + a, text.data() + b, value);
    // The number must fill the whole trimmed piece: "12a" stops at the a and is passed over, as is
    // a value too large for the type.
    if (a < b && ec == std::errc() && ptr == text.data() + b) kinds.push_back(value);
    start = end + 1;
  }
  return kinds;
}

}  // namespace

// --- Tactical weapons ----------------------------------------------------------------

bool TacticalWeaponState::CanEnter() {
  if (ChooseAmmos() && ChooseTarget()) return true;
  // In help mode a first try without a healing weapon left help mode: try for an attack.
  return ChooseAmmos() && ChooseTarget();
}

void TacticalWeaponState::EnterState() {
  FSMState::EnterState();
  canFire = true;
}

void TacticalWeaponState::InState() {
  // Weapon and target are chosen anew on each armed step, since counts and units may have changed
  // since CanEnter. When either is missing the state stays armed and tries again.
  if (!canFire || !ChooseAmmos() || !ChooseTarget()) return;
  // Slots count from 1 in PosIndex and from 0 in the event, so slot 2 is sent as 1.
  Messenger::Broadcast(EGameEvent::E_Automatic_TacticalWeapon, std::int32_t(ammo->PosIndex - 1), ammoTargetPos);
  canFire = false;
}

void TacticalWeaponState::ExitState() {
  canFire = false;
  needHelp = false;
  ammo.reset();
  FSMState::ExitState();
}

std::vector<TacticalWeaponState::AmmoType> TacticalWeaponState::GetAmmoType() const {
  if (!needHelp) {
    return {AmmoType::ShockBomb, AmmoType::DecompositionBeam, AmmoType::Terminator, AmmoType::Splitter,
            AmmoType::InterferenceBomb};
  }
  // A rate of 0.5 tries PotentTreatment first; exactly 0.6 already tries TreatmentArm first.
  if (shipHpRate < 0.6f) return {AmmoType::PotentTreatment, AmmoType::TreatmentArm};
  return {AmmoType::TreatmentArm, AmmoType::PotentTreatment};
}

bool TacticalWeaponState::ChooseAmmos() {
  const bool ownUnits = !BattleSceneBehaviour::Attackers.empty();
  for (AmmoType type : GetAmmoType()) {
    const auto& source = AutomaticCombatStateManager::realBattleAmmo;
    ammo = source ? source(type) : std::nullopt;
    if (!ammo || ammo->PosIndex == 0 || ammo->BallteLastCount < 1) continue;
    // Without own units, InterferenceBomb and the healing kinds are passed over, while the other
    // attack kinds can still be chosen.
    if (ownUnits || (type != AmmoType::InterferenceBomb && !needHelp)) return true;
  }
  ammo.reset();
  // Leaving help mode here is what lets the second try in CanEnter, or the next InState, look
  // among the attack kinds.
  needHelp = false;
  return false;
}

bool TacticalWeaponState::ChooseTarget() {
  if (!ammo) return false;
  if (needHelp) return true;
  FightBehavior* unit = GetFightBehavior(ammo->targetType);
  if (!unit) return false;
  ammoTargetPos = unit->transform().position();
  return true;
}

FightBehavior* TacticalWeaponState::GetFightBehavior(const std::string& targetType) {
  const std::vector<std::int32_t> wanted = kindList(targetType);
  if (wanted.empty()) return nullptr;
  std::vector<FightBehavior*> kept;
  for (const plat::Ref<FightBehavior>& entry : BattleSceneBehaviour::Defenders) {
    FightBehavior* unit = entry.get();
    if (!unit || unit->destroying() || !unit->CanBeFind()) continue;
    auto at = std::find(wanted.begin(), wanted.end(), static_cast<std::int32_t>(unit->m_FightBehaviorType));
    if (at == wanted.end()) continue;
    // The place in the list is the rank: for "3,1" a unit of kind 3 gets 0 and goes before one of
    // kind 1 with rank 1, wherever they stand among the defenders.
    unit->ammoTargetIndex = static_cast<std::int32_t>(at - wanted.begin());
    kept.push_back(unit);
  }
  // Units of one kind keep the side's list order.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const FightBehavior* a, const FightBehavior* b) { return a->ammoTargetIndex < b->ammoTargetIndex; });
  return kept.empty() ? nullptr : kept.front();
}

// --- Fleets --------------------------------------------------------------------------

namespace {

// Ships of the attacking fleet's formation in the slot; 0 without fleet or formation.
std::int32_t fleetShips(const AtkFleet* fleet, std::size_t slot) {
  std::shared_ptr<Formation> formation = fleet ? BattleSide::FormationAt(*fleet, static_cast<std::int32_t>(slot)) : nullptr;
  return formation ? formation->fleetCount : 0;
}

std::shared_ptr<AtkFleet> attackingFleet() { return BattleManager::attacker(); }

}  // namespace

bool BattleshipState::CanEnter() {
  std::shared_ptr<AtkFleet> fleet = attackingFleet();
  if (!fleet) return false;
  for (std::size_t i = 0; i < BattleSide::FormationCount(*fleet); ++i) {
    if (fleetShips(fleet.get(), i) > 0) return true;
  }
  return false;
}

void BattleshipState::EnterState() {
  FSMState::EnterState();
  fleetIndex = 0;
  ThrowInShips();
}

void BattleshipState::ThrowInShips() {
  AutomaticCombatStateManager* manager = AutomaticCombatStateManager::Instance.get();
  // Checked again at each timed step, so a step that finds the switch off schedules no further
  // one.
  if (!manager || !manager->isAutomaticCombat()) return;
  std::shared_ptr<AtkFleet> fleet = attackingFleet();
  if (!fleet || fleetIndex < 0 || std::size_t(fleetIndex) >= BattleSide::FormationCount(*fleet)) return;
  // Held weakly, so a pending timer does not keep a replaced state alive; the step then does
  // nothing.
  std::weak_ptr<FSMState> self = weak_from_this();
  auto next = [self] {
    if (auto state = std::dynamic_pointer_cast<BattleshipState>(self.lock())) state->ThrowInShips();
  };
  // For slots holding 0, 5 and 3 ships, slot 0 is passed with a zero delay, slot 1 is announced,
  // slot 2 follows 1.5 s later, and the step after that finds index 3 past the end and stops.
  if (fleetShips(fleet.get(), std::size_t(fleetIndex)) < 1) {
    ++fleetIndex;
    AutomaticCombatStateManager::Schedule(0.0f, next);
    return;
  }
  Messenger::Broadcast(EGameEvent::E_Automatic_Battleship, fleetIndex);
  ++fleetIndex;
  AutomaticCombatStateManager::Schedule(kThrowInterval, next);
}
