/*
 * Runs an armed unit through a battle. C_Awake settles whether it steps its own AI, BattleInit
 * binds its weapons to slots of the model, and C_FixedUpdate then steps the current state through
 * RunAI. Steps and resets change state through SwitchState, which pairs OnExit with OnEnter and
 * tells the state its unit. The states rely in turn on the target, fire, range and aim methods
 * here. Weapons and the target are references that can become empty, so they are tested at use.
 */
#include "battle/units/ArmerBehavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "battle/ai/AtkState.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/KestrionDebug.h"
#include "platform/math/Vector3.h"

namespace {

bool nameHas(const plat::GameObject& object, std::string_view text) {
  return object.name().find(text) != std::string::npos;
}

// The side's colonize ship in the scene, or none.
ColonizeShipBehaviour* colonizeShip(bool attackingSide) {
  const plat::Ref<plat::Behaviour>& ship =
      attackingSide ? BattleSceneBehaviour::attackColonizeShip : BattleSceneBehaviour::defenderColonizeShip;
  // The cast gives null both for an empty reference and for a behaviour of another type.
  return dynamic_cast<ColonizeShipBehaviour*>(ship.get());
}

// The angle in double: near 5 degrees a float angle is off by some 1e-5 degrees, which
// can move a target across the aim bound. Zero vectors give 0, as the engine's angle does.
double degreesBetween(const plat::Vector3& a, const plat::Vector3& b) {
  double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
  double aa = double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z;
  double bb = double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z;
  double denominator = std::sqrt(aa * bb);
  if (denominator < 1e-15) return 0.0;
  // Rounding can push the quotient just past 1, where acos gives no number; the comparison with 5
  // degrees would then fail for a target dead ahead.
  return std::acos(std::clamp(dot / denominator, -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

}  // namespace

std::string ArmerBehavior::SlotName(std::int32_t attackType) {
  switch (attackType) {
    case Weapon::CANNON: return "cannon";
    case Weapon::LASER: return "laser";
    case Weapon::MISSILE: return "missile";
    default: return {};
  }
}

plat::GameObject* ArmerBehavior::FindFreeSlot(plat::GameObject& object, const std::string& name) {
  // An unknown attack type has an empty slot name, which would otherwise match an unnamed object.
  if (name.empty()) return nullptr;
  // A bound slot no longer counts as free, so two cannons in a record land on two different
  // "cannon" objects.
  if (object.name() == name && !object.GetComponent<WeaponBehaviour>()) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    plat::GameObject* child = object.GetChild(i);
    if (!child) continue;
    if (plat::GameObject* found = FindFreeSlot(*child, name)) return found;
  }
  return nullptr;
}

void ArmerBehavior::BattleInit() {
  // Returning here also skips the buff setup at the end, so a repeated call does not apply the
  // unit's own buffs twice.
  if (!weapons.empty()) return;
  if (Ship* record = ship()) {
    for (const auto& weapon : record->weapons) {
      if (!weapon) continue;
      plat::GameObject* slot = FindFreeSlot(gameObject(), SlotName(weapon->attackType));
      if (!slot) {
        KestrionDebug::LogWarning(fmt::format("[{}]Not fund slot type:{},weapon sid[{}]", record->path,
                                              weapon->attackType, weapon->sid));
        continue;
      }
      auto& behaviour = slot->AddComponent<WeaponBehaviour>();
      behaviour.initWeapon(weapon, *this);
      weapons.emplace_back(behaviour);
    }
  }
  // Runs for units without a ship record as well.
  InitBeforeBattleBuff();
}

void ArmerBehavior::StartFire() {
  if (battleCamp() == BattleCamp::Attacker) {
    if (auto* hiding = getBuff<HidingBuff>()) {
      // The buff may be held as a battle buff or as one of the unit's own attributes, so the
      // second removal is tried when the first finds nothing.
      if (!RemoveBattleBuff(hiding)) RemoveSelfAttrib(hiding);
    }
  }
  // The size is reread each round and no iterator is held, so a change to the list during the loop
  // cannot invalidate one.
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    if (WeaponBehaviour* weapon = weapons[i].get()) weapon->StartFire();
  }
}

void ArmerBehavior::StopFire() {
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    if (WeaponBehaviour* weapon = weapons[i].get()) weapon->StopFire();
  }
}

void ArmerBehavior::bindBattleTag(DUIAdapter& label) {
  battleTag = label;
  label.IsVisiable(false);
}

void ArmerBehavior::SetLastFireTime() {
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    if (WeaponBehaviour* weapon = weapons[i].get()) weapon->SetLastFireTime();
  }
}

void ArmerBehavior::StopSelf(bool immediately) {
  StopMove(immediately);
  StopFire();
  StopRotate();
}

void ArmerBehavior::PauseSelf(bool pause) {
  if (pause) {
    // Stops movement, fire and turning, but leaves the AI state and the target in place for the
    // resume.
    StopSelf(true);
  } else if (dynamic_cast<AtkState*>(mAIState.get())) {
    StartFire();
  }
}

void ArmerBehavior::FireTarget(FightBehavior* unit) {
  // Sets the target directly, without the taunt and selection checks of SetTarget.
  m_target = unit;
  StartFire();
}

bool ArmerBehavior::isWeaponType(std::int32_t attackType) const {
  if (weapons.empty()) return false;
  WeaponBehaviour* first = weapons.front().get();
  return first && first->weaponType == attackType;
}

bool ArmerBehavior::SetTarget(FightBehavior* unit, bool ignoreCanBeSelected) {
  // Tested first, so a taunt also blocks clearing the target while its releaser exists.
  if (auto* taunt = getBuff<TauntBuff>(); taunt && taunt->Releaser() != unit) return false;
  if (m_target.get() == unit) return false;
  if (!ignoreCanBeSelected && unit && !unit->CanBeSelected(ship())) return false;
  m_target = unit;
  return true;
}

void ArmerBehavior::ResetTarget(FightBehavior* unit) {
  // The event can name any unit, so one that is not the current target is ignored.
  if (!unit || m_target.get() != unit) return;
  // Cleared before the reset, so the new state is entered without the old target.
  m_target = nullptr;
  ResetAI();
}

std::shared_ptr<AIState> ArmerBehavior::SwitchState(std::shared_ptr<AIState> state) {
  if (state && state == mAIState) return mAIState;
  if (!state) return mAIState;
  if (mAIState) mAIState->OnExit();
  mAIState = std::move(state);
  // OnEnter may switch state again and replace mAIState. This second pointer keeps the entered
  // state alive until its call returns, and the return below then gives the state of the nested
  // switch.
  std::shared_ptr<AIState> entered = mAIState;
  // Set before OnEnter, which may already need the unit.
  entered->SelfShip = *this;
  entered->OnEnter();
  return mAIState;
}

std::shared_ptr<AIState> ArmerBehavior::ResetAI() {
  bool stay = nameHas(gameObject(), "guard") || nameHas(gameObject(), "turret");
  Ship* record = ship();
  // The provider builds a new state, so even an idle unit leaves and enters again, and its next
  // FindTarget searches at once.
  std::shared_ptr<AIState> state = AIState::GetNoTargetState(IsAttacker(), record ? record->AIType : 0, stay);
  if (!state) return mAIState;
  return SwitchState(std::move(state));
}

// Reinforcements, turrets and ships with isStopMove set are exempt; other units are held while
// their own side's colonize ship moves.
bool ArmerBehavior::HeldByColonizeShip() const {
  if (battleCamp() == BattleCamp::Reinforcement) return false;
  if (m_FightBehaviorType == FightBehaviorType::turret) return false;
  if (auto* self = dynamic_cast<const ShipBehaviour*>(this); self && self->isStopMove) return false;
  ColonizeShipBehaviour* colonize = colonizeShip(IsAttacker());
  return colonize && colonize->isMove;
}

void ArmerBehavior::RunAI() {
  // A unit without a state only enters one here; its first step comes with the next call.
  if (!mAIState) {
    ResetAI();
    return;
  }
  // Step may itself cause a switch, for example through ResetTarget, so this copy keeps the
  // running state alive.
  std::shared_ptr<AIState> current = mAIState;
  std::shared_ptr<AIState> next = current->Step();
  if (!next || next == current) return;
  // The change is dropped, not stored: the current state steps again next time and has to offer it
  // anew.
  if (HeldByColonizeShip()) return;
  SwitchState(std::move(next));
}

void ArmerBehavior::C_FixedUpdate() {
  // Comes before the checks, so buffs keep running on a frozen unit and outside battle.
  FightBehavior::C_FixedUpdate();
  if (!BattleManager::InBattle() || !m_ownAI) return;
  if (HasBuff<FreezingBuff>() || HasBuff<GravitonBeamBuff>()) return;
  RunAI();
}

std::int32_t ArmerBehavior::GetInjuredLevel() const {
  Fightable* unit = GetFightable();
  // A unit without a fightable counts as hurt. Life 100 of 100 with a shield gives 0, and 99 of
  // 100 without one gives 3.
  bool full = unit && unit->CurrentLife() >= unit->life;
  bool shielded = HasBuff<ShieldBuff>();
  if (shielded) return full ? 0 : 1;
  return full ? 2 : 3;
}

// The cases go from widest to narrowest, and the first match wins. Without a ship record hasAlert
// stays false, so no distance is reached unless the low-station case admits the unit.
ArmerBehavior::AlertRule ArmerBehavior::CurrentAlertRule() const {
  AlertRule rule;
  Ship* record = ship();
  bool lockTarget = record && record->lockTarget;
  bool slgBattle = BattleSceneBehaviour::SLGBattle();
  if (slgBattle && !lockTarget) {
    rule.admitsAll = true;
    return rule;
  }
  if (BattleManager::colonizeState != ColonizeAttackState::None || (!lockTarget && IsAttacker())) {
    rule.admitsFound = true;
    return rule;
  }
  if (record) {
    rule.hasAlert = true;
    rule.alert = record->alert;
  }
  // Beyond alert range while the defending colonize ship's station is low, all but turrets.
  ColonizeShipBehaviour* defending = colonizeShip(false);
  // Can be set together with hasAlert; reaches then accepts any distance, because either flag is
  // enough.
  rule.admitsFound = !slgBattle && defending && defending->LowHp() && m_FightBehaviorType != FightBehaviorType::turret;
  return rule;
}

bool ArmerBehavior::InAlertRange(const AlertRule& rule, float distance, FightBehavior* unit) const {
  if (rule.admitsAll) return true;
  // Without a unit only the distance is judged.
  if (unit && !CanFind(*unit)) return false;
  return rule.reaches(distance);
}

bool ArmerBehavior::InAtkRange(FightBehavior* unit) const {
  Ship* record = ship();
  if (!unit || !record) return false;
  float d = AIState::Distance(*unit, *this);
  return record->rangeMin < d && d < record->range;
}

bool ArmerBehavior::IsAimTarget(FightBehavior* unit) const {
  if (!unit) return false;
  const plat::Transform& self = transform();
  // A positive local z means anywhere in the front half, so a target 80 degrees off the nose still
  // counts for missiles.
  if (isWeaponType(Weapon::MISSILE)) return self.InverseTransformPoint(unit->transform().position()).z > 0.0f;
  // A target at the unit's own position gives a zero vector, hence 0 degrees, and counts as aimed
  // at.
  return degreesBetween(self.forward(), unit->transform().position() - self.position()) < 5.0;
}

void ArmerBehavior::AddBattleListener() {
  // A second subscription would run ResetTarget twice for each event.
  if (resetTargetListener_.subscribed) return;
  resetTargetListener_.subscription =
      Messenger::Subscription(Messenger::AddListener(EGameEvent::E_ResetTarget, this, &ArmerBehavior::ResetTarget));
  resetTargetListener_.subscribed = true;
}

void ArmerBehavior::RemoveBattleListener() {
  resetTargetListener_.subscription.reset();
  resetTargetListener_.subscribed = false;
}

void ArmerBehavior::C_Awake() {
  FightBehavior::C_Awake();
  // Read once, so the behaviour type has to be set before the unit wakes.
  m_ownAI = m_FightBehaviorType != FightBehaviorType::guard;
  AddBattleListener();
}

void ArmerBehavior::C_Destroy() {
  FightBehavior::C_Destroy();
  if (mAIState) mAIState->OnExit();
  // The listener was registered with this unit's address, so it has to go before the unit does.
  RemoveBattleListener();
}

void ArmerBehavior::RemapReferences(const plat::CloneMap& map) {
  FightBehavior::RemapReferences(map);
  // Points the copy at its own slots' behaviours; otherwise it would fire the original's weapons.
  for (auto& weapon : weapons) map.Remap(weapon);
  // A state drives one unit: the copy finds its own.
  mAIState.reset();
}
