/*
 * Checks that bindings on a label or a sprite turn a model's properties into shown text, a sprite
 * name and a colour. The tests build a small template under a panel that carries a DataContext,
 * hand it the fixture's model, then set properties and read the widget with no frame run in
 * between. Text with $key$ parts also depends on the static language table, which the fixture sets
 * and resets around each test. Captured warnings tell whether a format or a colour was refused.
 */
#include "platform/ui/binding/TextBinding.h"

#include <gtest/gtest.h>

#include "platform/bind/Property.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/ColorBinding.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/SpriteBinding.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::bind::Property;
using plat::ui::TemplateBuilder;

class Model : public plat::bind::Context {
 public:
  // The registered string is what a template's path refers to, so renaming one here breaks the
  // bindings that use it. The body runs after the member initialisers, so the properties declared
  // below already exist.
  Model() {
    registerProperty("Count", CountProperty);
    registerProperty("Ratio", RatioProperty);
    registerProperty("Key", KeyProperty);
    registerProperty("Tint", TintProperty);
    registerProperty("Sender", SenderProperty);
  }
  Property<int> CountProperty{3};
  Property<float> RatioProperty{0.5f};
  Property<std::string> KeyProperty{"greeting"};
  Property<std::string> TintProperty{"F2B61B"};
  Property<std::string> SenderProperty{"[ff0000]GM[-]"};
};

class TextBindingTest : public ::testing::Test {
 protected:
  // The table holds two keys, so $unknown$ in a format finds no entry. It is static state and
  // would outlive the test that set it without the reset in TearDown.
  void SetUp() override { plat::ui::Localization::SetTable("EN", {{"greeting", "Hello"}, {"lv", "Level"}}); }
  void TearDown() override { plat::ui::Localization::Reset(); }

  // The context is set after the tree is shown, so a binding must pick up its first value when the
  // model arrives. The argument may be any child: the sprite test passes an icon.
  plat::GameObject& show(const TemplateBuilder& label) {
    plat::GameObject& made = ui.show(*TemplateBuilder("Panel").component("DataContext").child(label).build());
    made.GetComponent<plat::ui::DataContext>()->SetContext(&model);
    return made;
  }

  testing_support::LogCapture log;
  testing_support::Harness h;
  // Built from h, so it must stay declared after it.
  testing_support::UiDriver ui{h};
  Model model;
};

TEST_F(TextBindingTest, FormatsTheBoundValue) {
  struct Case {
    const char* path;
    const char* format;
    bool localize;
    const char* shown;
    bool escape = false;
  };
  // An empty format shows the value as it is. A $key$ is looked up in the table and falls back to
  // the bare key, while $$ gives one dollar sign. In the two Sender rows the format's own tags are
  // read both times; escape decides only whether the tags inside the value are read too or shown
  // as text.
  const Case cases[] = {
      {"Count", "", false, "3"},
      {"Count", "x{0}", false, "x3"},
      {"Ratio", "{0:P0}", false, "50 %"},
      {"Count", "$lv$ {0}: $$5", false, "Level 3: $5"},
      {"Count", "$unknown$ {0}", false, "unknown 3"},
      {"Key", "", true, "Hello"},
      {"Key", "<{0}>", true, "<Hello>"},
      {"Missing", "{0}", false, ""},
      {"Sender", "[f2b61b]{0}:[-]", false, "GM:"},
      {"Sender", "[f2b61b]{0}:[-]", false, "[ff0000]GM[-]:", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " / " + c.format);
    plat::GameObject& panel = show(TemplateBuilder("Text").component("Label").component(
        "TextBinding", {{"path", c.path}, {"format", c.format}, {"localize", c.localize}, {"escape", c.escape}}));
    EXPECT_EQ(panel.FindChild("Text")->GetComponent<plat::ui::Label>()->processedText(), c.shown);
    plat::Destroy(panel);
    ui.frames(1);
  }
}

TEST_F(TextBindingTest, ACappedBindingCutsATextValueToItsCharacterLimit) {
  struct Case {
    const char* value;
    int limit;
    const char* format;
    bool escape;
    std::string text;  // the label's text, markup as written
  };
  // The limit counts characters, not bytes: limit 2 keeps a two-byte and a three-byte character.
  // Zero means no cut. The incomplete sequence after ab must not count as two characters, or the
  // row would exceed its limit of 3. The cut comes before format and escape, so the angle brackets
  // are not counted and [b] is cut out before it is escaped.
  const Case cases[] = {
      {"abcdef", 3, "", false, "abc"},
      {"abc", 3, "", false, "abc"},
      {"abcdef", 0, "", false, "abcdef"},
      {"\xC3\xA9\xE2\x82\xACxyz", 2, "", false, "\xC3\xA9\xE2\x82\xAC"},
      {"ab\xE2\x82", 3, "", false, "ab\xE2\x82"},
      {"abcdef", 2, "<{0}>", false, "<ab>"},
      {"[b]bold", 3, "", true, plat::ui::EscapeMarkup("[b]")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " / " + std::to_string(c.limit));
    model.KeyProperty.set(c.value);
    plat::GameObject& panel = show(TemplateBuilder("Text").component("Label").component(
        "CappedTextBinding", {{"path", "Key"}, {"characterLimit", c.limit}, {"format", c.format}, {"escape", c.escape}}));
    EXPECT_EQ(panel.FindChild("Text")->GetComponent<plat::ui::Label>()->text, c.text);
    plat::Destroy(panel);
    // Each row reuses the name Panel, so the old one must be gone before the path lookup below the
    // loop can mean the new one.
    ui.frames(1);
  }
  // A value that is no text is shown whole.
  show(TemplateBuilder("Text").component("Label").component("CappedTextBinding", {{"path", "Count"}, {"characterLimit", 1}}));
  model.CountProperty.set(12345);
  EXPECT_EQ(ui.text("UIRoot/Panel/Text"), "12345");
}

TEST_F(TextBindingTest, FollowsThePropertyAndTheLanguage) {
  show(TemplateBuilder("Text").component("Label").component("TextBinding", {{"path", "Count"}, {"format", "$lv$ {0}"}}));
  model.CountProperty.set(7);
  EXPECT_EQ(ui.text("UIRoot/Panel/Text"), "Level 7");
  // Replacing the table alone must refresh the label; the property stays at 7 and is not announced
  // again.
  plat::ui::Localization::SetTable("CN", {{"lv", "等级"}});
  EXPECT_EQ(ui.text("UIRoot/Panel/Text"), "等级 7");
}

// The binding supplies one value, at index 0, so {1} has nothing to show. The format fails for the
// initial 3 and again for 8, yet one warning is logged.
TEST_F(TextBindingTest, AFormatThatDoesNotApplyShowsThePlainValueAndWarnsOnce) {
  show(TemplateBuilder("Text").component("Label").component("TextBinding", {{"path", "Count"}, {"format", "{1}"}}));
  model.CountProperty.set(8);
  EXPECT_EQ(ui.text("UIRoot/Panel/Text"), "8");
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "does not apply"), 1);
}

TEST_F(TextBindingTest, SpriteAndColourBindingsFollowTheirProperties) {
  plat::GameObject& panel = show(TemplateBuilder("Icon")
                                     .component("Sprite", {{"alpha", 0.5}})
                                     .component("SpriteBinding", {{"path", "Count"}, {"format", "icon_{0:D2}"}})
                                     .component("ColorBinding", {{"path", "Tint"}}));
  auto* sprite = panel.FindChild("Icon")->GetComponent<plat::ui::Sprite>();
  EXPECT_EQ(sprite->spriteName(), "icon_03");
  EXPECT_NEAR(sprite->color.r, 0xF2 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.5f) << "six digits keep the alpha";
  // Eight digits carry their own alpha, here hex 80, which is 128 of 255. The leading # is
  // optional, as the first tint has none.
  model.TintProperty.set("#00000080");
  EXPECT_NEAR(sprite->color.a, 128 / 255.0f, 1e-6f);
  model.TintProperty.set("");
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "is no colour"), 0) << "an unset colour is no fault";
  // Neither the empty text nor this one may touch the colour, so the alpha is still that of the
  // last valid tint.
  model.TintProperty.set("not a colour");
  EXPECT_NEAR(sprite->color.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "is no colour"), 1);
}

}  // namespace
