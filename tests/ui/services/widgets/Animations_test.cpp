/*
 * Checks a sprite animation that steps through numbered names and a position tween that can be
 * held to one axis. The harness moves time forward, and the sprite name or local position is then
 * compared with a table.
 */
#include "ui/services/widgets/Animations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Harness.h"

namespace {

class AnimationsTest : public ::testing::Test {
 protected:
  testing_support::Harness h;
};

TEST_F(AnimationsTest, SpriteAnimationStepsThroughNumberedFrames) {
  struct Case {
    bool loop;
    std::vector<std::string> frames;
  };
  // After fx03 a looping run goes round again, while a single run returns to fx01 and stays there.
  for (const Case& c : {Case{true, {"fx01", "fx02", "fx03", "fx01", "fx02", "fx03", "fx01"}},
                        Case{false, {"fx01", "fx02", "fx03", "fx01", "fx01", "fx01", "fx01"}}}) {
    plat::GameObject& object = h.engine().CreateObject("Anim");
    auto& sprite = object.AddComponent<plat::ui::Sprite>();
    auto& anim = object.AddComponent<PLEXOSpriteAnimate>();
    anim.m_spritePrefix = "fx";
    anim.m_startNum = 1;
    anim.m_endNum = 3;
    // With a zero duration every harness frame moves one step, so seven frames yield seven names.
    anim.m_duration = 0.0f;
    anim.SetPlay(true, c.loop);
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      h.frames(1);
      shown.push_back(sprite.spriteName());
    }
    EXPECT_EQ(shown, c.frames) << "loop " << c.loop;
  }
}

TEST_F(AnimationsTest, PositionTweenCanBeHeldToOneAxis) {
  struct Case {
    bool onlyX;
    bool onlyY;
    plat::Vector3 end;
  };
  // With both flags set the tween acts as with neither, and z moves too.
  for (const Case& c : {Case{true, false, {10, 5, 7}}, Case{false, true, {0, 20, 7}}, Case{true, true, {10, 20, 30}},
                        Case{false, false, {10, 20, 30}}}) {
    plat::GameObject& object = h.engine().CreateObject("Mover");
    // y and z differ from the tween's from value, so an axis left alone (5, 7) can be told from
    // one that was written.
    object.transform().setLocalPosition(plat::Vector3{0, 5, 7});
    auto& tween = object.AddComponent<TweenPositionXY>();
    tween.OnlyX = c.onlyX;
    tween.OnlyY = c.onlyY;
    tween.from = plat::Vector3{0, 0, 0};
    tween.to = plat::Vector3{10, 20, 30};
    tween.duration = 0.1f;
    h.advance(0.3f);
    EXPECT_EQ(object.transform().localPosition(), c.end) << c.onlyX << c.onlyY;
  }
}

}  // namespace
