/*
 * Pins the key derivation and the word-wise XOR to bytes worked out by hand, with both sides
 * written as hex text. One function scrambles and restores, so the cases go through it twice with
 * the same key.
 */
#include "core/tables/TableScramble.h"

#include <gtest/gtest.h>

#include "tests/support/HexBytes.h"

namespace {

using testing_support::bytesFromHex;
using testing_support::hexOf;

TEST(TableScramble, KeyIsTheSeedWithItsBytesReversed) {
  EXPECT_EQ(tableKey(0x01020304), 0x04030201u);
  // The top bit is set, hence the cast to std::int32_t; bytes 80 FF 00 10 come out as 10 00 FF 80.
  EXPECT_EQ(tableKey(static_cast<std::int32_t>(0x80FF0010)), 0x1000FF80u);
}

TEST(TableScramble, WholeWordsAreCombinedAndTheTailStaysPlain) {
  // Key 0x04030201: its little-endian bytes 01 02 03 04 go over each word.
  struct Case {
    const char* plain;
    const char* scrambled;
  };
  const Case cases[] = {
      {"", ""},
      {"41", "41"},
      {"41 42 43", "41 42 43"},
      {"41 42 43 44", "40 40 40 40"},
      {"41 42 43 44 45", "40 40 40 40 45"},
      {"41 42 43 44 45 46", "40 40 40 40 45 46"},
      {"41 42 43 44 45 46 47", "40 40 40 40 45 46 47"},
      {"41 42 43 44 45 46 47 48", "40 40 40 40 44 44 44 4C"},
  };
  const std::uint32_t key = tableKey(0x01020304);
  for (const Case& c : cases) {
    std::string scrambled = scramble(bytesFromHex(c.plain), key);
    EXPECT_EQ(hexOf(scrambled), c.scrambled);
    EXPECT_EQ(hexOf(scramble(scrambled, key)), hexOf(bytesFromHex(c.plain)));
  }
}

}  // namespace
