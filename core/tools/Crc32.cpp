/*
 * Computes CRC-32 one byte at a time through a table of 256 remainders built on first use. The
 * overload taking a register can be chained over several blocks: start with all ones, pass each
 * result on, and complement only after the last.
 */
#include "core/tools/Crc32.h"

#include <stdexcept>

#include <fmt/format.h>

const std::array<std::uint32_t, 256>& Crc32::CRC_TABLE_32() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // For n = 128 seven shifts bring the bit down to 1 and the eighth step leaves 0xEDB88320.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t Crc32::getCrc32(std::span<const std::uint8_t> bytes, int start, int count, std::uint32_t crc) {
  if (count <= 0) return crc;
  // Both values are non-negative when added, and widening them first keeps the sum from
  // overflowing int.
  if (start < 0 || static_cast<std::size_t>(start) + static_cast<std::size_t>(count) > bytes.size()) {
    throw std::out_of_range(fmt::format("CRC-32 of {} bytes from {} in {} bytes", count, start, bytes.size()));
  }
  const auto& table = CRC_TABLE_32();
  for (std::uint8_t byte : bytes.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(count))) {
    crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  }
  return crc;
}

std::uint32_t Crc32::getCrc32(std::span<const std::uint8_t> bytes, int start, int count) {
  return ~getCrc32(bytes, start, count, 0xFFFFFFFFu);
}

std::int32_t Crc32::crcCode(std::string_view text) {
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  // For "123456789" the check value 0xCBF43926 comes out as -873187034.
  return static_cast<std::int32_t>(getCrc32(bytes, 0, static_cast<int>(bytes.size())));
}
