#pragma once
// Angle helpers of piloting, in degrees.
#include <algorithm>
#include <cmath>

namespace drive_angles {

// Into (-180, 180]: 360 off values of 180 or more (and on values of -180 or less).
inline float Normalize(float angle) {
  angle = std::fmod(angle, 360.0f);
  if (angle >= 180.0f) angle -= 360.0f;
  if (angle < -180.0f) angle += 360.0f;
  return angle;
}

// Towards the target the shorter way round by t clamped to [0, 1].
inline float LerpAngle(float from, float to, float t) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return from + delta * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace drive_angles
