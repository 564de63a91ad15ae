/*
 * Closes a fraction of the gap to the target on each step, from the one engine callback that Mode
 * selects.
 */
#include "battle/flagship/controls/DriveShipCameraFollow.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void DriveShipCameraFollow::FixedUpdate() {
  if (Mode == UpdateMode::FIXED_UPDATE) Follow(plat::Engine::current().time().fixedDeltaTime());
}

void DriveShipCameraFollow::Update() {
  if (Mode == UpdateMode::UPDATE) Follow(plat::Engine::current().time().deltaTime());
}

void DriveShipCameraFollow::Follow(float dt) {
  if (!Target) return;
  plat::Transform& self = gameObject().transform();
  const plat::Transform& target = Target->transform();
  // The cap at 1 keeps a long step from passing the target. With damping 6 and a step of 0.02 s,
  // 12 percent of the turn is made.
  const plat::Quaternion blend =
      plat::Quaternion::Lerp(self.rotation(), target.rotation(), std::min(1.0f, dt * LookAtDamping));
  const plat::Vector3 angles = blend.eulerAngles();
  self.setRotation(plat::Quaternion::Euler(angles.x, angles.y, 0.0f));
  // Both offsets run along the target's own axes, so a banking ship swings this point sideways.
  const plat::Vector3 wanted = target.position() - target.forward() * ChaseDistance + target.up() * ChaseHeight;
  const plat::Vector3 current = self.position();
  self.setPosition(current + (wanted - current) * std::min(1.0f, dt * FollowDamping));
}
