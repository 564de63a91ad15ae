#pragma once
// Plain byte-array helpers of the byte buffer.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Net {

struct ByteKit {
  // The first array followed by the second.
  static std::vector<std::uint8_t> merge(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second);
  // Bytes from start up to but not including end; nothing when the range does
  // not lie inside the array (end past its length, a negative start, start past end).
  static std::optional<std::vector<std::uint8_t>> spliteTo(std::span<const std::uint8_t> bytes, int start, int end);
};

}  // namespace Corvane::Net
