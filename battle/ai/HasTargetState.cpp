/*
 * Guards and serves the states that fight a target. Step looks at the target's and the unit's
 * buffs before it lets the derived OnStep run, and the first guard that applies decides the next
 * state. The entry methods settle Target with the host and compute the layer in enemy, which
 * QueryTarget later turns into its ray mask, so a state has to be entered before it queries.
 */
#include "battle/ai/HasTargetState.h"

#include "battle/ai/LockState.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/UnitQueries.h"

namespace {

// The nearest fighting unit the ray towards the target meets on the layers; one other
// than the target closer than the block distance blocks the way.
void castLineOfFire(const plat::Vector3& origin, std::uint32_t mask, const FightBehavior& target, TargetInfo& info) {
  plat::Ray ray(origin, info.dir);
  const std::vector<plat::phys::RaycastHit>& hits = UnitQueries::RaycastAll(ray, HasTargetState::kQueryLength, mask);
  const plat::phys::RaycastHit* nearest = nullptr;
  const FightBehavior* nearestUnit = nullptr;
  float nearestDistance = 0.0f;
  for (const auto& hit : hits) {
    if (!hit.collider) continue;
    auto* unit = hit.collider->gameObject().GetComponentInParent<FightBehavior>();
    // Colliders that belong to no fighting unit are passed over and cannot block the way.
    if (!unit) continue;
    float d = plat::Vector3::Distance(origin, hit.point);
    // The nearest hit is picked by measured distance, so the order of the hits does not matter.
    if (!nearest || d < nearestDistance) {
      nearest = &hit;
      nearestUnit = unit;
      nearestDistance = d;
    }
  }
  if (!nearest) return;
  info.hit.collider = *nearest->collider;
  if (plat::phys::Rigidbody* body = nearest->rigidbody()) info.hit.rigidbody = *body;
  info.hit.point = nearest->point;
  info.hit.normal = nearest->normal;
  info.hit.distance = nearest->distance;
  // Another unit at 2.0 blocks the way, one at 3.0 does not, and the target itself never does. The
  // hit is recorded in all three cases.
  if (nearestDistance < HasTargetState::kBlockDistance && nearestUnit != &target) {
    info.TargetNeedFindWay = true;
    info.TargetVisible = false;
  }
}

}  // namespace

std::shared_ptr<AIState> HasTargetState::Step() {
  ArmerBehavior* self = SelfShip.get();
  FightBehavior* target = Target.get();
  if (target && !IsHover()) {
    if (auto* hiding = target->getBuff<HidingBuff>()) {
      FightBehavior* releaser = hiding->Releaser();
      // A target that hid itself is kept; without that test the unit would enter a new lock state
      // on it at each step.
      if (releaser && releaser != target) return std::make_shared<LockState>(releaser);
    }
  }
  if (target) {
    if (auto* destruct = target->getBuff<SelfDestruction>(); destruct && destruct->IsActive()) return NoTargetState();
  }
  if (self && !HandlesTauntItself()) {
    if (auto* taunt = self->getBuff<TauntBuff>()) {
      FightBehavior* releaser = taunt->Releaser();
      // Once the unit is on the taunter this no longer fires, and the state's own step can run.
      if (target != releaser) return std::make_shared<LockState>(releaser);
    }
  }
  if (!target && !IsHover()) return NoTargetState();
  return OnStep();
}

void HasTargetState::OnEnter() {
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  self->SetTarget(Target.get(), true);
  Target = self->target();
  // The inequality acts as an exclusive or: an attacker gets 17 and a defender 16, and
  // FriendlyFire swaps the two.
  bool attacks = self->IsAttacker() != self->HasBuff<FriendlyFire>();
  enemy = 16 + (attacks ? 1 : 0);
}

void HasTargetState::EnterWithSearch() {
  // The qualified call bypasses the derived OnEnter, which may itself have called this method and
  // would recurse.
  HasTargetState::OnEnter();
  ArmerBehavior* self = SelfShip.get();
  if (!self) return;
  if (!self->target()) {
    Target = FindTarget();
    self->SetTarget(Target.get(), false);
  }
  Target = self->target();
}

const TargetInfo& HasTargetState::QueryTarget() {
  if (mlastTargetInfo && lazy()) {
    const TargetInfo::Hit& last = mlastTargetInfo->hit;
    plat::phys::Collider* collider = last.collider.get();
    // A result without a hit has empty handles, so it is never reused and the ray is cast again.
    if (last.rigidbody && collider && collider->enabled()) return *mlastTargetInfo;
  }
  // The result is the state's own: a fresh query refills the same record.
  if (!mlastTargetInfo) mlastTargetInfo = std::make_shared<TargetInfo>();
  TargetInfo& info = *mlastTargetInfo;
  // Clearing the record first means that a miss reads as visible and not blocked, with no hit left
  // from before.
  info = TargetInfo{};
  ArmerBehavior* self = SelfShip.get();
  FightBehavior* target = Target.get();
  if (self && target) {
    plat::Vector3 origin = self->transform().position();
    info.dir = target->transform().position() - origin;
    // Units on one spot have no line between them: the way counts as clear.
    if (info.dir.magnitude() > 0.0f) castLineOfFire(origin, 1u << enemy, *target, info);
  }
  return info;
}
