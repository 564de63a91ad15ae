/*
 * Checks the functions that judge input text, sharing, and changes of level and rank. What they
 * decide on is handed in: facts in a struct, stored values through a pair of callbacks that a map
 * backs here.
 */
#include "player/CommonChecks.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(CommonChecks, InputPatterns) {
  using Check = bool (*)(const std::string*, std::int32_t&);
  struct Case {
    Check check;
    const char* text;
    bool ok;
  };
  // Spaces around an email are accepted but not inside it. A mobile number of 11 digits passes,
  // but not one of 10 or one that starts with 2. An account of 16 characters passes, while 17 or 5
  // do not.
  const std::vector<Case> cases = {
      {CheckEmail, "  a.b@mail.example.com ", true}, {CheckEmail, "a@b", false},
      {CheckEmail, "a b@mail.com", false},           {IsMobie, "13812345678", true},
      {IsMobie, "23812345678", false},               {IsMobie, "1381234567", false},
      {CheckAccount, "abcde", false},                {CheckAccount, "abcdefghij_-1234", true},
      {CheckAccount, "abcdefghij_-12345", false},    {CheckAccount, "abc de1", false},
  };
  for (const auto& c : cases) {
    // The type is written on success only: 3 for an email, 2 for a mobile number or an account.
    // Starting from -1 shows that a refused text leaves it alone.
    std::int32_t type = -1;
    const std::string text = c.text;
    EXPECT_EQ(c.check(&text, type), c.ok) << c.text;
    EXPECT_EQ(type, !c.ok ? -1 : c.check == CheckEmail ? 3 : 2) << c.text;
  }
  std::int32_t type = -1;
  EXPECT_FALSE(CheckEmail(nullptr, type));
  // A very long text has to be refused cleanly; a backtracking regex may recurse for each
  // character and exhaust the stack.
  const std::string longText(100000, 'a');
  EXPECT_FALSE(CheckAccount(&longText, type));
}

TEST(CommonChecks, SharePermission) {
  struct Case {
    const char* name;
    ShareFacts facts;
    bool can;
  };
  // The refused cases after the first also have a channel or target that would allow sharing, so
  // it is the barring fact that decides.
  const std::vector<Case> cases = {
      {"no target", {}, false},
      {"own channel", {.accountChannel = 1}, true},
      {"a target", {.weibo = true}, true},
      {"guide running", {.inNewPlayerGuide = true, .accountChannel = 1}, false},
      {"switched off", {.canshare = false, .weibo = true}, false},
      {"overseas android", {.platform = 2, .accountChannel = 30, .weibo = true}, false},
      {"ios barred region", {.platform = 1, .accountChannel = 1, .region = 2}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(CanShare(c.facts), c.can) << c.name;
}

TEST(CommonChecks, LevelAndRankChecksUseStoredValues) {
  std::map<std::string, std::int32_t> values;
  StoredValues stored{[&](const std::string& k) -> std::optional<std::int32_t> {
                        auto it = values.find(k);
                        return it == values.end() ? std::nullopt : std::optional(it->second);
                      },
                      [&](const std::string& k, std::int32_t v) { values[k] = v; }};
  // With nothing stored, the first call only records the values and reports no level-up. Later a
  // higher level returns the old one, 4, and leaves it stored, while Exp is updated on each call.
  EXPECT_EQ(JudgeLevel(stored, 4, 10), std::nullopt);
  EXPECT_EQ(values, (std::map<std::string, std::int32_t>{{"Exp", 10}, {"Level", 4}}));
  EXPECT_EQ(JudgeLevel(stored, 6, 30), 4);
  EXPECT_EQ(JudgeLevel(stored, 6, 31), 4);  // until the level-up pop-up stores 6
  EXPECT_EQ(values["Exp"], 31);

  // The first rank is stored without being news, the same rank again is no news either, and only 4
  // against the stored 3 is.
  EXPECT_FALSE(Judge_MilitaryRank(stored, 3));
  EXPECT_FALSE(Judge_MilitaryRank(stored, 3));
  EXPECT_TRUE(Judge_MilitaryRank(stored, 4));
  EXPECT_EQ(values["HonorSid"], 4);
}

}  // namespace
