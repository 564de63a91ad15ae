/*
 * Steps a four-word state and maps its draws onto ranges. value() and Range advance the state by
 * one draw per call, except an integer Range with equal ends, which draws nothing; repeating a
 * sequence needs the same calls in the same order.
 */
#include "platform/math/Random.h"

namespace plat {

Random& Random::global() {
  static Random generator;
  return generator;
}

void Random::InitState(std::uint32_t seed) {
  state_.s0 = seed;
  // The added 1 keeps seed 0 from giving an all-zero state, which next() could never leave.
  state_.s1 = state_.s0 * 1812433253u + 1u;
  state_.s2 = state_.s1 * 1812433253u + 1u;
  state_.s3 = state_.s2 * 1812433253u + 1u;
}

std::uint32_t Random::next() {
  if (drawHook_) drawHook_();
  std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

// Keeps the low 23 bits; their maximum, 8388607, gives exactly 1.
float Random::value() { return float(next() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) {
  float t = value();
  return min * (1.0f - t) + max * t;
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  // In 64 bits: the span of two ints can pass the int range.
  if (min < max) {
    std::uint64_t span = std::uint64_t(std::int64_t(max) - min);
    return int(std::int64_t(min) + std::int64_t(next() % span));
  }
  // Range(5, 2) has span 3 and yields 5, 4 or 3.
  std::uint64_t span = std::uint64_t(std::int64_t(min) - max);
  return int(std::int64_t(min) - std::int64_t(next() % span));
}

}  // namespace plat
