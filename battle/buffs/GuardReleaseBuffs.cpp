/*
 * Runs the timed releases of guard satellites and the slow and pull they leave on ships.
 * GuardBuff::Step waits for CheckRelease, then calls the virtual ReleaseBuff on a timer;
 * subclasses set the interval and load the row to give in Init, after the base set-up. The held
 * buffs test their distance to the releaser in Step and have the holder remove them when the test
 * fails. What GuardsSlowBuff takes in Init it stores, so that Destroy can return the same amounts.
 */
#include "battle/buffs/GuardReleaseBuffs.h"

#include <algorithm>

#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "platform/math/Quaternion.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

using GuardReach::Exists;

namespace {

bool IsShip(const FightBehavior& unit) { return unit.m_FightBehaviorType == FightBehaviorType::ship; }

}  // namespace

// --- GuardBuff ---------------------------------------------------------------------

bool GuardBuff::Init() {
  BattleBuff::Init();
  FightBehavior* holder = Holder();
  if (!holder) return true;
  trans = plat::Ref<plat::GameObject>(holder->gameObject());
  // A pointer to the live list, not a copy, so each later snapshot sees the side as it is then.
  targets = &BattleSceneBehaviour::OtherSideOf(*holder);
  return true;
}

bool GuardBuff::CheckDis(const FightBehavior& fight, float dis) const {
  FightBehavior* holder = Holder();
  return holder && GuardReach::Within(fight, *holder, dis);
}

void GuardBuff::CheckRelease() {
  for (const auto& unit : GuardReach::Snapshot(targets)) {
    if (Exists(unit.get()) && CheckDis(*unit, buffData->effectRange)) {
      // Nothing here sets this back: once started, the releases go on even when no enemy is left
      // in range.
      isRelease = true;
      ReleaseBuff();
      return;
    }
  }
}

void GuardBuff::Step() {
  BattleBuff::Step();
  // Time does not count while the buff is inactive, so the rhythm picks up where it stopped.
  if (!IsActive() || !Exists(Holder())) return;
  if (!isRelease) {
    CheckRelease();
    return;
  }
  m_time += BattleSceneBehaviour::clock().stepSeconds();
  // At most one release per step. With interval 2, a step that brings m_time to 2.1 releases and
  // leaves 0.1, so the overshoot does not delay the following release.
  if (m_time > interval) {
    m_time -= interval;
    ReleaseBuff();
  }
}

// --- Shield ------------------------------------------------------------------------

bool GuardReleaseShieldBuff::Init() {
  GuardBuff::Init();
  interval = Param(2);
  buff = GuardReach::PathRow(*buffData);
  if (buff) sid = buff->sid;
  FightBehavior* holder = Holder();
  if (!holder) return true;
  // A guard satellite's friends are always the defending side.
  targets = &BattleSceneBehaviour::Defenders;
  for (const auto& unit : *targets) {
    if (Exists(unit.get()) && IsShip(*unit) && buffData->IsBuffTarget(unit.get())) fights.push_back(unit);
  }
  return true;
}

void GuardReleaseShieldBuff::CheckRelease() {
  isRelease = true;
  ReleaseBuff();
}

void GuardReleaseShieldBuff::ReleaseBuff() {
  if (fights.empty() || !buff) return;
  // A ship that is gone has no level left to read: it sorts last.
  auto level = [](const plat::Ref<FightBehavior>& unit) {
    auto* armed = dynamic_cast<ArmerBehavior*>(unit.get());
    return Exists(armed) ? armed->GetInjuredLevel() : -1;
  };
  if (fights.size() > 1) {
    // The sort reorders fights itself, so ties keep the order the last release left. Ships A, B, C
    // at levels 0, 2, 2 become B, C, A; if all later read 0, B still comes first.
    std::stable_sort(fights.begin(), fights.end(),
                     [&](const auto& a, const auto& b) { return level(a) > level(b); });
  }
  FightBehavior* first = fights.front().get();
  // The front can still be a ship that is gone when no other is left; the release then does
  // nothing.
  if (Exists(first)) first->AddBattleBuff(buff, Holder());
}

// --- Slow, taunt ---------------------------------------------------------------------

bool GuardReleaseSlowBuff::Init() {
  GuardBuff::Init();
  effect = GuardReach::PathRow(*buffData);
  if (effect) sid = effect->sid;
  interval = Param(2);
  return true;
}

void GuardReleaseSlowBuff::ReleaseBuff() {
  FightBehavior* satellite = Holder();
  if (!effect || !satellite) return;
  // Range is tested anew at each release, so the enemy that started the rhythm may have left and
  // get nothing.
  for (const auto& unit : GuardReach::Snapshot(targets)) {
    FightBehavior* target = unit.get();
    if (Exists(target) && IsShip(*target) && CheckDis(*target, buffData->effectRange)) {
      target->AddGuardBuff(effect, satellite);
    }
  }
}

// --- Traction release ----------------------------------------------------------------

bool ReleaseGuardTractionBuff::Init() {
  GuardReleaseSlowBuff::Init();
  if (FightBehavior* holder = Holder()) ani = holder->gameObject().GetComponentInChildren<plat::Animator>(true);
  return true;
}

void ReleaseGuardTractionBuff::ReleaseBuff() {
  GuardReleaseSlowBuff::ReleaseBuff();
  FightBehavior* satellite = Holder();
  if (!satellite) return;
  const plat::Vector3 position = satellite->transform().position();
  if (!effectObj) {
    effectObj = BattleEffectManager::InitEffect(buffData->releaserPath, position, plat::Quaternion::identity, nullptr);
    if (effectObj) {
      float scale = BoxScale(*satellite, buffData->zoom);
      effectObj->transform().setLocalScale({scale, scale, scale});
      TagBySide(*effectObj, *satellite);
    }
  }
  // The object is kept between releases, so it has to be moved to where the satellite is now. If
  // it could not be made, the sound and animation still play.
  if (effectObj) {
    effectObj->transform().setPosition(position);
    ResourcesLoader::ResetParticle(*effectObj);
  }
  SoundKit::playSound(position, kSound);
  if (plat::Animator* animator = ani.get()) {
    // The delayed call captures a raw pointer; WhileAlive ties it to ani in case the animator goes
    // before the delay ends.
    animator->SetBool("Fire", true);
    // Only the animation waits on real time.
    TimeEventManager::Instance().DelyAction(kFireSeconds, WhileAlive(ani, [animator] { animator->SetBool("Fire", false); }));
  }
}

// --- Slow (held) ---------------------------------------------------------------------

bool GuardsSlowBuff::Init() {
  FightBehavior* holder = Holder();
  ship = holder ? std::dynamic_pointer_cast<Attacker>(holder->record) : nullptr;
  // Refusing here comes before any speed is taken, and with ship null Destroy has nothing to give
  // back.
  if (!ship) return false;
  BattleBuff::Init();
  percent = Param(1);
  if (FightBehavior* releaser = Releaser()) {
    // The range is that of the releaser's own release buff, asked for in the order slow, taunt,
    // traction. If none is found, range stays 0 and Step ends the slow unless both centres
    // coincide.
    const GuardReleaseSlowBuff* source = releaser->getBuff<GuardReleaseSlowBuff>();
    if (!source) source = releaser->getBuff<GuardReleaseTauntBuff>();
    if (!source) source = releaser->getBuff<ReleaseGuardTractionBuff>();
    if (source) range = source->buffData->effectRange;
  }
  // Both amounts are fixed now, because Speed and LockSpeed may read differently at the end. A
  // speed of 200 with percent 0.3 loses 60, and Destroy adds back that same 60.
  addSpeed = ship->Speed() * percent;
  addLockSpeed = ship->LockSpeed() * percent;
  ship->speedAdd -= addSpeed;
  ship->lockSpeedAdd -= addLockSpeed;
  return true;
}

void GuardsSlowBuff::Step() {
  FightBehavior* holder = Holder();
  FightBehavior* releaser = Releaser();
  if (!holder) return;
  if (!Exists(releaser) || !GuardReach::Within(*holder, *releaser, range)) holder->RemoveBattleBuff(this);
}

void GuardsSlowBuff::Destroy() {
  BattleBuff::Destroy();
  // The speed goes back through the ship record this buff shares, so it needs no living holder;
  // given_ keeps a second Destroy from adding it twice.
  if (given_ || !ship) return;
  given_ = true;
  ship->speedAdd += addSpeed;
  ship->lockSpeedAdd += addLockSpeed;
}

// --- Traction (held) -----------------------------------------------------------------

bool GuardTractionBuff::Init() {
  BattleBuff::Init();
  m_speed = Param(1);
  m_min = Param(2);
  m_max = Param(3);
  m_existTime = Param(4);
  m_shipb = dynamic_cast<ArmerBehavior*>(Holder());
  return true;
}

bool GuardTractionBuff::InRange() const {
  FightBehavior* holder = Holder();
  FightBehavior* releaser = Releaser();
  if (!holder || !Exists(releaser)) return false;
  float distance = plat::Vector3::Distance(holder->transform().position(), releaser->transform().position());
  // With m_min 2 and m_max 10, a distance of exactly 2 or 10 already fails. A ship pulled in as
  // far as m_min thereby loses its traction in Step.
  return distance > m_min && distance < m_max;
}

void GuardTractionBuff::Step() {
  BattleBuff::Step();
  FightBehavior* holder = Holder();
  if (!holder) return;
  // A holder that is no ArmerBehavior leaves m_shipb empty and drops the buff on its first step.
  if (Exists(holder) && m_shipb && InRange()) {
    m_shipb->KeepMove(true, true);
  } else {
    holder->RemoveBattleBuff(this);
  }
}
