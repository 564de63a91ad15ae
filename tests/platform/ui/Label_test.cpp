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
