/*
 * Checks that LocalizeFormat swaps each key between dollar signs for the localizer's text, and
 * what it does with doubled, unpaired and unknown keys.
 */
#include "platform/bind/LocalizeFormat.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using plat::bind::LocalizeFormat;

TEST(LocalizeFormat, ReplacesDollarKeys) {
  const std::map<std::string, std::string, std::less<>> table = {{"level", "Level"}, {"name", "Name"}};
  plat::bind::Localizer localize = [&](std::string_view key) -> std::optional<std::string> {
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
  };
  struct Case {
    const char* text;
    const char* expected;
  };
  // Dollars pair up from the left: in $$$level$ the first two give one dollar and the rest is a
  // key. A key without its closing dollar is dropped, while an unknown one keeps its name.
  const Case cases[] = {
      {"plain text", "plain text"},
      {"", ""},
      {"Lv $level$: $$5", "Lv Level: $5"},
      {"a$$b", "a$b"},
      {"cost$$", "cost$"},
      {"$level$$name$", "LevelName"},
      {"$missing$!", "missing!"},
      {"before $level", "before "},
      {"$", ""},
      {"$$$level$", "$Level"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalizeFormat(c.text, localize), c.expected) << c.text;
}

TEST(LocalizeFormat, WithoutALocalizerKeysStandForThemselves) {
  EXPECT_EQ(LocalizeFormat("Lv $level$ $$", nullptr), "Lv level $");
}

}  // namespace
