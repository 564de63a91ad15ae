/*
 * Checks the CRC-32 table and checksums against standard values, then the form that carries a
 * register across pieces.
 */
#include "core/tools/Crc32.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Crc32Test, StandardCheckValues) {
  EXPECT_EQ(Crc32::CRC_TABLE_32()[1], 0x77073096u);
  EXPECT_EQ(Crc32::CRC_TABLE_32()[255], 0x2D02EF8Du);
  auto check = bytesOf("123456789");
  EXPECT_EQ(Crc32::getCrc32(check, 0, 9), 0xCBF43926u);
  EXPECT_EQ(Crc32::crcCode("123456789"), static_cast<std::int32_t>(0xCBF43926u));
  // The top bit is set, so the signed result is negative.
  EXPECT_LT(Crc32::crcCode("123456789"), 0);
  EXPECT_EQ(Crc32::crcCode("The quick brown fox jumps over the lazy dog"), 0x414FA339);
  EXPECT_EQ(Crc32::crcCode(""), 0);
}

TEST(Crc32Test, ARunningRegisterGivesTheSameResultInPieces) {
  auto bytes = bytesOf("xx123456789");
  // Given a register, the call returns it without the final inversion, so it can be passed on; the
  // caller inverts once at the end.
  std::uint32_t reg = Crc32::getCrc32(bytes, 2, 4, 0xFFFFFFFFu);
  reg = Crc32::getCrc32(bytes, 6, 5, reg);
  EXPECT_EQ(~reg, 0xCBF43926u);
  EXPECT_EQ(Crc32::getCrc32(bytes, 0, 0, 1234u), 1234u);
  // A length of zero or less returns before the offset is checked.
  EXPECT_EQ(Crc32::getCrc32(bytes, 99, -1, 1234u), 1234u);
  EXPECT_THROW(Crc32::getCrc32(bytes, 8, 4), std::out_of_range);
  EXPECT_THROW(Crc32::getCrc32(bytes, -1, 2), std::out_of_range);
}

}  // namespace
