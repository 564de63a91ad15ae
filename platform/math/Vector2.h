/*
 * Gives a pair of floats its constants, arithmetic and comparisons inline, and declares the longer
 * operations that are defined out of line. Equality comes in two kinds, exact through Equals and
 * approximate through the operators, and callers must choose between them.
 */
#pragma once
// Two-float vector (screen and ground-plane positions). Converts to and from
// Vector3 implicitly, as the engine does: z is dropped or set to 0.
#include "platform/math/Vector3.h"

namespace plat {

struct Vector2 {
  // Serves both as the shortest length that normalizes and as the distance tolerance of
  // operator==, so changing it moves both.
  static constexpr float kEpsilon = 0.00001f;
  // Angle returns 0 when the product of the two lengths is below this, instead of dividing by it.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2(const Vector3& v) : x(v.x), y(v.y) {}  // NOLINT: implicit as in the engine
  constexpr operator Vector3() const { return {x, y, 0.0f}; }

  // Only declared here, because the type is still incomplete inside its own body; the constexpr
  // definitions follow the class.
  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;

  // Components by index 0..1; any other index throws std::out_of_range.
  float operator[](int index) const;
  // Refers to the component itself, so v[1] = 3 writes y.
  float& operator[](int index);

  float magnitude() const;
  // Avoids the square root, which is enough for comparing lengths: (3, 4) gives 25.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Zero when the length is at most kEpsilon.
  Vector2 normalized() const;
  void Normalize();
  // Exact comparison: a NaN component makes a vector unequal even to itself.
  constexpr bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(const Vector2& a, const Vector2& b);
  static Vector2 Max(const Vector2& a, const Vector2& b);
  static float Distance(const Vector2& a, const Vector2& b);
  // Clamps t to [0, 1]; the unclamped form extrapolates, so t = 2 lands as far beyond b as b is
  // from a.
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
  // Lands exactly on target once it is within reach; a negative delta moves away from it.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  // Unsigned angle in degrees; SignedAngle is positive counter-clockwise.
  static float Angle(const Vector2& from, const Vector2& to);
  static float SignedAngle(const Vector2& from, const Vector2& to);
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
// A finite result needs a nonzero d; normalized() tests the length before dividing.
constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
inline Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, const Vector2& b) { return a = a - b; }
inline Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
inline Vector2& operator/=(Vector2& a, float d) { return a = a / d; }

// Compares squared distance with squared tolerance, so no root is needed. The relation is not
// transitive: x values 0, 0.000008 and 0.000016 match their neighbours, but the first and last
// differ. It therefore does not suit keys or grouping.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

}  // namespace plat
