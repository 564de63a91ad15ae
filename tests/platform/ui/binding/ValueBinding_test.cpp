/*
 * Checks the bindings that join a text input, a slider and a toggle to a model in both directions.
 * The fixture builds one form with all three and sets the model as its context. The first test
 * drives the widgets and reads the model; the second sets the model and reads the widgets, and
 * also proves that a widget's altered form of a value does not travel back.
 */
#include "platform/ui/binding/ValueBinding.h"

#include <gtest/gtest.h>

#include "platform/bind/Property.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"

namespace {

using plat::bind::Property;
using plat::ui::TemplateBuilder;

class FormModel : public plat::bind::Context {
 public:
  // These names are the paths the form's bindings use. Volume starts at full and Sound at true, so
  // a tap on either has a visible effect.
  FormModel() {
    registerProperty("Name", NameProperty);
    registerProperty("Volume", VolumeProperty);
    registerProperty("Sound", SoundProperty);
  }
  Property<std::string> NameProperty{""};
  Property<float> VolumeProperty{1.0f};
  Property<bool> SoundProperty{true};
};

class ValueBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The vertical offsets of 0, -100 and -200 exceed the heights of 40, 20 and 40, so the widgets
    // do not overlap and a tap meets one of them. Five steps give the slider the values 0, 0.25,
    // 0.5, 0.75 and 1. The tests rely on these sizes, on the limit of 8 and on the object names.
    form = &ui.show(*TemplateBuilder("Form")
                         .component("DataContext")
                         .child(TemplateBuilder("NameLabel").component("Label"))
                         .child(TemplateBuilder("Name")
                                    .component("Widget", {{"width", 200}, {"height", 40}})
                                    .component("Collider")
                                    .component("TextInput", {{"label", "/NameLabel"}, {"characterLimit", 8}})
                                    .component("InputBinding", {{"path", "Name"}}))
                         .child(TemplateBuilder("Volume")
                                    .position({0, -100, 0})
                                    .component("Widget", {{"width", 200}, {"height", 20}})
                                    .component("Collider")
                                    .component("Slider", {{"backgroundWidget", "."}, {"numberOfSteps", 5}})
                                    .component("SliderBinding", {{"path", "Volume"}}))
                         .child(TemplateBuilder("Sound")
                                    .position({0, -200, 0})
                                    .component("Widget", {{"width", 40}, {"height", 40}})
                                    .component("Collider")
                                    .component("Toggle")
                                    .component("ToggleBinding", {{"path", "Sound"}}))
                         .build());
    form->GetComponent<plat::ui::DataContext>()->SetContext(&model);
  }

  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  FormModel model;
  // Points at the object that ui.show returned; set in SetUp before a test body runs.
  plat::GameObject* form = nullptr;
};

TEST_F(ValueBindingTest, WidgetsWriteTheirValuesBack) {
  // Twelve characters are typed and the first eight are kept, which cuts the colour tag in half.
  EXPECT_TRUE(ui.type("UIRoot/Form/Name", "Nova[ff0000]"));
  EXPECT_EQ(model.NameProperty.get(), "Nova[ff0") << "cut at the limit of 8 characters";
  EXPECT_EQ(ui.text("UIRoot/Form/NameLabel"), "Nova[ff0") << "typed brackets are shown, not read as markup";

  // A press a quarter along the bar (one UI unit is one pixel here) picks that step.
  const plat::Vector2 centre = ui.screenPointOf(*form->FindChild("Volume"));
  // The bar is 200 wide, so 50 left of its centre is 50 from its left end: 50 / 200 = 0.25,
  // exactly one step.
  ui.tap(centre - plat::Vector2{50.0f, 0.0f});
  EXPECT_FLOAT_EQ(model.VolumeProperty.get(), 0.25f);

  EXPECT_TRUE(ui.click("UIRoot/Form/Sound"));
  EXPECT_FALSE(model.SoundProperty.get());
}

TEST_F(ValueBindingTest, ASetDuringNotificationIsIgnoredAndNothingEchoesBack) {
  int notified = 0;
  // A model rule that tries to rewrite the value while it is being announced.
  plat::bind::Subscription rule = model.NameProperty.subscribe([&](const std::string& name) {
    ++notified;
    model.NameProperty.set(name + "!");
  });
  model.NameProperty.set("Rex");
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(model.NameProperty.get(), "Rex");
  EXPECT_EQ(form->FindChild("Name")->GetComponent<plat::ui::TextInput>()->value(), "Rex");
  EXPECT_EQ(ui.text("UIRoot/Form/NameLabel"), "Rex");

  // Widgets that show a value differently (cut, snapped) do not write their form back.
  rule.reset();
  // Ten characters against a limit of 8: the input shows the first eight while the model keeps all
  // ten. The rule had to be released first, or it would run on this set too.
  model.NameProperty.set("Andromedae");
  EXPECT_EQ(form->FindChild("Name")->GetComponent<plat::ui::TextInput>()->value(), "Andromed");
  EXPECT_EQ(model.NameProperty.get(), "Andromedae");
  // Of the five steps, 0.25 is nearest to 0.3. The bar shows the step, and the model must keep
  // 0.3, or merely showing a value would change it.
  model.VolumeProperty.set(0.3f);
  EXPECT_FLOAT_EQ(form->FindChild("Volume")->GetComponent<plat::ui::ProgressBar>()->value(), 0.25f);
  EXPECT_FLOAT_EQ(model.VolumeProperty.get(), 0.3f);
  model.SoundProperty.set(false);
  EXPECT_FALSE(form->FindChild("Sound")->GetComponent<plat::ui::Toggle>()->value());
}

}  // namespace
