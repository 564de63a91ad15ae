/*
 * Checks that the XOR step is its own inverse, and that the text form wraps it in Base64 both
 * ways. Malformed Base64 must throw instead of giving partial text.
 */
#include "core/Encription.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(EncriptionTest, XorUndoesItselfAndKeepsByteZero) {
  std::vector<uint8_t> bytes(600);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7 + 3);
  const auto original = bytes;
  Encription::XOR(bytes);
  EXPECT_EQ(bytes[0], original[0]);
  EXPECT_NE(bytes, original);
  // XOR changes the vector in place and returns that same vector; this second call restores the
  // bytes.
  EXPECT_EQ(&Encription::XOR(bytes), &bytes);
  EXPECT_EQ(bytes, original);
}

TEST(EncriptionTest, TextRoundTripsThroughBase64) {
  for (std::string_view text : {"", "{", "{\"a\":1}", "{\"name\":\"\xe6\x98\x9f\"}", "0123456789abcdef"}) {
    const std::string scrambled = Encription::XOREncrypt(text);
    EXPECT_EQ(scrambled.size() % 4, 0u);
    EXPECT_EQ(Encription::XORDecrypt(scrambled), text);
  }
  EXPECT_EQ(Encription::XOREncrypt("abc"), "YWNh");  // 'a' ^ 0, 'b' ^ 1, 'c' ^ 2
  EXPECT_EQ(Encription::XORDecrypt("YW Nh\n"), "abc");
}

TEST(EncriptionTest, InvalidBase64IsAnError) {
  // One has three characters, one a character outside the alphabet, and two have "=" too early.
  for (std::string_view bad : {"YWN", "YW*h", "Y===", "=YWN"})
    EXPECT_THROW(Encription::XORDecrypt(bad), std::invalid_argument) << bad;
}

}  // namespace
