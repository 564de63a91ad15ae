#pragma once
// Sums of count x time, population and metal are taken in 64 bits and saturate
// instead of wrapping; narrowing to 32 bits clamps.
#include <climits>
#include <cstdint>
#include <limits>

inline std::int64_t SaturatedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return sum;
}

inline std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}
