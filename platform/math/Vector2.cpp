/*
 * Implements the two-float vector's lengths, blends, bounded moves and angles. The clamped and
 * signed forms are thin layers over the unclamped and unsigned ones, so a change to the latter
 * reaches both.
 */
#include "platform/math/Vector2.h"

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace plat {

float Vector2::operator[](int index) const {
  if (index == 0) return x;
  if (index == 1) return y;
  throw std::out_of_range("Invalid Vector2 index!");
}

float& Vector2::operator[](int index) {
  if (index == 0) return x;
  if (index == 1) return y;
  throw std::out_of_range("Invalid Vector2 index!");
}

float Vector2::magnitude() const { return std::sqrt(x * x + y * y); }

Vector2 Vector2::normalized() const {
  const float mag = magnitude();
  if (mag > kEpsilon) return *this / mag;
  return zero;
}

void Vector2::Normalize() { *this = normalized(); }

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  const float dx = target.x - current.x;
  const float dy = target.y - current.y;
  const float sqdist = dx * dx + dy * dy;
  // The zero test keeps dist from being 0 in the divisions below. The sign test is needed because
  // squaring drops the sign: with distance 3 and delta -5, 9 <= 25 would jump to the target
  // instead of moving away.
  if (sqdist == 0.0f || (maxDistanceDelta >= 0.0f && sqdist <= maxDistanceDelta * maxDistanceDelta)) return target;
  const float dist = std::sqrt(sqdist);
  return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  const float sqrmag = v.sqrMagnitude();
  // Comparing squares leaves the root for vectors that really need shortening: (3, 4) with a limit
  // of 2 has 25 > 4 and becomes (1.2, 1.6).
  if (sqrmag > maxLength * maxLength) {
    const float mag = std::sqrt(sqrmag);
    return {v.x / mag * maxLength, v.y / mag * maxLength};
  }
  return v;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where the arc cosine is
  // undefined.
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, so the angle is +90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

}  // namespace plat
