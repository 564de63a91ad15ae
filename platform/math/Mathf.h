#pragma once
// Single-precision helpers with the engine's exact rules. Battles are replayed
// from a seed, so every function here is plain float arithmetic in a fixed
// order; transcendental functions go through double as the engine's own
// scripting layer does, then back to float.
#include <limits>

namespace plat::Mathf {

inline constexpr float PI = 3.14159274f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 360.0f / (PI * 2.0f);
// The smallest positive float (a denormal), as the engine defines it.
inline constexpr float Epsilon = 1.401298e-45f;

float Sin(float f);
float Cos(float f);
float Tan(float f);
float Asin(float f);
float Acos(float f);
float Atan2(float y, float x);
float Sqrt(float f);
float Abs(float f);
int Abs(int value);
float Pow(float f, float p);
float Min(float a, float b);
float Max(float a, float b);
int Min(int a, int b);
int Max(int a, int b);

// Floor/Ceil/Round keep the float; the ...ToInt forms convert. Round and
// RoundToInt take halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float Floor(float f);
float Ceil(float f);
float Round(float f);
// A value outside the int range saturates and NaN gives 0 (the conversion of
// the phones' processors), never undefined behaviour.
int FloorToInt(float f);
int CeilToInt(float f);
int RoundToInt(float f);

// 1 for zero and positive values, -1 for negative ones (and NaN).
float Sign(float f);

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
// Interpolates angles in degrees the short way round.
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);

// Critically damped approach of target; velocity is carried between calls.
// The engine's default maximum speed is unlimited.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime);

// t wrapped into [0, length].
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// True when the two differ by less than a millionth of the larger magnitude
// (or by less than eight times Epsilon near zero).
bool Approximately(float a, float b);

// The engine's float-to-int conversion: truncation with saturation, NaN -> 0.
int TruncateToInt(double value);

}  // namespace plat::Mathf
