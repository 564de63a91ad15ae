/*
 * Follows screen fades from start to self-destruction in frames of 0.1 s. Each test starts a fade,
 * advances time and reads the overlay's alpha, then checks that the object is gone and, where an
 * action was passed, that it ran once.
 */
#include "ui/services/scene/CameraFade.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

using Corvane::Effect::CameraFade;

class CameraFadeTest : public ::testing::Test {
 protected:
  CameraFadeTest() : h(0.1f) {}
  testing_support::Harness h;
};

TEST_F(CameraFadeTest, FadeOutRunsItsActionOnceAtTheEndAndLeavesNothingBehind) {
  int finished = 0;
  // The fade is held by a reference that turns false when its object is destroyed. After 1.5 s,
  // 0.5 s of delay and 1 s of the 2 s fade have passed, so alpha is about 0.5. The end falls at
  // 2.5 s, before the 2.7 s reached next.
  plat::Ref<CameraFade> fade(CameraFade::StartAlphaFade(plat::Color::black, false, 2.0f, 0.5f, [&] { ++finished; }));
  EXPECT_EQ(fade->gameObject().name(), "fade");
  EXPECT_FLOAT_EQ(fade->m_CurrentScreenOverlayColor.a, 0.0f);
  h.advance(1.5f);
  EXPECT_EQ(finished, 0);
  EXPECT_NEAR(fade->m_CurrentScreenOverlayColor.a, 0.5f, 0.11f);
  EXPECT_TRUE(fade->drawn());
  EXPECT_EQ(fade->drawnRect().x, -10.0f);
  h.advance(1.2f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fade) << "the fade destroys its object";
  h.advance(1.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(CameraFadeTest, FadeInDrawsTheFullColourUntilItsDelayHasPassed) {
  plat::Ref<CameraFade> fade(CameraFade::StartAlphaFade(plat::Color{1, 0, 0, 1}, true, 1.0f, 1.0f));
  h.advance(0.9f);
  EXPECT_FLOAT_EQ(fade->m_CurrentScreenOverlayColor.a, 1.0f);
  EXPECT_TRUE(fade->drawn());
  // This brings the time to 1.5 s, half a second past the delay, so the alpha has begun to fall
  // while red stays at 1.
  h.advance(0.6f);
  EXPECT_LT(fade->m_CurrentScreenOverlayColor.a, 1.0f);
  EXPECT_FLOAT_EQ(fade->m_CurrentScreenOverlayColor.r, 1.0f);
  h.advance(1.0f);
  EXPECT_FALSE(fade);
}

// With no duration there is no progress to divide out, so the final alpha must be in place right
// after the start, before any frame.
TEST_F(CameraFadeTest, ZeroDurationShowsTheColourAndEnds) {
  plat::Ref<CameraFade> fade(CameraFade::StartAlphaFade(plat::Color::black, false, 0.0f));
  EXPECT_EQ(fade->m_CurrentScreenOverlayColor, plat::Color::black);
  h.frames(2);
  EXPECT_FALSE(fade);
}

TEST_F(CameraFadeTest, ZeroDurationFadeInEndsClearAndRunsItsAction) {
  int finished = 0;
  plat::Ref<CameraFade> fade(CameraFade::StartAlphaFade(plat::Color::black, true, 0.0f, 0.0f, [&] { ++finished; }));
  EXPECT_FLOAT_EQ(fade->m_CurrentScreenOverlayColor.a, 0.0f) << "the final alpha of a fade in";
  // Even an instant fade runs its action through the frames, and must do so once, not once per
  // frame.
  h.frames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fade);
}

}  // namespace
