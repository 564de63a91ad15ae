#include "platform/input/TouchFilter.h"

#include <gtest/gtest.h>

#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiDriver.h"

namespace {

// The global touch filter as the game installs it, with the UI runtime.
TEST(TouchFilterTest, TouchesThatBeginOverTheUiAreWithheldFromGestures) {
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  ui.runtime().FilterTouchesOverUi();
  plat::GameObject& button = ui.show(*plat::ui::TemplateBuilder("Btn").component("Widget").component("Collider").build());
  std::vector<std::vector<int>> seen;
  plat::bind::Subscription gestures = ui.runtime().onGestureTouches([&](const std::vector<plat::Touch>& touches) {
    std::vector<int> fingers;
    for (const plat::Touch& t : touches) fingers.push_back(t.fingerId);
    if (!fingers.empty()) seen.push_back(fingers);
  });
  plat::input::TouchInjector& touches = ui.runtime().touches();
  const plat::Vector2 over = ui.screenPointOf(button);
  const plat::Vector2 beside{900, 600};

  touches.Press(1, over);
  touches.Press(2, beside);
  touches.Move(1, beside);  // leaving the widget does not hand finger 1 to gestures
  touches.Release(1);
  touches.Release(2);
  ui.frames(4);
  // Finger 2 is down for two frames (pressed, released); finger 1 never shows.
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{2}, {2}}));

  // Without the filter every touch goes to gestures.
  seen.clear();
  ui.runtime().touchFilter().setPredicate(nullptr);
  ui.tap(over);
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1}, {1}}));
}

// An added predicate is combined with the one installed: a touch is withheld when either
// says it belongs to the UI.
TEST(TouchFilterTest, AnAddedPredicateIsCombinedWithTheInstalledOne) {
  plat::input::TouchFilter filter;
  filter.AddPredicate([](const plat::Touch& t) { return t.position.x < 100.0f; });
  filter.AddPredicate([](const plat::Touch& t) { return t.position.y < 100.0f; });
  plat::Input input;
  input.SetTouches({{1, {50, 500}, plat::TouchPhase::Began},
                    {2, {500, 50}, plat::TouchPhase::Began},
                    {3, {500, 500}, plat::TouchPhase::Began}});
  filter.Update(input);
  EXPECT_TRUE(filter.IsWithheld(1));
  EXPECT_TRUE(filter.IsWithheld(2));
  EXPECT_FALSE(filter.IsWithheld(3));
}

}  // namespace
