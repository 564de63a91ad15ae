/*
 * Runs three skills that a ship uses on itself, each built as set-up, release, countdown and
 * clean-up. Init reads the numbers from the effect row and, for a skill that releases on its own,
 * hooks a shot or hit listener onto the unit. Once the base ReleaseBlueMap agrees, the change is
 * applied, and a shot count or the scene clock later leads to its undoing and to End. The
 * listeners hold a bare pointer to the buff, so Destroy must take them off, and flags such as
 * applied_, filtered_ and hidden_ keep a change from being applied or undone twice.
 */
#include "battle/buffs/BlueMapSelfBuffs.h"

#include <cmath>

#include "battle/buffs/BattleBuffMgr.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/AIState.h"
#include "battle/units/HitEvent.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Units.h"
#include "platform/math/Color.h"

namespace {

float skillStepSeconds() { return BattleSceneBehaviour::clock().stepSeconds(); }

// The pose is read at the call, so the caller's order of moving the unit and asking for the effect
// decides where it appears.
plat::Ref<plat::GameObject> effectAt(const std::string& path, FightBehavior& unit, bool attached) {
  const plat::Transform& pose = unit.transform();
  plat::Ref<plat::GameObject> parent;
  if (attached) parent = unit.gameObject();
  return BattleEffectManager::InitEffect(path, pose.position(), pose.rotation(), parent);
}

}  // namespace

// --- Frenzy ------------------------------------------------------------------------------

bool BlueMapCrazyBuff::Init() {
  BlueMapBuff::Init();
  IsActive(false);
  cdReducePer = Param(1);
  // OnShoot lowers the count before testing it: a parameter of 5 gives 6 here, and the sixth
  // counted shot ends the frenzy.
  time = ParamInt(2) + 1;
  lifePer = Param(3);
  if (auto* armed = dynamic_cast<ArmerBehavior*>(Holder())) {
    ship = std::dynamic_pointer_cast<Ship>(armed->record);
    weapons = armed->weapons;
  }
  if (ship && buffData->canReleaseExtraBuff) lockSpeedAdd = ship->LockSpeed() * buffData->blueMapParamsAdd;
  if (autoRelease) AttachShot();
  return true;
}

// Listens to the last weapon alone, so shots of the others neither count nor cost life. While
// shotWeapon_ is set a further call does nothing, which lets both Init and SetAttackCD call it.
void BlueMapCrazyBuff::AttachShot() {
  if (shotWeapon_ || weapons.empty()) return;
  WeaponBehaviour* last = weapons.back().get();
  if (!last) return;
  shotWeapon_ = last;
  last->shotListeners.Add(this, [this] { OnShoot(); });
}

void BlueMapCrazyBuff::DetachShot() {
  if (WeaponBehaviour* weapon = shotWeapon_.get()) weapon->shotListeners.Remove(this);
  shotWeapon_ = nullptr;
}

void BlueMapCrazyBuff::Paint(bool red) {
  FightBehavior* holder = Holder();
  plat::Renderer* renderer = holder ? holder->Render().get() : nullptr;
  if (!renderer) return;
  for (const auto& material : renderer->materials()) {
    if (material) material->setColor(red ? plat::Color::red : plat::Color::white);
  }
}

bool BlueMapCrazyBuff::ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) {
  if (!BlueMapBuff::ReleaseBlueMap(bindType, weapon)) return false;
  SetAttackCD(true);
  IsActive(true);
  return true;
}

void BlueMapCrazyBuff::SetAttackCD(bool add) {
  if (!Holder() || weapons.empty()) return;
  // Removing what was never applied would divide the cooldowns back too far.
  if (add == applied_) return;
  applied_ = add;
  for (const auto& held : weapons) {
    WeaponBehaviour* weapon = held.get();
    if (!weapon || !weapon->m_weapon) continue;
    Weapon& row = *weapon->m_weapon;
    if (add) {
      // AttackCD is scaled in place, so it needs exactly one division for each multiplication;
      // hitCD and lifeTime are worked out from the stored origin values instead.
      weapon->AttackCD *= cdReducePer;
      row.hitCD = weapon->originHitCD * cdReducePer;
      if (weapon->weaponType == Weapon::LASER) row.lifeTime = weapon->originLifeTime * cdReducePer;
      if (ship) ship->lockSpeedAdd += lockSpeedAdd;
    } else {
      weapon->AttackCD /= cdReducePer;
      row.hitCD = weapon->originHitCD;
      row.lifeTime = weapon->originLifeTime;
      // Keeps the sum of last fire time and cooldown unchanged, so the weapon is ready when it
      // would have been. With cdReducePer 0.5, last fire at 10 and a shortened cooldown of 2, the
      // sum is 12; afterwards the cooldown is 4, the fire time moves back by 2 to 8, and the sum
      // is still 12.
      weapon->m_lastFireTime -= weapon->AttackCD * (1.0f - cdReducePer);
      if (ship) ship->lockSpeedAdd -= lockSpeedAdd;
    }
  }
  if (add) {
    // Released while armed, the handler was attached at set-up; released otherwise, now.
    AttachShot();
    Paint(true);
  } else {
    DetachShot();
    IsActive(false);
    Paint(false);
  }
}

void BlueMapCrazyBuff::OnShoot() {
  FightBehavior* holder = Holder();
  if (!holder) return;
  // A skill that is active, or was released by hand, only keeps its colour here; an armed one
  // still waiting uses this shot to ask for its release.
  if (IsActive() || !autoRelease) {
    if (plat::Renderer* renderer = holder->Render().get()) {
      for (const auto& material : renderer->materials()) {
        if (!material) continue;
        if (material->color() == plat::Color::red) break;
        material->setColor(plat::Color::red);
      }
    }
  } else {
    AutoTrigger();
  }
  if (Fightable* record = holder->GetFightable()) {
    // The cost is a share of the life left, not of the full life: with lifePer 0.1, a life of 1000
    // gives a hit of 100, and a life of 900 one of 90.
    HitEvent hit(holder->transform().position(), record->CurrentLife() * lifePer, holder, nullptr);
    holder->OnAmmoHit(&hit);
  }
  if (--time <= 0) {
    // The weapons are restored before End, while the buff still has its holder and its list.
    SetAttackCD(false);
    End();
  }
}

void BlueMapCrazyBuff::Destroy() {
  DetachShot();
  BlueMapBuff::Destroy();
}

// --- Time rewind -------------------------------------------------------------------------

bool BlueMapTimeBackBuff::Init() {
  BlueMapBuff::Init();
  time = Param(1);
  reducePer = Param(2);
  if (autoRelease) AttachFilter();
  return true;
}

// Reached from Init for an armed skill and from the release otherwise; filtered_ keeps the damage
// from being scaled by two filters.
void BlueMapTimeBackBuff::AttachFilter() {
  FightBehavior* holder = Holder();
  if (filtered_ || !holder) return;
  filtered_ = true;
  holder->onHitFunc.Add(this, [this](float damage) { return OnHitFunc(damage); });
}

void BlueMapTimeBackBuff::DetachFilter() {
  if (!filtered_) return;
  filtered_ = false;
  if (FightBehavior* holder = Holder()) holder->onHitFunc.Remove(this);
}

float BlueMapTimeBackBuff::OnHitFunc(float damage) {
  // The factor is the share that gets through, not the share taken off: with reducePer 0.3 a hit
  // of 200 comes out as 60.
  if (!autoRelease || IsActive()) return damage * reducePer;
  AutoTrigger();
  return damage;
}

bool BlueMapTimeBackBuff::ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) {
  if (!BlueMapBuff::ReleaseBlueMap(bindType, weapon)) return false;
  FightBehavior& holder = *Holder();
  IsActive(true);
  if (!autoRelease) AttachFilter();
  // This snapshot is what Rewind goes back to; a holder without a fight record counts as having 0
  // life.
  beforeHp = holder.GetFightable() ? holder.GetFightable()->CurrentLife() : 0.0f;
  beforePosition = holder.transform().position();
  beforeRotation = holder.transform().eulerAngles();
  loopEffect = effectAt("timeback_03", holder, true);
  return true;
}

void BlueMapTimeBackBuff::Step() {
  if (!IsActive()) return;
  time -= skillStepSeconds();
  if (time <= 0.0f) Rewind();
}

void BlueMapTimeBackBuff::Rewind() {
  // The filter and the loop effect go first, so they are cleared even when the holder is already
  // gone.
  DetachFilter();
  if (plat::GameObject* loop = loopEffect.get()) plat::Destroy(*loop);
  loopEffect = nullptr;
  FightBehavior* holder = Holder();
  if (!holder) {
    End();
    return;
  }
  // Played before the move, at the place the unit leaves; the matching effect below comes after
  // the move and so appears at the restored place.
  effectAt(backEffectPathHide, *holder, false);
  if (Fightable* record = holder->GetFightable()) {
    // With 800 stored and 500 now, d is 300 and that much is healed.
    const float d = beforeHp - record->CurrentLife();
    if (d >= 0.0f) {
      holder->AddHp(d, nullptr);
    } else {
      holder->setHp(*record, std::fabs(d), false);
    }
  }
  holder->transform().setPosition(beforePosition);
  holder->transform().setEulerAngles(beforeRotation);
  effectAt(backEffectPathShow, *holder, false);
  // Sent after the unit has been put back, so whoever reacts to it finds the restored position.
  Messenger::Broadcast(EGameEvent::E_ResetTarget, holder);
  if (auto* armed = dynamic_cast<ArmerBehavior*>(holder)) {
    const Ship* row = armed->ship();
    const std::string name = row ? row->name : std::string();
    // A ship whose name contains either word gets the staying variant of the idle state; a missing
    // row gives an empty name, AI type 0 and no staying.
    const bool stay = name.find("guard") != std::string::npos || name.find("turret") != std::string::npos;
    if (auto state = AIState::GetNoTargetState(isAttacker, row ? row->AIType : 0, stay)) armed->SwitchState(state);
  }
  holder->mBuffMgr->RemoveAttributeBuff(BuffAttribute::DeBuff);
  TriggerExtrtaBuff();
  End();
}

void BlueMapTimeBackBuff::Destroy() {
  DetachFilter();
  BlueMapBuff::Destroy();
}

// --- Cloak -------------------------------------------------------------------------------

bool BlueMapHidingBuff::Init() {
  BlueMapBuff::Init();
  shipTemp = shipb;
  time = Param(1);
  buffSid = std::int16_t(ParamInt(2));
  if (buffData->canReleaseExtraBuff) atkAddPer += buffData->blueMapParamsAdd;
  if (autoRelease && Holder()) {
    // One of two ways an armed cloak is released; the other is the check for control debuffs in
    // Step. The weapon is passed on because Hide treats lasers differently.
    Holder()->onHit.Add(this, [this](float /*damage*/, Weapon* weapon) { AutoTrigger(weapon); });
  }
  return true;
}

bool BlueMapHidingBuff::ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) {
  if (!BlueMapBuff::ReleaseBlueMap(bindType, weapon)) return false;
  Hide(weapon);
  return true;
}

void BlueMapHidingBuff::See(bool show) {
  FightBehavior* holder = Holder();
  if (!holder) return;
  if (isAttacker) {
    holder->AddAttackerHideEffect(show);
  } else {
    holder->AddHideEffect(show);
  }
}

void BlueMapHidingBuff::Hide(Weapon* weapon) {
  FightBehavior* holder = Holder();
  if (!holder) return;
  holder->mBuffMgr->RemoveControlBuff();
  // The hit listener has done its work, and hits taken under the cloak must not ask for another
  // release.
  holder->onHit.Remove(this);
  See(false);
  hidden_ = true;
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  if (auto row = tables ? tables->battleEffectSample.getInstance(buffSid) : nullptr) {
    // The extra buff goes through the same factory and may be refused; the cloak then runs without
    // it and addBuff stays empty for StopHide.
    addBuff = BattleBuff::create(holder->mBuffMgr.get(), row, holder, nullptr);
    if (addBuff) holder->mSelfAttrib.push_back(addBuff);
  }
  // A release by a laser hit skips the general target reset; with no weapon given, as when Step
  // releases, the reset is sent.
  if (!weapon || !weapon->IsLaser()) Messenger::Broadcast(EGameEvent::E_ResetTarget, holder);
  Messenger::Broadcast(EGameEvent::E_ResetTargetForAmmo, holder);
  if (Ship* record = ShipRecord()) {
    for (const auto& row : record->weapons) {
      if (row) row->AddAttack(atkAddPer);
    }
  }
}

void BlueMapHidingBuff::Step() {
  if (IsActive()) {
    time -= skillStepSeconds();
    if (time <= 0.0f) StopHide();
    return;
  }
  FightBehavior* holder = Holder();
  if (autoRelease && holder && shipb && holder->mBuffMgr->HasControlBuff()) AutoTrigger();
}

// Ends the timed part and takes back the attack bonus and the extra buff. The look is not restored
// here but in Destroy, which tests hidden_.
void BlueMapHidingBuff::StopHide() {
  IsActive(false);
  FightBehavior* holder = Holder();
  if (Ship* record = ShipRecord()) {
    for (const auto& row : record->weapons) {
      if (row) row->ResetAttack();
    }
  }
  // End and RemoveBattleBuff may drop the last outside owner, and addBuff is still read after
  // them, so the buff holds itself until the method returns.
  std::shared_ptr<BattleBuff> keep = shared_from_this();
  End();
  if (!holder) return;
  holder->RemoveBattleBuff(this);
  if (addBuff) {
    auto& attribs = holder->mSelfAttrib;
    for (auto it = attribs.begin(); it != attribs.end(); ++it) {
      if (*it == addBuff) {
        // Erasing invalidates the iterator, so the loop has to stop here.
        attribs.erase(it);
        break;
      }
    }
  }
}

void BlueMapHidingBuff::Destroy() {
  if (FightBehavior* holder = Holder()) holder->onHit.Remove(this);
  BlueMapBuff::Destroy();
  // A cloak that was never released must not touch the look, and clearing the flag first makes a
  // repeated Destroy harmless to it.
  if (hidden_) {
    hidden_ = false;
    See(true);
  }
}
