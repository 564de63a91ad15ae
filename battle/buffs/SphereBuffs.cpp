/*
 * Runs a ship that bursts near its target and turns into a swarm, and the jumps of the swarm's
 * members. Step drives the sphere: it waits undivided, bursts once, makes mosquitoes until the
 * planned number is reached, then hides the sphere and keeps its life tied to theirs. The divided
 * flag on the ship separates these phases and can also be set through ReleaseSphereBuff from
 * elsewhere. Deaths arrive as broadcasts, and the one that empties mosquitoList ends both buff and
 * sphere. The mosquito's buff is driven by its first weapon's shots instead of by steps.
 */
#include "battle/buffs/SphereBuffs.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/AreaHits.h"
#include "battle/buffs/DamageBuffs.h"
#include "battle/buffs/PathRowId.h"
#include "battle/buffs/ReleasedCraft.h"
#include "battle/buffs/WeaponHooks.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/HitEvent.h"
#include "battle/units/ShipBehaviour.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/phys/Physics.h"

namespace {

// A unit without a collider meets nothing, which leaves the distance test in Step to decide.
bool SphereBoxesMeet(const FightBehavior& a, const FightBehavior& b) {
  const plat::phys::Collider* first = a.m_colider.get();
  const plat::phys::Collider* second = b.m_colider.get();
  return first && second && first->bounds().Intersects(second->bounds());
}

void SwarmResetTargets(FightBehavior* unit) { Messenger::Broadcast(EGameEvent::E_ResetTarget, unit); }

}  // namespace

// --- Sphere ------------------------------------------------------------------------------

Ship* SphereShipBuff::record() const {
  ShipBehaviour* ship = m_shipb.get();
  return ship ? ship->ship() : nullptr;
}

bool SphereShipBuff::Init() {
  BattleBuff::Init();
  times = Param(1);
  auto* ship = dynamic_cast<ShipBehaviour*>(Holder());
  if (!ship || !ship->ship()) return true;
  Ship& row = *ship->ship();
  m_shipb = ship;
  // The range is saved before it is zeroed, because CreatMosquito hands the saved value to each
  // mosquito.
  originRange = row.range;
  row.range = 0.0f;
  const float share = row.GetLifePercent();
  // The swarm shrinks with the life left at set-up: a share of 0.6 gives 9, and exactly 0.5 also
  // gives 9, since the limits are strict. CreatMosquito passes 12 / 9, about 1.33, to the factory
  // in that case.
  maxShipCount = share < 0.25f ? 3 : share < 0.5f ? 6 : share < 0.75f ? 9 : 12;
  if (maxShipCount < createNum) createNum = maxShipCount;
  sid = PathRowId(*buffData).value_or(0);
  hitDecay = Param(2);
  boomEffect = buffData->parm3;
  if (auto* animator = ship->gameObject().GetComponent<plat::Animator>(); animator && !animator->enabled()) {
    animator->setEnabled(true);
  }
  AddListener();
  return true;
}

void SphereShipBuff::AddListener() {
  dieListener_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_Flivver_Die, this, &SphereShipBuff::Flivver_Die));
}

void SphereShipBuff::RemoveListener() { dieListener_.reset(); }

void SphereShipBuff::Step() {
  BattleBuff::Step();
  ShipBehaviour* sphere = m_shipb.get();
  if (!sphere) return;
  // The burst sets divided, so the test below passes in the same step and the first mosquito
  // appears at once.
  if (!sphere->divided) {
    FightBehavior* target = sphere->target();
    if (target && (plat::Vector3::Distance(sphere->transform().position(), target->transform().position()) <=
                       CommonSetting::Tuning().球分裂距离 ||
                   SphereBoxesMeet(*sphere, *target))) {
      ReleaseSphereBuff();
    }
  }
  if (!sphere->divided) return;
  if (creatMos < maxShipCount) {
    createInterval -= 1;
    if (createInterval <= 0) {
      createInterval = maxInterval;
      for (std::int32_t i = 0; i < createNum; ++i) CreatMosquito();
      // Counts attempts, including those for which the factory made nothing, so the release comes
      // to an end even when creation fails.
      creatMos += createNum;
    }
    if (creatMos >= maxShipCount) {
      // The extra one marks the release as finished: a swarm of 9 leaves 10 here. This closes the
      // creation branch for good and satisfies the creatMos > maxShipCount test in MirrorLife.
      creatMos += 1;
      sphere->SwitchState(std::make_shared<IdleState>());
      sphere->transform().setPosition({0.0f, -10000.0f, 0.0f});
      SwarmResetTargets(sphere);
      Messenger::Broadcast(EGameEvent::E_ResetTargetForAmmo, static_cast<FightBehavior*>(sphere));
    }
  }
  MirrorLife(*sphere);
}

void SphereShipBuff::EndWithSwarm(ShipBehaviour& sphere) {
  // Kept alive through its own end, which the list held.
  std::shared_ptr<BattleBuff> self = shared_from_this();
  sphere.RemoveSelfAttrib(this);
  sphere.SelfDie();
}

void SphereShipBuff::MirrorLife(ShipBehaviour& sphere) {
  float sum = 0.0f;
  bool landed = false;
  for (const auto& ref : mosquitoList) {
    ShipBehaviour* mosquito = ref.get();
    if (!area_hits::Exists(mosquito)) continue;
    if (const Fightable* life = mosquito->GetFightable()) sum += life->CurrentLife();
    // Any state other than FlyState counts as landed; one such mosquito is enough for the
    // broadcast below, which goes out once.
    if (!dynamic_cast<FlyState*>(mosquito->mAIState.get())) landed = true;
  }
  if (!sendCanReleaseBlueMap && creatMos > maxShipCount && landed) {
    sendCanReleaseBlueMap = true;
    Messenger::Broadcast(EGameEvent::E_ChangeBlueMapState, std::int32_t(record()->bindBldType), true);
  }
  Fightable* own = sphere.GetFightable();
  if (!own || own->CurrentLife() == sum / 12.0f) return;
  // The divisor stays 12 for smaller swarms too. With a sphere life of 100 and a swarm sum of 900
  // the goal is 75 and the damage 25; a reducePer of 0.5 raises the hit to 50 beforehand to offset
  // the reduction.
  float damage = own->CurrentLife() - sum / 12.0f;
  // A reduction of 0 or less would divide by nothing: the hit then goes as it is.
  if (auto* reduce = sphere.getBuff<ReduceInjuryBuff>(); reduce && reduce->reducePer > 0.0f) {
    damage /= reduce->reducePer;
  }
  HitEvent hit(sphere.transform().position(), damage, &sphere, nullptr);
  sphere.OnAmmoHit(&hit);
}

void SphereShipBuff::ReleaseSphereBuff() {
  ShipBehaviour* sphere = m_shipb.get();
  if (!sphere) {
    // An inert buff still marks a ship holder split, so its rescue runs once.
    if (auto* ship = dynamic_cast<ShipBehaviour*>(Holder())) ship->divided = true;
    return;
  }
  sphere->divided = true;
  const plat::Vector3 centre = sphere->transform().position();
  BattleEffectManager::InitEffect(boomEffect, centre, plat::Quaternion::identity, {});
  const Ship& row = *record();
  const float attack = !row.weapons.empty() && row.weapons.front() ? row.weapons.front()->realAttack() : 0.0f;
  const float range = buffData->effectRange;
  // Damage falls linearly to 0 at the rim. With attack 100, times 2, decay 0.5 and range 10, a
  // unit at distance 4 takes 200 * 0.5 * 0.6 = 60.
  const float scale = attack * times;
  const float decay = hitDecay;
  area_hits::HitAround(BattleSceneBehaviour::OtherSideOf(*sphere), centre, range, sphere,
                       [=](float d) { return scale * (decay * (range - d) / range); });
}

plat::Vector3 SphereShipBuff::GetPos(std::int32_t i) {
  static const plat::Vector3 kOffsets[] = {
      {0, 0, 1},         {0.86f, 0, -0.5f},      {-0.86f, 0, -0.5f},    {0.86f, 0, 0.5f},
      {0, 0, -1},        {-0.86f, 0, 0.5f},      {0, 0.8f, 0.29f},      {0.5f, 0.8f, -0.29f},
      {-0.5f, 0.8f, -0.29f}, {0, -0.8f, 0.29f}, {0.5f, -0.8f, -0.29f}, {-0.5f, -0.8f, -0.29f},
  };
  // Twelve offsets match the largest swarm; an index outside them falls back to one fixed corner.
  if (i < 0 || i >= std::int32_t(std::size(kOffsets))) return {1, 1, 1};
  return kOffsets[i];
}

ShipBehaviour* SphereShipBuff::CreatMosquito() {
  ShipBehaviour* sphere = m_shipb.get();
  if (!sphere) return nullptr;
  // The slot is the present list size, not a running number: if one of five mosquitoes has died,
  // the next takes slot 4 again.
  const plat::Vector3 position =
      sphere->transform().position() + GetPos(std::int32_t(mosquitoList.size())) * CommonSetting::Tuning().蚊间距;
  ShipBehaviour* mosquito = ShipBehaviorFactory::CreateMosquito(*sphere, sphere->gameObject(), position, sid,
                                                                originRange, 12.0f / float(maxShipCount));
  if (!mosquito) {
    plat::log::warning(fmt::format("sphere {}: no mosquito of ship row {}", sphere->gameObject().name(), sid));
    return nullptr;
  }
  // Set before joining the list, since MirrorLife would take a mosquito in another state for
  // landed.
  mosquito->SwitchState(std::make_shared<FlyState>());
  released_craft::Join(mosquitoList, BattleSceneBehaviour::SideOf(*sphere), *mosquito);
  return mosquito;
}

void SphereShipBuff::Flivver_Die(ShipBehaviour* fight) {
  // A mosquito is made on its sphere's side.
  if (!fight || !released_craft::Leave(mosquitoList, BattleSceneBehaviour::SideOf(*fight), fight)) return;
  ShipBehaviour* sphere = m_shipb.get();
  // The list can also empty in the middle of the release, when those made so far are all dead; the
  // sphere then ends without making the rest.
  if (sphere && mosquitoList.empty()) EndWithSwarm(*sphere);
}

void SphereShipBuff::Destroy() {
  // Unsubscribing comes first, so a death broadcast during or after the base end no longer reaches
  // this buff.
  RemoveListener();
  BattleBuff::Destroy();
}

// --- Mosquito ----------------------------------------------------------------------------

bool MosquitoShipBuff::Init() {
  BattleBuff::Init();
  triggerTime = std::int32_t(Param(1));
  jumpTime = std::int32_t(Param(2));
  jumpEffect = buffData->parm3;
  appearEffect = buffData->parm4;
  auto* ship = dynamic_cast<ShipBehaviour*>(Holder());
  if (!ship) return true;
  s = ship;
  if (plat::phys::BoxCollider* box = ship->boxCollider()) {
    const plat::Vector3& size = box->size();
    // The longest full edge, not half of it, serves as the radius: a 2 x 1 x 4 box needs 4 units
    // of clearance. Without a box it stays 0.
    maxRadius = std::max({size.x, size.y, size.z});
  }
  if (ship->weapons.empty() || !ship->weapons.front()) return true;
  weapon_ = ship->weapons.front();
  HookBuffOn(weapon_->shotListeners, *this, &MosquitoShipBuff::OnShoot);
  return true;
}

void MosquitoShipBuff::Destroy() {
  BattleBuff::Destroy();
  if (WeaponBehaviour* weapon = weapon_.get()) weapon->shotListeners.Remove(this);
}

float MosquitoShipBuff::GetRandowFloat() {
  ++draws;
  ++lastJumpDraws;
  const float range = buffData->effectRange;
  return RandomNew::Range(-range, range);
}

void MosquitoShipBuff::OnShoot() {
  ShipBehaviour* ship = s.get();
  if (!ship) return;
  time += 1;
  if (time < triggerTime) return;
  plat::Transform& at = ship->transform();
  BattleEffectManager::InitEffect(jumpEffect, at.position(), plat::Quaternion::identity, {});
  // Subtracting starts the next count: with triggerTime 3, shots 3, 6 and 9 trigger. The departure
  // effect has played by now even if no jump follows.
  time -= triggerTime;
  // jumpTime acts as a switch here: any value of 1 or more allows one jump.
  if (jumpTime < 1) return;
  lastJumpDraws = 0;
  // The search is bounded: with no free spot (always at a range of 0, the mosquito's own
  // collider being in the way) the mosquito stays after the last attempt.
  for (int attempt = 0; attempt < kMaxJumpAttempts; ++attempt) {
    plat::Vector3 offset;
    // Separate statements fix the order x, y, z of the draws, which argument evaluation would not.
    // Each attempt takes three, so one jump uses at most 48.
    offset.x = GetRandowFloat();
    offset.y = GetRandowFloat();
    offset.z = GetRandowFloat();
    const plat::Vector3 spot = at.position() + offset;
    if (plat::phys::Physics::CheckSphere(spot, maxRadius)) {
      ++rejected;
      continue;
    }
    at.setPosition(spot);
    BattleEffectManager::InitEffect(appearEffect, spot, plat::Quaternion::identity, {});
    SwarmResetTargets(ship);
    ship->ResetAI();
    return;
  }
}
