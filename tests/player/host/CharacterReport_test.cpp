/*
 * Checks that a character's facts become one comma-separated text of seventeen values, and that
 * commas inside names can't shift their places.
 */
#include "player/host/CharacterReport.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

TEST(CharacterReport, SeventeenValuesInPlaceWhateverTheNames) {
  const std::string none = "\xE6\x97\xA0";
  CharacterFacts facts{"127.0.0.1:9000", "Ace", "u7", 120, 6, ""};
  EXPECT_EQ(quickUpdateCharacterText(facts),
            "0,127.0.0.1:9000,Ace,u7,120,0,6," + none + ",0,0,0,0,0," + none + ",0," + none + "," + none);

  // Names have their commas replaced, so seventeen values still mean sixteen separators; a comma
  // in the user id refuses the whole text instead.
  facts.roleName = "A,ce";
  facts.corpsName = "Red,Wing";
  const auto text = quickUpdateCharacterText(facts);
  ASSERT_TRUE(text);
  EXPECT_EQ(std::count(text->begin(), text->end(), ','), 16);
  EXPECT_NE(text->find("Red\xEF\xBC\x8CWing"), std::string::npos);

  testing_support::LogCapture log;
  facts.userId = "u,7";
  EXPECT_FALSE(quickUpdateCharacterText(facts));
}

}  // namespace
