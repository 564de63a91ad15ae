/*
 * Checks how a bar's value is limited, rounded to steps, shown and announced, and how a slider
 * follows a drag. The value appears on the foreground widget in one of two ways: a filled sprite
 * gets it as fillAmount, a plain widget has its width scaled. onChange reports a value that
 * differs from the last one, whether set by code or by a finger, and onDragFinished reports just
 * the end of a drag.
 */
#include "platform/ui/ProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Sprite.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

namespace {

TEST(ProgressBarTest, ShowsTheValueOnItsForeground) {
  testing_support::Harness h;
  plat::GameObject& object = h.engine().CreateObject("Bar");
  auto& fill = h.engine().CreateObject("fb", &object).AddComponent<plat::ui::Sprite>();
  fill.type = plat::ui::SpriteType::Filled;
  auto& plain = h.engine().CreateObject("plain", &object).AddComponent<plat::ui::Widget>();
  plain.width = 200;

  plat::GameObject& second = h.engine().CreateObject("Bar2");
  auto& bar = object.AddComponent<plat::ui::ProgressBar>();
  bar.foregroundWidget = plat::Ref<plat::ui::Widget>(fill);
  auto& sized = second.AddComponent<plat::ui::ProgressBar>();
  sized.foregroundWidget = plat::Ref<plat::ui::Widget>(plain);
  sized.Awake();
  std::vector<float> changes;
  plat::bind::Subscription s = bar.onChange.connect([&](float v) { changes.push_back(v); });

  struct Case {
    float set;
    int steps;
    float value;
  };
  // Three steps allow 0, 0.5 and 1: 0.3 is nearest to 0.5, and 0.2 to 0. NAN counts as 0, which
  // the bar already has, so six sets give five changes.
  const Case cases[] = {{0.3f, 0, 0.3f}, {-2.0f, 0, 0.0f}, {NAN, 0, 0.0f}, {7.0f, 0, 1.0f}, {0.3f, 3, 0.5f}, {0.2f, 3, 0.0f}};
  for (const Case& c : cases) {
    bar.numberOfSteps = c.steps;
    bar.setValue(c.set);
    EXPECT_FLOAT_EQ(bar.value(), c.value) << c.set;
    EXPECT_FLOAT_EQ(fill.fillAmount, c.value);
  }
  EXPECT_EQ(changes, (std::vector<float>{0.3f, 0.0f, 1.0f, 0.5f, 0.0f})) << "only changes are announced";

  sized.setValue(0.25f);
  EXPECT_EQ(plain.width, 50);
  // Back to 200 although the widget is 50 wide by now: the value scales the full width, not the
  // current one.
  sized.setValue(1.0f);
  EXPECT_EQ(plain.width, 200) << "the full width is remembered";
}

TEST(ProgressBarTest, ASliderTellsTheEndOfADragApartFromItsChanges) {
  testing_support::Harness h;
  testing_support::UiDriver ui(h);
  ui.show(*plat::ui::TemplateBuilder("Bar")
               .component("Widget", {{"width", 200}, {"height", 20}})
               .component("Collider")
               .component("Slider", {{"backgroundWidget", "."}})
               .build());
  auto* slider = h.engine().Find("UIRoot/Bar")->GetComponent<plat::ui::Slider>();
  ASSERT_NE(slider, nullptr);
  // Set before the handlers are connected, so it is not in the lists.
  slider->setValue(0.5f);
  std::vector<float> changes;
  std::vector<float> ends;
  plat::bind::Subscription changed = slider->onChange.connect([&](float v) { changes.push_back(v); });
  plat::bind::Subscription ended = slider->onDragFinished.connect([&](float v) { ends.push_back(v); });

  slider->setValue(0.75f);
  EXPECT_EQ(changes, std::vector<float>{0.75f}) << "a set is a change";
  EXPECT_TRUE(ends.empty()) << "but no drag";

  changes.clear();
  // The value comes from where the finger is, not from how far it moved. 50 to the left of the
  // middle of a 200 wide bar is 0.5 - 0.25 = 0.25; counted from the earlier 0.75 it would be 0.5.
  ASSERT_TRUE(ui.drag("UIRoot/Bar", {-50.0f, 0.0f}));
  EXPECT_GE(changes.size(), 2u) << "the press and each move";
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_FLOAT_EQ(ends[0], 0.25f) << "the value where the finger let go";
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

}  // namespace
