/*
 * Runs the piloted flagship: its drive modes, weapons, energy, damage looks, collisions and death.
 * BattleInit sorts the weapons into cannon and missile lists, and the fire events then work on
 * those lists. Each fixed step goes to the current state object, which SwitchDriveState alone
 * selects. Life changes arrive as events and choose the damage effect, while a collision in Manual
 * hurts both units and may turn the nose away. The energy refill is a routine started in C_Start
 * and stopped in C_Destroy.
 */
#include "battle/flagship/DriveShip.h"

#include <algorithm>
#include <cmath>

#include "battle/flagship/pilot/DriveAngles.h"
#include "battle/flagship/pilot/DriveShipStates.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/HitEvent.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "platform/anim/Animator.h"
#include "platform/core/MessageTable.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiCamera.h"
#include "ui/services/scene/CameraFade.h"

namespace {

constexpr float kEnergyStep = 0.1f;
// Share of full life, not of the life left, that a collision costs.
constexpr float kCollisionShare = 0.3f;
// Degrees; the minus sign turns the nose away from the other unit instead of towards it.
constexpr float kCollisionTurn = -45.0f;
// Below this the collision's turn axis has no direction.
constexpr float kZeroAxis = 1e-6f;

// A null object is accepted, because OnHpChange passes none when no damage phase was playing or
// none is wanted.
void playAll(plat::GameObject* object, bool play) {
  if (!object) return;
  for (plat::ParticleSystem* system : object->GetComponentsInChildren<plat::ParticleSystem>(true)) {
    if (play) {
      system->Play(false);
    } else {
      system->Stop(false);
    }
  }
}

// A weapon may be fired by the pilot: no shot of it still waiting for the next step, and its
// cooldown over on the battle clock now. The weapon's own remaining cooldown is refreshed
// only by its next fire check, so right after a shot it still reads 0: a press then would
// take energy or a missile for a shot the weapon does not fire.
bool pilotWeaponReady(const WeaponBehaviour& weapon) {
  if (weapon.CanFire && weapon.IsFireOnce) return false;
  // With AttackCD 2 and the last shot at 10, the clock at 11.5 leaves 0.5, so the press is
  // refused; from 12 on this half of the test passes.
  float elapsed = BattleSceneBehaviour::clock().time() - weapon.m_lastFireTime;
  return weapon.AttackCD - elapsed <= 0.0f && weapon.RemainCD() <= 0.0f;
}

// A model without this child or without an animator on it simply shows no animation; the shot
// itself does not depend on it.
void triggerAt(plat::GameObject& root, const std::string& path, std::string_view trigger) {
  plat::GameObject* child = root.FindChild(path);
  if (!child) return;
  if (auto* animator = child->GetComponent<plat::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

const char* DriveShip::ModeName(DriveMode mode) {
  switch (mode) {
    case DriveMode::None: return "None";
    case DriveMode::JumpIn: return "JumpIn";
    case DriveMode::Manual: return "Manual";
    case DriveMode::Auto: return "Auto";
    case DriveMode::TurnRound: return "TurnRound";
    case DriveMode::Dead: return "Dead";
  }
  // Reached only by a value outside the enum, for example one cast from a number.
  return "?";
}

// The states are built once and reused for every switch. Each receives a reference to a ship still
// under construction, so a state's constructor must not touch members declared after the states,
// such as the weapon lists. No state is current until the first SwitchDriveState.
DriveShip::DriveShip()
    : m_DriveShipJumpInState(std::make_unique<DriveShipJumpInState>(*this)),
      m_DriveShipManualState(std::make_unique<DriveShipManualState>(*this)),
      m_DriveShipAutoState(std::make_unique<DriveShipAutoState>(*this)),
      m_DriveShipTurnRoundState(std::make_unique<DriveShipTurnRoundState>(*this)),
      m_DriveShipDeadState(std::make_unique<DriveShipDeadState>(*this)) {}

// Defined here because the header only forward-declares the state classes, and unique_ptr needs
// the complete types to delete them.
DriveShip::~DriveShip() = default;

// A copy (of a template) takes the tuning; states, lists and subscriptions are its own.
DriveShip::DriveShip(const DriveShip& other)
    : ArmerBehavior(other),
      plat::phys::ContactReceiver(other),
      MaxXAngle(other.MaxXAngle),
      MaxZAngle(other.MaxZAngle),
      JumpSpeed(other.JumpSpeed),
      LockDistance(other.LockDistance),
      LockRadius(other.LockRadius),
      BrokenTexture(other.BrokenTexture),
      MeshRootName(other.MeshRootName),
      BoneRootName(other.BoneRootName),
      sightMark(other.sightMark),
      m_DriveShipJumpInState(std::make_unique<DriveShipJumpInState>(*this)),
      m_DriveShipManualState(std::make_unique<DriveShipManualState>(*this)),
      m_DriveShipAutoState(std::make_unique<DriveShipAutoState>(*this)),
      m_DriveShipTurnRoundState(std::make_unique<DriveShipTurnRoundState>(*this)),
      m_DriveShipDeadState(std::make_unique<DriveShipDeadState>(*this)) {}

std::int32_t DriveShip::ShipKind() const {
  Ship* record = ship();
  return record ? record->kind : 0;
}

void DriveShip::SetCockpit(const std::shared_ptr<DriveShipCockpit>& cockpit) { cockpit_ = cockpit; }

void DriveShip::SwitchDriveState(DriveMode mode) {
  if (mode == mode_) return;
  // The old state leaves while mode_ still holds the old mode; the new state enters with both
  // mode_ and m_CurrentState already changed. In a switch from Manual to Dead, OnExit therefore
  // sees Manual and OnEnter sees Dead.
  if (m_CurrentState) m_CurrentState->OnExit();
  mode_ = mode;
  switch (mode) {
    case DriveMode::JumpIn: m_CurrentState = m_DriveShipJumpInState.get(); break;
    case DriveMode::Manual: m_CurrentState = m_DriveShipManualState.get(); break;
    case DriveMode::Auto: m_CurrentState = m_DriveShipAutoState.get(); break;
    case DriveMode::TurnRound: m_CurrentState = m_DriveShipTurnRoundState.get(); break;
    case DriveMode::Dead: m_CurrentState = m_DriveShipDeadState.get(); break;
    case DriveMode::None: m_CurrentState = nullptr; break;
  }
  if (m_CurrentState) m_CurrentState->OnEnter();
}

float DriveShip::RotateSpeed() const {
  Ship* record = ship();
  // A LockSpeed of 3.14 gives 7.5 degrees per second; without a record the ship does not turn.
  return record ? record->LockSpeed() * 7.5f / 3.14f : 0.0f;
}

float DriveShip::DriveShipSpeed() const {
  Ship* record = ship();
  float boost = 0.0f;
  if (std::shared_ptr<DriveShipCockpit> cockpit = Cockpit()) boost = cockpit->BoostSpeed();
  return (record ? record->speed : 0.0f) + boost;
}

// The cockpit's sight wins over sightMark. When the result is false, screen has not been written
// and must not be used.
bool DriveShip::SightScreenPoint(plat::Vector3& screen) const {
  plat::GameObject* sight = nullptr;
  if (std::shared_ptr<DriveShipCockpit> cockpit = Cockpit()) sight = cockpit->Sight();
  if (!sight) sight = sightMark.get();
  if (!sight) return false;
  // The camera that draws the sight has to do the projection: a UI sight seen through the main
  // camera would land on another screen point.
  if (const plat::ui::UiCamera* ui = plat::ui::UiCamera::FindCameraFor(*sight)) {
    screen = ui->WorldToScreenPoint(sight->transform().position());
  } else if (const plat::Camera* camera = plat::Camera::main()) {
    screen = camera->WorldToScreenPoint(sight->transform().position());
  } else {
    return false;
  }
  screen.z = 0.0f;
  return true;
}

plat::Ray DriveShip::GetSightRay() const {
  plat::Camera* camera = plat::Camera::main();
  plat::Vector3 screen;
  // The main camera is needed even when a UI camera can place the sight, since the ray is cast
  // from the main one.
  if (!camera || !SightScreenPoint(screen)) return plat::Ray(transform().position(), transform().forward());
  return camera->ScreenPointToRay(screen);
}

float DriveShip::CurrentEnergy() const {
  Ship* record = ship();
  return record ? record->CurrentEnergy() : 0.0f;
}

float DriveShip::EnergyCapacity() const {
  Ship* record = ship();
  return record ? record->energy : 0.0f;
}

// Returns true only when the target really changes, so passing the same unit twice gives true and
// then false. A null unit clears the target.
bool DriveShip::SetTarget(FightBehavior* unit, bool /*ignoreCanBeSelected*/) {
  if (m_target.get() == unit) return false;
  m_target = unit;
  return true;
}

void DriveShip::BattleInit() {
  ArmerBehavior::BattleInit();
  // The lists are rebuilt from scratch, so a second BattleInit does not enter a weapon twice. They
  // keep the order of weapons, and a missile launcher's place in its list is also its place in
  // missilesLeft_.
  m_CannonWeaponList.clear();
  m_MissileWeaponList.clear();
  for (const auto& weapon : weapons) {
    WeaponBehaviour* behaviour = weapon.get();
    if (!behaviour || !behaviour->m_weapon) continue;
    if (behaviour->m_weapon->attackType == Weapon::CANNON) m_CannonWeaponList.push_back(weapon);
    if (behaviour->m_weapon->attackType == Weapon::MISSILE) m_MissileWeaponList.push_back(weapon);
  }
  Ship* record = ship();
  if (!record) return;
  missilesLeft_ = record->StarShipAmmoAmount();
  record->setCurrentLife(record->life);
}

void DriveShip::OnCannonFire() {
  Ship* record = ship();
  if (m_CannonWeaponList.empty() || !record) return;
  // The first cannon stands for the whole group: its cost and its cooldown decide whether all of
  // them fire.
  WeaponBehaviour* first = m_CannonWeaponList.front().get();
  if (!first || !first->m_weapon) return;
  float cost = first->m_weapon->mpCost;
  if (cost > record->CurrentEnergy() || !pilotWeaponReady(*first)) return;
  for (const auto& cannon : m_CannonWeaponList) {
    if (WeaponBehaviour* weapon = cannon.get()) weapon->StartFireOnce();
  }
  // The cost is taken once per volley, not per cannon. With energy 30, cost 20 and three cannons,
  // all three are started and 10 is left; the next press is refused, as 20 is more than 10. A cost
  // equal to the energy left is still allowed.
  record->CurrentEnergy(record->CurrentEnergy() - cost);
  triggerAt(gameObject(), BoneRootName + "/cannonfire", "Fire");
}

void DriveShip::OnCannonStopFire() {
  for (const auto& cannon : m_CannonWeaponList) {
    if (WeaponBehaviour* weapon = cannon.get()) weapon->StopFire();
  }
}

void DriveShip::OnMissileFire(std::int32_t index) {
  // The pilot's index starts at 1, so 1 means slot 0 and 0 becomes -1, which is refused. Widening
  // first keeps the subtraction from overflowing at the smallest int32 value.
  std::int64_t i = std::int64_t(index) - 1;
  // Both sizes are checked because the launchers come from the weapons and the counts from the
  // ship record, and the two may differ in length.
  if (i < 0 || i >= std::int64_t(m_MissileWeaponList.size()) || i >= std::int64_t(missilesLeft_.size())) return;
  WeaponBehaviour* weapon = m_MissileWeaponList[std::size_t(i)].get();
  if (!weapon || missilesLeft_[std::size_t(i)] <= 0 || !pilotWeaponReady(*weapon)) return;
  // The missile is counted off before the shot starts. The panel and the bone name below both use
  // the index that starts at 1, not the slot.
  std::int32_t left = --missilesLeft_[std::size_t(i)];
  if (std::shared_ptr<DriveShipCockpit> cockpit = Cockpit()) cockpit->SetMissileAmount(index, left);
  weapon->StartFireOnce();
  triggerAt(gameObject(), BoneRootName + "/weaponfire_" + std::to_string(index), "Fire");
}

std::string DriveShip::CurrentBrokenPhase() const {
  plat::GameObject* playing = m_CurrentPlayingBrokenEffectObject.get();
  return playing ? playing->name() : std::string();
}

void DriveShip::OnHpChange(float current, Ship* changed) {
  Ship* record = ship();
  // The event names the ship whose life changed; those about other ships are dropped here.
  if (!changed || changed != record) return;
  float ratio = record->life > 0.0f ? current / record->life : 0.0f;
  // With a full life of 1000, 800 gives no effect, 650 phase1, 350 phase2 and 80 phase3. A record
  // whose full life is zero has ratio 0 and so counts as phase3.
  int pick = ratio <= 0.1f ? 2 : ratio <= 0.4f ? 1 : ratio <= 0.7f ? 0 : -1;
  plat::GameObject* wanted = pick >= 0 ? m_BrokenEffectParticleObjectList[std::size_t(pick)].get() : nullptr;
  // Hits that stay within one phase end here, so the running effect is not restarted by each of
  // them.
  if (wanted == m_CurrentPlayingBrokenEffectObject.get()) return;
  playAll(m_CurrentPlayingBrokenEffectObject.get(), false);
  m_CurrentPlayingBrokenEffectObject = wanted;
  playAll(wanted, true);
  // Only the last phase goes on to change the hull's texture.
  if (ratio > 0.1f) return;
  plat::GameObject* meshRoot = gameObject().FindChild(MeshRootName);
  auto* skinned = meshRoot ? meshRoot->GetComponentInChildren<plat::SkinnedMeshRenderer>(true) : nullptr;
  if (!skinned) return;
  if (auto material = skinned->material()) material->SetTexture("_MainTex", BrokenTexture);
}

void DriveShip::OnTurnRoundAnimEnd() {
  // Called by name through ReceiveMessage when the clip event added in C_Awake fires.
  if (auto* animator = gameObject().GetComponent<plat::Animator>()) animator->SetTrigger("BackDefault");
  SwitchDriveState(DriveMode::Manual);
}

void DriveShip::OnCollisionEnter(const plat::phys::Collision& collision) {
  plat::phys::Collider* otherCollider = collision.collider;
  // Contacts count only under manual control; in the other modes they neither hurt nor turn the
  // flagship.
  if (!otherCollider || mode_ != DriveMode::Manual) return;
  plat::GameObject& other = otherCollider->gameObject();
  if (other.layer() == 2) return;
  if (auto* shipUnit = other.GetComponent<ShipBehaviour>(); shipUnit) {
    // Ships whose record has tons 1 are ignored: no damage to either side and no turn.
    if (Ship* record = shipUnit->ship(); record && record->tons == 1) return;
  }
  auto* otherUnit = other.GetComponent<FightBehavior>();
  Fightable* own = GetFightable();
  if (!otherUnit || !own) return;
  // With a full life of 1000, 500 left gives 300 damage, while 200 left gives 200, which is all
  // that remains. The same amount is dealt to both units.
  float dmg = std::min(own->CurrentLife(), kCollisionShare * own->life);
  plat::Vector3 contact = collision.point;
  // The turn is made only when the life left is more than the collision costs; at or below that
  // share the heading stays.
  if (own->CurrentLife() > kCollisionShare * own->life) {
    plat::Vector3 forward = transform().forward();
    // The axis is perpendicular to the nose and to the direction from the contact to the other
    // unit. A positive angle about it would swing the nose towards that unit, so the negative one
    // swings it away.
    plat::Vector3 axis = plat::Vector3::Cross(forward, other.transform().position() - contact);
    // A contact on the line of the nose gives no axis: the flagship is not turned.
    if (axis.magnitude() >= kZeroAxis) {
      plat::Vector3 turned = plat::Quaternion::AngleAxis(kCollisionTurn, axis) * forward;
      transform().setRotation(plat::Quaternion::LookRotation(turned, transform().up()));
      // The rotation was written past the manual state, which keeps target angles of its own; they
      // are reset to go with the new heading.
      if (mode_ == DriveMode::Manual) m_DriveShipManualState->ResetTargetAngles();
    }
  }
  HitEvent outgoing(contact, dmg, this, nullptr);
  otherUnit->OnAmmoHit(&outgoing);
  // The state is read again after the outgoing hit, because that hit may end the battle; in that
  // case the flagship takes no damage.
  if (BattleManager::sceneState != BattleState::BATTLE_END) {
    HitEvent incoming(contact, dmg, otherUnit, nullptr);
    OnAmmoHit(&incoming);
  }
}

void DriveShip::DieHandler() {
  Fightable* own = GetFightable();
  // Nothing happens in a replay or while life remains. The Dead mode set next also makes a
  // repeated call return here, so the death message and the fade are started once.
  if (!own || !own->IsDead() || BattleSceneBehaviour::inReplayMode || mode_ == DriveMode::Dead) return;
  SwitchDriveState(DriveMode::Dead);
  auto& attackers = BattleSceneBehaviour::Attackers;
  // The flagship is removed by identity before it is deactivated, so later walks over the
  // attackers do not meet it.
  attackers.erase(std::remove_if(attackers.begin(), attackers.end(),
                                 [this](const plat::Ref<FightBehavior>& unit) { return unit.get() == this; }),
                  attackers.end());
  gameObject().SetActive(false);
  DestroyHandler();
  BattleManager::sendFlagshipDie();
  // The callback captures nothing of the ship, so it does not need the flagship to exist still
  // when it runs.
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, false, 2.0f, 0.0f,
                                               [] { Messenger::Broadcast(EGameEvent::E_UndriveShip); });
}

plat::Routine DriveShip::AddEnergy() {
  while (true) {
    Ship* record = ship();
    // The routine ends for good on death or without a record; only C_Start starts it.
    if (!record || record->IsDead()) co_return;
    // mpReload is the gain per step, not per second: a value of 2 adds about 20 in a second of 0.1
    // second steps.
    if (record->CurrentEnergy() < record->energy) record->CurrentEnergy(record->CurrentEnergy() + record->mpReload);
    co_await plat::WaitForSeconds{kEnergyStep};
  }
}

void DriveShip::C_Awake() {
  ArmerBehavior::C_Awake();
  // This replaces any pitch limit the template has set.
  MaxXAngle = CommonSetting::Tuning().摄像机角度;
  m_DriveShipTurnRoundState->RotateAngle = 45.0f;
  if (auto* animator = gameObject().GetComponent<plat::Animator>()) {
    const plat::AnimatorController* controller = animator->controller();
    if (controller && !controller->layers.empty() && !controller->layers.front().states.empty()) {
      const plat::AnimatorStateTemplate& first = controller->layers.front().states.front();
      // The event sits at the full length of the first state of the first layer, so that clip must
      // be the turn-round one. Its name has to match the entry in ReceiveMessage.
      animator->AddEvent(first.name, plat::AnimationEvent{first.length, "OnTurnRoundAnimEnd", {}});
    }
  }
  m_ownAI = false;
  // Contacts need a moving body on one side: the flagship's, moved by pose writes only
  // (no gravity, nothing pushes it).
  if (!gameObject().GetComponent<plat::phys::Rigidbody>()) {
    gameObject().AddComponent<plat::phys::Rigidbody>().setUseGravity(false);
  }
  if (plat::GameObject* broken = gameObject().FindChild(BoneRootName + "/broken_effect")) {
    // The order matters: OnHpChange picks by position, 0 for phase1 up to 2 for phase3. A missing
    // child leaves that phase without an effect.
    const char* names[] = {"phase1", "phase2", "phase3"};
    for (std::size_t i = 0; i < 3; ++i) m_BrokenEffectParticleObjectList[i] = broken->FindChild(names[i]);
  }
}

void DriveShip::C_Start() {
  ArmerBehavior::C_Start();
  energyRoutine_ = StartRoutine(AddEnergy());
}

void DriveShip::C_OnEnable() {
  ArmerBehavior::C_OnEnable();
  // Subscribed only while enabled; C_OnDisable drops it again before the base class is disabled.
  hpChange_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ShipHpChange, Listener<float, Ship*>(this, "hp", [this](float current, Ship* changed) {
        OnHpChange(current, changed);
      })));
}

void DriveShip::C_OnDisable() {
  hpChange_.reset();
  ArmerBehavior::C_OnDisable();
}

void DriveShip::C_Destroy() {
  ArmerBehavior::C_Destroy();
  // The current state gets its exit here too, so what it set up on entry can be undone. Clearing
  // the pointer then keeps later fixed steps from reaching it.
  if (m_CurrentState) m_CurrentState->OnExit();
  m_CurrentState = nullptr;
  StopRoutine(energyRoutine_);
  hpChange_.reset();
}

void DriveShip::C_FixedUpdate() {
  Base_C_FixedUpdate();
  if (m_CurrentState) m_CurrentState->OnFixedUpdate();
}

// The fire events, and not the target reset of other armed units.
void DriveShip::AddBattleListener() {
  // A repeated call keeps the subscriptions already held; RemoveBattleListener clears the flag so
  // that they can be made again.
  if (listening_) return;
  listening_ = true;
  cannonFire_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_DriveShip_Cannon_Fire, this, &DriveShip::OnCannonFire));
  cannonStop_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_DriveShip_Cannon_Stop_Fire, this, &DriveShip::OnCannonStopFire));
  missileFire_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_DriveShip_Missile_Fire, this, &DriveShip::OnMissileFire));
}

void DriveShip::RemoveBattleListener() {
  cannonFire_.reset();
  cannonStop_.reset();
  missileFire_.reset();
  listening_ = false;
}

bool DriveShip::ReceiveMessage(std::string_view method, const std::string& text) {
  // The table is built on the first call and shared by all flagships; names it does not know go on
  // to the base class.
  static const plat::MessageTable<DriveShip> table{{"OnTurnRoundAnimEnd", &DriveShip::OnTurnRoundAnimEnd}};
  return table.Invoke(*this, method, text) || ArmerBehavior::ReceiveMessage(method, text);
}
