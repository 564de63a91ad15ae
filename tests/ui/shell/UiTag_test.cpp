/*
 * Pins the numeric value and the spelling of UI tags, and checks that names parse back to their
 * tags and that the full list is ordered.
 */
#include "ui/shell/UiTag.h"
#include "ui/shell/UiTagList.h"

#include <gtest/gtest.h>

namespace {

using Corvane::UI::ParseUiTag;
using Corvane::UI::UiTag;
using Corvane::UI::UiTagName;

TEST(UiTag, NamesAndValuesRoundTrip) {
  const struct {
    UiTag tag;
    int value;
    const char* name;
  } cases[] = {
      {UiTag::None, 0, "None"},           {UiTag::Building, 8, "Building"},
      {UiTag::hangar, 26, "hangar"},      {UiTag::ColonizeFactory, 33, "ColonizeFactory"},
      {UiTag::POP_SlgEnd, 67, "POP_SlgEnd"}, {UiTag::ItemCollection_View, 68, "ItemCollection_View"},
      {UiTag::POP_Component, 110, "POP_Component"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.tag), c.value);
    EXPECT_EQ(UiTagName(c.tag), c.name);
    EXPECT_EQ(ParseUiTag(c.name), c.tag);
  }
}

TEST(UiTag, AllTagsComeInValueOrderEachWithItsName) {
  const auto tags = Corvane::UI::AllUiTags();
  // Values run from 0 to 110, which is 111 slots for 109 tags; the two gaps are 7 and 32, used
  // below as unknown values.
  ASSERT_EQ(tags.size(), 109u);
  EXPECT_EQ(tags.front(), UiTag::None);
  EXPECT_EQ(tags.back(), UiTag::POP_Component);
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(static_cast<int>(tags[i - 1]), static_cast<int>(tags[i]));
    }
    EXPECT_EQ(ParseUiTag(UiTagName(tags[i])), tags[i]);
  }
}

TEST(UiTag, UnknownNamesAndValues) {
  EXPECT_EQ(UiTagName(static_cast<UiTag>(7)), "7");
  EXPECT_EQ(UiTagName(static_cast<UiTag>(32)), "32");
  // Parsing is case-sensitive and trims no blanks. The digits UiTagName gives for an unnamed value
  // do not parse back either.
  for (const char* name : {"Hangar", "mainscreen", "", " Store", "7"}) EXPECT_FALSE(ParseUiTag(name)) << name;
}

}  // namespace
