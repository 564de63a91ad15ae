#pragma once
// Easing curves: map a linear progress t in 0..1 to an eased one (0 at 0, 1 at 1).
namespace plat::tween {

enum class Ease {
  Linear,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseOutBack,
  EaseInBounce,
  EaseOutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace plat::tween
