/*
 * Runs a table of file texts through ParseVersionFile and checks either the parsed version with
 * its two leading numbers or, for a refused file, that a reason was reported.
 */
#include "login/screen/VersionFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VersionFile, ReadsTheFourthLineOrSaysWhyNot) {
  struct Case {
    const char* file;
    bool ok;
    const char* text;
    int main, sub;
  };
  // The text keeps what follows the '=' without the line's CR, while only the first two numbers
  // are split out: 2.5.7 gives main 2 and sub 5.
  const Case cases[] = {
      {"a\nb\nc\nversion=1.23\n", true, "1.23", 1, 23},
      {"a\r\nb\r\nc\r\nv=2.5.7\r\n", true, "2.5.7", 2, 5},
      {"a\nb\nc\nv=3.0", true, "3.0", 3, 0},
      {"a\nb\nc\n", false, "", 0, 0},  // the fourth line is empty: no '='
      {"a\nb\nv=1.2\n", false, "", 0, 0},
      {"a\nb\nc\nversion 1.2\n", false, "", 0, 0},
      {"a\nb\nc\nv=12\n", false, "", 0, 0},
      {"a\nb\nc\nv=x.2\n", false, "", 0, 0},
      {"a\nb\nc\nv=1.\n", false, "", 0, 0},
      {"a\nb\nc\nv=99999999999.1\n", false, "", 0, 0},
  };
  for (const Case& c : cases) {
    std::string problem;
    auto info = ParseVersionFile(c.file, problem);
    ASSERT_EQ(info.has_value(), c.ok) << c.file;
    if (!c.ok) {
      EXPECT_FALSE(problem.empty()) << c.file;
      continue;
    }
    EXPECT_EQ(info->text, c.text);
    EXPECT_EQ(info->main, c.main);
    EXPECT_EQ(info->sub, c.sub);
  }
}

}  // namespace
