/*
 * Compares the short forms of large counts under different display languages. The fixture stores a
 * language code in in-memory preferences and installs them as process services, so language() has
 * to run before the formatting call it should affect.
 */
#include "core/tools/NumberTexts.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/boot/ProcessServices.h"
#include "platform/sys/MemoryPrefs.h"

namespace {

// The display language stored as the player's choice.
class NumberTextsTest : public ::testing::Test {
 protected:
  // The services outlive a test, so they are cleared here even when a check fails.
  ~NumberTextsTest() override { setProcessServices({}); }
  void language(const char* code) {
    ProcessServices services;
    services.prefs = std::make_shared<plat::MemoryPrefs>();
    services.prefs->SetString("USER_LANGUAGE", code);
    setProcessServices(std::move(services));
  }
};

TEST_F(NumberTextsTest, Abbreviation) {
  struct Case {
    const char* language;
    std::int64_t count;
    const char* expected;
  };
  // Unit and decimals are picked from the raw count and rounding comes after: 99999 is 99.999K,
  // keeps two decimals and prints as 100.00K, and 999999 prints as 1,000.0K. In EN a negative
  // count is only grouped, while CN shortens it.
  const Case cases[] = {
      {"EN", 9999, "9,999"},          {"EN", 10000, "10.00K"},         {"EN", 12345, "12.35K"},
      {"EN", 99999, "100.00K"},       {"EN", 123456, "123.5K"},        {"EN", 999999, "1,000.0K"},
      {"EN", 1234567, "1.23M"},       {"EN", 12345678, "12.3M"},       {"EN", 999999999, "1,000.0M"},
      {"EN", 1234567890, "1.23BN"},   {"EN", -5000000, "-5,000,000"},  {"VN", 10000, "10.00K"},
      {"CN", 99999, "99,999"},        {"CN", 123456, "12万"},          {"CN", -5000000, "-500万"},
      {"CN", -99999, "-99,999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
    language(c.language);
    EXPECT_EQ(NumberTexts::GetNumberAbbreviation(c.count), c.expected);
  }
}

TEST_F(NumberTextsTest, PairsAndChineseUnits) {
  struct Case {
    const char* language;
    std::int64_t count;
    std::int64_t value;
    const char* unit;
  };
  // The pair cuts off instead of rounding: 1999999999 gives 1 BN. It also starts shortening later
  // than the text: 99999 in EN stays whole here but reads 100.00K there.
  const Case cases[] = {
      {"CN", 999999, 999999, ""},          {"CN", 1000000, 100, "万"},  {"CN", 12345678901, 123, "亿"},
      {"EN", 99999, 99999, ""},            {"EN", 123456, 123, "K"},    {"EN", 12345678, 12, "M"},
      {"EN", 1999999999, 1, "BN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
    language(c.language);
    EXPECT_EQ(NumberTexts::GetNumberAbbreviationPair(c.count), std::make_pair(c.value, std::string(c.unit)));
  }
  language("EN");
  // These forms use 万, 亿 or W although the language is EN.
  EXPECT_EQ(NumberTexts::MGetNumberAbbreviation(99999), "99,999");
  EXPECT_EQ(NumberTexts::MGetNumberAbbreviation(100000), "10万");
  EXPECT_EQ(NumberTexts::MGetNumberAbbreviation(12345678901), "123亿");
  EXPECT_EQ(NumberTexts::GEtNumberAbbreviationToW(15000), "1.5W");
  EXPECT_EQ(NumberTexts::GEtNumberAbbreviationToWan(123456), "12.3万");
  // 9999.5 is below 10000, so it gets no unit, and only then rounds up to 10,000.
  EXPECT_EQ(NumberTexts::GEtNumberAbbreviationToW(9999.5), "10,000");
}

}  // namespace
