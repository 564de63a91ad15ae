/*
 * Checks how ping values, colour types and hex text turn into colours, mostly from tables of
 * inputs with expected results. Odd input gives a fallback colour rather than an error. The tests
 * share no state.
 */
#include "core/ColorDefine.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorDefineTest, PingColourBands) {
  struct {
    int32_t ping;
    std::string_view colour;
  } cases[] = {{-1, "#56FF56"}, {79, "#56FF56"}, {80, "#FFD756"}, {119, "#FFD756"}, {120, "#FF5656"}};
  // The inputs sit on both sides of each limit: 79 still has the first colour, 80 starts the
  // second and 120 the third.
  for (const auto& c : cases) EXPECT_EQ(ColorDefine::GetPingColor(c.ping), c.colour) << c.ping;
}

TEST(ColorDefineTest, ColourTypes) {
  EXPECT_EQ(ColorDefine::GetColor(ColorType::RED), "dc3d3d");
  EXPECT_EQ(ColorDefine::GetColor(ColorType::GREY), "313131");
  EXPECT_EQ(ColorDefine::GetColor(ColorType::GREEN), "dcdcdc");
  EXPECT_EQ(ColorDefine::GetColor(ColorType::YELLOW), "dfab23");
  EXPECT_EQ(ColorDefine::GetColor(static_cast<ColorType>(42)), "dcdcdc");
}

TEST(ColorDefineTest, HexToColour) {
  const RgbaColor white{1, 1, 1, 1};
  struct {
    std::string_view text;
    RgbaColor colour;
  } cases[] = {
      {"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
      {"#FFF", white},
      {"", white},
      {"GG0000", {0, 0, 0, 1}},
      {"ff80zz99", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},  // a bad pair is 0; the rest is ignored
      {"#ab#cd#ef", {0xab / 255.0f, 0xcd / 255.0f, 0xef / 255.0f, 1.0f}},
      {"ab#cdef", {0xab / 255.0f, 0.0f, 0xde / 255.0f, 1.0f}},  // "#" removed only after a leading one
  };
  // In the last case the pairs read are "ab", "#c" and "de"; "#c" is not hex, so green becomes 0.
  for (const auto& c : cases) EXPECT_EQ(ColorDefine::HexToColor(c.text), c.colour) << c.text;
}

}  // namespace
