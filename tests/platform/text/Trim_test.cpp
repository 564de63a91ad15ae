/*
 * Checks trimming at both ends or one end, with the Unicode white space set or with given
 * characters, and the related tests for null, empty and blank text. Invisible characters are
 * written as UTF-8 bytes so that a row shows what it holds.
 */
#include "platform/text/Trim.h"

#include <gtest/gtest.h>

using namespace plat::text;

TEST(Trim, WhiteSpaceIsTheUnicodeSet) {
  struct Case {
    const char* text;
    const char* both;
    const char* start;
    const char* end;
  };
  // White space between letters is left alone, and text made of nothing else trims to an empty
  // string from either side.
  const Case cases[] = {
      {"  a b  ", "a b", "a b  ", "  a b"},
      {"\xE3\x80\x80中\xE3\x80\x80", "中", "中\xE3\x80\x80", "\xE3\x80\x80中"},  // ideographic space
      {"\t\n x \r\x0B\x0C", "x", "x \r\x0B\x0C", "\t\n x"},
      {"\xC2\xA0x\xE2\x80\xA9", "x", "x\xE2\x80\xA9", "\xC2\xA0x"},  // no-break space, paragraph separator
      {"\xC2\x85x\xE2\x80\x8A", "x", "x\xE2\x80\x8A", "\xC2\x85x"},
      {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx", "\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},  // zero-width space stays
      {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // so does U+FEFF
      {"", "", "", ""},
      {"   ", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.text), c.both) << c.text;
    EXPECT_EQ(TrimStart(c.text), c.start) << c.text;
    EXPECT_EQ(TrimEnd(c.text), c.end) << c.text;
  }
}

TEST(Trim, GivenCharacterSetsAndNullChecks) {
  EXPECT_EQ(Trim("xxhixx", "x"), "hi");
  // The second argument is a set, not a prefix or suffix, so either bracket is removed at either
  // end.
  EXPECT_EQ(Trim("[a]", "[]"), "a");
  EXPECT_EQ(TrimStart("00120", "0"), "120");
  EXPECT_EQ(TrimEnd("1.500", "0"), "1.5");
  EXPECT_EQ(Trim("，中，", "，"), "中");
  // An empty set means white space here, not "trim nothing".
  EXPECT_EQ(Trim(" a ", ""), "a");

  EXPECT_TRUE(IsNullOrEmpty(static_cast<const char*>(nullptr)));
  // An optional without a value counts as null, just like a null pointer.
  EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>{}));
  EXPECT_TRUE(IsNullOrEmpty(std::string()));
  EXPECT_FALSE(IsNullOrEmpty(" "));
  EXPECT_TRUE(IsNullOrWhiteSpace(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(IsNullOrWhiteSpace("\xE3\x80\x80 \t"));
  EXPECT_TRUE(IsNullOrWhiteSpace(std::optional<std::string>{""}));
  EXPECT_FALSE(IsNullOrWhiteSpace(" a"));
}
