/*
 * Joins and slices byte arrays into new vectors, leaving the inputs untouched.
 */
#include "net/ByteKit.h"

namespace Corvane::Net {

std::vector<std::uint8_t> ByteKit::merge(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second) {
  std::vector<std::uint8_t> out;
  out.reserve(first.size() + second.size());
  out.insert(out.end(), first.begin(), first.end());
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

std::optional<std::vector<std::uint8_t>> ByteKit::spliteTo(std::span<const std::uint8_t> bytes, int start, int end) {
  // The order matters: once start is known to be non-negative and end not below it, end converts
  // to size_t without wrapping.
  if (start < 0 || end < start || static_cast<std::size_t>(end) > bytes.size()) return std::nullopt;
  return std::vector<std::uint8_t>(bytes.begin() + start, bytes.begin() + end);
}

}  // namespace Corvane::Net
