#pragma once
// The flagship's drive states: one object per mode, made with the flagship and kept for
// its life. Each has an entry, a fixed step (run in the battle tick) and an exit.
#include <cstdint>
#include <memory>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class DriveShip;
class DriveShipCockpit;

class DriveShipState {
 public:
  explicit DriveShipState(DriveShip& ship) : driveShip(&ship) {}
  virtual ~DriveShipState() = default;
  virtual void OnEnter() {}
  virtual void OnFixedUpdate() {}
  virtual void OnExit() {}

 protected:
  // The flagship owns its states, so this never outlives it.
  DriveShip* driveShip;
  std::shared_ptr<DriveShipCockpit> cockpit() const;
  void SetCollider(bool on) const;
  // The battle's fixed step length (s).
  static float StepLength();
};

class DriveShipJumpInState : public DriveShipState {
 public:
  using DriveShipState::DriveShipState;
  // The distance covered from behind the camera (the panel's JumpDistance).
  static constexpr float JumpDistance = 60.0f;
  float JumpDistanceCounter = 0.0f;
  void OnEnter() override;
  void OnFixedUpdate() override;
  void OnExit() override;
};

class DriveShipAutoState : public DriveShipState {
 public:
  using DriveShipState::DriveShipState;
  void OnEnter() override;
};

class DriveShipDeadState : public DriveShipState {
 public:
  using DriveShipState::DriveShipState;
  void OnEnter() override;
};

class DriveShipManualState : public DriveShipState {
 public:
  using DriveShipState::DriveShipState;
  float pitchRate = 0.0f;
  float yawRate = 0.0f;
  float targetPitch = 0.0f;
  float targetYaw = 0.0f;
  float targetRoll = 0.0f;

  void OnEnter() override;
  void OnFixedUpdate() override;
  void OnExit() override;
  // The stick's listeners (x, y within [-1, 1]).
  void OnJoystickPressed();
  void OnJoystickMoved(float x, float y);
  void OnJoystickReleased();
  void Move();
  void UpdateTarget();
  void CheckNeedShowBtnTurnRound();
  // targetPitch and targetYaw from the flagship's orientation, normalised.
  void ResetTargetAngles();

 private:
  // The cockpit whose stick the listeners are on (a later cockpit may replace it).
  std::weak_ptr<DriveShipCockpit> subscribedTo_;
};

class DriveShipTurnRoundState : public DriveShipState {
 public:
  using DriveShipState::DriveShipState;
  static constexpr float TurnRoundTime = 4.0f;
  float m_Timer = 0.0f;
  float RotateAngle = 45.0f;
  float AngleADB = 0.0f;
  float AngleAEB = 0.0f;
  plat::Vector3 VecU;
  plat::Vector3 PointA;
  plat::Vector3 PointD;
  plat::Vector3 PointE;
  float PointAZ = 0.0f;
  std::int32_t IsRightRotate = 1;

  void OnEnter() override;
  void OnFixedUpdate() override;
  void OnExit() override;
  // The manoeuvre's points and angles for a start pose and battle centre.
  void Plan(const plat::Vector3& position, const plat::Quaternion& rotation, const plat::Vector3& centre);
};
