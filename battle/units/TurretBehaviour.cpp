/*
 * Aims a turret step by step and handles its death. Each RotateToTarget call turns the yaw part
 * and the barrel by one step of the battle clock and leaves its verdict in isAimedTarget, which
 * IsAimTarget reports afterwards. CanFind tests the same elevation limits as the aiming, so a gun
 * turret does not accept a unit its barrel may not follow. The parts come from findParts at
 * C_Awake, the least elevation and the speeds from BattleInit.
 */
#include "battle/units/TurretBehaviour.h"

#include <cmath>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/UnitActions.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/Units.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Turns.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "ui/services/binding/ExtensionMethods.h"

namespace {

using plat::Vector3;

constexpr float kRadToDeg = 57.29578f;

// fmod keeps the sign of its input, hence the added turn: -30 becomes 330, and 360 becomes 0.
float wrap360(float angle) { return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f); }

float angleBetween(const Vector3& a, const Vector3& b) {
  const float lengths = a.magnitude() * b.magnitude();
  if (lengths <= 0.0f) return 0.0f;
  float cosine = Vector3::Dot(a, b) / lengths;
  // Rounding can push the cosine slightly past 1 or -1, where acos would give NaN.
  cosine = cosine > 1.0f ? 1.0f : cosine < -1.0f ? -1.0f : cosine;
  return std::acos(cosine) * kRadToDeg;
}

}  // namespace

bool TurretBehaviour::AngleBetween(float angle, float a, float b) {
  const float x = wrap360(angle);
  const float lo = wrap360(a);
  const float hi = wrap360(b);
  if (lo < hi) return lo <= x && x <= hi;
  // Here the arc crosses zero. Limits of -60 and 60 wrap to 300 and 60: 350 passes the first test,
  // 30 the second, and 90 fails both. With a yawRange of 180 both ends wrap to 180 and every angle
  // passes.
  return x >= lo || x <= hi;
}

float TurretBehaviour::Elevation(const Vector3& point) const {
  const plat::GameObject* base = pivot.get();
  if (!base) return 0.0f;
  // A point straight along the pivot's up gives 90, one level with the pivot 0, and one below it a
  // negative value.
  return 90.0f - angleBetween(base->transform().up(), point - base->transform().position());
}

void TurretBehaviour::findParts() {
  using Find = SceneObjectExtensionMethods;
  // Only unset parts are looked up, so references set on the model win over the child names.
  if (!pivot) pivot = Find::FindChild(gameObject(), "pivot");
  if (!yaw) yaw = Find::FindChild(gameObject(), "yaw");
  if (!pitch) pitch = Find::FindChild(gameObject(), "pitch");
}

void TurretBehaviour::C_Awake() {
  ArmerBehavior::C_Awake();
  findParts();
}

void TurretBehaviour::C_Start() {
  ArmerBehavior::C_Start();
  // Set after the base start, so that this kind is the one that stands.
  m_FightBehaviorType = FightBehaviorType::turret;
}

void TurretBehaviour::BattleInit() {
  ArmerBehavior::BattleInit();
  minPichRange = CommonSetting::Tuning().舰炮绕X轴旋转最小角度;
  if (const Ship* row = ship()) {
    yawSpeed = row->LockSpeed();
    pitchSpeed = row->LockSpeed();
  }
}

// The unit is not looked at: the answer is that of the latest aiming step, whichever point it was
// given.
bool TurretBehaviour::IsAimTarget(FightBehavior* /*unit*/) const { return isAimedTarget || IsMissileTurret(); }

bool TurretBehaviour::CanFind(FightBehavior& unit) const {
  if (IsMissileTurret()) return true;
  const float elevation = Elevation(unit.transform().position());
  return minPichRange <= elevation && elevation <= pitchRange;
}

void TurretBehaviour::RotateToTarget(const Vector3& point, bool /*immediately*/) {
  isAimedTarget = true;
  const Ship* row = ship();
  // A missile turret counts as aimed without turning, unless its record has type 55, which goes on
  // to turn its parts.
  if (IsMissileTurret() && !(row && row->type == 55)) return;
  plat::GameObject* base = pivot.get();
  plat::GameObject* turn = yaw.get();
  if (!base || !turn) {
    FightBehavior* aim = target();
    // Without a pivot or yaw part nothing turns; the target only has to be no more than 3 units
    // behind the turret's own origin along its forward axis.
    isAimedTarget = aim && transform().InverseTransformPoint(aim->transform().position()).z >= -3.0f;
    return;
  }
  const Vector3 d = point - base->transform().position();
  const plat::Quaternion toward = plat::Quaternion::FromToRotation(base->transform().forward(), d);
  const float y = toward.eulerAngles().y;
  bool yawDone = false;
  if (AngleBetween(y, -yawRange, yawRange)) {
    Vector3 local = turn->transform().localEulerAngles();
    // The velocity is carried from step to step in yawVelocity, and the angle takes the short way
    // round, so 350 to 10 is a turn of 20 degrees.
    local.y = plat::Mathf::SmoothDampAngle(local.y, y, yawVelocity, dampSpeed, yawSpeed,
                                           BattleSceneBehaviour::clock().stepSeconds());
    turn->transform().setLocalEulerAngles(local);
    yawDone = std::fabs(plat::Mathf::DeltaAngle(local.y, y)) < 5.0f;
  }
  const float e = Elevation(point);
  // Checked after the yaw has turned, so the turret goes on facing a target that is too high or
  // too low while the barrel stays still.
  if (e < minPichRange || e > pitchRange) {
    isAimedTarget = false;
    return;
  }
  plat::GameObject* barrel = pitch.get();
  if (!barrel) {
    isAimedTarget = yawDone;
    return;
  }
  const Vector3 forward = plat::RotateTowards(barrel->transform().forward(), point - barrel->transform().position(),
                                                 pitchSpeed * BattleSceneBehaviour::clock().stepSeconds(), 0.0f);
  barrel->transform().setRotation(plat::Quaternion::LookRotation(forward, Vector3::up));
  const Vector3 aimed = barrel->transform().forward();
  const float lengths = aimed.magnitude() * d.magnitude();
  // A cosine of 0.9 allows the barrel about 26 degrees of error, on top of the yaw's 5. A target
  // outside the yaw range leaves yawDone false, so it never counts as aimed.
  isAimedTarget = yawDone && lengths > 0.0f && Vector3::Dot(aimed, d) / lengths > 0.9f;
  if (isAimedTarget) {
    // Once aimed, both parts jump the remaining angle and point exactly along the wanted
    // directions.
    Vector3 local = turn->transform().localEulerAngles();
    local.y = y;
    turn->transform().setLocalEulerAngles(local);
    barrel->transform().setRotation(plat::Quaternion::LookRotation(point - barrel->transform().position(), Vector3::up));
  }
}

void TurretBehaviour::DieHandler() {
  if (!IsDead()) return;
  // A replay neither records nor reports the death again, but the turret still leaves the
  // defenders below.
  if (!BattleSceneBehaviour::inReplayMode) {
    const std::int32_t slot = Slot();
    BattleSceneBehaviour::AddAndRecord(std::make_shared<FortDestoryAction>(slot, IsAttacker()));
    BattleManager::sendTurretDie(slot, battleCamp() == BattleCamp::Attacker);
  }
  auto& defenders = BattleSceneBehaviour::Defenders;
  for (auto it = defenders.begin(); it != defenders.end(); ++it) {
    if (it->get() == this) {
      defenders.erase(it);
      // The erased iterator must not be advanced, so the loop ends here.
      break;
    }
  }
}

std::int32_t TurretBehaviour::Slot() const {
  const plat::GameObject* mount = gameObject().parent();
  if (const auto* base = mount ? mount->GetComponent<TurretBaseBehaviour>() : nullptr) return base->index;
  // With neither a mount nor a Fort record the slot is 0, which can also be a real slot number.
  const auto* fort = dynamic_cast<const Fort*>(GetFightable());
  return fort ? fort->index : 0;
}

void TurretBehaviour::RemapReferences(const plat::CloneMap& map) {
  ArmerBehavior::RemapReferences(map);
  // Every part reference of the class has to be listed here, since findParts does not replace one
  // that is already set.
  map.Remap(pivot);
  map.Remap(yaw);
  map.Remap(pitch);
}
