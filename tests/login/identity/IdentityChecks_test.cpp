/*
 * Pins the two text checks of the identity form with tables of accepted and refused inputs, most
 * of them just beside a limit.
 */
#include "login/identity/IdentityChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IdentityChecksTest, NumberPattern) {
  const std::string d15 = "110101199003077";
  const std::string d17 = "11010119900307711";
  // Each of these digits takes three bytes in UTF-8, so the 15 characters are 45 bytes long:
  // length has to be counted in characters.
  const std::string fullwidth15 = "１１０１０１１９９００３０７７";
  struct Case {
    std::string text;
    bool accepted;
  };
  // Accepted are 15 digits, or 17 digits followed by a digit, X or x. The last case has 15
  // characters but ends in X, which only the long form allows.
  for (const Case& c : {Case{d15, true}, Case{d17 + "4", true}, Case{d17 + "X", true}, Case{d17 + "x", true},
                        Case{fullwidth15, true}, Case{"1101011990030771", false}, Case{d17 + "Y", false},
                        Case{d17 + "44", false}, Case{d17.substr(0, 9) + " " + d17.substr(9) + "4", false},
                        Case{" " + d15, false}, Case{"", false}, Case{"11010119900307X", false}}) {
    EXPECT_EQ(IsIdCardNumber(c.text), c.accepted) << c.text;
  }
}

TEST(IdentityChecksTest, NameNeedsOneIdeographInRange) {
  struct Case {
    std::string text;
    bool accepted;
  };
  // The range runs from U+4E00 to U+9FBB, both included; U+4DFF and U+9FBC are its outside
  // neighbours.
  for (const Case& c : {Case{"Li \u674E", true}, Case{"\u4E00", true}, Case{"x\u9FBBy", true}, Case{"Li Wei", false},
                        Case{"\u9FBC", false}, Case{"\u4DFF", false}, Case{"", false}}) {
    EXPECT_EQ(HasLegalNameCharacter(c.text), c.accepted) << c.text;
  }
}

}  // namespace
