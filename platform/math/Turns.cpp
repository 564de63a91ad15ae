/*
 * Steps a vector or a quaternion towards a goal by turning the angle limit into a slerp fraction
 * of at most 1.
 */
#include "platform/math/Turns.h"

#include "platform/math/Mathf.h"

namespace plat {

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta, float maxMagnitudeDelta) {
  const float currentLength = current.magnitude();
  const float targetLength = target.magnitude();
  if (currentLength <= Vector3::kEpsilon || targetLength <= Vector3::kEpsilon) {
    return Vector3::MoveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 from = current / currentLength;
  const Vector3 to = target / targetLength;
  const float angle = Mathf::Acos(Mathf::Clamp(Vector3::Dot(from, to), -1.0f, 1.0f));
  const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
  // With no angle left to turn, this return also keeps zero out of the division below.
  if (angle <= 0.0f) return to * length;
  const float t = Mathf::Min(1.0f, maxRadiansDelta / angle);
  // Direction and length advance separately, so the slerp result is made unit length again before
  // the new length is applied.
  return Vector3::SlerpUnclamped(from, to, t).normalized() * length;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Quaternion::Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, the fraction is 1/3.
  return Quaternion::SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace plat
