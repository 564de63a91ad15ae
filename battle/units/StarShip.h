#pragma once
// A star ship the player can fly by hand, and its pilot controller. Nothing in the
// client switches fly mode on: it comes with the model. The controller steers with
// drags on the left half of the screen, fires with taps on the right half, runs the
// kit thrusters and refills the ship's energy every 5 battle steps during a battle.
#include <vector>

#include "battle/units/ShipBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/phys/Rigidbody.h"

class StarShipBehavior : public ShipBehaviour {
 public:
  // Battle-clock seconds of the earliest next shot.
  float nextFireTime = 0.0f;

  bool InFlyMode() const { return inFlyMode_; }
  void InFlyMode(bool on) { inFlyMode_ = on; }
  // Fires at most five shots a second while a battle runs in fly mode.
  void StarShipFire();
  // The star ship's own shot: nothing yet.
  virtual void fire() {}
  // The ship's death handling, then the flagship's death request (not in a replay).
  void DieHandler() override;
  void FlagShipDie();

 private:
  bool inFlyMode_ = false;
};

class VX_Spaceship : public plat::Behaviour {
 public:
  // Steps between two energy refills.
  static constexpr int kRefillSteps = 5;

  std::vector<plat::Ref<plat::phys::Thruster>> thrusters;
  plat::Ref<plat::phys::Rigidbody> body;
  float yawSensitivity = 10.0f;
  float pitchSensitivity = 10.0f;
  float idealYaw = 0.0f;
  float idealPitch = 0.0f;
  float idealRoll = 0.0f;
  float yaw = 0.0f;
  float pitch = 0.0f;
  float smoothOrbitSpeed = 1.0f;
  plat::Ref<StarShipBehavior> shipBehaviour;
  plat::Ref<plat::Animator> animator;
  float roll_left_right = 80.0f;
  float HALF_SCREEN_X = 0.0f;
  bool userKnowFire = false;
  bool userKnowFly = false;
  float IdealYawOffset = 0.0f;
  float IdealPitchOffset = 0.0f;
  float nextDragTime = 0.0f;

  float IdealYaw() const { return idealYaw; }
  void IdealYaw(float value) { idealYaw = value; }
  float IdealPitch() const { return idealPitch; }
  void IdealPitch(float value) { idealPitch = value; }
  float IdealRoll() const { return idealRoll; }
  void IdealRoll(float value) { idealRoll = value; }

  void Engine(bool on);
  void Move(bool engineOn, bool rollLeft, bool rollRight, float yawGoal, float pitchGoal);
  static float ClampAngle(float angle, float min, float max);

  void OnFingerDown(const plat::Gesture& gesture);
  void OnFingerUp(const plat::Gesture& /*gesture*/) {}
  void OnDefaultDrag(const plat::Gesture& gesture);
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

  void Start() override;
  // The heading, and the energy refill of the battle step.
  void FixedUpdate() override;
  // Leaves fly mode, stops the energy refill, gives the view back to the orbit camera
  // (its follow camera off) and takes its object with it.
  void OnDestroy() override;

 private:
  int refillSteps_ = 0;
  // The energy refill runs from the start until the controller goes.
  bool refilling_ = false;
};
