#pragma once
// The battle simulation's one random generator: minimal-standard Park-Miller
// (multiplier 16807, modulus 2^31 - 1, Schrage's factorisation) with an XOR
// mask applied to the state before each step and kept afterwards. One state
// for the process, so the order of draws decides every replay. Main thread only.
#include <bit>
#include <cstdint>

class RandomNew {
 public:
  RandomNew() = delete;

  static inline const float FLOAT_MAX = std::bit_cast<float>(0x3F7FFFFEu);
  static inline const float FLOAT_AM = std::bit_cast<float>(0x30000001u);
  static constexpr int32_t A = 16807;
  static constexpr int32_t M = 2147483647;
  static constexpr int32_t Q = 127773;
  static constexpr int32_t R = 2836;
  static constexpr int32_t MASK = 123459876;

  // The seed last set, not the current state.
  static int32_t seed() { return m_seed; }
  static void seed(int32_t value) {
    battleseed = value;
    m_seed = value;
  }

  // The generator's current state, for state hashes.
  static int32_t state() { return battleseed; }

  // Steps taken since start (or the last ResetDrawCount): tests count draws with it.
  static std::uint64_t drawCount() { return m_draws; }
  static void ResetDrawCount() { m_draws = 0; }

  // One step: 0 .. 2^31 - 2.
  static int32_t Range();
  // One step scaled to 0 .. FLOAT_MAX.
  static float RangeFloat();
  // Between the bounds in either order; no step when they are equal or either is NaN.
  static float Range(float v1, float v2);
  // From the lower bound up to, not including, the upper, in either order; no
  // step when the bounds are equal or one apart.
  static int32_t Range(int32_t v1, int32_t v2);

 private:
  static inline int32_t m_seed = 0;
  static inline int32_t battleseed = 0;
  static inline std::uint64_t m_draws = 0;
};
