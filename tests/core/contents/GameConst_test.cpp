/*
 * Decodes the UTF-8 text of GameConst::limitWords by hand and compares its code points, in order,
 * with the expected 37.
 */
#include "core/contents/GameConst.h"

#include <gtest/gtest.h>

namespace {

TEST(GameConst, LimitWordsAreTheThirtySevenCharacters) {
  std::vector<char32_t> codes;
  std::string_view s = GameConst::limitWords;
  for (std::size_t i = 0; i < s.size();) {
    auto lead = static_cast<unsigned char>(s[i]);
    int n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload of the lead byte: for three bytes 0x3F >> 2 is 0x0F, so EF BC 8C
    // builds up as 0xF, 0x3FC, 0xFF0C.
    char32_t c = n == 1 ? lead : lead & (0x3F >> (n - 1));
    for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    codes.push_back(c);
    i += n;
  }
  const std::u32string expected = U"\\;:~`!@#%&()={}|'<>,/$^*+?\"[]\uFF0C\u3002\u3001\uFF1F\uFF1A\uFF1B\u201D\u201C";
  ASSERT_EQ(codes.size(), 37u);
  EXPECT_EQ(std::u32string(codes.begin(), codes.end()), expected);
}

}  // namespace
