#pragma once
// Three-float vector in the engine's left-handed frame: x right, y up, z forward.
// Arithmetic is float with the engine's operation order (see Mathf.h).
#include <cmath>

namespace plat {

struct Vector3 {
  // Below this length a vector normalizes to zero.
  static constexpr float kEpsilon = 0.00001f;
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;

  // Components by index 0..2; any other index throws std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  // Defined below the operators, in this header, so they inline into the hot loops.
  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Zero when the length is at most kEpsilon.
  Vector3 normalized() const;
  void Normalize();
  // Exact component comparison; operator== is the engine's approximate one.
  constexpr bool Equals(const Vector3& other) const {
    return x == other.x && y == other.y && z == other.z;
  }

  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(const Vector3& a, const Vector3& b);
  static Vector3 Max(const Vector3& a, const Vector3& b);
  static float Magnitude(const Vector3& v) { return v.magnitude(); }
  static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
  static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
  static float Distance(const Vector3& a, const Vector3& b);

  // t clamped to [0, 1].
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
  // Turns the direction along the great circle and blends the length linearly.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
  // Moves at most maxDistanceDelta towards target, arriving exactly.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);

  // Unsigned angle in degrees, 0 when either vector is (near) zero.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle signed by which side of axis the turn from -> to goes.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

  static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
inline Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
inline Vector3& operator/=(Vector3& a, float d) { return a = a / d; }

namespace detail {
// Thrown out of line so the inline index operators stay small.
[[noreturn]] void throwVector3Index();
}  // namespace detail

inline float Vector3::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: detail::throwVector3Index();
  }
}

inline float& Vector3::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: detail::throwVector3Index();
  }
}

inline float Vector3::magnitude() const { return std::sqrt(x * x + y * y + z * z); }
inline Vector3 Vector3::normalized() const {
  const float mag = magnitude();
  if (mag > kEpsilon) return *this / mag;
  return zero;
}
inline void Vector3::Normalize() { *this = normalized(); }
inline float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

// True when the vectors are closer than kEpsilon (the engine's equality).
constexpr bool operator==(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

// No component is NaN or infinite.
inline bool isFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace plat
