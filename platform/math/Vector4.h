#pragma once
// Four-float vector: homogeneous points and matrix rows and columns.
#include "platform/math/Vector3.h"

namespace plat {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // From a point or direction: w is 0, as the engine's conversion gives.
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // NOLINT: implicit as in the engine
  constexpr operator Vector3() const { return {x, y, z}; }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  constexpr float sqrMagnitude() const { return Dot(*this, *this); }
  constexpr bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }

// The engine's approximate equality: closer than 1e-5.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 1e-5f * 1e-5f; }
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

}  // namespace plat
