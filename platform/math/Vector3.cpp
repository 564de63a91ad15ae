/*
 * Implements the three-float vector's blends, bounded moves, angles and projections. Spherical
 * blending rotates the first direction about an axis perpendicular to both and scales the result
 * to a blended length, falling back to a straight blend where no usable axis exists. The clamped
 * blends limit t and then call the unclamped ones.
 */
#include "platform/math/Vector3.h"

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace plat {
namespace {

// A unit vector perpendicular to the unit vector n.
Vector3 orthoNormal(const Vector3& n) {
  // Choosing the branch by this bound keeps the sum under either root at about 0.5 or more for a
  // unit n, so k never divides by something near zero.
  constexpr float kHalfSqrt2 = 0.707106781186547524401f;
  if (std::fabs(n.z) > kHalfSqrt2) {
    const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
    return {0.0f, -n.z * k, n.y * k};
  }
  const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
  return {-n.y * k, n.x * k, 0.0f};
}

// Rotates v about the unit axis by angle radians.
Vector3 rotateAbout(const Vector3& v, const Vector3& axis, float angle) {
  // Rodrigues' formula: the part of v along the axis stays and the rest turns. For v forward, axis
  // up and a quarter turn, c is 0 and the cross product gives right.
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const Vector3 across = Vector3::Cross(axis, v);
  const float along = Vector3::Dot(axis, v) * (1.0f - c);
  return v * c + across * s + axis * along;
}

}  // namespace

namespace detail {
void throwVector3Index() { throw std::out_of_range("Invalid Vector3 index!"); }
}  // namespace detail

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float aMag = a.magnitude();
  const float bMag = b.magnitude();
  // A near-zero vector has no direction to turn, and its length would be a divisor in the cosine
  // below.
  if (aMag < kEpsilon || bMag < kEpsilon) return LerpUnclamped(a, b, t);
  const float dot = Dot(a, b) / (aMag * bMag);
  // Nearly parallel vectors have a cross product too small to give a reliable axis, and over so
  // small an angle a straight blend is very close to the arc.
  if (dot > 1.0f - kEpsilon) return LerpUnclamped(a, b, t);
  // Lengths 2 and 4 at t = 0.5 give 3, whatever the angle.
  const float length = aMag + (bMag - aMag) * t;
  const Vector3 from = a / aMag;
  if (dot < -1.0f + kEpsilon) {
    // Opposite directions: any perpendicular axis is a shortest way round.
    return rotateAbout(from, orthoNormal(from), Mathf::PI * t) * length;
  }
  // The order a, then b makes a positive angle turn from a towards b. The early returns above keep
  // dot inside (-1, 1), so acos needs no clamp.
  const Vector3 axis = Cross(a, b).normalized();
  return rotateAbout(from, axis, std::acos(dot) * t) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const float dx = target.x - current.x;
  const float dy = target.y - current.y;
  const float dz = target.z - current.z;
  const float sqdist = dx * dx + dy * dy + dz * dz;
  // A negative delta must skip the arrival test, since its square would look like a positive
  // reach; it then steps away from target. Coinciding points return before the division by dist.
  if (sqdist == 0.0f || (maxDistanceDelta >= 0.0f && sqdist <= maxDistanceDelta * maxDistanceDelta)) return target;
  const float dist = std::sqrt(sqdist);
  return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
          current.z + dz / dist * maxDistanceDelta};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqrmag = v.sqrMagnitude();
  // Vectors within the limit come back untouched, with no rounding from a divide and multiply.
  if (sqrmag > maxLength * maxLength) {
    const float mag = std::sqrt(sqrmag);
    return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
  }
  return v;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Keeps rounding from taking the cosine outside the arc cosine's domain.
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // Turning from forward to right about up gives a cross product of up, so the result is +90;
  // reversing the axis reverses the sign.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
  // Expects a unit normal, since its length is not divided out. Direction (1, -1, 0) against (0,
  // 1, 0) gives factor 2 and the result (1, 1, 0).
  const float factor = -2.0f * Dot(normal, direction);
  return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqrMag = Dot(onNormal, onNormal);
  // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0, 0)
  // is 2 * 6 / 4 = 3 along x. A near-zero one has no direction and gives zero.
  if (sqrMag < Mathf::Epsilon) return zero;
  const float dot = Dot(v, onNormal);
  return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  const float sqrMag = Dot(planeNormal, planeNormal);
  // A near-zero normal defines no plane, so nothing is removed from v; otherwise the part along
  // the normal is subtracted.
  if (sqrMag < Mathf::Epsilon) return v;
  const float dot = Dot(v, planeNormal);
  return {v.x - planeNormal.x * dot / sqrMag, v.y - planeNormal.y * dot / sqrMag, v.z - planeNormal.z * dot / sqrMag};
}

}  // namespace plat
