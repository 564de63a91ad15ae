#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

// A label 200 wide and 40 high, pivot top left at the origin: glyphs are 10 wide and
// 20 high.
plat::ui::Label& makeLabel(plat::Engine& engine, std::string text) {
  auto& label = engine.CreateObject("Chat").AddComponent<plat::ui::Label>();
  label.pivot = plat::ui::Pivot::TopLeft;
  label.width = 200;
  label.height = 40;
  label.fontSize = 20;
  label.text = std::move(text);
  return label;
}

TEST(LabelTest, FindsTheLinkUnderAPoint) {
  testing_support::Harness h;
  plat::ui::Label& label = makeLabel(h.engine(), "go [url=https://a.example/x]here[/url] or [00ff00]there[-]");
  EXPECT_EQ(label.processedText(), "go here or there");
  struct Case {
    float x, y;
    const char* url;
  };
  const Case cases[] = {
      {5, -10, ""},                         // "g"
      {35, -10, "https://a.example/x"},     // "h" of here
      {65, -10, "https://a.example/x"},     // last "e" of here
      {75, -10, ""},                        // the blank after it
      {5, -30, ""},                         // second line: empty
      {-5, -10, ""},                        // left of the label
  };
  for (const Case& c : cases) EXPECT_EQ(label.GetUrlAtPosition({c.x, c.y, 0}), c.url) << c.x << "," << c.y;
}

TEST(LabelTest, WrapsAtItsWidthAndShowsRawTextWithoutEncoding) {
  testing_support::Harness h;
  plat::ui::Label& label = makeLabel(h.engine(), "0123456789ABCDEFGHIJklm");
  // Twenty glyphs to a line: "k" is the first of the second line.
  EXPECT_EQ(label.GetCharacterIndexAtPosition({5, -30, 0}), 20);
  label.text = "[ff0000]raw[-]";
  label.supportEncoding = false;
  EXPECT_EQ(label.processedText(), "[ff0000]raw[-]");
  label.visibleCharacters = 3;
  EXPECT_EQ(label.shownText(), "[ff");
}

}  // namespace

namespace {

TEST(LabelTest, PrintedSizeMeasuresTheShownTextUnlessAMeasureIsInstalled) {
  testing_support::Harness h;
  plat::ui::Label& label = makeLabel(h.engine(), "");
  struct Case {
    const char* text;
    int fontSize;
    float width, height;
  };
  const Case cases[] = {
      {"", 20, 0, 0},
      {"hello", 20, 50, 20},                       // wider than nothing, not wrapped at 200
      {"[ff0000]red[-] [url=x]link[/url]", 20, 80, 20},  // markup taken out
      {"ab\nabcd\n", 10, 20, 30},                  // the longest line, three lines
      {"\xC3\xA9t\xC3\xA9", 16, 24, 16},           // code points, not bytes
  };
  for (const Case& c : cases) {
    label.text = c.text;
    label.fontSize = c.fontSize;
    EXPECT_EQ(label.printedSize().x, c.width) << c.text;
    EXPECT_EQ(label.printedSize().y, c.height) << c.text;
  }
  plat::ui::Label::SetTextMeasure([](const plat::ui::Label&) { return plat::Vector2(200, 24); });
  EXPECT_EQ(label.printedSize().x, 200);
  plat::ui::Label::SetTextMeasure({});
  EXPECT_EQ(label.printedSize().x, 24) << "the headless measure is back";
}

}  // namespace

namespace {

TEST(LabelTest, WrappingAtTheWidthGivesThePrintedLinesAndHeight) {
  testing_support::Harness h;
  plat::ui::Label& label = makeLabel(h.engine(), "");
  label.wrapAtWidth = true;
  struct Case {
    const char* text;
    int width;
    float printedWidth, printedHeight;
    int lines;
  };
  // Glyphs 10 wide, lines 20 high.
  const Case cases[] = {
      {"", 200, 0, 0, 0},
      {"hello", 200, 50, 20, 1},
      {"0123456789", 50, 50, 40, 2},   // exactly two lines of five
      {"01234567890", 50, 50, 60, 3},  // one glyph more starts a third
      {"ab\ncdefgh", 40, 40, 60, 3},   // a break, then a wrap
      {"abc", 3, 10, 60, 3},           // narrower than a glyph: one a line
  };
  for (const Case& c : cases) {
    label.text = c.text;
    label.width = c.width;
    EXPECT_EQ(label.printedSize().x, c.printedWidth) << c.text;
    EXPECT_EQ(label.printedSize().y, c.printedHeight) << c.text;
    EXPECT_EQ(label.printedLineCount(), c.lines) << c.text;
  }
  EXPECT_EQ(label.finalFontSize(), 20);
  label.wrapAtWidth = false;
  label.text = "0123456789";
  label.width = 50;
  EXPECT_EQ(label.printedLineCount(), 1) << "unwrapped";
  label.fontSize = 0;
  EXPECT_EQ(label.printedLineCount(), 0);
}

}  // namespace
