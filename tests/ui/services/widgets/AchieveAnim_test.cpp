/*
 * Exercises a component that plays one set of tweens for a ready state and another for a complete
 * state, first stopping the collected tweens that still run. AnimCell builds the object tree, and
 * wake assigns the references and then activates the cell. The component collects its tweens on
 * activation, so later play and stop calls work on the list made at that moment.
 */
#include "ui/services/widgets/AchieveAnim.h"

#include <gtest/gtest.h>

#include "platform/ui/tween/Tweens.h"
#include "tests/support/Harness.h"

namespace {

// A cell with a looping glow under its ready tween, a one-shot under its complete
// tween and a tween of its own outside both.
struct AnimCell {
  // The cell stays inactive while it is built, so that the component does not wake before wake()
  // has set its references. includeChildren lets readySet reach the glow on its child object,
  // whereas done sits on the same object as completeSet.
  explicit AnimCell(testing_support::Harness& h) : cell(h.engine().CreateObject("Cell")) {
    cell.SetActive(false);
    plat::GameObject& ready = h.engine().CreateObject("Ready", &cell);
    glow = &h.engine().CreateObject("Glow", &ready).AddComponent<plat::ui::TweenScale>();
    glow->style = plat::ui::TweenStyle::Loop;
    readySet = &ready.AddComponent<plat::ui::PlayTween>();
    readySet->includeChildren = true;
    plat::GameObject& complete = h.engine().CreateObject("Complete", &cell);
    done = &complete.AddComponent<plat::ui::TweenScale>();
    completeSet = &complete.AddComponent<plat::ui::PlayTween>();
    own = &cell.AddComponent<plat::ui::TweenScale>();
    anim = &cell.AddComponent<AchieveAnim>();
  }
  void wake(bool withReady, bool withComplete) {
    if (withReady) anim->readyTween = plat::Ref<plat::ui::PlayTween>(readySet);
    if (withComplete) anim->completeTween = plat::Ref<plat::ui::PlayTween>(completeSet);
    cell.SetActive(true);
    // All three tweens are switched off after activation, so an enabled tween later on can only
    // come from the calls under test.
    for (plat::ui::Tweener* t : {glow, done, own}) t->setEnabled(false);
  }

  plat::GameObject& cell;
  plat::ui::TweenScale* glow = nullptr;
  plat::ui::TweenScale* done = nullptr;
  plat::ui::TweenScale* own = nullptr;
  plat::ui::PlayTween* readySet = nullptr;
  plat::ui::PlayTween* completeSet = nullptr;
  AchieveAnim* anim = nullptr;
};

TEST(AchieveAnim, TheCompleteTweenStopsTheRunningOnesAndPlaysForward) {
  testing_support::Harness h;
  AnimCell c(h);
  c.wake(true, true);
  EXPECT_EQ(c.anim->tweeners.size(), 2u) << "the tweens under both, collected on waking";

  c.anim->PlayReadyTween();
  EXPECT_TRUE(c.glow->enabled());
  EXPECT_TRUE(c.glow->playingForward());
  EXPECT_FALSE(c.done->enabled());

  // own is started by hand to tell stopping the collected tweens apart from stopping every tween
  // in the cell.
  c.own->PlayForward();
  c.anim->PlayCompleteTween();
  EXPECT_FALSE(c.glow->enabled()) << "the ready glow stops";
  EXPECT_TRUE(c.own->enabled()) << "a tween under neither is not the animation's";
  EXPECT_TRUE(c.done->enabled());
  EXPECT_TRUE(c.done->playingForward());
  // Two seconds outlast the one-shot tween, which then rests at its end, factor 1.
  h.advance(2.0f);
  EXPECT_FLOAT_EQ(c.done->tweenFactor(), 1.0f);

  // The complete tween has stopped the glow, so it must be started again for StopAllTween to have
  // something to stop.
  c.glow->PlayForward();
  c.anim->StopAllTween();
  EXPECT_FALSE(c.glow->enabled());
}

TEST(AchieveAnim, EitherTweenMayBeMissing) {
  struct Case {
    const char* name;
    bool ready, complete;
    std::size_t collected;
    bool readyPlays, completePlays;
  };
  // The "ready only" row still expects the glow to be off after PlayCompleteTween: a missing
  // complete tween must not skip the stopping step. With neither reference set, both calls do
  // nothing.
  for (const Case& k : {Case{"none", false, false, 0, false, false}, Case{"ready only", true, false, 1, true, false},
                        Case{"complete only", false, true, 1, false, true}}) {
    testing_support::Harness h;
    AnimCell c(h);
    c.wake(k.ready, k.complete);
    EXPECT_EQ(c.anim->tweeners.size(), k.collected) << k.name;
    c.anim->PlayReadyTween();
    EXPECT_EQ(c.glow->enabled(), k.readyPlays) << k.name;
    c.anim->PlayCompleteTween();
    EXPECT_FALSE(c.glow->enabled()) << k.name;
    EXPECT_EQ(c.done->enabled(), k.completePlays) << k.name;
  }
}

TEST(AchieveAnim, ACopyPlaysItsOwnTweensAndAGoneTweenIsSkipped) {
  testing_support::Harness h;
  AnimCell c(h);
  c.wake(true, true);
  plat::GameObject& copy = h.engine().Instantiate(c.cell);
  auto* anim = copy.GetComponent<AchieveAnim>();
  ASSERT_NE(anim, nullptr);
  ASSERT_EQ(anim->tweeners.size(), 2u);
  // The copied reference has to lead into the copy. If it still led to the template, playing the
  // copy would animate the wrong cell.
  EXPECT_EQ(&anim->completeTween->gameObject(), copy.FindChild("Complete"));

  anim->PlayCompleteTween();
  EXPECT_FALSE(c.done->enabled()) << "the template's tween is left alone";
  EXPECT_TRUE(copy.FindChild("Complete")->GetComponent<plat::ui::TweenScale>()->enabled());

  // Ready/Glow was collected before it is destroyed here, so the copy's list has an entry whose
  // tween is gone by the time PlayReadyTween runs.
  plat::Destroy(*copy.FindChild("Ready/Glow"));
  h.frames(1);
  anim->PlayReadyTween();
  // This tween was running a moment ago, so finding it off shows that PlayReadyTween got past the
  // gone glow and stopped the rest.
  EXPECT_FALSE(copy.FindChild("Complete")->GetComponent<plat::ui::TweenScale>()->enabled());
}

}  // namespace
