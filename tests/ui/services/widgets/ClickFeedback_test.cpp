/*
 * Covers a flash shown on click, a controller that ends the flashes below it, and a helper that
 * shifts a scroll view. flashOn wires a button to a target object that holds the sprite and both
 * tweens. The flash tests run a frame before the first click, so that the effect has set itself
 * up.
 */
#include "ui/services/widgets/ClickFeedback.h"

#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "tests/support/Harness.h"
#include "ui/services/widgets/ScrollAndLinks.h"

namespace {

using plat::GameObject;

class ClickFeedbackTest : public ::testing::Test {
 protected:
  UIClickEffect& flashOn(GameObject& parent) {
    GameObject& button = h.engine().CreateObject("Button", &parent);
    GameObject& target = h.engine().CreateObject("ClickEffect", &button);
    target.AddComponent<plat::ui::Sprite>();
    auto& effect = button.AddComponent<UIClickEffect>();
    effect.tweenTarget = target;
    effect.ta = target.AddComponent<plat::ui::TweenAlpha>();
    effect.ts = target.AddComponent<plat::ui::TweenScale>();
    // Half a second for each tween, so the 0.7 second advances in the tests run past their end.
    effect.alphaDuration = 0.5f;
    effect.scaleDuration = 0.5f;
    return effect;
  }
  testing_support::Harness h;
};

TEST_F(ClickFeedbackTest, FlashShowsOnClickAndEndsWithItsTween) {
  GameObject& panel = h.engine().CreateObject("Panel");
  UIClickEffect& effect = flashOn(panel);
  h.frames(1);
  // flashOn never sets msprite: the effect has found it, and hidden it, by the end of the first
  // frame.
  ASSERT_TRUE(effect.msprite);
  EXPECT_FALSE(effect.msprite->enabled());
  effect.OnUiClick();
  EXPECT_TRUE(effect.isShow);
  EXPECT_TRUE(effect.msprite->enabled());
  h.advance(0.7f);
  EXPECT_FALSE(effect.isShow);
  EXPECT_FALSE(effect.msprite->enabled());
}

TEST_F(ClickFeedbackTest, ControllerEndsFlashesWhenEnabledAndAGoneFlashIsNotCalled) {
  GameObject& panel = h.engine().CreateObject("Panel");
  UIClickEffect& kept = flashOn(panel);
  UIClickEffect& doomed = flashOn(panel);
  // The controller holds both effects as soon as it is added, so the buttons are built first.
  auto& controller = panel.AddComponent<UIClickEffectController>();
  ASSERT_EQ(controller.clickEffects.size(), 2u);
  h.frames(1);
  kept.OnUiClick();
  doomed.OnUiClick();
  // Only the effect component goes. Its tweens sit on the target object and still run to their end
  // in the advance below.
  plat::Destroy(doomed);
  // The flashes end on enabling, so the controller must first be switched off for the next line to
  // be a change.
  controller.setEnabled(false);
  controller.setEnabled(true);
  EXPECT_FALSE(kept.isShow);
  h.advance(0.7f);
  SUCCEED() << "the finished tween of a destroyed flash calls nobody";
}

TEST_F(ClickFeedbackTest, MoveScrollViewShiftsOnlyTheAxesItMoves) {
  GameObject& list = h.engine().CreateObject("List");
  auto& panel = list.AddComponent<plat::ui::Panel>();
  auto& view = list.AddComponent<plat::ui::ScrollView>();
  view.movement = plat::ui::Movement::Horizontal;
  auto& mover = list.AddComponent<UIMoveScrollView>();
  // The shift is the second point minus the first, {-4, -2}, and a horizontal view drops the y
  // part. The clip offset moves the opposite way, to 4, which keeps the visible window in place.
  mover.MoveTo(plat::Vector3{5, 3, 0}, plat::Vector3{1, 1, 0});
  EXPECT_EQ(list.transform().localPosition(), (plat::Vector3{-4, 0, 0}));
  EXPECT_EQ(panel.clipOffset, (plat::Vector2{4, 0}));
  view.movement = plat::ui::Movement::Unrestricted;
  // Clip offsets add up: this shift of {-1, -2} takes {4, 0} to {5, 2}.
  mover.MoveTo(plat::Vector3{1, 2, 0}, plat::Vector3{0, 0, 0});
  EXPECT_EQ(panel.clipOffset, (plat::Vector2{5, 2}));
}

}  // namespace
