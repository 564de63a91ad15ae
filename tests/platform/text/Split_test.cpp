/*
 * Tests splitting, replacing, affix checks, ordinal comparison and invariant case mapping, all on
 * UTF-8 strings with results compared as literals. Separators may be a code point, a string or a
 * set of characters, and an empty one has its own meaning in each string form: the single
 * separator leaves the text whole, the set falls back to white space.
 */
#include "platform/text/Split.h"

#include <gtest/gtest.h>

#include "platform/text/Case.h"
#include "platform/text/Compare.h"
#include "platform/text/TextErrors.h"

using namespace plat::text;
using Pieces = std::vector<std::string>;

TEST(Split, KeepsEmptyPiecesUnlessAsked) {
  struct Case {
    Pieces got;
    Pieces want;
  };
  // Two separators give three pieces, so "," alone gives two empty ones. Empty text gives one
  // empty piece, or no pieces at all when empty entries are removed.
  const Case cases[] = {
      {Split("a,,b", U','), {"a", "", "b"}},
      {Split("", U','), {""}},
      {Split(",", U','), {"", ""}},
      {Split("a,,b,", U',', SplitOptions::RemoveEmptyEntries), {"a", "b"}},
      {Split("", U',', SplitOptions::RemoveEmptyEntries), {}},
      {Split("a::b::", "::"), {"a", "b", ""}},
      {Split("ab", ""), {"ab"}},
      {Split("中，文", U'，'), {"中", "文"}},
      {SplitAny("a b\tc", ""), {"a", "b", "c"}},
      {SplitAny("1,2;3", ",;"), {"1", "2", "3"}},
      {SplitAny(" a  b ", "", SplitOptions::RemoveEmptyEntries), {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Split, ReplaceAndAffixes) {
  // Matches are taken from the left without overlap: the first two letters become b and the third
  // remains.
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Replace("a.b.c", U'.', U'/'), "a/b/c");
  EXPECT_EQ(Replace("x", "y", "z"), "x");
  EXPECT_EQ(Replace("ab", "b", ""), "a");
  EXPECT_THROW(Replace("a", "", "x"), ArgumentError);
  EXPECT_TRUE(StartsWith("abc", ""));
  EXPECT_TRUE(StartsWith("abc", "ab"));
  EXPECT_FALSE(StartsWith("a", "ab"));
  EXPECT_TRUE(EndsWith("abc", "bc"));
  EXPECT_FALSE(EndsWith("c", "bc"));
  EXPECT_TRUE(Contains("中文字", "文"));
}

TEST(Compare, OrdinalOrderIsUtf16AndCaseIsInvariant) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"a", "b", -1},   {"ab", "a", 1},  {"", "", 0},  {"abc", "abc", 0},
      {"B", "a", -1},   {"\xEF\xBF\xBD", "😀", 1},  // U+FFFD after a surrogate pair, unlike UTF-8 bytes
      {"😀", "😁", -1},
  };
  for (const Case& c : cases) {
    const int got = CompareOrdinal(c.a, c.b);
    // Reduces the result to -1, 0 or 1, since callers may rely on its sign but not on its size.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
  }
  EXPECT_TRUE(EqualsOrdinalIgnoreCase("ÉCOLE", "école"));
  // Case mapping goes one character to one, so ß is never widened to SS.
  EXPECT_FALSE(EqualsOrdinalIgnoreCase("Straße", "STRASSE"));
  EXPECT_FALSE(EqualsOrdinalIgnoreCase("ab", "abc"));

  EXPECT_EQ(ToUpperInvariant("ábc ÿ ơ ư đ ı ß µ"), "ÁBC Ÿ Ơ Ư Đ ı ß Μ");
  // The mapping is not symmetric: ẞ lowers to ß, but ß stays as it is when raised, and İ does not
  // change when lowered.
  EXPECT_EQ(ToLowerInvariant("ĞÜŞ İ Ÿ ẞ ÀÉ"), "ğüş İ ÿ ß àé");
  EXPECT_EQ(ToUpperInvariant("Việt Nam ắ ỹ"), "VIỆT NAM Ắ Ỹ");
  EXPECT_EQ(ToLowerInvariant("ĹĽŹ ǍǞ"), "ĺľź ǎǟ");
  EXPECT_EQ(ToUpperInvariant("中文 ×÷"), "中文 ×÷");
}
