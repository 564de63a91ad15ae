/*
 * Checks that the listed easing curves start at 0 and end at 1, then samples a few between the
 * ends.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

namespace {

using plat::tween::Ease;

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
  // Written out by hand, so a new curve is not covered until it is added here.
  const Ease all[] = {Ease::Linear,        Ease::EaseInQuad,     Ease::EaseOutQuad, Ease::EaseInOutQuad, Ease::EaseInCubic,
                      Ease::EaseOutCubic,  Ease::EaseInOutCubic, Ease::EaseInSine,  Ease::EaseOutSine,   Ease::EaseInOutSine,
                      Ease::EaseOutBack,   Ease::EaseInBounce,   Ease::EaseOutBounce};
  for (Ease ease : all) {
    EXPECT_NEAR(plat::tween::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << static_cast<int>(ease);
    EXPECT_NEAR(plat::tween::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << static_cast<int>(ease);
  }
  EXPECT_FLOAT_EQ(plat::tween::Evaluate(Ease::EaseInOutCubic, 0.5f), 0.5f);
  // The quadratic curve squares its input: 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(plat::tween::Evaluate(Ease::EaseInQuad, 0.5f), 0.25f);
  EXPECT_GT(plat::tween::Evaluate(Ease::EaseOutBack, 0.8f), 1.0f) << "overshoots";
}

}  // namespace
