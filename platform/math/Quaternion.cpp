/*
 * Converts rotations between quaternions, Euler angles, axis and angle, and directions, and blends
 * them. Euler angles are read from the matrix that toBasis gives, while LookRotation goes the
 * other way, building a basis and handing it to fromBasis. Angles are degrees at the interface and
 * half-angle radians inside. Zero axes, zero directions and near-zero quaternions yield the
 * identity instead of a division by zero. Slerp passes nearby rotations on to the linear blend.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace plat {
namespace {

// Matrix to quaternion, taking the largest diagonal term for stability.
Quaternion fromBasis(const Basis& b) {
  const auto& m = b.m;
  Quaternion q;
  const float trace = m[0][0] + m[1][1] + m[2][2];
  // A positive trace puts root above 1, so dividing by it is stable. The identity has trace 3:
  // root is 2 and w is 1.
  if (trace > 0.0f) {
    float root = std::sqrt(trace + 1.0f);
    q.w = 0.5f * root;
    root = 0.5f / root;
    q.x = (m[2][1] - m[1][2]) * root;
    q.y = (m[0][2] - m[2][0]) * root;
    q.z = (m[1][0] - m[0][1]) * root;
  } else {
    // i is the largest diagonal term, and j and k follow it in cyclic order, which keeps the signs
    // of the differences right. A half turn about x has diagonal 1, -1, -1: i = 0, root = 2, so x
    // = 1 and w = 0.
    constexpr int kNext[3] = {1, 2, 0};
    int i = 0;
    if (m[1][1] > m[0][0]) i = 1;
    if (m[2][2] > m[i][i]) i = 2;
    const int j = kNext[i];
    const int k = kNext[j];
    float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
    float* parts[3] = {&q.x, &q.y, &q.z};
    *parts[i] = 0.5f * root;
    root = 0.5f / root;
    q.w = (m[k][j] - m[j][k]) * root;
    *parts[j] = (m[j][i] + m[i][j]) * root;
    *parts[k] = (m[k][i] + m[i][k]) * root;
  }
  return Quaternion::Normalize(q);
}

// A unit vector perpendicular to the unit vector n.
Vector3 anyPerpendicular(const Vector3& n) {
  // The trial axis must not be nearly parallel to n, or the cross product would almost vanish.
  const Vector3 trial = std::fabs(n.x) < 0.9f ? Vector3::right : Vector3::up;
  return Vector3::Cross(n, trial).normalized();
}

// Keeps each angle in [0, 360) but leaves rounding noise just below 0 alone.
float makePositive(float degrees) {
  // The limit is about -0.0057 degrees: -90 becomes 270, -0.003 stays, and 359.997 becomes -0.003.
  // A single turn is added or removed, enough for the atan2 results passed in.
  constexpr float kNegativeFlip = -0.0001f * Mathf::Rad2Deg;
  constexpr float kPositiveFlip = 360.0f + kNegativeFlip;
  if (degrees < kNegativeFlip) return degrees + 360.0f;
  if (degrees > kPositiveFlip) return degrees - 360.0f;
  return degrees;
}

// Below this cosine of the pitch, yaw and roll share one axis (gimbal lock).
constexpr float kGimbalCosine = 0.0001f;

}  // namespace

namespace {

// The pitch and yaw turns of Euler, then its roll turn qz.
Quaternion pitchYawThen(float x, float y, const Quaternion& qz) {
  const float hx = x * Mathf::Deg2Rad * 0.5f;
  const float hy = y * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  // The right-hand factor acts first, so the order is roll, pitch, yaw.
  return (qy * qx) * qz;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  const float hz = z * Mathf::Deg2Rad * 0.5f;
  return pitchYawThen(x, y, Quaternion(0.0f, 0.0f, std::sin(hz), std::cos(hz)));
}

namespace {

// Pitch, yaw and, when asked for, roll in degrees; the roll is 0 when not.
Vector3 eulerOf(const Quaternion& rotation, bool withRoll) {
  const Basis basis = toBasis(rotation);
  const auto& m = basis.m;
  // For R = Ry * Rx * Rz: m[1][2] = -sin(pitch), m[1][0] and m[1][1] carry
  // cos(pitch) times the roll, m[0][2] and m[2][2] cos(pitch) times the yaw.
  const float sinPitch = -m[1][2];
  // A square root is never negative, so the pitch stays within -90 to 90 degrees before wrapping.
  const float cosPitch = std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1]);
  float pitch = 0.0f;
  float yaw = 0.0f;
  float roll = 0.0f;
  if (cosPitch > kGimbalCosine) {
    pitch = std::atan2(sinPitch, cosPitch);
    yaw = std::atan2(m[0][2], m[2][2]);
    if (withRoll) roll = std::atan2(m[1][0], m[1][1]);
  } else if (sinPitch > 0.0f) {
    // Looking straight along the yaw axis, only yaw minus roll can be recovered, so yaw takes it
    // all and roll stays 0: pitch 90, yaw 50, roll 20 reads back as yaw 30. At pitch -90 it is yaw
    // plus roll.
    pitch = Mathf::PI * 0.5f;
    yaw = std::atan2(m[0][1], m[0][0]);
  } else {
    pitch = -Mathf::PI * 0.5f;
    yaw = std::atan2(-m[0][1], m[0][0]);
  }
  return {makePositive(pitch * Mathf::Rad2Deg), makePositive(yaw * Mathf::Rad2Deg),
          makePositive(roll * Mathf::Rad2Deg)};
}

}  // namespace

Vector3 Quaternion::eulerAngles() const { return eulerOf(*this, true); }

Quaternion Quaternion::withoutRoll() const {
  const Vector3 angles = eulerOf(*this, false);
  // sin and cos of a zero roll are exactly 0 and 1: the roll turn is the identity.
  return pitchYawThen(angles.x, angles.y, identity);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const float mag = axis.magnitude();
  // Written as a negated comparison so that a NaN length also gives the identity.
  if (!(mag > 0.000001f)) return identity;
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half) / mag;
  return {s * axis.x, s * axis.y, s * axis.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const float forwardMag = forward.magnitude();
  if (forwardMag < Vector3::kEpsilon) {
    log::info("Look rotation viewing vector is zero");
    return identity;
  }
  const Vector3 zAxis = forward / forwardMag;
  Vector3 xAxis = Vector3::Cross(upwards, zAxis);
  const float xMag = xAxis.magnitude();
  // With upwards parallel to forward, or zero, no x axis can be derived from them.
  if (xMag < Vector3::kEpsilon) return FromToRotation(Vector3::forward, zAxis);
  xAxis = xAxis / xMag;
  const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
  // The axes form the columns, so the rotation carries x, y and z onto them.
  const Basis b{{{xAxis.x, yAxis.x, zAxis.x}, {xAxis.y, yAxis.y, zAxis.y}, {xAxis.z, yAxis.z, zAxis.z}}};
  return fromBasis(b);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f.Equals(Vector3::zero) || t.Equals(Vector3::zero)) return identity;
  const float d = Vector3::Dot(f, t);
  if (d >= 1.0f - Vector3::kEpsilon) return identity;
  // For opposite directions the cross product vanishes and s nears 0, so a half turn (w = 0) about
  // any perpendicular axis is used.
  if (d <= -1.0f + Vector3::kEpsilon) {
    const Vector3 axis = anyPerpendicular(f);
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  const Vector3 c = Vector3::Cross(f, t);
  // s is twice the cosine of half the angle. At 90 degrees d = 0, s is about 1.414 and w about
  // 0.707.
  const float s = std::sqrt((1.0f + d) * 2.0f);
  const float inv = 1.0f / s;
  return Normalize({c.x * inv, c.y * inv, c.z * inv, s * 0.5f});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from pushing
  // the dot product outside the range of Acos.
  const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float mag = std::sqrt(Dot(q, q));
  if (mag < Mathf::Epsilon) return identity;
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float dot = Dot(a, b);
  Quaternion to = b;
  // Negating b keeps its rotation but puts it on the nearer side, so the blend takes the short
  // way.
  if (dot < 0.0f) {
    dot = -dot;
    to = {-b.x, -b.y, -b.z, -b.w};
  }
  // As the dot product nears 1 the sine below nears 0. The switch comes at rotations about 36
  // degrees apart.
  if (dot >= 0.95f) return LerpUnclamped(a, to, t);
  const float angle = std::acos(dot);
  const float inverseSin = 1.0f / std::sin(angle);
  const float sinT = std::sin(angle * t);
  const float sinRest = std::sin(angle * (1.0f - t));
  return {(a.x * sinRest + to.x * sinT) * inverseSin, (a.y * sinRest + to.y * sinT) * inverseSin,
          (a.z * sinRest + to.z * sinT) * inverseSin, (a.w * sinRest + to.w * sinT) * inverseSin};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Normalize({a.x + t * (sign * b.x - a.x), a.y + t * (sign * b.y - a.y), a.z + t * (sign * b.z - a.z),
                    a.w + t * (sign * b.w - a.w)});
}

}  // namespace plat
