/*
 * Hides the units around a guard satellite, with one class serving both ends: holder and releaser
 * are the same unit on the satellite and differ on a friend. On the satellite a repeating routine
 * calls HandOut, which gives the row to friends through AddGuardBuff; each copy given then checks
 * its own reach in Step and removes itself. Both ends share the active flag, which AddHideEffect
 * flips only on a change, so a repeated show or hide never reaches the holder twice.
 */
#include "battle/buffs/GuardHidingBuff.h"

#include <memory>

#include "battle/buffs/OnHitDebuffs.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/GuardBehaviour.h"

using GuardReach::Exists;

namespace {

// The satellite record's type, or none for a unit that is no satellite.
const GuardSatellite* SatelliteOf(const FightBehavior* unit) {
  auto* guard = dynamic_cast<const GuardBehaviour*>(unit);
  return guard ? guard->m_guard.get() : nullptr;
}

bool HidesActively(const FightBehavior& unit) {
  for (GuardsHidingBuff* held : unit.getBuffList<GuardsHidingBuff>()) {
    if (held) return true;
  }
  return false;
}

}  // namespace

bool GuardsHidingBuff::Init() {
  HidingBuff::Init();
  FightBehavior* holder = Holder();
  FightBehavior* releaser = Releaser();
  radius = buffData->effectRange;
  if (const auto* record = releaser ? dynamic_cast<const Attacker*>(releaser->GetFightable()) : nullptr) {
    alert = record->alert;
  }
  all = std::int32_t(Param(1));
  if (!holder) return true;
  if (holder == releaser) {
    handOut_ = AddHideBuff();
    // The first pass ran inside the start and may have found nothing left to do.
    if (handOutEnded_) handOut_.Stop();
    holder->AddAttackerHideEffect(true);
  }
  // A friend is hidden at once, the satellite only when all is 1. Otherwise active stays true, and
  // the later reveal calls do nothing.
  if (holder != releaser || all == 1) {
    AddHideEffect(false);
  } else {
    canBeFind = true;
  }
  return true;
}

bool GuardsHidingBuff::CheckDis(const FightBehavior& fight, float dis) const {
  FightBehavior* holder = Holder();
  return holder && GuardReach::Within(fight, *holder, dis);
}

void GuardsHidingBuff::AddHideEffect(bool show) {
  if (show == active) return;
  canBeFind = show;
  if (FightBehavior* holder = Holder()) holder->AddHideEffect(show);
  active = show;
}

void GuardsHidingBuff::Step() {
  FightBehavior* holder = Holder();
  FightBehavior* releaser = Releaser();
  if (!holder) return;
  if (!Exists(releaser)) {
    holder->RemoveBattleBuff(this);
    return;
  }
  const bool onSatellite = holder == releaser;
  // For the satellite this is the distance to itself, so with a radius of zero or more only guard
  // failure can make the test true.
  if (!GuardReach::Within(*holder, *releaser, radius) || releaser->HasBuff<GuardFailureBuff>()) {
    if (!onSatellite) {
      holder->RemoveBattleBuff(this);
      return;
    }
    AddHideEffect(true);
  }
  if (!onSatellite) return;
  // Always the attacking side's list, whichever side the satellite is on.
  for (const auto& unit : GuardReach::Snapshot(&BattleSceneBehaviour::Attackers)) {
    if (Exists(unit.get()) && CheckDis(*unit, alert)) {
      AddHideEffect(true);
      return;
    }
  }
}

BattleStepRoutine GuardsHidingBuff::AddHideBuff() {
  FightBehavior* satellite = Holder();
  if (!satellite) return {};
  const GuardReach::UnitList* friends = &BattleSceneBehaviour::SideOf(*satellite);
  // The routine holds the buff weakly, so it does not keep a removed buff alive; each pass locks
  // it afresh.
  std::weak_ptr<BattleBuff> self = weak_from_this();
  return BattleStepRoutines::StartRepeating(
      [self, friends] {
        if (auto buff = self.lock()) static_cast<GuardsHidingBuff*>(buff.get())->HandOut(*friends);
      },
      plat::Ref<plat::Behaviour>(*satellite));
}

void GuardsHidingBuff::HandOut(const GuardReach::UnitList& friends) {
  FightBehavior* satellite = Holder();
  if (!Exists(satellite) || !satellite->IsAlive() || friends.empty()) {
    // The flag serves the pass that runs inside AddHideBuff: handOut_ is not assigned yet, so this
    // Stop cannot reach the new routine and Init has to stop it afterwards.
    handOutEnded_ = true;
    handOut_.Stop();
    return;
  }
  // An inactive buff skips the pass but keeps the routine, so handing out resumes once it is
  // switched on again.
  if (!IsActive()) return;
  const GuardSatellite* own = SatelliteOf(satellite);
  for (const auto& unit : GuardReach::Snapshot(&friends)) {
    FightBehavior* friendUnit = unit.get();
    if (!Exists(friendUnit) || friendUnit == satellite || !buffData->IsBuffTarget(friendUnit)) continue;
    const GuardSatellite* other = SatelliteOf(friendUnit);
    // Satellites of one type do not hide each other.
    if (own && other && other->type == own->type) continue;
    if (!CheckDis(*friendUnit, radius) || HidesActively(*friendUnit)) continue;
    friendUnit->AddGuardBuff(buffData, satellite);
  }
}

void GuardsHidingBuff::Destroy() {
  handOut_.Stop();
  HidingBuff::Destroy();
  AddHideEffect(true);
}
