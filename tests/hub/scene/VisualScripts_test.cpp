/*
 * Checks small visual scripts: an alpha fade, a flickering line, a circle drawn with a line
 * renderer, a texture scroll and a flashing highlight. Each test builds its objects in the harness
 * engine, moves time by frames or seconds, and reads the material, line or highlighter that the
 * script wrote to. Frame length matters, since the scripts work from elapsed time.
 */
#include "hub/scene/VisualScripts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Harness.h"

namespace {

class VisualScriptsTest : public ::testing::Test {
 protected:
  testing_support::Harness h;
};

TEST_F(VisualScriptsTest, AlphaFadeStartsOnceAndRestartsOnAChange) {
  plat::GameObject& root = h.engine().CreateObject("fader");
  plat::GameObject& child = h.engine().CreateObject("child", &root);
  auto& renderer = child.AddComponent<plat::Renderer>();
  auto material = std::make_shared<plat::Material>("glow");
  material->setColor(plat::Color::white);
  auto kept = std::make_shared<plat::Material>("noholo_core");
  kept->setColor(plat::Color::white);
  // The renderer sits on a child while the fade is on the root, so this also covers the search
  // down the hierarchy.
  renderer.setMaterials({material, kept});
  auto& fade = root.AddComponent<AlphaBehaviour>();
  fade.duration = 2.0f;
  h.frames(1);
  fade.FadeOut(true);
  const float started = fade.startTime;
  // One second of a two second fade-out leaves the alpha at about a half.
  h.advance(1.0f);
  fade.FadeOut(true);
  EXPECT_EQ(fade.startTime, started) << "the same value changes nothing";
  EXPECT_NEAR(fade.alpha, 0.5f, 0.05f);
  EXPECT_NEAR(material->color()->a, fade.alpha, 1e-6f);
  EXPECT_EQ(kept->color()->a, 1.0f) << "\"noholo\" materials keep their alpha";
  fade.FadeOut(false);
  h.frames(1);
  EXPECT_LT(fade.alpha, 0.1f) << "fading in restarts from 0";
  // 2.5 s goes past the 2 s duration, so the alpha must stop at exactly 1 and the fade must report
  // its end.
  h.advance(2.5f);
  EXPECT_TRUE(fade.fadeOver);
  EXPECT_EQ(fade.alpha, 1.0f);
}

TEST_F(VisualScriptsTest, FlashLineMovesOncePerLongFrame) {
  plat::GameObject& object = h.engine().CreateObject("line");
  auto& line = object.AddComponent<plat::LineRenderer>();
  line.setMaterials({std::make_shared<plat::Material>("l1")});
  auto& flash = object.AddComponent<FlashLine>();
  h.frames(1);
  // The accumulator is cleared so the next value can be worked out: a 0.25 s frame less one 0.1 s
  // period leaves 0.15. Taking off every full period would leave 0.05.
  flash.mAccTime = 0.0f;
  h.setFrameSeconds(0.25f);
  h.frames(1);
  EXPECT_NEAR(flash.mAccTime, 0.15f, 1e-4f) << "a frame of 2.5 periods moves the flicker once";
  const plat::Vector2 first = line.materials()[0]->GetTextureOffset("_MainTex");
  EXPECT_LE(std::abs(first.x), 0.5f);
  EXPECT_EQ(first.y, 0.0f);
  h.frames(1);
  EXPECT_NE(line.materials()[0]->GetTextureOffset("_MainTex").x, first.x) << "the next frame moves it again";
}

TEST_F(VisualScriptsTest, CircleHasSegmentsPlusOnePointsFromAndTo20Degrees) {
  plat::GameObject& object = h.engine().CreateObject("circle");
  auto& line = object.AddComponent<plat::LineRenderer>();
  auto& circle = object.AddComponent<CircleRender>();
  circle.width = 0.5f;
  h.frames(1);
  ASSERT_EQ(line.positionCount(), 101);
  // The first and last points coincide at 20 degrees on a circle of radius 2, near (0.684, 1.879),
  // which closes the ring.
  const float a = 20.0f * static_cast<float>(M_PI) / 180.0f;
  for (int i : {0, 100}) {
    EXPECT_NEAR(line.GetPosition(i).x, std::sin(a) * 2.0f, 1e-4f);
    EXPECT_NEAR(line.GetPosition(i).y, std::cos(a) * 2.0f, 1e-4f);
  }
  EXPECT_EQ(line.startWidth, 0.5f);
}

TEST_F(VisualScriptsTest, UVScrollAndHighlighterFlash) {
  plat::GameObject& object = h.engine().CreateObject("uv");
  auto& renderer = object.AddComponent<plat::Renderer>();
  auto shared = std::make_shared<plat::Material>("water");
  renderer.setSharedMaterial(shared);
  object.AddComponent<UVAnimate>();
  h.advance(1.0f);
  const float now = h.engine().time().time();
  // The offset comes from the engine's total time times -6, not from a sum of frame steps, so it
  // is compared with the clock.
  EXPECT_NEAR(shared->GetTextureOffset("_MainTex").x, now * -6.0f, 1e-3f);

  auto& lit = h.engine().CreateObject("lit").AddComponent<HighlighterColor>();
  ASSERT_TRUE(lit.m_h);
  EXPECT_EQ(lit.m_h->mode(), plat::Highlighter::Mode::Flashing);
  EXPECT_EQ(lit.m_h->flashingEndColor(), HighlighterColor::kFlashingEnd);
  lit.DisableHighlighter();
  EXPECT_FALSE(lit.m_h->highlighted());
}

}  // namespace
