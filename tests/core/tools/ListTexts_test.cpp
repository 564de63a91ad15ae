/*
 * Pins down how list texts become numbers and how display texts are converted and measured. An
 * empty input gives no list, while a piece that is not a number or does not fit its type throws,
 * so no partial list comes back.
 */
#include "core/tools/ListTexts.h"

#include <gtest/gtest.h>

#include "platform/text/TextErrors.h"

namespace {

TEST(ListTextsTest, SplittingKeepsEmptyPiecesAndFailsTheWholeCallOnABadOne) {
  EXPECT_EQ(ListTexts::SplitStringToInts("", ','), std::nullopt);
  EXPECT_EQ(ListTexts::SplitStringToInts("3| -7 |12", '|'), (std::vector<std::int32_t>{3, -7, 12}));
  EXPECT_EQ(ListTexts::SplitStringToShort("1,2"), (std::vector<std::int16_t>{1, 2}));
  EXPECT_EQ(ListTexts::SplitStringToFloats("0.5, 2"), (std::vector<float>{0.5f, 2.0f}));
  EXPECT_EQ(ListTexts::SplitStringToFloats(""), std::nullopt);
  EXPECT_THROW(ListTexts::SplitStringToInts("1,,2", ','), plat::text::FormatError);
  EXPECT_THROW(ListTexts::SplitStringToShort("1,x"), plat::text::FormatError);
  // 40000 is a well-formed number but above 32767, the largest 16-bit value, hence a different
  // error.
  EXPECT_THROW(ListTexts::SplitStringToShort("40000"), plat::text::OverflowError);
}

TEST(ListTextsTest, TextHelpers) {
  EXPECT_EQ(ListTexts::ContextWrap("one\\ntwo\\n"), "one\ntwo\n");
  EXPECT_EQ(ListTexts::ContextWrap("plain \\ text"), "plain \\ text");
  EXPECT_EQ(ListTexts::ContextWrap(""), "");
  // The Chinese characters count two each: 2 × 2 + 3 = 7.
  EXPECT_EQ(ListTexts::GetInputLength("中文abc"), 7);
  EXPECT_EQ(ListTexts::GetInputLength("\xE9\xBE\xBC"), 1);  // U+9FBC: past the counted range
  EXPECT_EQ(ListTexts::GetInputLength("a\xF0\x9F\x98\x80"), 3);  // an emoji is two code units
  EXPECT_EQ(ListTexts::GetInputLength("\xFF"), 1);
}

}  // namespace
