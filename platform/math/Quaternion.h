#pragma once
// Rotation quaternion with the engine's conventions. Euler angles are degrees
// applied about z, then x, then y (roll, pitch, yaw); read back, each angle
// lies in [0, 360) (a rounding error just below 0 stays as a tiny negative
// value, as the engine leaves it, instead of turning into 359.99...).
// a * b rotates by b first, then by a.
#include "platform/math/Vector3.h"

namespace plat {

struct Quaternion {
  // Two rotations whose dot product exceeds 1 - kEpsilon are taken as equal.
  static constexpr float kEpsilon = 0.000001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
  Vector3 eulerAngles() const;
  // Euler(eulerAngles().x, eulerAngles().y, 0), without working out the roll it drops.
  Quaternion withoutRoll() const;

  // Rotation of angle degrees about axis; identity for a (near) zero axis.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // z along forward, y as close to upwards as possible. A zero forward gives
  // identity and logs "Look rotation viewing vector is zero"; a forward
  // parallel to upwards gives the shortest turn from z onto forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
  // The shortest turn that carries from onto to.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // The conjugate: the inverse of a unit quaternion.
  static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  // Unit length; identity for a (near) zero quaternion.
  static Quaternion Normalize(const Quaternion& q);
  Quaternion normalized() const { return Normalize(*this); }

  // Spherical interpolation the short way round; t clamped to [0, 1] except
  // in the Unclamped forms. Close rotations fall back to the normalised blend.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear blend, the short way round.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

  constexpr bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
  return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
          lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
          lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
          lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

// The 3x3 rotation matrix of a unit quaternion, rows by columns (m[row][column]); shared
// by the point rotation below and the 4x4 matrix so both give the same bits.
struct Basis {
  float m[3][3];
};

constexpr Basis toBasis(const Quaternion& q) {
  const float x = q.x * 2.0f;
  const float y = q.y * 2.0f;
  const float z = q.z * 2.0f;
  const float xx = q.x * x;
  const float yy = q.y * y;
  const float zz = q.z * z;
  const float xy = q.x * y;
  const float xz = q.x * z;
  const float yz = q.y * z;
  const float wx = q.w * x;
  const float wy = q.w * y;
  const float wz = q.w * z;
  return {{{1.0f - (yy + zz), xy - wz, xz + wy},
           {xy + wz, 1.0f - (xx + zz), yz - wx},
           {xz - wy, yz + wx, 1.0f - (xx + yy)}}};
}

// Turns the point by the basis; one basis serves many points with the rotation's bits.
constexpr Vector3 operator*(const Basis& basis, const Vector3& point) {
  const auto& m = basis.m;
  return {m[0][0] * point.x + m[0][1] * point.y + m[0][2] * point.z,
          m[1][0] * point.x + m[1][1] * point.y + m[1][2] * point.z,
          m[2][0] * point.x + m[2][1] * point.y + m[2][2] * point.z};
}
// Rotates the point. In the header: it runs for every pose read, so it must inline.
constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) { return toBasis(rotation) * point; }

// The engine's equality: the same rotation up to kEpsilon (q and -q differ).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace plat
