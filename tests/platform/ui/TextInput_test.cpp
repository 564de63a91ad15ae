/*
 * Follows text through an input: validation and limit filter what is inserted, the label shows the
 * result, and submit, select and change listeners hear of it. One selection is shared by all
 * inputs, so a test selects an input before inserting into it, and selecting another takes the
 * focus away. The last test builds its inputs from a template and checks that the change message
 * finds its target in a copy as well.
 */
#include "platform/ui/TextInput.h"

#include <gtest/gtest.h>

#include "platform/core/MessageTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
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
  // A limit of 0 means no limit, and a limit counts characters, not UTF-8 bytes: 3 keeps three of
  // the four Chinese characters. Characters that do not fit are dropped one by one and the rest is
  // kept, so "3.1.4x" loses its second point and the x, and a minus counts at the start alone.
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
    // The same input serves all the cases, so its value is emptied first. It must also be
    // selected, because an unselected input ignores Insert.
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
  // Typed markup is shown letter for letter: the label's text keeps the tags, while its first run
  // carries no url, so a player's text cannot become a link.
  input.Insert("[url=https://x]win[/url]");
  EXPECT_EQ(label.processedText(), "[url=https://x]win[/url]");
  EXPECT_TRUE(label.runs().front().url.empty());
  // RemoveSelection takes one character off the end here, which is why the submitted text lacks
  // its closing bracket.
  input.RemoveSelection();
  input.Submit();
  EXPECT_EQ(submitted, (std::vector<std::string>{"[url=https://x]win[/url"}));

  other.setSelected(true);
  EXPECT_FALSE(input.isSelected());
  EXPECT_EQ(plat::ui::TextInput::selection(), &other);
  // The type is set before the value, so the label gets one star for each of the six characters.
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
  // onSelect is a plain function slot, not a signal: this assignment replaces the first listener,
  // so no "first+" or "first-" is ever heard.
  name.onSelect = [&](bool on) { heard.push_back(on ? "+" : "-"); };

  // Focusing the focused input again succeeds but is not heard twice, and blurring one without
  // focus fails. The last "-" comes from "Info" taking the focus from "Name".
  EXPECT_TRUE(ui.focus("UIRoot/Form/Name"));
  EXPECT_TRUE(ui.focus("UIRoot/Form/Name"));
  EXPECT_TRUE(ui.blur("UIRoot/Form/Name"));
  EXPECT_FALSE(ui.blur("UIRoot/Form/Name"));
  EXPECT_TRUE(ui.focus("UIRoot/Form/Name"));
  EXPECT_TRUE(ui.focus("UIRoot/Form/Info"));
  EXPECT_EQ(heard, (std::vector<std::string>{"+", "-", "+", "-"}));
}

}  // namespace

namespace {

// A panel's hook that its input's change message names.
class ChangeHook : public plat::Behaviour {
 public:
  void Changed(const std::string& text) { heard.push_back(gameObject().name() + ":" + text); }
  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    // The table is built once and shared by all hooks. It maps the name sent as text to the
    // method, and what Invoke returns tells the sender whether the message was taken.
    static const plat::MessageTable<ChangeHook> table{{"Changed", &ChangeHook::Changed}};
    return table.Invoke(*this, method, text);
  }
  std::vector<std::string> heard;
};

TEST(TextInputTest, TheTemplatesChangeMessageReachesItsTargetInEveryCopy) {
  testing_support::Harness h;
  testing_support::UiDriver ui(h);
  // The registry is static and outlasts the test, so the name is registered once even if the test
  // runs again in the same process.
  if (!plat::ui::TemplateRegistry::Has("ChangeHook")) plat::ui::TemplateRegistry::Register<ChangeHook>("ChangeHook");
  using plat::ui::TemplateBuilder;
  auto panel = [](const char* message) {
    // The target "/" leads to the top object of the template, here "Panel", which holds the hook
    // two levels above the input.
    return TemplateBuilder("Panel").component("ChangeHook").child(
        TemplateBuilder("Box").child(TemplateBuilder("Edit").component("Widget").component("Collider").component(
            "TextInput", {{"value", "start"}, {"changeMessage", message}, {"changeTarget", "/"}})));
  };
  plat::GameObject& first = ui.show(*panel("Changed").build());
  auto& hook = *first.GetComponent<ChangeHook>();
  EXPECT_TRUE(hook.heard.empty()) << "building the input sends nothing";
  // The typed text goes after the starting value and arrives as one message, not one for each
  // letter.
  ASSERT_TRUE(ui.type("UIRoot/Panel/Box/Edit", "ab"));
  EXPECT_EQ(hook.heard, std::vector<std::string>{"Panel:startab"});

  // A copy's input names the copy, never the original.
  plat::GameObject& copy = plat::Instantiate(first, &ui.root());
  // The hook writes its object's name into what it heard, so a new name tells the copy's messages
  // from the original's.
  copy.setName("Copy");
  copy.FindChild("Box/Edit")->GetComponent<plat::ui::TextInput>()->setValue("x");
  EXPECT_EQ(copy.GetComponent<ChangeHook>()->heard.back(), "Copy:x");
  EXPECT_EQ(hook.heard.size(), 1u);

  // A message nothing takes is a warning.
  testing_support::LogCapture log;
  plat::GameObject& wrong = ui.show(*panel("Typo").build());
  wrong.FindChild("Box/Edit")->GetComponent<plat::ui::TextInput>()->setValue("y");
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "change message Typo"), 1);
}

}  // namespace
