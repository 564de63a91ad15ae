/*
 * Runs a table of field lists through joinHostFields and checks both the joined text and whether a
 * refusal was logged.
 */
#include "player/host/HostFields.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

struct JoinCase {
  const char* name;
  std::vector<HostField> fields;
  std::optional<std::string> joined;
};

TEST(HostFields, JoinsEscapesFreeTextAndRefusesExactValuesWithCommas) {
  const std::vector<JoinCase> cases = {
      {"plain", {hostText("A"), hostText("B"), hostExact("60")}, "A,B,60"},
      {"empty values keep their places", {hostText(""), hostExact(""), hostText("x")}, ",,x"},
      {"comma in free text", {hostText("Hi, you"), hostExact("60")}, "Hi\xEF\xBC\x8C you,60"},
      {"comma in exact value", {hostText("T"), hostExact("/data/a,b.png")}, std::nullopt},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    EXPECT_EQ(joinHostFields(c.fields, "m"), c.joined) << c.name;
    // The log must mention the comma exactly when the join was refused, so a silent refusal and a
    // needless complaint both fail.
    EXPECT_EQ(log.contains("holds a comma"), !c.joined.has_value()) << c.name;
  }
}

}  // namespace
