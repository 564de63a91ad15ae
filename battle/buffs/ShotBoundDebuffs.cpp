/*
 * Ties a debuff on a target to the shots of one ship. BindShip hooks the release to the ship's
 * first weapon, AddBuff hands the row to a unit and remembers both unit and debuff, and the
 * weapon's ShootOver event takes the debuff back. The debuffs also watch their releaser in Step
 * and remove themselves when it is lost, so either end can finish the bond. The release therefore
 * holds the debuff weakly.
 */
#include "battle/buffs/ShotBoundDebuffs.h"

#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/ReleaseRows.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/WeaponBehaviour.h"
#include "ui/services/sound/SoundKit.h"

namespace {

// Seconds before the beam's end at which its look closes.
constexpr float kBeamEarlyClose = 0.7f;

// The releaser is gone from the battle or dead.
bool shotReleaserLost(const BattleBuff& buff) {
  FightBehavior* releaser = buff.Releaser();
  return !releaser || releaser->IsDead();
}

std::shared_ptr<Ship> releaserShipRecord(FightBehavior* unit) {
  return unit ? std::dynamic_pointer_cast<Ship>(unit->record) : nullptr;
}

}  // namespace

// --- The shared release --------------------------------------------------------------

bool ShotBoundRelease::BindShip() {
  auto* ship = dynamic_cast<ShipBehaviour*>(Holder());
  if (!ship) return false;
  shipb = ship;
  // Read before the weapon test, so a malformed path throws even on a ship without weapons.
  sid = ReleasedRowSid(*buffData);
  WeaponBehaviour* first = ship->weapons.empty() ? nullptr : ship->weapons.front().get();
  if (!first) return false;
  wep = first;
  std::weak_ptr<BattleBuff> self = weak_from_this();
  // Destroy removes the listener under the key this; the weak pointer keeps a late event off a
  // dead buff.
  first->ShootOver.Add(this, [self] {
    if (auto buff = self.lock()) static_cast<ShotBoundRelease*>(buff.get())->ShootOver();
  });
  return true;
}

const std::shared_ptr<BattleEffect>& ShotBoundRelease::HandedRow() {
  // Kept once found; a missing row is looked up again at each call, with warned_ holding it to one
  // warning.
  if (!buff) buff = ReleasedRow(sid, *buffData, warned_);
  return buff;
}

void ShotBoundRelease::ShootOver() {
  FightBehavior* holding = Target();
  std::shared_ptr<BattleBuff> given = bbuff.lock();
  // Takes back exactly the debuff this release gave, not another of the same type.
  if (holding && given) holding->RemoveBattleBuff(given.get());
}

void ShotBoundRelease::Destroy() {
  // Runs while target and weapon are still held, and as a virtual call, so the beam's animation
  // closes too.
  ShootOver();
  if (WeaponBehaviour* weapon = wep.get()) {
    weapon->ShootOver.Remove(this);
    weapon->shotListeners.Remove(this);
  }
  BattleBuff::Destroy();
}

// --- Graviton beam -------------------------------------------------------------------

bool ReleaseGravitonBeamBuff::Init() {
  BattleBuff::Init();
  auto* ship = dynamic_cast<ShipBehaviour*>(Holder());
  if (!ship) return true;
  if (auto* animator = ship->gameObject().GetComponentInChildren<plat::Animator>()) {
    if (!animator->enabled()) animator->setEnabled(true);
    m_ani = animator;
  }
  if (!BindShip()) return true;
  std::weak_ptr<BattleBuff> self = weak_from_this();
  wep->shotListeners.Add(this, [self] {
    if (auto buff = self.lock()) static_cast<ReleaseGravitonBeamBuff*>(buff.get())->OnShoot();
  });
  // The listener hears only shots from here on, so the animation is started once by hand.
  OnShoot();
  return true;
}

void ReleaseGravitonBeamBuff::PlayAni() {
  plat::Animator* animator = m_ani.get();
  ShipBehaviour* ship = shipb.get();
  if (!animator || !ship) return;
  animator->SetBool("Fire", true);
  SoundKit::playSound(ship->transform().position(), "ship_21_open");
}

void ReleaseGravitonBeamBuff::StopAni() {
  plat::Animator* animator = m_ani.get();
  ShipBehaviour* ship = shipb.get();
  if (!animator || !ship) return;
  animator->SetBool("Fire", false);
  SoundKit::playSound(ship->transform().position(), "ship_21_notopen");
}

void ReleaseGravitonBeamBuff::OnShoot() { PlayAni(); }

void ReleaseGravitonBeamBuff::Step() {
  BattleBuff::Step();
  plat::Animator* animator = m_ani.get();
  WeaponBehaviour* weapon = wep.get();
  if (!animator || !weapon || !weapon->m_weapon || !animator->GetBool("Fire")) return;
  float remain = weapon->BeamTimeLeft();
  // With 0.5 left the look closes, and since StopAni clears Fire the check above stops later steps
  // from playing the sound again. At 0 it is left to ShootOver, which is silent.
  if (remain > 0.0f && remain <= kBeamEarlyClose) StopAni();
}

void ReleaseGravitonBeamBuff::ShootOver() {
  if (plat::Animator* animator = m_ani.get()) animator->SetBool("Fire", false);
  ShotBoundRelease::ShootOver();
}

void ReleaseGravitonBeamBuff::AddBuff(FightBehavior* armer) {
  if (!armer || !shipb || !HandedRow()) return;
  // The previous target is freed before the new one is tested, so it loses the beam even when the
  // new unit is refused.
  if (FightBehavior* last = target.get(); last && last != armer) {
    last->RemoveBattleBuff<GravitonBeamBuff>();
    target = nullptr;
  }
  if (!buff->IsBuffTarget(armer)) {
    bbuff.reset();
    return;
  }
  // A unit already pinned, by this ship or another, is left as it is.
  if (armer->HasBuff<GravitonBeamBuff>()) return;
  BattleBuff* pin = armer->AddBattleBuff(buff, shipb.get());
  bbuff = pin ? pin->weak_from_this() : std::weak_ptr<BattleBuff>();
  target = armer;
}

bool GravitonBeamBuff::Init() {
  BattleBuff::Init();
  shipb = dynamic_cast<ArmerBehavior*>(Holder());
  releaseShipBehaviour = dynamic_cast<ArmerBehavior*>(Releaser());
  // The shared record can outlive the releaser's unit, so Destroy can still name it to the holder.
  s = releaserShipRecord(Releaser());
  if (ArmerBehavior* held = shipb.get()) {
    // Everything stopped here is handed back to the AI by ResetAI in Destroy.
    held->StopFire();
    held->StopMove(true);
    held->StopRotate();
  }
  return true;
}

void GravitonBeamBuff::Step() {
  BattleBuff::Step();
  bool marching = false;
  if (ArmerBehavior* releaser = releaseShipBehaviour.get()) {
    marching = dynamic_cast<MarchState*>(releaser->mAIState.get()) != nullptr;
  }
  // The pin lasts only while the releaser lives and is not in MarchState.
  if (!shotReleaserLost(*this) && !marching) return;
  if (FightBehavior* holder = Holder()) holder->RemoveBattleBuff(this);
}

void GravitonBeamBuff::Destroy() {
  BattleBuff::Destroy();
  if (ArmerBehavior* held = shipb.get()) held->ResetAI();
  if (!shotReleaserLost(*this)) return;
  if (FightBehavior* holder = Holder()) holder->RemoveBeselected(s.get());
}

// --- Friendly fire -------------------------------------------------------------------

bool ReleaseFriendlfFireBuff::Init() {
  BattleBuff::Init();
  // The result can be ignored: without a ship shipb stays empty and AddBuff gives nothing.
  BindShip();
  return true;
}

FightBehavior* ReleaseFriendlfFireBuff::Target() const { return target.get(); }

void ReleaseFriendlfFireBuff::AddBuff(ArmerBehavior* armer) {
  if (!armer || !shipb || !HandedRow()) return;
  if (ArmerBehavior* last = target.get(); last && last != armer) {
    if (std::shared_ptr<BattleBuff> given = bbuff.lock()) last->RemoveBattleBuff(given.get());
  }
  if (!buff->IsBuffTarget(armer)) {
    bbuff.reset();
    return;
  }
  // Unlike the beam, nothing tests for an existing debuff: each call adds again, and the handle
  // follows the latest result.
  BattleBuff* turned = armer->AddBattleBuff(buff, shipb.get());
  bbuff = turned ? turned->weak_from_this() : std::weak_ptr<BattleBuff>();
  target = armer;
}

bool FriendlyFire::Init() {
  BattleBuff::Init();
  shipb = dynamic_cast<ShipBehaviour*>(Holder());
  s = releaserShipRecord(Releaser());
  if (auto* armed = dynamic_cast<ArmerBehavior*>(Holder())) armed->ResetAI();
  return true;
}

void FriendlyFire::Step() {
  BattleBuff::Step();
  // A releaser lost in mid-shot ends the debuff here, without waiting for the weapon's ShootOver.
  if (!shotReleaserLost(*this)) return;
  if (FightBehavior* holder = Holder()) holder->RemoveBattleBuff(this);
}

void FriendlyFire::Destroy() {
  if (shotReleaserLost(*this)) {
    if (FightBehavior* holder = Holder()) holder->RemoveBeselected(s.get());
  }
  BattleBuff::Destroy();
}
