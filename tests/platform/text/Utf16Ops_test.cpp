/*
 * Tests string operations that take and return UTF-8 while lengths, positions and widths count
 * UTF-16 units, and then the conversions between the two encodings. A character outside the basic
 * plane takes two units, so a position can fall inside it. Results cut there hold U+FFFD in place
 * of the broken half, and positions outside the text throw ArgumentError.
 */
#include "platform/text/Utf16Ops.h"

#include <gtest/gtest.h>

#include "platform/text/TextErrors.h"
#include "platform/text/Utf.h"

using namespace plat::text;

TEST(Utf16Ops, LengthsCountUtf16Units) {
  struct Case {
    const char* text;
    int length;
  };
  // The family emoji is three emoji of two units and two joiners of one unit, so 8.
  const Case cases[] = {
      {"", 0},       {"abc", 3},          {"中文", 2},     {"😀", 2},      {"a😀b", 4},
      {"é", 1},      {"\xFF", 1},         {"\xE4\xB8", 1},  // a truncated sequence is one U+FFFD
      {"Việt", 4},   {"👨‍👩‍👧", 8},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.text), c.length) << c.text;
}

TEST(Utf16Ops, SlicesSearchesAndEditsInUnits) {
  struct Case {
    std::string got;
    const char* want;
  };
  // In "a😀b" the emoji fills units 1 and 2 and b is unit 3. Taking one unit from 1, or removing
  // from 2 onward, leaves half a pair. Pad widths are total lengths, so text that is already
  // longer comes back whole.
  const Case cases[] = {
      {Substring("a😀b", 1, 2), "😀"},
      {Substring("a😀b", 1, 1), "\xEF\xBF\xBD"},  // half a pair becomes U+FFFD
      {Substring("a😀b", 2), "\xEF\xBF\xBD" "b"},
      {Substring("中文字", 1, 1), "文"},
      {Substring("abc", 3), ""},
      {Insert("a😀b", 3, "中"), "a😀中b"},
      {Insert("ab", 0, "x"), "xab"},
      {Remove("a😀b", 1, 2), "ab"},
      {Remove("a😀b", 2), "a\xEF\xBF\xBD"},
      {PadLeft("5", 3, U'0'), "005"},
      {PadRight("中", 3), "中  "},
      {PadLeft("long", 2), "long"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);

  EXPECT_EQ(IndexOf("a😀b😀", "😀"), 1);
  EXPECT_EQ(IndexOf("a😀b😀", "b"), 3);
  // Unit 2 is the second half of the first emoji, so the search can find only the one at 4.
  EXPECT_EQ(IndexOf("a😀b😀", "😀", 2), 4);
  EXPECT_EQ(IndexOf("a😀b😀", U'😀', 4), 4);
  EXPECT_EQ(IndexOf("abc", ""), 0);
  EXPECT_EQ(IndexOf("abc", "", 2), 2);
  EXPECT_EQ(IndexOf("abc", "x"), -1);
  EXPECT_EQ(LastIndexOf("a😀b😀", "😀"), 4);
  EXPECT_EQ(LastIndexOf("abc", U'z'), -1);
  // Returns a single unit, here the high half of the pair, not the whole character.
  EXPECT_EQ(CharAt("😀", 0), u'\xD83D');
  EXPECT_EQ(CharAt("x中", 1), u'中');
}

// The end of the text is a valid start for Substring, which gives an empty string at 3, but not
// for CharAt, which needs a unit to return. Start plus length must not pass the end: 1 + 3 exceeds
// 3.
TEST(Utf16Ops, OutOfRangeArgumentsThrow) {
  EXPECT_THROW(Substring("abc", 4), ArgumentError);
  EXPECT_THROW(Substring("abc", -1, 1), ArgumentError);
  EXPECT_THROW(Substring("abc", 1, 3), ArgumentError);
  EXPECT_THROW(Substring("😀", 0, 3), ArgumentError);
  EXPECT_THROW(IndexOf("abc", "a", 4), ArgumentError);
  EXPECT_THROW(Insert("abc", 4, "x"), ArgumentError);
  EXPECT_THROW(Remove("abc", 2, 2), ArgumentError);
  EXPECT_THROW(Remove("abc", 4), ArgumentError);
  EXPECT_THROW(CharAt("abc", 3), ArgumentError);
  EXPECT_THROW(PadLeft("a", -1), ArgumentError);
}

TEST(Utf, ConversionReplacesIllFormedInput) {
  struct Case {
    std::string bytes;
    std::string sanitized;
  };
  // The number of replacements depends on how far a sequence was valid. E4 B8 begins a real
  // character and is replaced once; ED A0 can begin none, so its bytes are replaced one by one.
  const Case cases[] = {
      {"plain", "plain"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // overlong: each byte replaced
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
      {"\xE4\xB8" "a", "\xEF\xBF\xBD" "a"},              // truncated: one replacement
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},                  // a real U+FFFD stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SanitizeUtf8(c.bytes), c.sanitized);
    // Validity means that sanitising changes nothing. Looking for U+FFFD in the result would
    // wrongly reject text that really contains it.
    EXPECT_EQ(IsValidUtf8(c.bytes), c.bytes == c.sanitized);
  }
  EXPECT_EQ(ToUtf16("a😀"), u"a😀");
  EXPECT_EQ(FromUtf16(u"a😀"), "a😀");
  EXPECT_EQ(FromUtf16(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
}
