// The reward tip: its tween forward, its seconds of game time, the tween back and
// its object gone 1 s later; a tip of no seconds leaves at once; each tip counts
// on its own; the server's text shows without markup, cut to its limit.
#include "guide/missions/Pop_RewardTip.h"

#include <gtest/gtest.h>

#include <string>

#include "guide/missions/InstallMissionScreens.h"
#include "platform/ui/tween/Tweens.h"
#include "ui/shell/UIManager.h"
#include "tests/support/UiRig.h"

namespace {

struct TipRig {
  testing_support::StartedUiRig rig;

  Pop_RewardTip& make(const std::string& name, float seconds, const std::string& text = "reward") {
    plat::GameObject& root = rig.h.engine().CreateObject(name);
    root.AddComponent<plat::ui::TweenScale>();
    root.AddComponent<plat::ui::PlayTween>();
    auto& tip = root.AddComponent<Pop_RewardTip>();
    tip.tip = plat::Ref<plat::ui::Label>(&rig.h.engine().CreateObject("Tip", &root).AddComponent<plat::ui::Label>());
    tip.SetTip(text, seconds);
    return tip;
  }
  bool gone(const std::string& name) { return rig.h.engine().Find(name) == nullptr; }
};

TEST(Pop_RewardTip, StaysItsSecondsThenLeavesASecondAfterItsTweenPlaysBack) {
  TipRig t;
  Pop_RewardTip& first = t.make("Tip3", 3.0f);
  t.rig.advance(1.0f);
  Pop_RewardTip& second = t.make("Tip1", 1.0f);
  EXPECT_EQ(first.tip->text, "reward");
  t.rig.frame();
  EXPECT_FALSE(first.leaving());
  EXPECT_TRUE(first.mTween) << "its own tween, taken at start";
  t.rig.advance(1.2f);
  EXPECT_TRUE(second.leaving()) << "each tip counts on its own";
  EXPECT_FALSE(first.leaving());
  t.rig.advance(1.0f);
  EXPECT_TRUE(first.leaving());
  EXPECT_TRUE(t.gone("Tip1"));
  EXPECT_FALSE(t.gone("Tip3"));
  t.rig.advance(1.2f);
  EXPECT_TRUE(t.gone("Tip3"));
}

TEST(Pop_RewardTip, ATipOfNoSecondsLeavesAtOnce) {
  TipRig t;
  Pop_RewardTip& tip = t.make("Tip0", 0.0f);
  t.rig.frame();
  EXPECT_TRUE(tip.leaving());
  t.rig.advance(1.2f);
  EXPECT_TRUE(t.gone("Tip0"));
}

TEST(Pop_RewardTip, TheServersTextShowsWithoutMarkupAndCut) {
  TipRig t;
  const std::string long_text(Pop_RewardTip::kMaxTipLength + 50, 'a');
  Pop_RewardTip& tip = t.make("TipLong", 3.0f, "[url=x]" + long_text);
  EXPECT_FALSE(tip.tip->supportEncoding);
  EXPECT_EQ(tip.tip->text.size(), Pop_RewardTip::kMaxTipLength);
  EXPECT_EQ(tip.tip->text.substr(0, 7), "[url=x]");
}

// The package's template through the panel manager: the tip under its root, the text on its label.
TEST(Pop_RewardTip, ThePackagesTemplateShowsTheTip) {
  TipRig t;
  InstallMissionScreens();
  Corvane::UI::UIManager& manager = t.rig.makeManager();
  manager.popRewardTip("+100 coin", 1.0f);
  plat::GameObject* made = manager.gameObject().FindChild("POP_RewardTip(Clone)");
  ASSERT_NE(made, nullptr);
  auto* tip = made->GetComponent<Pop_RewardTip>();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->tip);
  EXPECT_EQ(tip->tip->text, "+100 coin");
  t.rig.advance(2.5f);
  EXPECT_EQ(manager.gameObject().FindChild("POP_RewardTip(Clone)"), nullptr);
}

}  // namespace
