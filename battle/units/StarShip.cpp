/*
 * Turns touch gestures into flight and shots for a star ship, and reports the flagship's death.
 * Drags only move the goal angles and switch the thrusters; the fixed step then eases the real
 * heading toward those goals. Shots pass from the controller to the ship behaviour, which limits
 * their rate. The two classes share the fly-mode flag, kept on the ship behaviour and cleared when
 * the controller is destroyed. Start must run before gestures count, because it finds the ship
 * behaviour and measures the screen.
 */
#include "battle/units/StarShip.h"

#include <algorithm>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Screen.h"
#include "scene/camera/CameraControl.h"
#include "scene/camera/TBOrbit.h"

namespace {

// Seconds between two shots.
constexpr float kFireInterval = 0.2f;
// Seconds between two accepted drag events.
constexpr float kDragInterval = 0.01f;
// Degrees per pixel of drag, times the sensitivity.
constexpr float kDragFactor = 0.04f;

bool battleStepRuns() { return BattleManager::InBattle() && !BattleSceneBehaviour::PauseTime(); }

}  // namespace

void StarShipBehavior::StarShipFire() {
  if (!BattleManager::InBattle() || !inFlyMode_) return;
  const float now = BattleSceneBehaviour::clock().time();
  if (now < nextFireTime) return;
  fire();
  // Counted from the shot just fired: after one at 10.0 a call at 10.15 is dropped, not queued,
  // and 10.2 is the next chance.
  nextFireTime = now + kFireInterval;
}

void StarShipBehavior::DieHandler() {
  ShipBehaviour::DieHandler();
  // Asked after the base handling, so the request goes out only if the ship is dead once that has
  // run.
  if (IsDead() && !BattleSceneBehaviour::inReplayMode) BattleManager::sendFlagshipDie();
}

// In a replay only the request is left out; the life still drops to zero and the object is still
// hidden.
void StarShipBehavior::FlagShipDie() {
  if (!BattleSceneBehaviour::inReplayMode) BattleManager::sendFlagshipDie();
  if (record) record->setCurrentLife(0.0f);
  gameObject().SetActive(false);
}

void VX_Spaceship::Engine(bool on) {
  for (const auto& thruster : thrusters) {
    if (plat::phys::Thruster* live = thruster.get()) live->setEnabled(on);
  }
}

// Sets absolute goals, where a drag adds to them. The ship does not turn here but in the following
// fixed steps.
void VX_Spaceship::Move(bool engineOn, bool rollLeft, bool rollRight, float yawGoal, float pitchGoal) {
  Engine(engineOn);
  if (plat::Animator* roll = animator.get()) {
    if (rollLeft) roll->SetTrigger("roll_L");
    if (rollRight) roll->SetTrigger("roll_R");
  }
  IdealYaw(yawGoal);
  IdealPitch(pitchGoal);
}

// Plain limits without wrapping: 370 held to -30..30 gives 30, not 10. min must not exceed max.
float VX_Spaceship::ClampAngle(float angle, float min, float max) { return std::clamp(angle, min, max); }

bool VX_Spaceship::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<VX_Spaceship> table{{"OnFingerDown", &VX_Spaceship::OnFingerDown},
                                                      {"OnFingerUp", &VX_Spaceship::OnFingerUp},
                                                      {"OnDefaultDrag", &VX_Spaceship::OnDefaultDrag}};
  return table.Invoke(*this, method, gesture) || plat::Behaviour::ReceiveGesture(method, gesture);
}

void VX_Spaceship::Start() {
  if (!animator) animator = gameObject().GetComponentInChildren<plat::Animator>(true);
  HALF_SCREEN_X = float(plat::ui::Screen::width() / 2);
  shipBehaviour = gameObject().GetComponent<StarShipBehavior>();
  const plat::Vector3 euler = transform().eulerAngles();
  // Goals equal to the present heading keep the ship from turning before the first drag.
  idealYaw = yaw = euler.y;
  idealPitch = pitch = euler.x;
  // Thrusters assigned beforehand are kept; the search, like the one for the animator, only fills
  // a gap.
  if (thrusters.empty()) {
    for (auto* thruster : gameObject().GetComponentsInChildren<plat::phys::Thruster>(true)) thrusters.emplace_back(thruster);
  }
  body = gameObject().GetComponent<plat::phys::Rigidbody>();
  if (!body) {
    plat::log::error(
        "Spaceship has no rigidbody - the thruster scripts will fail. Add rigidbody component to the spaceship.");
  }
  const float n = float(thrusters.size());
  const StarShipBehavior* ship = shipBehaviour.get();
  const Ship* row = ship ? ship->ship() : nullptr;
  for (const auto& thruster : thrusters) {
    plat::phys::Thruster* live = thruster.get();
    if (!live) {
      plat::log::error(
          "Thruster array not properly configured. Attach thrusters to the game object and link them to the "
          "Thrusters array.");
      continue;
    }
    // Dividing by n squared makes the total fall with the thruster count: mass 10, speed 6 and two
    // thrusters give 30 each, 60 together. n is at least 1 inside this loop.
    if (body && row) live->setForce(body->mass() * row->Speed() * 2.0f / (n * n));
  }
  refilling_ = true;
}

void VX_Spaceship::OnFingerDown(const plat::Gesture& gesture) {
  if (!BattleManager::InBattle()) return;
  StarShipBehavior* ship = shipBehaviour.get();
  if (gesture.position.x < HALF_SCREEN_X || !enabled() || !ship || !ship->InFlyMode()) return;
  ship->StarShipFire();
  // Set even when the fire interval swallowed the shot.
  userKnowFire = true;
}

void VX_Spaceship::OnDefaultDrag(const plat::Gesture& gesture) {
  StarShipBehavior* ship = shipBehaviour.get();
  if (!ship || ship->startJumpInEffect) return;
  const float now = plat::Engine::current().time().time();
  if (now < nextDragTime) return;
  // Claimed before the side and fly-mode tests, so a drag they reject uses up the interval too.
  nextDragTime = now + kDragInterval;
  if (gesture.position.x > HALF_SCREEN_X || !enabled() || !ship->InFlyMode()) return;
  Engine(gesture.phase != plat::GesturePhase::Ended);
  // With sensitivity 10, a move of 20 pixels adds 8 degrees to the goal.
  IdealYawOffset = gesture.deltaMove.x * yawSensitivity * kDragFactor;
  IdealPitchOffset = gesture.deltaMove.y * pitchSensitivity * kDragFactor;
  if (plat::Animator* roll = animator.get()) {
    // The threshold itself does not roll: at 80, a move of 80 pixels does nothing and 81 triggers
    // the roll.
    if (gesture.deltaMove.x < -roll_left_right) {
      roll->SetTrigger("roll_L");
    } else if (gesture.deltaMove.x > roll_left_right) {
      roll->SetTrigger("roll_R");
    }
  }
  idealYaw += IdealYawOffset;
  idealPitch -= IdealPitchOffset;
  userKnowFly = true;
}

void VX_Spaceship::FixedUpdate() {
  StarShipBehavior* ship = shipBehaviour.get();
  if (ship && enabled() && ship->InFlyMode()) {
    // A fixed step of 0.02 at speed 1 closes 2% of the gap, so 10 degrees off becomes 9.8.
    const float t = plat::Engine::current().time().fixedDeltaTime() * smoothOrbitSpeed;
    yaw = plat::Mathf::LerpAngle(yaw, idealYaw, t);
    pitch = plat::Mathf::LerpAngle(pitch, idealPitch, t);
    transform().setRotation(plat::Quaternion::Euler(pitch, yaw, 0.0f));
  }
  // Steering above ignores the pause; only the refill waits for it, and paused steps are not
  // counted.
  if (!refilling_ || !battleStepRuns()) return;
  // Four steps return here and the fifth resets the count and refills. A dead or full ship gets
  // nothing but the count still restarts.
  if (++refillSteps_ < kRefillSteps) return;
  refillSteps_ = 0;
  Ship* row = ship ? ship->ship() : nullptr;
  if (row && !row->IsDead() && row->CurrentEnergy() < row->energy) row->CurrentEnergy(row->CurrentEnergy() + row->mpReload);
}

void VX_Spaceship::OnDestroy() {
  if (StarShipBehavior* ship = shipBehaviour.get()) ship->InFlyMode(false);
  refilling_ = false;
  // The view goes back to the orbit camera.
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    orbit->setEnabled(true);
    if (auto* follow = orbit->gameObject().GetComponent<StarShipFollow>()) follow->setEnabled(false);
  }
  plat::Destroy(gameObject());
}
