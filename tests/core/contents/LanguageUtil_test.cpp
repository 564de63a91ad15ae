/*
 * Checks how a language code and a numeric index are chosen from a stored setting, or from the
 * system language when nothing is stored. LanguageUtil gets both sources as callbacks, so the
 * cases need no real settings or system.
 */
#include "core/contents/LanguageUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageUtil, StoredCodeElseTheSystemLanguage) {
  struct Case {
    std::string stored;
    SystemLanguage system;
    const char* code;
    std::int32_t index;
  };
  // Only CN (2) and VN (15) have an index of their own here; the other codes share 1. Going from
  // code to index and back therefore loses them: TW gives 1, and 1 gives EN.
  const Case cases[] = {
      {"", SystemLanguage::Chinese, "CN", 2},           {"", SystemLanguage::ChineseSimplified, "CN", 2},
      {"", SystemLanguage::ChineseTraditional, "TW", 1}, {"", SystemLanguage::Japanese, "JA", 1},
      {"", SystemLanguage::Korean, "KO", 1},            {"", SystemLanguage::Russian, "RU", 1},
      {"", SystemLanguage::Vietnamese, "VN", 15},       {"", SystemLanguage::English, "EN", 1},
      {"", SystemLanguage::Other, "EN", 1},             {"TW", SystemLanguage::Chinese, "TW", 1},
      {"VN", SystemLanguage::English, "VN", 15},        {"CN", SystemLanguage::Vietnamese, "CN", 2},
  };
  for (const Case& c : cases) {
    std::string seenKey;
    LanguageUtil language(
        [&](std::string_view key) {
          seenKey = key;
          return c.stored;
        },
        [&] { return c.system; });
    EXPECT_EQ(language.GetLocalLanguageStr(), c.code) << c.stored;
    EXPECT_EQ(language.GetLocalLanguageint(), c.index) << c.stored;
    EXPECT_EQ(seenKey, "USER_LANGUAGE");
  }
}

TEST(LanguageUtil, IndexToCode) {
  EXPECT_EQ(LanguageUtil::getLanguageStr(1), "EN");
  EXPECT_EQ(LanguageUtil::getLanguageStr(2), "CN");
  EXPECT_EQ(LanguageUtil::getLanguageStr(15), "VN");
  // An index without a language, negative ones included, falls back to EN.
  EXPECT_EQ(LanguageUtil::getLanguageStr(3), "EN");
  EXPECT_EQ(LanguageUtil::getLanguageStr(-1), "EN");
}

}  // namespace
