/*
 * Runs byte strings through the repair and the validity check and compares both with one table of
 * expected texts, so the two functions are held to the same idea of well-formed UTF-8.
 */
#include "proto/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

using namespace Proto;

TEST(Utf8Text, RepairsEachMaximalIllFormedPartWithOneReplacement) {
  // U+FFFD in UTF-8. A cut sequence such as E6 98 yields one of these, while C0 AF yields two.
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    const char* name;
    std::string in, out;
  };
  const Case cases[] = {
      {"valid mix", "a\xC3\xA9\xE6\x98\x9F\xF0\x9F\x9A\x80", "a\xC3\xA9\xE6\x98\x9F\xF0\x9F\x9A\x80"},
      {"stray continuation", "a\x80" "b", "a" + r + "b"},
      {"cut three-byte sequence", "\xE6\x98" "a", r + "a"},
      {"cut at the end", "a\xF0\x9F\x9A", "a" + r},
      {"overlong", "\xC0\xAF", r + r},
      {"encoded surrogate", "\xED\xA0\x80", r + r + r},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
      {"invalid lead", "\xFF", r},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8Text::repaired(c.in), c.out);
    // A row is valid exactly when its repair changes nothing, so the table needs no separate flag.
    EXPECT_EQ(Utf8Text::isValid(c.in), c.in == c.out);
  }
}

}  // namespace
