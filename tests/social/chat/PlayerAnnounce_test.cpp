/*
 * Checks a scrolling announcement whose label, position tween and announce component share one
 * game object. The text case hands over two texts, then shows the kept one and reads how the tween
 * is refitted to it. The pass case runs no time: it puts the object at the tween's start or end by
 * hand and calls PlayTweenPosition, so position and rollCount decide the outcome.
 */
#include "social/chat/PlayerAnnounce.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/tween/Tweens.h"
#include "tests/support/Harness.h"

namespace {

struct ScrollingLabel {
  ScrollingLabel() {
    plat::GameObject& object = h.engine().CreateObject("PlayerAnnounce");
    label = &object.AddComponent<plat::ui::Label>();
    label->fontSize = 20;
    tween = &object.AddComponent<plat::ui::TweenPosition>();
    tween->from = {300, 0, 0};
    tween->to = {-100, 0, 0};
    tween->setEnabled(false);
    announce = &object.AddComponent<PlayerAnnounce>();
    holder = &object;
  }
  testing_support::Harness h;
  plat::ui::Label* label = nullptr;
  plat::ui::TweenPosition* tween = nullptr;
  PlayerAnnounce* announce = nullptr;
  plat::GameObject* holder = nullptr;
};

TEST(PlayerAnnounceTest, TheFirstTextIsKeptAndShowingFitsTheTweenToIt) {
  ScrollingLabel s;
  EXPECT_EQ(s.tween->duration, 16.0f);
  EXPECT_TRUE(s.announce->CanShow());
  s.announce->setText("Twelve chars");  // 12 glyphs of 10 units
  s.announce->setText("later");
  EXPECT_EQ(s.announce->tempText, "Twelve chars");
  EXPECT_EQ(s.announce->text(), "later");
  EXPECT_FALSE(s.announce->CanShow());
  s.announce->setCanShow(false);
  // The setter is no plain counterpart of the getter: setCanShow(false) leaves CanShow() true, and
  // setCanShow(true) below puts the kept text on the label.
  EXPECT_TRUE(s.announce->CanShow());
  s.announce->setCanShow(true);
  EXPECT_EQ(s.label->text, "Twelve chars");
  // 120 units of text over 40 give 3 seconds in place of the initial 16, and the end moves from
  // -100 to -160.
  EXPECT_FLOAT_EQ(s.tween->duration, 120.0f / 40.0f);
  EXPECT_FLOAT_EQ(s.tween->to.x, -100.0f + 60.0f - 120.0f);
}

TEST(PlayerAnnounceTest, PassesAreCountedAtTheTweensEndUntilTheLast) {
  ScrollingLabel s;
  s.announce->rollingNum = 2;
  s.holder->transform().setLocalPosition({300, 0, 0});
  EXPECT_FALSE(s.announce->PlayTweenPosition()) << "elsewhere: the first pass plays";
  EXPECT_TRUE(s.announce->canPlayTween);
  EXPECT_TRUE(s.tween->isActiveAndEnabled());

  s.holder->transform().setLocalPosition(s.tween->to);
  EXPECT_FALSE(s.announce->PlayTweenPosition());
  EXPECT_EQ(s.announce->rollCount, 1);
  EXPECT_EQ(s.holder->transform().localPosition().x, 300) << "back at the start for the next pass";

  // The object now stands at 300, not at the end, so no pass is counted.
  EXPECT_FALSE(s.announce->PlayTweenPosition());
  EXPECT_FALSE(s.announce->canPlayTween) << "mid-way after the first pass nothing restarts";

  s.holder->transform().setLocalPosition(s.tween->to);
  EXPECT_TRUE(s.announce->PlayTweenPosition()) << "the second pass ends it";
  EXPECT_TRUE(s.announce->isFinished);
  // Once finished, a further call neither reports an end again nor raises the count past 2.
  EXPECT_FALSE(s.announce->PlayTweenPosition());
  EXPECT_EQ(s.announce->rollCount, 2);
}

}  // namespace
