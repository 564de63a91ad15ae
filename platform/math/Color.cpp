/*
 * Blends two colours channel by channel, alpha included; Lerp only clamps t and leaves the rest to
 * LerpUnclamped.
 */
#include "platform/math/Color.h"

#include "platform/math/Mathf.h"

namespace plat {

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace plat
