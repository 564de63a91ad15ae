/*
 * Does scalar maths on floats and ints, with larger helpers built from the small ones: angles are
 * wrapped by Repeat, several blends are limited by Clamp01 and float-to-int conversions end in
 * TruncateToInt. Nothing is kept between calls; SmoothDamp has its caller hold the velocity.
 * Regrouping the float arithmetic can change the last bits of a result, so the order of operations
 * is part of the behaviour.
 */
#include "platform/math/Mathf.h"

#include <cmath>

#include "platform/math/Rounding.h"

namespace plat::Mathf {

float Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
float Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
float Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
float Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
float Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
float Atan2(float y, float x) {
  return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
float Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
float Abs(float f) { return std::fabs(f); }
// The original throws for the smallest int; here it comes back unchanged
// (two's complement), without signed overflow.
int Abs(int value) { return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value; }
float Pow(float f, float p) {
  return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
float Min(float a, float b) { return a < b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }
int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

float Floor(float f) { return static_cast<float>(std::floor(static_cast<double>(f))); }
float Ceil(float f) { return static_cast<float>(std::ceil(static_cast<double>(f))); }
float Round(float f) { return static_cast<float>(Math::Round(static_cast<double>(f))); }

int TruncateToInt(double value) {
  // NaN fails both range checks, so it must be caught before the cast. The lower bound is one past
  // the smallest int because -2147483648.5 still truncates to a valid value.
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return 2147483647;
  if (value <= -2147483649.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

// Flooring first matters for negatives: -1.5 gives -2, where truncation alone gives -1.
int FloorToInt(float f) { return TruncateToInt(std::floor(static_cast<double>(f))); }
int CeilToInt(float f) { return TruncateToInt(std::ceil(static_cast<double>(f))); }
int RoundToInt(float f) { return TruncateToInt(Math::Round(static_cast<double>(f))); }

float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

float Clamp(float value, float min, float max) {
  if (value < min) {
    value = min;
  } else if (value > max) {
    value = max;
  }
  return value;
}

int Clamp(int value, int min, int max) {
  if (value < min) {
    value = min;
  } else if (value > max) {
    value = max;
  }
  return value;
}

float Clamp01(float value) {
  if (value < 0.0f) return 0.0f;
  if (value > 1.0f) return 1.0f;
  return value;
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Also works when a is greater than b: from 10 to 0, 7.5 gives 0.25. Equal ends would divide by
// zero.
float InverseLerp(float a, float b, float value) {
  if (a != b) return Clamp01((value - a) / (b - a));
  return 0.0f;
}

// Floor makes negatives wrap upwards: -30 with length 360 gives 330. Clamp catches a rounding
// error at either end.
float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, a t of 4 folds back to 2.
  return length - Abs(t - length);
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340 and then becomes
// -20.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  // The result is not wrapped: halfway from 350 to 10 is 360.
  return a + delta * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float deltaAngle = DeltaAngle(current, target);
  if (-maxDelta < deltaAngle && deltaAngle < maxDelta) return target;
  // Puts the target on the same turn as current: from 350 to 10 it becomes 370, so a step of 5
  // gives 355.
  target = current + deltaAngle;
  return MoveTowards(current, target, maxDelta);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic is flat at both ends; 0.25 becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
  // Keeps omega finite when the caller passes zero or less.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e to the power -x without a library call.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits speed by easing from at most maxChange away; the real target stays in originalTo for
  // the overshoot check.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // No overshoot past the original target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    // A zero step would make 0/0 here and poison every later call.
    currentVelocity = deltaTime != 0.0f ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
  // Near 1000 the tolerance is 0.001. The Epsilon floor lets two zeros compare equal, as the test
  // is strict.
  return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

}  // namespace plat::Mathf
