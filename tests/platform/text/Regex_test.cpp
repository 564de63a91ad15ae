/*
 * Exercises a regular expression class that takes UTF-8 text but gives positions in UTF-16 units.
 * A pattern is compiled first and can be asked whether it is usable; matching, replacing and
 * splitting then work from the same object. A bad pattern or an abandoned search does not throw:
 * it gives a failed match or hands the input back, and the log carries a warning.
 */
#include "platform/text/Regex.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using plat::LogLevel;
using plat::text::Regex;
using plat::text::RegexOptions;

TEST(Regex, MatchesWithLookBehindGroupsAndUtf16Positions) {
  struct Case {
    const char* pattern;
    const char* input;
    bool success;
    const char* value;
    int index;
    RegexOptions options = RegexOptions::None;
  };
  // What a look-behind tests stays outside the match: the dollar sign is at 5, so "250" starts at
  // 6. In "-5 7" the minus sign rules out the 5, and the match is the 7 at 3.
  const Case cases[] = {
      {R"((?<=\$)\d+)", "cost $250 now", true, "250", 6},
      {R"((?<![-\d])\d+)", "-5 7", true, "7", 3},
      {R"((?<=^|,)\s*x)", "a, x", true, " x", 2},
      {R"(b)", "😀ab", true, "b", 3},  // the emoji counts two units
      {R"(\w+)", "…中文abc!", true, "中文abc", 1},
      {R"(\d)", "x٣", true, "٣", 1},  // Unicode digits, as the original's \d
      {R"(école)", "ÉCOLE", true, "ÉCOLE", 0, RegexOptions::IgnoreCase},
      {R"(^b$)", "a\nb\nc", true, "b", 2, RegexOptions::Multiline},
      {R"(a.b)", "a\nb", false, "", 0},
      {R"(a.b)", "a\nb", true, "a\nb", 0, RegexOptions::Singleline},
      {R"(b)", "a\xFF" "b", true, "b", 2},  // ill-formed input is matched around, not rejected
      {R"(z)", "abc", false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const Regex regex(c.pattern, c.options);
    ASSERT_TRUE(regex.ok()) << regex.error();
    const plat::text::RegexMatch m = regex.Match(c.input);
    EXPECT_EQ(m.success, c.success);
    EXPECT_EQ(m.value, c.value);
    EXPECT_EQ(m.index, c.index);
    EXPECT_EQ(regex.IsMatch(c.input), c.success);
  }
}

TEST(Regex, GroupsAreNumberedUnnamedFirstLikeTheOriginal) {
  // The named group stands second in the pattern but gets number 3, after both unnamed ones. Group
  // 0 is the whole match, which makes four in total.
  const Regex regex(R"((\w)(?<digit>\d)(\w)?)");
  const auto m = regex.Match("-a1b");
  ASSERT_TRUE(m.success);
  ASSERT_EQ(m.groups.size(), 4u);
  EXPECT_EQ(m.group(1).value, "a");
  EXPECT_EQ(m.group(2).value, "b");
  EXPECT_EQ(m.group(3).value, "1");
  EXPECT_EQ(m.group("digit").value, "1");
  EXPECT_EQ(m.group("digit").index, 2);
  // An unknown name or number yields an unsuccessful group, not an exception. An optional group
  // that took no part, as in "a1" below, looks the same.
  EXPECT_FALSE(m.group("missing").success);
  EXPECT_FALSE(m.group(9).success);
  const auto partial = regex.Match("a1");
  EXPECT_FALSE(partial.group(2).success);
  // Matching from a UTF-16 start position.
  EXPECT_EQ(Regex("a").Match("a😀a", 1).index, 3);
}

TEST(Regex, MatchesReplaceAndSplit) {
  const Regex star("a*");
  std::vector<std::string> values;
  for (const auto& m : star.Matches("aab")) values.push_back(m.value);
  // After "aa" the pattern still matches nothing at position 2, before the b, and again at the end
  // of the text.
  EXPECT_EQ(values, (std::vector<std::string>{"aa", "", ""}));

  struct Case {
    const char* pattern;
    const char* input;
    const char* replacement;
    const char* want;
  };
  // A reference to a group that does not exist stays as text. With one group, $10 is read as group
  // ten and not as group one followed by a zero, so it is copied unchanged.
  const Case cases[] = {
      {R"((\d+))", "a1b22", "<$1>", "a<1>b<22>"},
      {R"(\d+)", "a1b22", "[$0|$&]", "a[1|1]b[22|22]"},
      {R"((?<n>\d))", "x5", "${n}${1}$$", "x55$"},
      {R"((\d))", "x5", "$2$10${zz}", "x$2$10${zz}"},
      {R"(b)", "abc", "[$`|$'|$_]", "a[a|c|abc]c"},
      {R"(😀)", "a😀b", "-", "a-b"},
      {R"(x*)", "ab", "-", "-a-b-"},
  };
  for (const Case& c : cases) EXPECT_EQ(Regex(c.pattern).Replace(c.input, c.replacement), c.want) << c.pattern;

  using Pieces = std::vector<std::string>;
  EXPECT_EQ(Regex(",").Split("a,b,,c"), (Pieces{"a", "b", "", "c"}));
  // Text captured by the separator's groups is kept between the pieces.
  EXPECT_EQ(Regex("(-)").Split("a-b"), (Pieces{"a", "-", "b"}));
  // The empty pattern matches at 0, 1 and 2, so the first and last pieces are empty.
  EXPECT_EQ(Regex("").Split("ab"), (Pieces{"", "a", "b", ""}));
  EXPECT_EQ(Regex("x").Split("ab"), (Pieces{"ab"}));
}

TEST(Regex, BadPatternsAndRunawaySearchesFailSafely) {
  // Created before the patterns so that warnings raised while they are built are counted too.
  testing_support::LogCapture log;
  const Regex bad("(a");
  EXPECT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("(a"), std::string::npos);
  EXPECT_FALSE(bad.IsMatch("a"));
  EXPECT_EQ(bad.Replace("a", "b"), "a");
  EXPECT_EQ(bad.Split("a"), (std::vector<std::string>{"a"}));
  EXPECT_FALSE(Regex::IsMatch("a", "[z-a]"));
  EXPECT_EQ(Regex::Replace("abc", "(", "x"), "abc");
  EXPECT_EQ(log.count(LogLevel::Warning, "Invalid pattern"), 2);

  // Exponential backtracking stops at the match limit instead of hanging.
  const Regex runaway("(a+)+$");
  // The final "!" keeps $ from matching, so the nested repeats would try roughly 2 to the 39th
  // ways to divide the 40 letters.
  const std::string input = std::string(40, 'a') + "!";
  const auto m = runaway.Match(input);
  EXPECT_FALSE(m.success);
  // Tells a search that gave up from one that truly found nothing.
  EXPECT_TRUE(m.limitReached);
  EXPECT_FALSE(runaway.IsMatch(input));
  EXPECT_EQ(runaway.Replace(input, "x"), input);
  EXPECT_GE(log.count(LogLevel::Warning, "match limit"), 3);
}
