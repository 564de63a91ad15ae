/*
 * Plays tweens in fixed time steps and checks position, alpha, enabled state and finish counts on
 * the way. A tween is either started at once by Begin or added as a component and set up through
 * its fields; PlayTween then plays the tweens of one group together and reports a single end. Two
 * tests start the reverse run from inside the finished callback, where the new run must survive
 * the handling of the old one's end. The advances overshoot an end slightly, because time moves in
 * whole steps.
 */
#include "platform/ui/tween/Tweener.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Sprite.h"
#include "platform/ui/tween/PlayTween.h"
#include "platform/ui/tween/Tweens.h"
#include "tests/support/Harness.h"

namespace {

using plat::GameObject;
using plat::ui::TweenPosition;

TEST(TweenerTest, ReachesItsEndStateOnTheGameClock) {
  testing_support::Harness h(0.05f);
  GameObject& object = h.engine().CreateObject("Card");
  object.transform().setLocalPosition({10, 0, 0});
  int finished = 0;
  TweenPosition& tween = TweenPosition::Begin(object, 1.0f, {110, 50, 0});
  plat::bind::Subscription s = tween.onFinished.connect([&] { ++finished; });
  // Adds 10 where the lasting listener adds 1, so the sum tells who ran: 11 after the first end,
  // and 12 after the second if this one is gone by then.
  tween.AddOnFinishedOnce([&] { finished += 10; });

  h.frames(1);
  h.advance(0.45f);
  // Halfway from 10 to 110 is 60. One step of 0.05 moves the card by 5, so the tolerance allows
  // being a single step off.
  EXPECT_NEAR(object.transform().localPosition().x, 60.0f, 5.1f);
  h.advance(0.6f);
  EXPECT_EQ(object.transform().localPosition(), (plat::Vector3{110, 50, 0}));
  EXPECT_FALSE(tween.enabled());
  EXPECT_EQ(finished, 11);

  // Backwards from the end, at half the game speed: twice as long.
  h.engine().time().setTimeScale(0.5f);
  tween.PlayReverse();
  h.advance(0.5f);
  EXPECT_TRUE(tween.enabled());
  h.advance(0.55f);
  EXPECT_EQ(object.transform().localPosition(), (plat::Vector3{10, 0, 0}));
  EXPECT_EQ(finished, 12) << "the one-shot listener ran once only";
}

TEST(TweenerTest, StylesDelaysAndZeroDurations) {
  testing_support::Harness h(0.1f);
  GameObject& object = h.engine().CreateObject("Dot");
  auto& sprite = object.AddComponent<plat::ui::Sprite>();
  auto& fade = object.AddComponent<plat::ui::TweenAlpha>();
  fade.from = 0.0f;
  fade.to = 1.0f;
  fade.duration = 1.0f;
  fade.delay = 0.5f;
  fade.style = plat::ui::TweenStyle::PingPong;
  h.advance(0.45f);
  // The sprite keeps its own alpha of 1 although the fade starts from 0, so the start value must
  // not be applied while the delay runs.
  EXPECT_FLOAT_EQ(sprite.alpha(), 1.0f) << "not sampled during the delay";
  h.advance(1.0f);
  EXPECT_NEAR(sprite.alpha(), 0.95f, 0.11f);
  h.advance(0.5f);
  // In all 1.95 have passed, 0.5 of it delay, so the fade is about 1.45 in: past its top at 1.0
  // and nearly halfway down. The tolerance covers one step of 0.1.
  EXPECT_NEAR(sprite.alpha(), 0.45f, 0.11f) << "on its way back";
  EXPECT_TRUE(fade.enabled());

  // With no duration the end state is set inside Begin, before any frame runs, and the tween is
  // already disabled on return.
  auto& scale = plat::ui::TweenScale::Begin(object, 0.0f, {2, 2, 2});
  EXPECT_EQ(object.transform().localScale(), (plat::Vector3{2, 2, 2}));
  EXPECT_FALSE(scale.enabled());
}

TEST(TweenerTest, ReversedFromItsOwnFinishedCallbackRunsBackAndFinishesAgain) {
  testing_support::Harness h(0.05f);
  GameObject& object = h.engine().CreateObject("Bar");
  TweenPosition& tween = TweenPosition::Begin(object, 0.5f, {100, 0, 0});
  std::vector<bool> ends;
  plat::bind::Subscription s = tween.onFinished.connect([&] {
    ends.push_back(tween.playingForward());
    // Reverses only after the forward end. The second end arrives with playingForward() false and
    // starts nothing, otherwise the tween would run for ever.
    if (tween.playingForward()) tween.PlayReverse();
  });
  h.frames(1);
  h.advance(0.55f);
  EXPECT_EQ(ends, (std::vector<bool>{true}));
  EXPECT_TRUE(tween.enabled()) << "the reverse keeps it running";
  h.advance(0.25f);
  // Forward took 0.5 of the 0.6 that had passed, leaving about 0.1 for the way back. With 0.25
  // more that is 0.35 of 0.5, or 70 percent, which puts the bar near 30; one step is worth 10.
  EXPECT_NEAR(object.transform().localPosition().x, 30.0f, 10.1f) << "on its way back";
  h.advance(0.35f);
  EXPECT_EQ(object.transform().localPosition(), (plat::Vector3{0, 0, 0}));
  EXPECT_EQ(ends, (std::vector<bool>{true, false}));
  EXPECT_FALSE(tween.enabled());
}

TEST(PlayTweenTest, ReversedFromItsOwnFinishedCallbackReportsTheReverseEnd) {
  testing_support::Harness h(0.05f);
  GameObject& object = h.engine().CreateObject("Side");
  TweenPosition& tween = TweenPosition::Begin(object, 0.5f, {100, 0, 0});
  // Begin has already started the tween, so it is stopped here and moves only once PlayTween plays
  // it.
  tween.setEnabled(false);
  auto& play = object.AddComponent<plat::ui::PlayTween>();
  int finished = 0;
  plat::bind::Subscription s = play.onFinished.connect([&] {
    // The count guards against a loop: only the first end starts the reverse run, the second just
    // reports.
    if (++finished == 1) play.Play(false);
  });
  play.Play(true);
  h.advance(0.55f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(play.playing());
  h.advance(0.6f);
  EXPECT_EQ(finished, 2) << "the reverse run ends once";
  EXPECT_FALSE(play.playing());
  EXPECT_EQ(object.transform().localPosition(), (plat::Vector3{0, 0, 0}));
}

TEST(PlayTweenTest, PlaysItsGroupAndReportsWhenAllAreDone) {
  testing_support::Harness h(0.05f);
  GameObject& panel = h.engine().CreateObject("Panel");
  GameObject& body = h.engine().CreateObject("Body", &panel);
  auto addTween = [&](GameObject& on, float duration, int group) -> TweenPosition& {
    auto& tween = on.AddComponent<TweenPosition>();
    tween.to = {0, 100, 0};
    tween.duration = duration;
    tween.tweenGroup = group;
    // Added disabled, so that nothing moves before Play and the enabled checks show which tweens
    // the group really started.
    tween.setEnabled(false);
    return tween;
  };
  TweenPosition& quick = addTween(panel, 0.2f, 1);
  TweenPosition& slow = addTween(body, 0.5f, 1);
  TweenPosition& other = addTween(body, 0.5f, 2);
  auto& play = panel.AddComponent<plat::ui::PlayTween>();
  play.tweenGroup = 1;
  // Needed for slow, which sits on the child Body. The tween named other is on the same child but
  // in group 2, so it must stay off.
  play.includeChildren = true;
  play.disableWhenFinished = plat::ui::DisableCondition::DisableAfterForward;
  int done = 0;
  plat::bind::Subscription s = play.onFinished.connect([&] { ++done; });

  play.Play(true);
  EXPECT_TRUE(quick.enabled() && slow.enabled());
  EXPECT_FALSE(other.enabled());
  h.advance(0.3f);
  // After 0.3 the quick tween of 0.2 is done but the slow one of 0.5 is not, so nothing is
  // reported yet. After 0.65 both are done, and the end is reported once, not once per tween.
  EXPECT_EQ(done, 0);
  h.advance(0.35f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(panel.activeSelf()) << "disabled after playing forward";
}

}  // namespace
