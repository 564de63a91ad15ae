#pragma once
// The orbit camera's tuning that a target may set: distance and angle limits, gesture
// gains, easing rates and panning. The camera holds one set (what it does now), and
// every target's view settings hold one (what the camera takes when it orbits that
// target); the two start from different construction values.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace Corvane::Camera {

struct TBOrbitTuning {
  float minDistance = 1.0f;
  float maxDistance = 20.0f;
  float yawSensitivity = 80.0f;
  float pitchSensitivity = 80.0f;
  bool clampYawAngle = false;
  float minYaw = -75.0f;
  float maxYaw = 75.0f;
  bool clampPitchAngle = true;
  float minPitch = -45.0f;
  float maxPitch = 45.0f;
  bool allowPinchZoom = true;
  bool allowMotion = true;
  float pinchZoomSensitivity = 2.0f;
  bool smoothMotion = true;
  float smoothZoomSpeed = 3.0f;
  float smoothOrbitSpeed = 4.0f;
  bool allowPanning = false;
  bool pan_lockX = false;
  bool pan_lockY = false;
  bool invertPanningDirections = false;
  float panningSensitivity = 1.0f;
  // Gives the pan axes and carries the box volume of the move area.
  plat::Ref<plat::GameObject> panningPlane;
  bool smoothPanning = true;
  float smoothPanningSpeed = 8.0f;
  float smoothFollowSpeed = 20.0f;
  // Added to the target's position.
  plat::Vector3 positionOffset;
};

}  // namespace Corvane::Camera
