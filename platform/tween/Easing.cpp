/*
 * Computes easing curves from closed formulas, without state. Evaluate picks the formula;
 * EaseInBounce is bounceOut mirrored in both time and value. Nothing clamps t, so callers keep it
 * in 0..1.
 */
#include "platform/tween/Easing.h"

#include <cmath>

namespace plat::tween {

namespace {

constexpr float kPi = 3.14159265f;

// Four parabolas of equal steepness, shifted so that they meet. At t = 1/2.75 the first gives 1,
// and the second gives 0.25 + 0.75 = 1.
float bounceOut(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::EaseInQuad: return t * t;
    case Ease::EaseOutQuad: return t * (2.0f - t);
    case Ease::EaseInOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::EaseInCubic: return t * t * t;
    case Ease::EaseOutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    // The halves meet at t = 0.5, where both formulas give 0.5.
    case Ease::EaseInOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::EaseInSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::EaseOutSine: return std::sin(t * kPi * 0.5f);
    case Ease::EaseInOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
    // Rises past 1 before settling: t = 0.5 gives about 1.088.
    case Ease::EaseOutBack: {
      const float s = 1.70158f;
      const float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::EaseInBounce: return 1.0f - bounceOut(1.0f - t);
    case Ease::EaseOutBounce: return bounceOut(t);
  }
  return t;
}

}  // namespace plat::tween
