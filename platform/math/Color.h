/*
 * Holds a colour as four plain floats, with arithmetic that works channel by channel and clamps
 * nothing. Comparison with == goes through Vector4, while Equals compares the floats exactly.
 */
#pragma once
// Linear RGBA colour with float channels, normally in [0, 1].
#include "platform/math/Vector4.h"

namespace plat {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Opaque, unlike the default constructor, which leaves alpha at 0.
  constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}

  // Only declared here, because Color is still incomplete inside its own body; the constexpr
  // definitions follow the struct.
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color white;
  static const Color black;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  // t clamped to [0, 1].
  static Color Lerp(const Color& a, const Color& b, float t);
  static Color LerpUnclamped(const Color& a, const Color& b, float t);

  // Implicit, so a colour can be passed where a Vector4 is taken, with r, g, b, a in that order.
  constexpr operator Vector4() const { return {r, g, b, a}; }
  // Channels that differ in the last bit make this false, though == may still call the colours
  // equal.
  constexpr bool Equals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// About 0.922 green and 0.016 blue, not pure red plus green.
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// Alpha takes part like the other channels: red + green has an alpha of 2, and white * 0.5f one of
// 0.5.
constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }

// The engine's approximate equality, as for Vector4.
constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

}  // namespace plat
