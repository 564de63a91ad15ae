#include "tools/tour/TourGivenState.h"

#include <gtest/gtest.h>

#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::ui::TemplateBuilder;

// A wrap list's rows hidden past its data are spare: their buttons are none to press. A
// button the shown row hides, or one in a hidden box that is no wrap list's row, is not
// in a spare row; nor is a spare row's button looked at from below that row.
TEST(InSpareWrapRow, OnlyAWrapListsHiddenRowsAreSpare) {
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  const auto row = [](const char* name) {
    return TemplateBuilder(name)
        .component("Widget", {{"height", 100}})
        .child(TemplateBuilder("Agree").component("Widget"))
        .child(TemplateBuilder("Hint").component("Widget"));
  };
  plat::GameObject& panel = ui.show(*TemplateBuilder("Panel")
                                         .child(TemplateBuilder("Rows").component("WrapList").child(row("R0")).child(row("R1")))
                                         .child(TemplateBuilder("Box").child(row("B0")))
                                         .build());
  panel.FindChild("Rows/R1")->SetActive(false);
  panel.FindChild("Rows/R0/Hint")->SetActive(false);
  panel.FindChild("Box")->SetActive(false);
  struct Case {
    const char* path;
    const char* stop;  // null: the panel
    bool spare;
  };
  const Case cases[] = {
      {"Rows/R0/Agree", nullptr, false},  // a shown row
      {"Rows/R1/Agree", nullptr, true},   // a hidden row
      {"Rows/R1", nullptr, true},         // the hidden row itself
      {"Rows/R0/Hint", nullptr, false},   // hidden by its own row, which shows
      {"Box/B0/Agree", nullptr, false},   // a hidden box, no wrap list's
      {"Rows/R1/Agree", "Rows/R1", false},  // looked at from below the row
  };
  for (const Case& c : cases) {
    const plat::GameObject* object = panel.FindChild(c.path);
    ASSERT_NE(object, nullptr) << c.path;
    const plat::GameObject* stop = c.stop ? panel.FindChild(c.stop) : &panel;
    EXPECT_EQ(client_road::InSpareWrapRow(*object, stop), c.spare) << c.path << " from " << (c.stop ? c.stop : "the panel");
  }
}

// A typing step into a field finds the shown text input at its path alone: not an
// object there without an input, not a hidden one, not one elsewhere.
TEST(TypedInput, AFieldIsTheShownInputAtItsPath) {
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  const auto field = [](const char* name) { return TemplateBuilder(name).component("Widget").component("TextInput"); };
  plat::GameObject& panel = ui.show(*TemplateBuilder("Panel")
                                         .child(TemplateBuilder("Gift").child(field("Field")).child(TemplateBuilder("Label").component("Widget")))
                                         .child(TemplateBuilder("Hidden").child(field("Field")))
                                         .build());
  panel.FindChild("Hidden")->SetActive(false);
  struct Case {
    const char* path;
    bool found;
  };
  const Case cases[] = {
      {"Gift/Field", true},     // the shown input
      {"Gift/Label", false},    // no input there
      {"Hidden/Field", false},  // hidden with its box
      {"Field", false},         // a name, not the path from the panel
      {"Gift/None", false},     // no such object
  };
  for (const Case& c : cases) {
    binding_check::StateStep step;
    step.kind = binding_check::StateStep::Kind::Type;
    step.field = c.path;
    plat::ui::TextInput* input = client_road::TypedInput(panel, step);
    EXPECT_EQ(input != nullptr, c.found) << c.path;
    if (input) {
      EXPECT_EQ(&input->gameObject(), panel.FindChild(c.path)) << c.path;
    }
  }
}

}  // namespace
