/*
 * Covers the colour and link tags in label text: StripMarkup gives only the visible characters,
 * ParseMarkup splits the text into runs with their colour and link, and EscapeMarkup makes typed
 * text come through both unchanged in look. ParseHexColor reads the colour codes by themselves.
 */
#include "platform/ui/Markup.h"

#include <gtest/gtest.h>

namespace {

using plat::ui::EscapeMarkup;
using plat::ui::ParseMarkup;
using plat::ui::StripMarkup;

TEST(MarkupTest, StripsTheGamesOwnMarkup) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // Brackets that form no known tag stay visible, such as five digits or [b], while closing tags
  // without an opening one vanish. "[[]" stands for a single "[", so "[[]ff0000]" shows "[ff0000]"
  // and colours nothing.
  const Case cases[] = {
      {"[f2b61b]Name:[-]  [dcdcdc]42[-]", "Name:  42"},
      {"[FF000080]half red[-]", "half red"},
      {"[url={\"rank\":1}]see fleet[/url] now", "see fleet now"},
      {"[12345] replay", "[12345] replay"},
      {"[b]bold[/b]", "[b]bold[/b]"},
      {"stray [-] and [/url]", "stray  and "},
      {"[[]ff0000]", "[ff0000]"},
      {"unclosed [ff00", "unclosed [ff00"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StripMarkup(c.text), c.shown) << c.text;
}

TEST(MarkupTest, RunsCarryColourAndLink) {
  // Colours stack: c is green inside red, the first [-] brings d back to red, and the second
  // leaves e without a colour.
  const std::vector<plat::ui::MarkupRun> runs = ParseMarkup("a[ff0000]b[00ff00]c[-]d[-]e[url=http://x]f[/url]g");
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_FALSE(runs[0].color.has_value());
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_FLOAT_EQ(runs[1].color->r, 1.0f);
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_FLOAT_EQ(runs[2].color->g, 1.0f);
  EXPECT_EQ(runs[3].text, "d");
  EXPECT_FLOAT_EQ(runs[3].color->r, 1.0f) << "[-] returns to the outer colour";
  EXPECT_EQ(runs[5].text, "f");
  EXPECT_EQ(runs[5].url, "http://x");
  EXPECT_EQ(runs[6].url, "");
}

TEST(MarkupTest, EscapedPlayerTextShowsAsTypedAndStartsNoMarkup) {
  const char* typed[] = {"[ff0000]fake system notice[-]", "[url=javascript:alert(1)]click[/url]", "[-][[]]", "plain"};
  for (const char* text : typed) {
    const std::string shown = "[f2b61b]" + EscapeMarkup(text) + "[-]";
    const std::vector<plat::ui::MarkupRun> runs = ParseMarkup(shown);
    // A single run means that no bracket in the typed text was taken as a tag.
    ASSERT_EQ(runs.size(), 1u) << text;
    EXPECT_EQ(runs[0].text, text);
    EXPECT_TRUE(runs[0].url.empty());
    EXPECT_FLOAT_EQ(runs[0].color->r, 0xf2 / 255.0f) << "the game's own colour still applies";
  }
}

TEST(MarkupTest, ReadsHexColours) {
  EXPECT_NEAR(plat::ui::ParseHexColor("4cf483")->g, 0xf4 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(plat::ui::ParseHexColor("#4CF483")->a, 1.0f);
  EXPECT_NEAR(plat::ui::ParseHexColor("00000040")->a, 0x40 / 255.0f, 1e-6f);
  // Only six or eight hex digits are accepted, with or without "#". These have 0, 5, 7 and 9
  // digits, or letters beyond f.
  for (const char* bad : {"", "#", "12345", "1234567", "gggggg", "#12345678a"}) {
    EXPECT_FALSE(plat::ui::ParseHexColor(bad).has_value()) << bad;
  }
}

}  // namespace
