#include "ui/services/widgets/AchieveAnim.h"

#include <gtest/gtest.h>

#include "platform/ui/tween/Tweens.h"
#include "tests/support/Harness.h"

namespace {

TEST(AchieveAnim, TheCompleteTweenStopsTheRunningOnesAndPlaysForward) {
  testing_support::Harness h;
  plat::GameObject& cell = h.engine().CreateObject("Cell");
  auto& running = h.engine().CreateObject("Glow", &cell).AddComponent<plat::ui::TweenScale>();
  running.style = plat::ui::TweenStyle::Loop;
  running.PlayForward();
  auto& complete = h.engine().CreateObject("Done", &cell).AddComponent<plat::ui::TweenScale>();
  complete.setEnabled(false);
  auto& anim = cell.AddComponent<AchieveAnim>();

  anim.PlayCompleteTween();
  EXPECT_FALSE(running.enabled()) << "no complete tween: the running ones stop all the same";
  EXPECT_FALSE(complete.enabled());

  running.PlayForward();
  anim.completeTween = plat::Ref<plat::ui::Tweener>(&complete);
  anim.PlayCompleteTween();
  EXPECT_FALSE(running.enabled());
  EXPECT_TRUE(complete.enabled());
  EXPECT_TRUE(complete.playingForward());
  h.advance(2.0f);
  EXPECT_FLOAT_EQ(complete.tweenFactor(), 1.0f);
}

}  // namespace
