/*
 * Extends a laser beam with up to two further jumps. init picks the second and third targets once
 * per launch; ChainLightning then runs the jumps for a strike, dealing damage and rebuilding
 * hitPoints, which C_FixedUpdate turns into the zig-zag line. A jump that is blocked or impossible
 * ends the chain, so the third target is reached only through the second.
 */
#include "battle/ammo/AmmoChainLightning.h"

#include <algorithm>
#include <limits>

#include "battle/buffs/ShieldBuffs.h"
#include "battle/ammo/AmmoHits.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/HitEvent.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"

namespace {

// Shield colliders only.
constexpr std::uint32_t kShieldMask = 1u << ammo::kShieldLayer;

// Targets are chosen at launch but used on later strikes, so they may have been destroyed in
// between.
bool gone(const plat::Ref<FightBehavior>& unit) { return !unit || unit->destroying(); }

}  // namespace

void AmmoChainLightningBehaviour::init(const std::shared_ptr<Weapon>& weapon, plat::GameObject* targetObject,
                                       std::int32_t kind, bool isAttacker, FightBehavior* holder,
                                       WeaponBehaviour* weaponBehaviour) {
  AmmoLaserBehaviour::init(weapon, targetObject, kind, isAttacker, holder, weaponBehaviour);
  linePosList.clear();
  hitPoints.clear();
  m_target2 = nullptr;
  m_target3 = nullptr;
  // The holder's side decides; a holderless shot takes its own.
  bool attacks = holder ? holder->IsAttacker() : mIsAttacker;
  std::vector<plat::Ref<FightBehavior>> enemies =
      attacks ? BattleSceneBehaviour::Defenders : BattleSceneBehaviour::Attackers;
  // Has to be set before FurtherTarget runs, since that reads it as the jump range.
  m_dis = weapon->randomRadius;
  // Read from _target rather than the parameter, because the base init may have re-aimed the shot.
  plat::GameObject* first = _target.get();
  if (!first) return;
  if (FightBehavior* second = FurtherTarget(enemies, {first})) {
    m_target2 = *second;
    if (FightBehavior* third = FurtherTarget(enemies, {first, &second->gameObject()})) m_target3 = *third;
  }
}

// The order of given matters: its last entry is where the next jump starts, and with two entries
// the first one fixes the incoming direction.
FightBehavior* AmmoChainLightningBehaviour::FurtherTarget(const std::vector<plat::Ref<FightBehavior>>& enemies,
                                                          const std::vector<plat::GameObject*>& given) {
  const float maxTurn = CommonSetting::Tuning().折射激光角度;
  const plat::Vector3 last = given.back()->transform().position();
  std::vector<FightBehavior*> kept;
  for (const auto& ref : enemies) {
    FightBehavior* unit = ref.get();
    if (!unit || unit->destroying()) continue;
    if (std::find(given.begin(), given.end(), &unit->gameObject()) != given.end()) continue;
    plat::Vector3 position = unit->transform().position();
    // The second target is judged against the beam's forward axis, the third against the line from
    // first to second. With those at (0,0,0) and (0,0,4), a candidate at (3,0,4) means a 90 degree
    // turn over a distance of 3. Both limits are inclusive.
    float angle = given.size() == 2
                      ? plat::Vector3::Angle(last - given.front()->transform().position(), position - last)
                      : plat::Vector3::Angle(transform().forward(), position - last);
    if (plat::Vector3::Distance(last, position) <= m_dis && angle <= maxTurn) kept.push_back(unit);
  }
  if (kept.empty()) return nullptr;
  return kept[std::size_t(RandomNew::Range(0, std::int32_t(kept.size())))];
}

void AmmoChainLightningBehaviour::ChainLightning(ShieldBuff* shield, const plat::Vector3& point) {
  // Origin and struck point are stored before any early return, so a chain that goes no further
  // still has one segment to draw.
  hitPoints = {transform().position(), point};
  plat::GameObject* first = _target.get();
  if (!first || gone(m_target2)) return;
  // A shield struck by the beam itself can also refuse the chain, which then ends at the first
  // target.
  if (shield && !shield->CanChainLiginting(transform().forward())) return;
  FightBehavior* second = m_target2.get();
  // Jumps are aimed from unit position to unit position, while the drawn line starts from the
  // struck point.
  plat::Vector3 toSecond = (second->transform().position() - first->transform().position()).normalized();
  if (JumpTo(second, *first, toSecond) != Jump::Reached || gone(m_target3)) return;
  FightBehavior* third = m_target3.get();
  plat::Vector3 toThird = (third->transform().position() - second->transform().position()).normalized();
  JumpTo(third, second->gameObject(), toThird);
}

// Expects direction to be the unit vector from origin to unit: the ray runs along it for exactly
// their distance, so shields lying beyond the target are not found.
AmmoChainLightningBehaviour::Jump AmmoChainLightningBehaviour::JumpTo(FightBehavior* unit, plat::GameObject& origin,
                                                                      const plat::Vector3& direction) {
  HitEvent event(plat::Vector3::zero, m_weapon->realAttack(), m_holder.get(), m_weapon);
  event.SetDirction(direction);
  if (!unit || unit->destroying()) return Jump::Impossible;
  plat::Vector3 from = origin.transform().position();
  float length = plat::Vector3::Distance(from, unit->transform().position());
  // Range is measured again on every strike, as units may have moved apart since launch.
  if (length > m_dis) return Jump::Impossible;
  ShieldBuff* blocking = nullptr;
  plat::Vector3 blockedAt;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& hit : plat::phys::Physics::RaycastAll(plat::Ray(from, direction), length, kShieldMask)) {
    // The shield's owner is looked up on the collider's direct parent; a collider without such an
    // owner is ignored and does not block.
    plat::GameObject* parent = hit.collider ? hit.collider->gameObject().parent() : nullptr;
    FightBehavior* owner = parent ? parent->GetComponent<FightBehavior>() : nullptr;
    ShieldBuff* shield = owner ? owner->getBuff<ShieldBuff>() : nullptr;
    if (!shield || shield->CanChainLiginting(direction)) continue;
    // Keeps the nearest refusing shield explicitly, so the result does not depend on the order in
    // which the ray reports its hits.
    if (!blocking || hit.distance < nearest) {
      blocking = shield;
      blockedAt = hit.point;
      nearest = hit.distance;
    }
  }
  // The shield takes the full strike in place of the unit behind it, and the line ends at the
  // shield.
  if (blocking) {
    event.m_hitPostion = blockedAt;
    blocking->OnAmmoHit(&event);
    hitPoints.push_back(blockedAt);
    return Jump::Blocked;
  }
  event.m_hitPostion = unit->transform().position();
  ammo::DeliverThroughShield(*unit, event, nullptr);
  hitPoints.push_back(event.m_hitPostion);
  return Jump::Reached;
}

// Adds a and the bends but not b, which the next segment adds as its own start. From (0,0,0) to
// (0,0,3) with pointCount 2 and xOffset 0.1, the bends lie at (-0.1,0,1) and (0.1,0,2).
void AmmoChainLightningBehaviour::AddZigZag(const plat::Vector3& a, const plat::Vector3& b) {
  linePosList.push_back(a);
  float d = (b - a).magnitude();
  plat::Vector3 n = (b - a).normalized();
  plat::Vector3 side1 = plat::Vector3(n.z, 0.0f, -n.x).normalized();
  plat::Vector3 side2 = plat::Vector3(0.0f, n.x, -n.y).normalized();
  for (int i = 0; float(i) < pointCount; ++i) {
    float e = float(i + 1) / (pointCount + 1.0f);
    float sign = i % 2 == 0 ? -1.0f : 1.0f;
    linePosList.push_back(a + n * e * d + side1 * xOffset * sign + side2 * ((b.y - a.y) * e));
  }
}

void AmmoChainLightningBehaviour::C_FixedUpdate() {
  AmmoLaserBehaviour::C_FixedUpdate();
  plat::LineRenderer* line = laser.get();
  // The base step may have ended the shot or hidden the beam, in which case the line is left
  // alone.
  if (!isActive() || !line || !line->enabled()) return;
  linePosList.clear();
  if (hitPoints.size() > 1) {
    for (std::size_t i = 0; i + 1 < hitPoints.size(); ++i) AddZigZag(hitPoints[i], hitPoints[i + 1]);
    // Closes the line with the one end point that AddZigZag left out. Three hit points with
    // pointCount 2 give 2 x 3 + 1 = 7 positions.
    linePosList.push_back(hitPoints.back());
  }
  int count = int(linePosList.size());
  // Without a segment the count is 0; the line is still given two positions, and the loop writes
  // neither.
  line->setPositionCount(count < 2 ? 2 : count);
  for (int i = 0; i < count; ++i) line->SetPosition(i, linePosList[std::size_t(i)]);
}

void AmmoChainLightningBehaviour::stopFireEffect() {
  // Cleared before the base call, which ends the flight, so the resting shot keeps no hold on
  // units from it.
  m_target2 = nullptr;
  m_target3 = nullptr;
  AmmoLaserBehaviour::stopFireEffect();
}
