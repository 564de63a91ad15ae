#include "core/RandomNew.h"

#include "platform/sim/DrawCheck.h"

namespace {

// Keeps each float operation rounded on its own: no fused multiply-add.
float roundedProduct(float a, float b) {
  volatile float product = a * b;
  return product;
}

// lower + (step mod span) for lower < upper; the span is taken in 64 bits so
// a span beyond the 32-bit range still lands inside the bounds.
int32_t offsetFrom(int32_t lower, int32_t upper) {
  const int64_t span = static_cast<int64_t>(upper) - lower;
  return static_cast<int32_t>(lower + RandomNew::Range() % span);
}

}  // namespace

int32_t RandomNew::Range() {
  plat::sim::DrawCheck::Note("the battle generator");
  ++m_draws;
  const int32_t b = battleseed ^ MASK;
  const int32_t k = b / Q;
  const int32_t s = b - k * Q;
  // |A*s| and |R*k| both stay below 2^31 and s, k share a sign, so r fits.
  int32_t r = A * s - R * k;
  if (r < 0) r += M;
  battleseed = r;
  return r;
}

float RandomNew::RangeFloat() {
  const float product = roundedProduct(static_cast<float>(Range()), FLOAT_AM);
  return product > FLOAT_MAX ? FLOAT_MAX : product;
}

float RandomNew::Range(float v1, float v2) {
  if (v1 < v2) return roundedProduct(v2 - v1, RangeFloat()) + v1;
  if (v1 > v2) return roundedProduct(v1 - v2, RangeFloat()) + v2;
  return v1;
}

int32_t RandomNew::Range(int32_t v1, int32_t v2) {
  if (v1 < v2) return static_cast<int64_t>(v1) + 1 == v2 ? v1 : offsetFrom(v1, v2);
  if (v2 < v1) return static_cast<int64_t>(v2) + 1 == v1 ? v2 : offsetFrom(v2, v1);
  return v1;
}
