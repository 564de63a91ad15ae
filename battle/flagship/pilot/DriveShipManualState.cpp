// Manual piloting: stick rates to target angles, the flight forward, the lock and the
// turn-round check.
#include <cmath>

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/pilot/DriveAngles.h"
#include "battle/flagship/pilot/DriveShipLock.h"
#include "battle/flagship/pilot/DriveShipStates.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/boot/CommonSetting.h"

namespace {

constexpr float kSightMoveRange = 100.0f;
constexpr float kTurnRoundRange = 10.0f;
constexpr float kAutoTurnRoundRange = 20.0f;
constexpr float kRollEase = 4.0f;

void sightTo(const std::shared_ptr<DriveShipCockpit>& panel, const plat::Vector3& local) {
  if (!panel) return;
  if (plat::GameObject* sight = panel->Sight()) sight->transform().setLocalPosition(local);
}

}  // namespace

// Takes the ship's present heading as the target, so piloting starts without a swing towards
// angles left from an earlier spell. Roll is not read here, as its target is set separately.
void DriveShipManualState::ResetTargetAngles() {
  plat::Vector3 angles = driveShip->transform().eulerAngles();
  targetPitch = drive_angles::Normalize(angles.x);
  targetYaw = drive_angles::Normalize(angles.y);
}

void DriveShipManualState::OnEnter() {
  SetCollider(true);
  std::shared_ptr<DriveShipCockpit> panel = cockpit();
  if (panel) {
    panel->Locks().ClearLockTarget();
    panel->SetBtnTurnRoundVisible(false);
    // An expired subscribedTo_ means no live panel holds these handlers, so entering again does
    // not add them twice.
    if (DriveShipStickEvents* stick = panel->Stick(); stick && subscribedTo_.expired()) {
      stick->onJoystickPressed.Add(this, [this] { OnJoystickPressed(); });
      stick->onJoystickMoved.Add(this, [this](float x, float y) { OnJoystickMoved(x, y); });
      stick->onJoyStickReleased.Add(this, [this] { OnJoystickReleased(); });
      subscribedTo_ = panel;
    }
  }
  driveShip->SetTarget(nullptr, false);
  if (panel) panel->SetStickAreaEnabled(true);
  targetRoll = 0.0f;
  ResetTargetAngles();
}

void DriveShipManualState::OnExit() {
  std::shared_ptr<DriveShipCockpit> panel = cockpit();
  if (panel) {
    panel->Locks().ClearLockTarget();
    panel->SetBtnTurnRoundVisible(false);
    // Invoked while this state is still subscribed, so its own handler zeroes the rates and
    // centres the sight. After the removal below, the rates would survive into the next entry.
    if (DriveShipStickEvents* stick = panel->Stick()) stick->onJoyStickReleased.Invoke();
  }
  // Unsubscribes from the panel recorded at entry, which need not be the one cockpit() returns
  // now.
  if (std::shared_ptr<DriveShipCockpit> subscribed = subscribedTo_.lock()) {
    if (DriveShipStickEvents* stick = subscribed->Stick()) {
      stick->onJoystickPressed.Remove(this);
      stick->onJoystickMoved.Remove(this);
      stick->onJoyStickReleased.Remove(this);
    }
  }
  subscribedTo_.reset();
  driveShip->SetTarget(nullptr, false);
  if (panel) panel->SetStickAreaEnabled(false);
}

void DriveShipManualState::OnJoystickPressed() {
  // Clearing the rates stops the targets from moving but keeps targetPitch and targetYaw, so the
  // ship holds its course while the roll eases back to level.
  targetRoll = pitchRate = yawRate = 0.0f;
  sightTo(cockpit(), plat::Vector3::zero);
}

void DriveShipManualState::OnJoystickReleased() { OnJoystickPressed(); }

// Yaw and pitch are rates in degrees per second, but roll is a target angle. With a rotate speed
// of 30, x = 0.5 gives a yaw rate of 15 and a roll target of half MaxZAngle, negated.
void DriveShipManualState::OnJoystickMoved(float x, float y) {
  float rotate = driveShip->RotateSpeed();
  yawRate = rotate * x;
  pitchRate = -rotate * y;
  targetRoll = -driveShip->MaxZAngle * x;
  sightTo(cockpit(), {kSightMoveRange * x, kSightMoveRange * y, 0.0f});
}

void DriveShipManualState::OnFixedUpdate() {
  Move();
  UpdateTarget();
  CheckNeedShowBtnTurnRound();
}

void DriveShipManualState::Move() {
  const float dt = StepLength();
  plat::Transform& transform = driveShip->transform();
  // Moves along the forward of the previous step, as the rotation is set only at the end.
  transform.setPosition(transform.position() + transform.forward() * (dt * (driveShip->DriveShipSpeed() * 0.25f *
                                                                            CommonSetting::Tuning().移动速率系数)));
  plat::Vector3 angles = transform.eulerAngles();
  // Brings the angles around zero: a pitch read as 350 becomes -10, which suits the symmetric
  // pitch limits.
  float pitch = drive_angles::Normalize(angles.x);
  float yaw = drive_angles::Normalize(angles.y);
  float roll = drive_angles::Normalize(angles.z);
  targetPitch += dt * pitchRate;
  // Yaw is not wrapped or limited and may pass 180. LerpAngle copes: from -170 towards 195 the raw
  // difference 365 reduces to 5, so the ship turns the short way.
  targetYaw += dt * yawRate;
  targetPitch = std::clamp(targetPitch, -driveShip->MaxXAngle, driveShip->MaxXAngle);
  float rotate = driveShip->RotateSpeed();
  float newYaw = drive_angles::LerpAngle(yaw, targetYaw, dt * rotate);
  float newPitch = drive_angles::LerpAngle(pitch, targetPitch, dt * rotate);
  // Closes a share of the remaining gap each step; a step of 0.02 s takes 8 percent of it.
  float newRoll = drive_angles::LerpAngle(roll, targetRoll, dt * kRollEase);
  transform.setRotation(plat::Quaternion::Euler(newPitch, newYaw, newRoll));
}

void DriveShipManualState::UpdateTarget() {
  std::shared_ptr<DriveShipCockpit> panel = cockpit();
  if (!panel) return;
  plat::Vector3 screen;
  // With no sight point the previous locks and target stay as they are.
  if (!driveShip->SightScreenPoint(screen)) return;
  DriveShipLock& locks = panel->Locks();
  locks.UpdateLockTarget(*driveShip, screen);
  plat::GameObject* closest = locks.GetClosestTargetToSight(*driveShip);
  // An empty lock set passes null, which drops the ship's target.
  driveShip->SetTarget(closest ? closest->GetComponent<FightBehavior>() : nullptr, false);
}

void DriveShipManualState::CheckNeedShowBtnTurnRound() {
  std::shared_ptr<DriveShipCockpit> panel = cockpit();
  BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get();
  plat::GameObject* centre = scene ? scene->colonizeshipPoint.get() : nullptr;
  if (!centre) return;
  plat::Vector3 position = driveShip->transform().position();
  plat::Vector3 toCentre = centre->transform().position() - position;
  plat::Vector3 f = driveShip->transform().forward().normalized();
  // A centre ahead or exactly abeam needs no turn, whatever the distance.
  if (plat::Vector3::Dot(f, toCentre.normalized()) >= 0.0f) {
    if (panel) panel->SetBtnTurnRoundVisible(false);
    return;
  }
  float d = toCentre.magnitude();
  if (panel) panel->SetBtnTurnRoundVisible(d >= kTurnRoundRange);
  // With the centre behind, a distance of 5 does nothing, 15 offers the button and 25 switches by
  // itself. The switch comes last in the step, after movement and targeting have finished.
  if (d >= kAutoTurnRoundRange) driveShip->SwitchDriveState(DriveShip::DriveMode::TurnRound);
}
