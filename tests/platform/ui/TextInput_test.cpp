#include "platform/ui/TextInput.h"

#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::ui::InputValidation;

TEST(TextInputTest, KeepsWhatTheValidationAllows) {
  testing_support::Harness h;
  auto& input = h.engine().CreateObject("Input").AddComponent<plat::ui::TextInput>();
  struct Case {
    InputValidation validation;
    int limit;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {InputValidation::None, 0, "any [b]text\x01", "any [b]text"},
      {InputValidation::None, 4, "星际舰队", "星际舰队"},
      {InputValidation::None, 3, "星际舰队", "星际舰"},
      {InputValidation::Integer, 0, "-12a3-4", "-1234"},
      {InputValidation::Float, 0, "3.1.4x", "3.14"},
      {InputValidation::Alphanumeric, 0, "ab_c 12!", "abc12"},
      {InputValidation::Name, 0, "Jo O'Neil 3", "Jo O'Neil "},
  };
  for (const Case& c : cases) {
    input.validation = c.validation;
    input.characterLimit = c.limit;
    input.setValue("");
    input.setSelected(true);
    input.Insert(c.typed);
    EXPECT_EQ(input.value(), c.kept) << c.typed;
  }
}

TEST(TextInputTest, OnlyTheSelectedInputTakesTypingAndItsLabelShowsItSafely) {
  testing_support::Harness h;
  plat::GameObject& object = h.engine().CreateObject("Input");
  auto& label = h.engine().CreateObject("Label", &object).AddComponent<plat::ui::Label>();
  auto& input = object.AddComponent<plat::ui::TextInput>();
  input.label = plat::Ref<plat::ui::Label>(label);
  input.defaultText = "Type here";
  input.setValue("");
  auto& other = h.engine().CreateObject("Other").AddComponent<plat::ui::TextInput>();
  std::vector<std::string> submitted;
  plat::bind::Subscription s = input.onSubmit.connect([&](const std::string& text) { submitted.push_back(text); });

  input.Insert("ignored");
  EXPECT_EQ(input.value(), "");
  EXPECT_EQ(label.processedText(), "Type here");

  input.setSelected(true);
  input.Insert("[url=https://x]win[/url]");
  EXPECT_EQ(label.processedText(), "[url=https://x]win[/url]");
  EXPECT_TRUE(label.runs().front().url.empty());
  input.RemoveSelection();
  input.Submit();
  EXPECT_EQ(submitted, (std::vector<std::string>{"[url=https://x]win[/url"}));

  other.setSelected(true);
  EXPECT_FALSE(input.isSelected());
  EXPECT_EQ(plat::ui::TextInput::selection(), &other);
  input.inputType = plat::ui::InputType::Password;
  input.setValue("secret");
  EXPECT_EQ(label.text, "******");
}

}  // namespace

namespace {

TEST(TextInputTest, OnSelectHearsTheFocusComeAndGoWithOneListener) {
  testing_support::Harness h;
  testing_support::UiDriver ui(h);
  using plat::ui::TemplateBuilder;
  auto field = [](const char* name, float x) {
    return TemplateBuilder(name).position({x, 0, 0}).component("Widget").component("Collider").component("TextInput");
  };
  plat::GameObject& form = ui.show(*TemplateBuilder("Form").child(field("Name", -200)).child(field("Info", 200)).build());
  auto& name = *form.FindChild("Name")->GetComponent<plat::ui::TextInput>();
  std::vector<std::string> heard;
  name.onSelect = [&](bool on) { heard.push_back(on ? "first+" : "first-"); };
  name.onSelect = [&](bool on) { heard.push_back(on ? "+" : "-"); };

  EXPECT_TRUE(ui.focus("UIRoot/Form/Name"));
  EXPECT_TRUE(ui.focus("UIRoot/Form/Name"));
  EXPECT_TRUE(ui.blur("UIRoot/Form/Name"));
  EXPECT_FALSE(ui.blur("UIRoot/Form/Name"));
  EXPECT_TRUE(ui.focus("UIRoot/Form/Name"));
  EXPECT_TRUE(ui.focus("UIRoot/Form/Info"));
  EXPECT_EQ(heard, (std::vector<std::string>{"+", "-", "+", "-"}));
}

}  // namespace
