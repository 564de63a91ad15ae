#pragma once
// The standard CRC-32 (the reflected form of zlib, PNG and IEEE 802.3).
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

struct Crc32 {
  static const std::array<std::uint32_t, 256>& CRC_TABLE_32();

  // The CRC-32 of the text's UTF-8 bytes, as a signed 32-bit value (the check
  // values with the top bit set come out negative).
  static std::int32_t crcCode(std::string_view text);
  // The CRC-32 of count bytes from start (preset to all ones, complemented at
  // the end). Throws std::out_of_range for a range outside the bytes.
  static std::uint32_t getCrc32(std::span<const std::uint8_t> bytes, int start, int count);
  // The running register after the bytes, without the final complement; a
  // count of 0 or less returns it unchanged.
  static std::uint32_t getCrc32(std::span<const std::uint8_t> bytes, int start, int count, std::uint32_t crc);
};
