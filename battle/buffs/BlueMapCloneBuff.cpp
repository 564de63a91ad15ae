/*
 * Puts a weaker or stronger copy of the holder into the battle and lets the holder outlast its own
 * destruction for as long as the copy lives. ReleaseBlueMap builds the clone, Self_Die hides the
 * holder instead of ending it, and Step then keeps the hidden holder's life equal to the clone's.
 * The clone's death and the end of its time both go through CloneGone. The isDead flag marks a
 * hidden holder and decides whether losing the clone also kills it.
 */
#include <algorithm>

#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/BlueMapSelfBuffs.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/tables/rows/Units.h"
#include "platform/render/Material.h"
#include "ui/services/binding/ExtensionMethods.h"

namespace {

// Where a hidden holder waits for its clone.
const plat::Vector3 kOutOfSight{0.0f, -10000.0f, 0.0f};

}  // namespace

bool BlueMapCloneBuff::Init() {
  BlueMapBuff::Init();
  isDead = false;
  atkPer = Param(1);
  cloneTime = Param(2);
  lifePer = Param(3);
  shipTemp = shipb;
  if (ShipBehaviour* ship = shipb.get()) weapons = ship->weapons;
  // The skill's own trigger is a shot from the last weapon in the list. The listener is added only
  // if the skill is armed at set-up.
  if (autoRelease && !weapons.empty()) {
    if (WeaponBehaviour* last = weapons.back().get()) {
      shotWeapon_ = last;
      last->shotListeners.Add(this, [this] { OnShoot(); });
    }
  }
  return true;
}

void BlueMapCloneBuff::OnShoot() {
  // While disarmed, the listener stays in place, so a shot after the auto-combat is switched back
  // on can still trigger the skill.
  if (!autoRelease) return;
  // Unhooked before the trigger, so one shot is all that counts.
  if (WeaponBehaviour* weapon = shotWeapon_.get()) weapon->shotListeners.Remove(this);
  shotWeapon_ = nullptr;
  AutoTrigger();
}

bool BlueMapCloneBuff::ReleaseBlueMap(std::int32_t bindType, Weapon* weapon) {
  if (!BlueMapBuff::ReleaseBlueMap(bindType, weapon)) return false;
  ShipBehaviour& holder = *shipb;
  // The clone appears beside the holder at a twentieth of the length of its bounds' size vector: a
  // length of 40 puts it 2 units away along x.
  const float reach = SceneObjectExtensionMethods::GetBounds(holder.gameObject()).size().magnitude() / 20.0f;
  ShipBehaviour* clone =
      ShipBehaviorFactory::CreateCloneShip(holder, holder.transform().position() + plat::Vector3(reach, 0.0f, 0.0f), 0);
  if (clone) {
    cloneShip = clone;
    if (Ship* record = clone->ship()) {
      // Full life is scaled first and current life set from it, so the clone starts undamaged:
      // 1000 at a lifePer of 0.5 gives 500 of 500.
      record->life *= lifePer;
      record->setCurrentLife(record->life);
      record->destroyEffect = cloneDieEffect;
      for (const auto& row : record->weapons) {
        if (row) row->originAttack *= atkPer;
      }
      const Ship* own = holder.ship();
      // The negated type keeps the clone from matching the fleet's releases: for a holder of type
      // 3 the clone has -3, and a release for 3 passes it by.
      record->bindBldType = -(own ? own->bindBldType : bindBldType);
    }
    clone->gameObject().setName(clone->gameObject().name() + "(CloneShip)");
    BattleSceneBehaviour::AddFightInfo(*clone, *clone);
    BattleSceneBehaviour::SideOf(holder).emplace_back(*clone);
    clone->SwitchState(std::make_shared<FlyState>());
    flivverListener_ = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_Flivver_Die,
        Listener<ShipBehaviour*>(this, "CloneDie", [this](ShipBehaviour* ship) { OnFlivverDie(ship); })));
    if (plat::Renderer* renderer = clone->Render().get()) {
      if (auto material = plat::MaterialLibrary::Load(kCloneMaterial)) renderer->setMaterial(material);
    }
    std::weak_ptr<BattleBuff> self = weak_from_this();
    lifeTimer = BattleStepRoutines::StartOnce(cloneTime, [self] {
      if (auto buff = std::static_pointer_cast<BlueMapCloneBuff>(self.lock())) buff->LifetimeOver();
    });
  }
  TriggerExtrtaBuff();
  return true;
}

void BlueMapCloneBuff::Self_Die() {
  ShipBehaviour* holder = shipb.get();
  if (!cloneShip) {
    End();
    return;
  }
  // Only the first call hides the holder. Later ones return here, so the destruction effect is not
  // played again.
  if (isDead || !holder) return;
  isDead = true;
  if (plat::GameObject* bar = holder->hpTag.get()) plat::Destroy(*bar);
  // The destruction's sound and effect without the death itself.
  holder->FightBehavior::DestroyHandler();
  holder->SwitchState(std::make_shared<IdleState>());
  holder->transform().setPosition(kOutOfSight);
  Messenger::Broadcast(EGameEvent::E_ResetTarget, static_cast<FightBehavior*>(holder));
}

void BlueMapCloneBuff::Step() {
  BattleBuff::Step();
  if (!IsActive() || !isDead) return;
  FightBehavior* holder = Holder();
  if (!holder) return;
  FightBehavior* clone = cloneShip.get();
  // Covers a clone that is gone or dead while the holder is still hidden: with nothing left to
  // live through, the holder dies as well.
  if (!clone || !clone->IsAlive()) {
    holder->SelfDie();
    return;
  }
  Fightable* own = holder->GetFightable();
  const Fightable* copy = clone->GetFightable();
  if (own && copy && own->CurrentLife() != copy->CurrentLife()) {
    // The difference is passed, not the new value: with the holder at 700 and the clone at 450 it
    // is 250.
    holder->setHp(*own, own->CurrentLife() - copy->CurrentLife(), false);
  }
}

void BlueMapCloneBuff::CloneGone() {
  if (FightBehavior* clone = cloneShip.get()) {
    auto& side = BattleSceneBehaviour::SideOf(*clone);
    side.erase(std::remove_if(side.begin(), side.end(), [clone](const auto& unit) { return unit.get() == clone; }),
               side.end());
  }
  // Stopped here so that a clone that dies early is not ended a second time when its time runs
  // out.
  lifeTimer.Stop();
  // A holder that was never hidden fights on, and only the clone leaves the battle.
  if (!isDead) return;
  FightBehavior* holder = Holder();
  // The holder is fetched before this call and killed after it, so the skill has already left the
  // holder's attributes when SelfDie runs.
  End();
  if (holder) holder->SelfDie();
}

void BlueMapCloneBuff::OnFlivverDie(ShipBehaviour* ship) {
  // The broadcast can concern any ship, so only the one that is this skill's clone gets through.
  if (!ship || static_cast<FightBehavior*>(ship) != cloneShip.get()) return;
  CloneGone();
}

void BlueMapCloneBuff::LifetimeOver() {
  FightBehavior* clone = cloneShip.get();
  if (!clone) return;
  // The clone leaves its side's list before its object is destroyed, so the list does not keep an
  // entry for a destroyed unit.
  CloneGone();
  plat::Destroy(clone->gameObject());
  cloneShip = nullptr;
}

void BlueMapCloneBuff::Destroy() {
  flivverListener_.reset();
  lifeTimer.Stop();
  // The weapon can outlast the skill, and its listener captures this buff's raw pointer, so it has
  // to be removed here.
  if (WeaponBehaviour* weapon = shotWeapon_.get()) weapon->shotListeners.Remove(this);
  shotWeapon_ = nullptr;
  BlueMapBuff::Destroy();
}
