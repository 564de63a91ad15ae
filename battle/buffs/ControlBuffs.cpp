/*
 * Implements the buffs that hide, freeze, taunt or restrict a unit. Init reads the duration or
 * changes the unit, and Destroy reverses what has to be reversed, such as the hidden look, the
 * stopped AI or the taunt link. Hiding ends through a weapon listener or a taunt, while a taunt
 * checks in every step that its releaser still exists.
 */
#include "battle/buffs/ControlBuffs.h"

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "ui/services/ResourcesLoader.h"

namespace {
// Climbs to the topmost parent, so a unit nested under other objects gives the position of its
// whole group.
plat::Vector3 rootPosition(plat::Transform& transform) {
  plat::Transform* top = &transform;
  while (top->parent()) top = top->parent();
  return top->position();
}
}  // namespace

bool HidingBuff::Init() {
  BattleBuff::Init();
  FightBehavior* holder = Holder();
  // A missing holder or one without weapons is not a refusal: the buff stays valid, only without a
  // shot to end it.
  if (!holder) return true;
  holder->AddAttackerHideEffect(false);
  auto* ship = dynamic_cast<ShipBehaviour*>(holder);
  if (!ship) return true;
  behaviour = ship;
  if (ship->weapons.empty() || !ship->weapons.front()) return true;
  weapon = ship->weapons.front();
  // The listener stays on the weapon after the buff ends, so later shots end it again.
  std::weak_ptr<BattleBuff> self = weak_from_this();
  // The weak pointer lets the listener outlive the buff: a shot after its destruction finds
  // nothing to lock and does nothing.
  ship->weapons.front()->shotListeners.Add(this, [self] {
    if (auto buff = self.lock()) static_cast<HidingBuff*>(buff.get())->OnShoot();
  });
  return true;
}

void HidingBuff::OnShoot() {
  if (FightBehavior* holder = Holder()) holder->RemoveSelfAttrib(this);
}

void HidingBuff::Step() {
  FightBehavior* holder = Holder();
  if (holder && holder->HasBuff<TauntBuff>()) {
    // Removal goes by class, so this buff is among those removed and nothing may follow that needs
    // it.
    holder->mBuffMgr->RemoveBuff<HidingBuff>();
  }
}

void HidingBuff::Destroy() {
  BattleBuff::Destroy();
  if (FightBehavior* holder = Holder()) holder->AddAttackerHideEffect(true);
}

bool FreezingBuff::Init() {
  BattleBuff::Init();
  mFreezingTime = Param(1);
  FightBehavior* holder = Holder();
  // Firing, moving and turning are stopped once here; Destroy hands an armed unit back to its AI
  // with ResetAI.
  if (auto* armed = dynamic_cast<ArmerBehavior*>(holder)) armed->StopFire();
  if (auto* ship = dynamic_cast<ShipBehaviour*>(holder)) {
    ship->StopMove(true);
    ship->StopRotate();
  }
  return true;
}

void FreezingBuff::Destroy() {
  if (auto* armed = dynamic_cast<ArmerBehavior*>(Holder())) armed->ResetAI();
  BattleBuff::Destroy();
}

bool TauntBuff::Init() {
  auto* ship = dynamic_cast<ShipBehaviour*>(Holder());
  // Tested before the base Init, so a refused holder is left untouched.
  if (!ship) return false;
  BattleBuff::Init();
  FightBehavior* releaser = Releaser();
  ship->SetTarget(releaser, false);
  if (releaser) releaser->AddTauntTarget(*ship);
  mTauntEff = ResourcesLoader::loadInstance("guard_lightshandian01", &ship->gameObject());
  if (mTauntEff) mTauntEff->transform().setLocalPosition(plat::Vector3::zero);
  RefreshEffect();
  return true;
}

void TauntBuff::RefreshEffect() {
  FightBehavior* holder = Holder();
  FightBehavior* releaser = Releaser();
  if (!mTauntEff || !holder || !releaser) return;
  auto* line = mTauntEff->GetComponentInChildren<plat::LineRenderer>(true);
  if (!line) return;
  // The line needs two points before they can be set: 0 at the releaser, 1 at the taunted ship.
  if (line->positionCount() < 2) line->setPositionCount(2);
  line->SetPosition(1, rootPosition(holder->transform()));
  line->SetPosition(0, rootPosition(releaser->transform()));
}

void TauntBuff::Step() {
  BattleBuff::Step();
  maccTime += BattleSceneBehaviour::clock().stepSeconds();
  // Only the line disappears after a second; the taunt itself goes on.
  if (maccTime > 1.0f && mTauntEff && mTauntEff->activeSelf()) mTauntEff->SetActive(false);
  FightBehavior* holder = Holder();
  if (!Releaser()) {
    if (holder) holder->RemoveBattleBuff(this);
    // Returning at once matters, as the buff has just been taken from its holder.
    return;
  }
  RefreshEffect();
}

void TauntBuff::Destroy() {
  FightBehavior* holder = Holder();
  // Undoes the AddTauntTarget of Init, which needs both units to be still there.
  if (FightBehavior* releaser = Releaser(); releaser && holder) releaser->RemoveTauntTarget(*holder);
  BattleBuff::Destroy();
  if (mTauntEff) plat::Destroy(*mTauntEff);
}

bool ForbidAttackBuff::Init() {
  BattleBuff::Init();
  m_existTime = buffData->Pamr1Float();
  return true;
}

bool SpecializedBuff::Init() {
  BattleBuff::Init();
  existTime = Param(1);
  return true;
}
