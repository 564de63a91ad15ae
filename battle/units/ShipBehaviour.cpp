/*
 * Turns the AI's wishes into velocities and turns of the ship's physics body, and decides in every
 * battle step who moves the ship. The step brakes the jump-in first; then isStopMove chooses
 * between the ship's own AI, followed by the soft touch, and the colonize charge, which reaches
 * the ship through StartMove. C_Start sets that switch for the kind of battle, and HasEnemy turns
 * it on once an enemy comes within alert range. The wake, start, clone and destroy hooks find the
 * body, register the stock listener and let both go again.
 */
#include "battle/units/ShipBehaviour.h"

#include <cmath>
#include <string>

#include "battle/ai/CollisionCheck.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/GuardReleaseBuffs.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/UnitSeparation.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "battle/units/ColonizeShipBehaviour.h"

namespace {

using plat::Vector3;

// Soft touch ends beyond this distance from the scene origin.
constexpr float kSoftTouchReach = 12.0f;
}  // namespace

// 0 when the record is missing or is no Attacker, so such a ship gets no thrust of its own. A row
// speed of 8 with a tuning factor of 1 gives 8 * 0.25 = 2.
float ShipBehaviour::MoveSpeed() const {
  const Attacker* row = record ? record->AsAttacker() : nullptr;
  return (row ? row->Speed() : 0.0f) * 0.25f * CommonSetting::Tuning().移动速率系数;
}

// A lock speed of 100 with a factor of 1 gives 2; RotateToTarget scales this down further as the
// ship nears its aim.
float ShipBehaviour::RotateSpeed() const {
  const Attacker* row = record ? record->AsAttacker() : nullptr;
  return (row ? row->LockSpeed() : 0.0f) / 50.0f * CommonSetting::Tuning().旋转速率系数;
}

void ShipBehaviour::KeepMove(bool immediately, bool ignoreOriginSpeed) {
  if (!m_rig) return;
  if (BattleSceneBehaviour::PauseTime()) {
    // The body has no drag after C_Start and would glide on with its last velocity, so a pause has
    // to write zero.
    m_rig->setVelocity(Vector3::zero);
    return;
  }
  const Vector3 position = transform().position();
  Vector3 desired = transform().forward() * (ignoreOriginSpeed ? 0.0f : MoveSpeed());
  for (GuardTractionBuff* traction : getBuffList<GuardTractionBuff>()) {
    FightBehavior* releaser = traction->Releaser();
    if (!releaser) continue;  // its pull cannot be computed; the others still count
    // Each pull is a unit direction times the buff's speed: its strength does not depend on the
    // distance, and several pulls add up.
    desired += (releaser->transform().position() - position).normalized() * traction->m_speed;
  }
  // A concussive push replaces thrust and pulls alike and skips the easing below.
  if (const ConcussiveBuff* push = getBuff<ConcussiveBuff>()) {
    m_rig->setVelocity(push->dir * push->GetCurSpeed());
    return;
  }
  // Eased, a call closes a tenth of the gap: from 0 towards 10 the speed goes 1, then 1.9. The
  // easing therefore depends on how often this is called.
  m_rig->setVelocity(immediately ? desired : Vector3::Lerp(m_rig->velocity(), desired, 0.1f));
}

void ShipBehaviour::StopMove(bool immediately) {
  if (!m_rig) return;
  m_rig->setVelocity(immediately ? Vector3::zero : Vector3::Lerp(m_rig->velocity(), Vector3::zero, 0.1f));
}

void ShipBehaviour::StopRotate() {
  if (m_rig) m_rig->setAngularVelocity(Vector3::zero);
}

void ShipBehaviour::RotateToTarget(const Vector3& point, bool immediately) {
  if (!m_rig) return;
  const Vector3 d = (point - transform().position()).normalized();
  if (immediately) {
    m_rig->setRotation(plat::Quaternion::LookRotation(d, Vector3::up));
    m_rig->setAngularVelocity(Vector3::zero);
    return;
  }
  // The cross product of two unit vectors is as long as the sine of the angle between them: full
  // RotateSpeed at 90 degrees, half at 30, fading to none as the ship lines up, so it does not
  // swing past at full rate.
  m_rig->setAngularVelocity(Vector3::Cross(transform().forward(), d) * RotateSpeed());
  // Ships never bank: the roll is dropped from the body's rotation.
  m_rig->setRotation(m_rig->rotation().withoutRoll());
}

void ShipBehaviour::C_FixedUpdate() {
  if (!gameObject().activeInHierarchy()) return;
  CheckStopJump();
  if (isStopMove) {
    // The AI goes first because the soft touch adds to the velocity it leaves; a later KeepMove
    // with immediately set would overwrite the push.
    ArmerBehavior::C_FixedUpdate();
    SoftTouch();
    return;
  }
  Base_C_FixedUpdate();
  ColonizeShipBehaviour* own = ownColonizeShip();
  // While its colonize ship still moves, the ship only follows it through StartMove.
  if (own && !own->isMove) FlyCenter();
}

void ShipBehaviour::SoftTouch() {
  // Measured from the origin, not between ships: at (8, 0, 8), about 11.3 out, a ship still takes
  // part; at (9, 0, 9), about 12.7, it does not.
  if (transform().position().magnitude() > kSoftTouchReach) return;
  if (BattleManager::InBattle() && (HasBuff<FreezingBuff>() || HasBuff<GravitonBeamBuff>())) return;
  for (FightBehavior* unit : UnitSeparation::Neighbours(*this)) HandleSoftTouch(*unit, 1.0f);
}

void ShipBehaviour::HandleSoftTouch(FightBehavior& unit, float factor) {
  if (!m_rig) return;
  // Added to the current velocity, so the pushes of several neighbours sum up and the ship's own
  // movement is kept.
  m_rig->setVelocity(m_rig->velocity() + UnitSeparation::Push(*this, unit, factor));
}

// Points at the scene's own list, not at a copy. A reinforcement has no list here, which HasEnemy
// logs and answers with false.
std::vector<plat::Ref<FightBehavior>>* ShipBehaviour::enemies() const {
  if (battleCamp() == BattleCamp::Defender) return &BattleSceneBehaviour::Attackers;
  if (battleCamp() == BattleCamp::Attacker) return &BattleSceneBehaviour::Defenders;
  return nullptr;
}

// More than a question: the first enemy found nearer than the alert range releases the ship from
// the charge by changing both flags. A result of false leaves them untouched. Without a row the
// range is 0, and no distance is below that.
bool ShipBehaviour::HasEnemy() {
  std::vector<plat::Ref<FightBehavior>>* list = enemies();
  if (!list) {
    plat::log::error("ship  m_camp is error :" + std::to_string(int(battleCamp())));
    return false;
  }
  const Attacker* row = record ? record->AsAttacker() : nullptr;
  float alert = row ? row->alert : 0.0f;
  for (std::size_t i = list->size(); i-- > 0;) {
    FightBehavior* enemy = (*list)[i].get();
    if (!enemy || gameObject().destroying() || enemy->gameObject().destroying()) continue;
    if (AIState::Distance(*this, *enemy) < alert) {
      isStopMove = true;
      colonizeFly = false;
      return true;
    }
  }
  return false;
}

void ShipBehaviour::StartMove() {
  if (isStopMove) return;
  // Set before HasEnemy, which may clear it again; in the other order a release would be undone at
  // once. An enemy found here does not cancel the step below; the next call then returns at the
  // top.
  colonizeFly = true;
  HasEnemy();
  if (gameObject().destroying()) {
    isStopMove = true;
    return;
  }
  // A distance per call, not per second: no step time is multiplied in.
  const float c = CommonSetting::Tuning().殖民舰对冲飞行速度;
  Vector3 position = transform().position();
  if (battleCamp() == BattleCamp::Defender) {
    position.z += c;
  } else if (battleCamp() == BattleCamp::Attacker) {
    position.z -= c;
  } else {
    plat::log::error("m_camp is error m_camp:" + std::to_string(int(battleCamp())));
    return;
  }
  transform().setPosition(position);
}

void ShipBehaviour::FlyCenter() {
  if (colonizeFly) return;
  HasEnemy();
  const CommonSetting& tuning = CommonSetting::Tuning();
  const float D = float(tuning.殖民舰开始距中心点距离);
  if (battleCamp() == BattleCamp::Defender) {
    transform().LookAt(Vector3(0.0f, 0.0f, D));
  } else if (battleCamp() == BattleCamp::Attacker) {
    transform().LookAt(Vector3(0.0f, 0.0f, -D));
  } else {
    plat::log::error("m_camp is error m_camp:" + std::to_string(int(battleCamp())));
  }
  // MoveTowards does not overshoot: with 0.3 left and a step of 0.5 the ship lands exactly on its
  // parent's origin.
  transform().setLocalPosition(
      Vector3::MoveTowards(transform().localPosition(), Vector3::zero, tuning.殖民舰对冲飞行速度));
}

void ShipBehaviour::HandleShipsChange(OwnedShips ships) {
  if (BattleManager::InBattle() || !ships) return;
  Ship* own = ship();
  if (!own) return;
  // A type that is absent from the map, or present without a record, keeps the current record.
  auto it = ships->find(own->type);
  if (it != ships->end() && it->second && it->second.get() != own) record = it->second;
}

void ShipBehaviour::C_Awake() {
  ArmerBehavior::C_Awake();
  m_rig = gameObject().GetComponent<plat::phys::Rigidbody>();
  if (plat::GameObject* flames = gameObject().FindChild("effect")) effect = flames;
}

void ShipBehaviour::C_Start() {
  ArmerBehavior::C_Start();
  if (hideMaterial && blueMaterial) {
    if (auto texture = blueMaterial->GetTexture("_MainTex")) hideMaterial->SetTexture("_MainTex", *texture);
  }
  // Triggers report contact without pushing bodies apart, which leaves the separation of ships to
  // SoftTouch.
  for (auto* collider : gameObject().GetComponentsInChildren<plat::phys::Collider>(true)) collider->setIsTrigger(true);
  if (m_rig) {
    // Without drag a velocity holds until the next write; jump relies on this, as it sets the
    // speed only once.
    m_rig->setDrag(0.0f);
    m_rig->setAngularDrag(0.0f);
  }
  // The expired check keeps a second start from registering the listener twice.
  if (BattleManager::sceneState == BattleState::BATTLE_END && shipsChange_.handle.expired()) {
    shipsChange_.handle = Messenger::AddListener(EGameEvent::E_AllShipChange, this, &ShipBehaviour::HandleShipsChange);
  }
  m_FightBehaviorType = FightBehaviorType::ship;
  // In a ColonizeAttack the attackers are carried (false) and the defenders move by themselves
  // (true); in a DoubleColonizeAttack both sides are carried. Temporary units and reinforcements
  // are on their own in every state.
  const ColonizeAttackState state = BattleManager::colonizeState;
  // A reinforcement belongs to no colonize ship's fleet: nothing would ever carry it or let
  // it go, so it moves by its own AI from its jump on, as the AI's hold rule expects.
  isStopMove = state == ColonizeAttackState::None ||
               (state == ColonizeAttackState::ColonizeAttack && !IsAttacker()) || isFlivver ||
               battleCamp() == BattleCamp::Reinforcement || state == ColonizeAttackState::ColonizeDefend;
}

void ShipBehaviour::C_Destroy() {
  Stop_checkLinkTarget();
  if (plat::LineRenderer* linker = targetLinker.get()) plat::Destroy(linker->gameObject());
  Messenger::RemoveListener(shipsChange_.handle);
  shipsChange_.handle = {};
  ArmerBehavior::C_Destroy();
  // A ship gone under the battle camera hands the camera to the attacking side.
  BattleSceneBehaviour* battle = BattleSceneBehaviour::current.get();
  BattleOrbitCamera* camera = BattleOrbitCamera::main();
  if (battle && camera && BattleManager::InBattle() && camera->Target() == &gameObject()) battle->lookatAttacker();
}

// Without this a clone would go on steering the body and trails of the ship it was copied from.
// The loops take references because the stored entries themselves must be rewritten.
void ShipBehaviour::RemapReferences(const plat::CloneMap& map) {
  ArmerBehavior::RemapReferences(map);
  map.Remap(m_rig);
  map.Remap(effect);
  map.Remap(targetLinker);
  map.Remap(shipRangeMark);
  map.Remap(shipAlertMark);
  for (auto& trail : engines) map.Remap(trail);
  for (auto& trail : trailRenderers_) map.Remap(trail);
}

ColonizeShipBehaviour* ShipBehaviour::ownColonizeShip() const {
  plat::Behaviour* own =
      IsAttacker() ? BattleSceneBehaviour::attackColonizeShip.get() : BattleSceneBehaviour::defenderColonizeShip.get();
  // Null both when the side has no colonize ship and when the behaviour there is of another type,
  // so callers must check.
  return dynamic_cast<ColonizeShipBehaviour*>(own);
}
