// The orbit camera's per-frame placement: easing toward the ideal values, the move area
// of panning, and the planet mode.
#include <cmath>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "scene/camera/TBOrbit.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"

namespace {

// Holds an easing step to the whole way at most: 0.5 s at speed 4 gives 2, cut to 1, so a long
// frame lands on the goal instead of passing it.
float fraction(float value) { return std::clamp(value, 0.0f, 1.0f); }

plat::Vector3 lerp(const plat::Vector3& a, const plat::Vector3& b, float t) { return a + (b - a) * fraction(t); }

// The main camera's field-of-view number, which the move-area margin takes as radians.
float fieldOfView(const plat::GameObject& self) {
  if (const plat::Camera* main = plat::Camera::main()) return main->fieldOfView;
  if (const auto* own = self.GetComponent<plat::Camera>()) return own->fieldOfView;
  return 60.0f;
}

// [low, high] limits of one axis; where the margins overlap, the box's centre.
float limitAxis(float value, float low, float high, float centre) {
  // A box from 0 to 10 with a margin of 6 gives low 6 and high 4, which std::clamp does not
  // accept, so the centre 5 is used.
  if (low > high) return centre;
  return std::clamp(value, low, high);
}

}  // namespace

plat::Vector3 TBOrbit::ConstrainToMoveArea(plat::Vector3 position) const {
  const plat::GameObject* plane = panningPlane.get();
  if (!plane) return position;
  const auto* box = plane->GetComponent<plat::phys::BoxCollider>();
  if (!box) {
    plat::log::warning("need boxCollider Constrain To MoveArea");
    return position;
  }
  // Only x and z are limited; the height passes through unchanged. The margin scales with the
  // current distance, so zooming changes the room left to move.
  const plat::Bounds bounds = box->bounds();
  const float margin = plat::Mathf::Tan(fieldOfView(gameObject())) * distance;
  const plat::Vector3 min = bounds.min();
  const plat::Vector3 max = bounds.max();
  position.x = limitAxis(position.x, min.x + margin, max.x - margin, bounds.center.x);
  position.z = limitAxis(position.z, min.z + margin, max.z - margin, bounds.center.z);
  return position;
}

void TBOrbit::FrameStep(float dt) {
  plat::GameObject* focus = target.get();
  if (!focus) return;
  if (smoothMotion) {
    // Each frame covers a share of the remaining gap: 0.02 s at speed 3 is 0.06, so going from 10
    // to 20 first reaches 10.6.
    distance = plat::Mathf::Lerp(distance, idealDistance, fraction(dt * smoothZoomSpeed));
    // Set by a target change and used up here, so the new angles apply at once while smoothLookAt
    // glides the position.
    if (smoothRotation) {
      yaw = idealYaw;
      pitch = idealPitch;
      smoothRotation = false;
    } else {
      const float t = fraction(dt * smoothOrbitSpeed);
      // LerpAngle takes the short way round, from 350 to 10 through 0, and fmod keeps the result
      // within one turn.
      yaw = std::fmod(plat::Mathf::LerpAngle(yaw, idealYaw, t), 360.0f);
      pitch = std::fmod(plat::Mathf::LerpAngle(pitch, idealPitch, t), 360.0f);
      if (std::fabs(idealYaw - yaw) < kSettleAngle && std::fabs(idealPitch - pitch) < kSettleAngle) {
        // Sent again on every eased frame that stays this close to the goal, so listeners must
        // expect repeats.
        Messenger::Broadcast(EGameEvent::E_WhenCamerRotateEnd);
      }
    }
  } else {
    distance = idealDistance;
    yaw = idealYaw;
    pitch = idealPitch;
  }

  plat::Quaternion rotation = plat::Quaternion::Euler(pitch, yaw, 0.0f);
  if (followTargetUp) {
    rotation = plat::Quaternion::FromToRotation(plat::Vector3::up, focus->transform().up()) * rotation;
  }
  // The rotation has to be set before forward is read, since the goal lies back along the new view
  // direction.
  transform().setRotation(rotation);
  const plat::Vector3 forward = transform().forward();
  plat::Vector3 goal;
  if (allowPanning) {
    // The pan offset moves the goal only in this branch, and only here does the move area apply.
    panOffset = smoothPanning ? lerp(panOffset, idealPanOffset, dt * smoothPanningSpeed) : idealPanOffset;
    goal = ConstrainToMoveArea(focus->transform().position() + positionOffset + panOffset - forward * distance);
  } else {
    goal = focus->transform().position() + positionOffset - forward * distance;
  }
  idealPosition = goal;

  if (!smoothMotion) {
    transform().setPosition(goal);
    return;
  }
  const plat::Vector3 here = transform().position();
  if (plat::Vector3::Distance(here, idealPosition) < kSettleDistance) {
    // Ending the glide also lets OnDefaultDrag act again, as it ignores drags while smoothLookAt
    // is set.
    smoothLookAt = false;
    transform().setPosition(idealPosition);
  } else if (smoothLookAt) {
    idealPosition = lerp(here, idealPosition, dt * smoothFollowSpeed);
    transform().setPosition(idealPosition);
  } else {
    // No easing of the position is needed here: it follows from the distance and angles already
    // eased above.
    transform().setPosition(idealPosition);
  }
}

void TBOrbit::PlanetStep(float dt) {
  if (smoothMotion) {
    const float t = fraction(dt * smoothOrbitSpeed);
    distance = plat::Mathf::Lerp(distance, idealDistance, fraction(dt * smoothZoomSpeed));
    // Yaw eases as a plain number, without wrapping, while pitch takes the short way round.
    yaw = plat::Mathf::Lerp(yaw, idealYaw, t);
    pitch = plat::Mathf::LerpAngle(pitch, idealPitch, t);
  } else {
    distance = idealDistance;
    yaw = idealYaw;
    pitch = idealPitch;
  }
  // Setting the rotation afresh drops the tilt added last frame, so the tilt at the end does not
  // pile up.
  transform().setRotation(plat::Quaternion::Euler(pitch, yaw, 0.0f));
  if (plat::GameObject* focus = target.get()) {
    const plat::Vector3 goal = focus->transform().position() - transform().forward() * distance;
    if (smoothLookAt) {
      const plat::Vector3 here = transform().position();
      if (plat::Vector3::Distance(here, goal) < kSettleDistance) {
        smoothLookAt = false;
        transform().setPosition(goal);
      } else {
        transform().setPosition(lerp(here, goal, dt * smoothFollowSpeed));
      }
    } else {
      transform().setPosition(goal);
    }
  }
  // Whole units are compared: with a minDistance of 1.5, a distance of 21.9 counts as near (21 <=
  // 21) and 22 does not.
  const bool near = std::trunc(distance) <= std::trunc(minDistance) + 20.0f;
  const float tiltGoal = near ? planetAngle : 0.0f;
  // Overwrites the gains an adapter set, on each planet step, so drags turn the view faster from
  // afar.
  yawSensitivity = pitchSensitivity = near ? 10.0f : 30.0f;
  angle = plat::Mathf::LerpAngle(angle, tiltGoal, fraction(dt * smoothOrbitSpeed * 0.5f));
  // The tilt comes after the position is set, so it turns the view without moving the camera.
  transform().Rotate(plat::Vector3::right, -angle, plat::Space::Self);
}
