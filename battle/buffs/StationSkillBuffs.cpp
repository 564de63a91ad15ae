/*
 * Applies three skills of a colonize station: stronger ships, a changed turret cooldown and a
 * freezing discharge. For the first two, Init just reads the row and the side; the weapons change
 * in InitBuff, which acts only during a double colonize attack, and Destroy reverts them. The
 * discharge needs no InitBuff: its Step watches the other side and fires once. Stations are looked
 * up by side at each use, so a missing one is tolerated throughout. Effects are rented and then
 * given a delayed destruction.
 */
#include "battle/buffs/StationSkillBuffs.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "ui/services/ResourcesLoader.h"

using GuardReach::Exists;

namespace {

// The comma-separated template name at index, or empty.
std::string_view NameAt(std::string_view names, std::size_t index) {
  for (std::size_t i = 0;; ++i) {
    std::size_t end = names.find(',');
    // At the last name end is npos, and substr then takes the rest. For "a,b" index 1 gives "b";
    // for "a" it gives an empty view. The result points into the caller's string and must not
    // outlive it.
    if (i == index) return names.substr(0, end);
    if (end == std::string_view::npos) return {};
    names.remove_prefix(end + 1);
  }
}

// Every weapon of every unit of the list that still exists.
template <class Unit, class F>
void EachWeapon(const std::vector<plat::Ref<Unit>>& units, F&& change) {
  for (const auto& unit : units) {
    if (!Exists(unit.get())) continue;
    for (const auto& weapon : unit->weapons) {
      if (weapon) change(*weapon);
    }
  }
}

// Null when the side has no station or its station is not a ColonizeFight; callers must test for
// it.
ColonizeFight* StationOf(bool attacker) {
  const auto& station = attacker ? BattleSceneBehaviour::attackColonizeShip : BattleSceneBehaviour::defenderColonizeShip;
  return dynamic_cast<ColonizeFight*>(station.get());
}

}  // namespace

ColonizeFight* DelayedBonus::OwnStation() const { return StationOf(isAttack); }

bool DelayedBonus::ColonizeBattle() {
  return BattleManager::colonizeState == ColonizeAttackState::DoubleColonizeAttack;
}

void DelayedBonus::DestroyLater(const plat::Ref<plat::GameObject>& object) {
  // The delay lets the effect play out. A reference whose object is already gone is skipped.
  if (plat::GameObject* held = object.get()) plat::Destroy(*held, AddShipDamageBuff::kEffectSeconds);
}

// --- Fleet attack bonus --------------------------------------------------------------

bool AddShipDamageBuff::Init() {
  BattleBuff::Init();
  existTime = Param(1);
  startTime = Param(3);
  // The row holds the increase, while AddAttack is given a factor: 0.25 becomes 1.25.
  percent = Param(2) + 1.0f;
  isInit = false;
  if (FightBehavior* holder = Holder()) isAttack = holder->IsAttacker();
  skillEffects.clear();
  return true;
}

void AddShipDamageBuff::InitBuff() {
  if (!ColonizeBattle()) return;
  // Set before the station lookup, so the buff counts as started even when there is no station to
  // strengthen.
  isInit = true;
  ColonizeFight* station = OwnStation();
  if (!station) return;
  // Reaches the ships present at this moment; one that joins later gets no bonus from this call.
  EachWeapon(station->fightShips, [this](WeaponBehaviour& weapon) {
    if (weapon.m_weapon) weapon.m_weapon->AddAttack(percent);
  });
  station->ReleaseAddDamage();
}

void AddShipDamageBuff::ReleaseAddDamage(bool isConlonize, const plat::Ref<plat::GameObject>& trans) {
  plat::log::info("ReleaseAddDamage");
  std::string_view name = NameAt(buffData->parm4, isConlonize ? 0 : 1);
  if (name.empty()) return;
  plat::Ref<plat::GameObject> made =
      ResourcesLoader::RentBattleObjTrans(name, plat::Vector3::zero, plat::Quaternion::identity, trans);
  // The station's effect is timed for removal at once, while those of the ships are collected and
  // stay until Destroy.
  if (isConlonize) {
    skillEffect = made;
    DestoryEffect();
  } else if (made) {
    skillEffects.push_back(made);
  }
}

void AddShipDamageBuff::DestoryEffect() { DestroyLater(skillEffect); }

void AddShipDamageBuff::DestoryEffects() {
  for (const auto& effect : skillEffects) DestroyLater(effect);
  // Cleared so that a second end does not schedule the same objects again.
  skillEffects.clear();
}

void AddShipDamageBuff::Destroy() {
  // The base end runs even without a station, so the buff's own effect never stays behind.
  BattleBuff::Destroy();
  if (ColonizeFight* station = OwnStation()) {
    EachWeapon(station->fightShips, [](WeaponBehaviour& weapon) {
      if (weapon.m_weapon) weapon.m_weapon->ResetAttack();
    });
  }
  DestoryEffects();
}

// --- Turret fire rate ----------------------------------------------------------------

bool AddTurretDamageBuff::Init() {
  BattleBuff::Init();
  startTime = Param(1);
  existTime = Param(2);
  addSpeed = Param(3);
  isInit = false;
  // Written as a negated comparison so that NaN is refused too. Zero or infinity could not be
  // undone by the division in DestoryBuff.
  if (!(addSpeed > 0.0f) || !std::isfinite(addSpeed)) {
    plat::log::error(fmt::format("BattleEffect id {} type {}: turret cooldown factor parm3 \"{}\" must be above 0",
                                 buffData->sid, buffData->type, buffData->parm3));
    // The base end is called by name, which bypasses this class's own Destroy: no cooldown or
    // effect has been touched yet.
    BattleBuff::Destroy();
    return false;
  }
  if (FightBehavior* holder = Holder()) isAttack = holder->IsAttacker();
  return true;
}

void AddTurretDamageBuff::InitBuff() {
  if (!ColonizeBattle()) return;
  isInit = true;
  ColonizeFight* station = OwnStation();
  if (!station) return;
  // A factor below 1 speeds the turrets up: 0.5 turns a cooldown of 4 into 2, and DestoryBuff gets
  // back 2 / 0.5 = 4.
  EachWeapon(station->fightTurrets, [this](WeaponBehaviour& weapon) { weapon.AttackCD *= addSpeed; });
  station->ReleaseTurretHurt();
}

void AddTurretDamageBuff::ShowEffect(const plat::Ref<plat::GameObject>& trans) {
  plat::log::info("ReleaseAddDamage");
  plat::Quaternion rotation = isAttack ? plat::Quaternion::Euler(0.0f, 180.0f, 0.0f) : plat::Quaternion::identity;
  skillEffect = ResourcesLoader::RentBattleObjTrans(buffData->parm4, plat::Vector3::zero, rotation, trans);
}

void AddTurretDamageBuff::Destroy() {
  BattleBuff::Destroy();
  DestoryBuff();
}

void AddTurretDamageBuff::DestoryBuff() {
  ColonizeFight* station = OwnStation();
  // Dividing without the earlier multiplication would leave a wrong cooldown, 8 instead of 4 at a
  // factor of 0.5, hence the isInit test.
  if (isInit && station) {
    EachWeapon(station->fightTurrets, [this](WeaponBehaviour& weapon) { weapon.AttackCD /= addSpeed; });
  }
  // Undone once: a second end changes nothing.
  isInit = false;
  DestoryEffect();
}

void AddTurretDamageBuff::DestoryEffect() { DestroyLater(skillEffect); }

// --- Electric discharge --------------------------------------------------------------

bool ShipReleaseElec::Init() {
  BattleBuff::Init();
  FightBehavior* holder = Holder();
  if (holder) {
    isAttack = holder->IsAttacker();
    // Keeps a pointer to the side's list, not a copy, so Step and Release can take a fresh
    // snapshot each time.
    shipList = &BattleSceneBehaviour::OtherSideOf(*holder);
    tran = plat::Ref<plat::GameObject>(holder->gameObject());
  }
  freeze_ = GuardReach::PathRow(*buffData);
  if (freeze_) sid = freeze_->sid;
  buffTime = Param(1);
  triggerDis = Param(2);
  rangeDis = Param(3);
  isRelease = false;
  // Read once here: a change of the battle's colonize state after set-up does not switch the
  // discharge on or off.
  isColAttack = DelayedBonus::ColonizeBattle();
  return true;
}

void ShipReleaseElec::Step() {
  FightBehavior* holder = Holder();
  if (!Exists(holder) || isRelease || !isColAttack) return;
  for (const auto& unit : GuardReach::Snapshot(shipList)) {
    // Two distances are at work. With triggerDis 50 and rangeDis 80, an enemy at 45 sets off the
    // discharge, and Release then also freezes one at 70.
    if (!Exists(unit.get()) || !GuardReach::Within(*unit, *holder, triggerDis)) continue;
    plat::log::info("colonizeship release Buff");
    // Set before the release, which makes the discharge a single event for the life of this buff.
    isRelease = true;
    if (ColonizeFight* station = StationOf(isAttack)) station->ReleaseEDC();
    Release();
    return;
  }
}

void ShipReleaseElec::Release() {
  FightBehavior* holder = Holder();
  if (!holder) return;
  const GuardReach::UnitList ships = GuardReach::Snapshot(shipList);
  const float now = BattleSceneBehaviour::clock().time();
  for (const auto& unit : ships) {
    plat::log::info(fmt::format("count{}", ships.size()));
    FightBehavior* ship = unit.get();
    if (!Exists(ship) || !GuardReach::Within(*ship, *holder, rangeDis)) continue;
    if (auto* frozen = ship->getBuff<FreezingBuff>()) {
      // A ship already frozen gets no second buff: its freeze restarts now with this skill's
      // duration, even if more time was left. This works without a freeze row as well.
      frozen->CreateTime = now;
      frozen->mFreezingTime = buffTime;
      continue;
    }
    if (!freeze_) continue;
    // Each ship gets its own clone, so the shared row stays as loaded.
    auto row = std::static_pointer_cast<BattleEffect>(freeze_->Clone());
    // The duration is written after the buff has been added, so it replaces whatever set-up put
    // there. The frozen ship itself, not the holder, is passed as the second argument.
    if (auto* made = dynamic_cast<FreezingBuff*>(ship->AddBattleBuff(row, ship))) made->mFreezingTime = buffTime;
  }
}

void ShipReleaseElec::ReleaseEDCEffect(const plat::Vector3& pos) {
  plat::log::info("ReleaseEDC");
  skillEffect = ResourcesLoader::RentBattleObj(buffData->parm4, pos, plat::Quaternion::identity, nullptr);
  DestoryEffect();
}

void ShipReleaseElec::DestoryEffect() { DelayedBonus::DestroyLater(skillEffect); }
