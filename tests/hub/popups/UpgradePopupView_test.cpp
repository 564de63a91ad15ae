/*
 * Opens the level-up pop-up in a rigged UI tree and checks what the player would see: labels, the
 * Close button, the animator and the effects. Each test goes through open(), which puts the pages
 * into CommonManager, asks POP_Upgrade_View for the pop-up and runs one frame. The constructor
 * hooks the opener to the rig's UI root, which is why the paths built by at() find the copy. The
 * close events gather in one vector, so their order can be compared too.
 */
#include "hub/popups/UpgradePopup_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "player/CommonManager.h"
#include "tests/hub/HubRig.h"
#include "tests/support/UiEffects.h"
#include "ui/popups/PopupOpeners.h"

namespace {

using hub_testing::HubRig;

class UpgradeViewTest : public ::testing::Test {
 protected:
  // The panel root and the listeners are set before a test opens anything: the copy then has its
  // parent, and no event is missed.
  UpgradeViewTest() {
    rig.makePlayer();
    PopupOpenerHooks openers;
    openers.panelRoot = [this] { return &rig.ui.root(); };
    PopupOpeners::SetHooks(std::move(openers));
    for (EGameEvent e : {EGameEvent::E_LevelChangeEffect, EGameEvent::E_Close_PlayerUpPage}) {
      subs.emplace_back(Messenger::AddListener(e, Listener<>(this, "ev", [this, e] {
        events.push_back(e == EGameEvent::E_LevelChangeEffect ? "E_LevelChangeEffect" : "E_Close_PlayerUpPage");
      })));
    }
  }

  // The list has to be in place before the handler runs, since the handler takes no pages itself.
  // Null comes back when the pop-up could not open.
  POP_Upgrade_View* open(std::vector<UpgradeInfo> list) {
    dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"))->upgradeInfoList = std::move(list);
    POP_Upgrade_View* view = POP_Upgrade_View::PlayerUpgradeHandler();
    rig.frame();
    return view;
  }

  // The path holds the copy's name with its "(Clone)" suffix; "Level" gives
  // "UIRoot/POP_Upgrade(Clone)/Content/Level".
  static std::string at(const std::string& child) { return "UIRoot/POP_Upgrade(Clone)/Content/" + child; }

  // False covers a missing object, an object without a label and a disabled label alike, so a
  // false check tells more beside a true one for a sibling path.
  bool labelShown(const std::string& path) {
    plat::GameObject* object = rig.h.engine().Find(path);
    auto* label = object ? object->GetComponent<plat::ui::Label>() : nullptr;
    return label && label->enabled();
  }

  HubRig rig;
  std::vector<std::string> events;
  // Declared last and so destroyed first: the listeners end while the vector they write to still
  // exists.
  std::vector<Messenger::Subscription> subs;
};

TEST_F(UpgradeViewTest, OpensANewCopyUnderThePanelsAndShowsTheLevelAndOnlyTheRewardsGiven) {
  EXPECT_EQ(PopupOpeners::GetUpgradeobj(), nullptr);
  // With the root at scale 2, a copy that kept its world size would get a local scale of 0.5; the
  // check for one below would catch that.
  rig.ui.root().transform().setLocalScale({2, 2, 2});
  // Level 12, no crystal, 300 metal, 50 Umoney. The zero takes no slot, so 300 fills the first and
  // 50 the second.
  POP_Upgrade_View* view = open({{12, 0, 300, 50}});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(PopupOpeners::GetUpgradeobj(), &view->gameObject());
  EXPECT_EQ(view->gameObject().parent(), &rig.ui.root());
  EXPECT_EQ(view->gameObject().transform().localScale(), plat::Vector3::one);
  EXPECT_EQ(rig.ui.text(at("Level")), "12");
  EXPECT_TRUE(labelShown(at("Level")));
  EXPECT_EQ(rig.ui.text(at("Award1/Value")), "300");  // metal comes first
  EXPECT_EQ(rig.ui.text(at("Award2/Value")), "50");
  EXPECT_TRUE(labelShown(at("Award2/Value")));
  EXPECT_FALSE(labelShown(at("Award3/Value"))) << "no crystal, so no third slot";
}

TEST_F(UpgradeViewTest, CloseButtonIsBarredForASecondThenClosesAndMovesTheQueueOn) {
  ASSERT_NE(open({{3, 10, 20, 30}}), nullptr);
  rig.views().hooks.panelManagerExists = [] { return true; };
  // Set by hand, so that the last check sees closing turn it to false.
  rig.views().hasPop = true;
  // The click itself succeeds even while closing is barred; the pop-up still being there and the
  // empty event list show that it had no effect.
  ASSERT_TRUE(rig.ui.click(at("Close")));
  EXPECT_NE(PopupOpeners::GetUpgradeobj(), nullptr) << "closing is barred at first";
  EXPECT_TRUE(events.empty());

  rig.advance(1.1f);
  ASSERT_TRUE(rig.ui.click(at("Close")));
  rig.frame();
  EXPECT_EQ(PopupOpeners::GetUpgradeobj(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"E_LevelChangeEffect", "E_Close_PlayerUpPage"}));
  EXPECT_FALSE(rig.views().hasPop) << "the main hub's queue may show its next pop-up";
}

TEST_F(UpgradeViewTest, EveryShowFiresThePackagedAnimatorAndTheEffectsPlayAtTheWing) {
  // Effects and camera are installed before open(), because the first effect has already been made
  // by the time open() returns.
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  POP_Upgrade_View* view = open({{3}});
  ASSERT_NE(view, nullptr);
  auto* animator = view->gameObject().GetComponent<plat::Animator>();
  ASSERT_NE(animator, nullptr) << "the template's animator";
  // A step of zero seconds takes up the fired trigger without letting the "show" state run on.
  animator->Update(0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("show")) << "fired by the first show";

  const plat::GameObject* wing = view->gameObject().FindChild("Middle/SK_upgrade_wing_01");
  ASSERT_NE(wing, nullptr);
  ASSERT_EQ(effects.temporaryEffects.size(), 1u);
  EXPECT_EQ(effects.temporaryEffects[0]->name, "UI_Eff_ POP_Upgrade");
  EXPECT_EQ(effects.temporaryEffects[0]->obj->transform().position(), wing->transform().position());
  rig.advance(0.2f);
  ASSERT_EQ(effects.permenantEffects.size(), 1u) << "the glow follows";
  EXPECT_EQ(effects.permenantEffects[0]->name, "UI_Eff_ POP_Upgrade_clow");
  EXPECT_EQ(effects.permenantEffects[0]->obj->transform().position(), wing->transform().position());

  // Waits until the first "show" has ended in "idle"; otherwise the check after the second show
  // could be seeing the first one still playing.
  rig.advance(1.0f);
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  view->popup()->show();
  animator->Update(0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("show")) << "and by every later show";
}

TEST_F(UpgradeViewTest, AMissingTemplateOpensNothingAndSaysWhy) {
  rig.withholdTemplate("POP_Upgrade");
  EXPECT_EQ(open({{3}}), nullptr);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "POP_Upgrade not opened: its template is missing"), 1);
}

}  // namespace
