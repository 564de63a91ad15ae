/*
 * Stores the last stick offset as a target and moves the animator towards it on each physics step.
 * Awake finds the panel whose stick OnEnable then listens to, and OnDisable removes those
 * listeners by the same key, this object.
 */
#include "battle/flagship/controls/DriveShipFirePumpControl.h"

#include <algorithm>

#include "battle/flagship/controls/Joystick.h"
#include "battle/flagship/panel/DriveShipPanel2.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

void DriveShipFirePumpControl::Awake() {
  if (DriveShipPanel2* panel = plat::Engine::current().FindObjectOfType<DriveShipPanel2>(true)) {
    m_driveShipPanel = plat::Ref<DriveShipPanel2>(panel);
  }
}

void DriveShipFirePumpControl::OnEnable() {
  if (m_driveShipPanel && m_driveShipPanel->joystick) {
    JoystickBehaviour& stick = *m_driveShipPanel->joystick;
    stick.onJoystickMoved.Add(this, [this](float x, float y) { OnJoystickMoved(x, y); });
    stick.onJoyStickReleased.Add(this, [this] { OnJoystickReleased(); });
  }
  if (plat::Animator* found = gameObject().GetComponent<plat::Animator>()) animator = plat::Ref<plat::Animator>(found);
}

void DriveShipFirePumpControl::OnDisable() {
  if (m_driveShipPanel && m_driveShipPanel->joystick) {
    m_driveShipPanel->joystick->onJoystickMoved.Remove(this);
    m_driveShipPanel->joystick->onJoyStickReleased.Remove(this);
  }
}

void DriveShipFirePumpControl::OnJoystickMoved(float x, float y) {
  targetX = x;
  targetY = y;
}

// Only the targets drop to 0 here; the animator glides back over the following steps.
void DriveShipFirePumpControl::OnJoystickReleased() {
  targetX = 0.0f;
  targetY = 0.0f;
}

void DriveShipFirePumpControl::FixedUpdate() {
  if (!animator) return;
  // With a step of 0.02 s t is 0.04, so a value at 0 with target 1 goes to 0.04 and then 0.0784.
  // The cap stops a step longer than half a second from overshooting.
  const float t = std::min(1.0f, 2.0f * plat::Engine::current().time().fixedDeltaTime());
  const float right = animator->GetFloat("Right");
  const float up = animator->GetFloat("Up");
  animator->SetFloat("Right", right + (targetX - right) * t);
  animator->SetFloat("Up", up + (targetY - up) * t);
}
