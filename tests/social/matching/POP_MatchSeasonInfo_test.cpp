// The season settlement pop-up: the old season's page from the push, the new
// season's on the first close, and the second close with what it lets go on;
// one pop-up at a time; the wing fill.
#include "social/matching/POP_MatchSeasonInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/anim/Animator.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/Sprite.h"
#include "tests/social/matching/MatchPopupRig.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiEffects.h"
#include "tests/support/WidgetShown.h"

namespace {

using match_popup_testing::MatchPopupRig;
using Settlement = Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO;

// Builds a settlement with both pages' texts and icons. Reward i has the mark x(i+1) and quality
// i, so the first has quality 0 and the second quality 1, which covers both sides of the quality
// frame's rule.
std::shared_ptr<const Settlement> settlement(int rewards) {
  auto s = std::make_shared<Settlement>();
  s->set_settle_tip("Season over");
  s->set_segment_path("IC_gold");
  s->set_new_seg_tip("New season");
  s->set_new_seg_path("IC_iron");
  for (int i = 0; i < rewards; ++i) {
    Proto::Reward* r = s->add_reward();
    r->set_path("IC_r" + std::to_string(i));
    r->set_foot_mark("x" + std::to_string(i + 1));
    r->set_quality(i);
  }
  return s;
}

// Records the close hook and two events in one list, so their order among each other can be
// checked.
class SeasonInfoTest : public ::testing::Test {
 protected:
  SeasonInfoTest() {
    // A static hook that captures this fixture, which is why the destructor has to empty it.
    POP_MatchSeasonInfo::closePopView = [this] { heard.push_back("ClosePopView"); };
    for (auto [event, name] : {std::pair{EGameEvent::E_SCV_OPEN, "E_SCV_OPEN"},
                               std::pair{EGameEvent::E_Close_SeasonInfo, "E_Close_SeasonInfo"}}) {
      subscriptions.emplace_back(
          Messenger::AddListener(event, Listener<>(this, name, [this, name = std::string(name)] { heard.push_back(name); })));
    }
  }
  ~SeasonInfoTest() override { POP_MatchSeasonInfo::closePopView = {}; }

  // Sends a settlement the way the manager does and gives a frame. When a pop-up is already open,
  // the one returned is the old one.
  POP_MatchSeasonInfo* push(std::shared_ptr<const Settlement> s) {
    MatchingManager::CreateSeasonInfoPage({std::move(s)});
    rig.frame();
    return rig.popup<POP_MatchSeasonInfo>("POP_MatchSeasonInfo");
  }

  // Members go in reverse order: the subscriptions end first, then the list their callbacks write
  // to, and the rig last.
  MatchPopupRig rig;
  std::vector<std::string> heard;
  std::vector<Messenger::Subscription> subscriptions;
};

// Runs the whole cycle twice, with a mission held and with none, because the second close opens
// the missions only when there are some. The second pass also shows that a closed pop-up leaves
// nothing behind that blocks the next.
TEST_F(SeasonInfoTest, TwoClosesTurnThePageThenCloseOnce) {
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  for (bool missions : {true, false}) {
    SCOPED_TRACE(missions ? "with missions" : "no missions");
    auto map = std::make_shared<Player::MissionMap>();
    if (missions) (*map)[7] = testing_support::row<Mission>(7);
    Player::player->Missions(map);
    heard.clear();
    POP_MatchSeasonInfo* view = push(settlement(2));
    ASSERT_NE(view, nullptr);
    POP_MatchSeasonInfo_Model& model = *view->m_model;
    EXPECT_EQ(model.PageTypeProperty.get(), POP_MatchSeasonInfo_Model::Type_Old);
    auto* animator = view->gameObject().GetComponent<plat::Animator>();
    ASSERT_NE(animator, nullptr) << "the template's animator";
    // A zero step lets the animator act on the trigger set by the show without moving the
    // animation on.
    animator->Update(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("show")) << "fired by the show";
    EXPECT_EQ(model.TitleProperty.get(), "Season over");
    EXPECT_EQ(model.IconProperty.get(), "IC_gold");
    ASSERT_EQ(model.AwardList.size(), 2u);
    EXPECT_EQ(model.AwardList.at(1)->IconProperty.get(), "IC_r1");
    EXPECT_EQ(model.AwardList.at(1)->CountProperty.get(), "x2");
    EXPECT_FALSE(model.AwardList.at(0)->ShowQualityProperty.get()) << "quality 0";
    EXPECT_TRUE(model.AwardList.at(1)->ShowQualityProperty.get());
    ASSERT_EQ(effects.temporaryEffects.size(), 1u) << "the page effect of the show";
    // Off the origin, so that the page turn's effect shows where it plays.
    plat::GameObject* icon = view->m_center.get();
    ASSERT_NE(icon, nullptr);
    icon->transform().setLocalPosition({40.0f, 30.0f, 0.0f});
    // The effect of the show is dropped here, so the check after the first close can only find the
    // one made by the page turn.
    effects.temporaryEffects.clear();

    (*model.FindCommand("Close"))();
    EXPECT_TRUE(testing_support::PlaysAt(effects, "UI_Eff_ POP_Upgrade", icon)) << "the page turn's effect at the rank icon";
    effects.temporaryEffects.clear();
    EXPECT_EQ(model.PageTypeProperty.get(), POP_MatchSeasonInfo_Model::Type_New);
    EXPECT_EQ(model.TitleProperty.get(), "New season");
    EXPECT_EQ(model.IconProperty.get(), "IC_iron");
    EXPECT_EQ(model.AwardList.size(), 2u) << "the rewards stay";
    // The first close just turns the page: nothing is told to go on, and the flag still blocks
    // another settlement.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(MatchingManager::hasMatchSeasonPage);

    (*model.FindCommand("Close"))();
    rig.frame();
    EXPECT_EQ(rig.popup<POP_MatchSeasonInfo>("POP_MatchSeasonInfo"), nullptr);
    EXPECT_FALSE(MatchingManager::hasMatchSeasonPage);
    // The order matters: the missions event comes first when there are missions, then the close
    // hook, then the event of the closed page.
    const std::vector<std::string> expected =
        missions ? std::vector<std::string>{"E_SCV_OPEN", "ClosePopView", "E_Close_SeasonInfo"}
                 : std::vector<std::string>{"ClosePopView", "E_Close_SeasonInfo"};
    EXPECT_EQ(heard, expected);
  }
}

// The first settlement has no rewards and the second has three, so a list that stays empty shows
// the open pop-up was neither replaced nor refilled.
TEST_F(SeasonInfoTest, OnePopUpAtATimeAndNoRewardsShowsAnEmptyList) {
  POP_MatchSeasonInfo* first = push(settlement(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_model->AwardList.size(), 0u);
  MatchingManager::CreateSeasonInfoPage({settlement(3)});
  rig.frame();
  EXPECT_EQ(rig.popup<POP_MatchSeasonInfo>("POP_MatchSeasonInfo"), first);
  EXPECT_EQ(first->m_model->AwardList.size(), 0u) << "the second push opens nothing";
  // Two calls are needed: the first turns to the new season's page, the second closes.
  first->Exit();
  first->Exit();
  rig.frame();
  POP_MatchSeasonInfo* next = push(settlement(3));
  ASSERT_NE(next, nullptr) << "after the close the next push opens a new one";
  EXPECT_EQ(next->m_model->AwardList.size(), 3u);
  // The flag stands at true on a newly opened pop-up, whatever the one before went through.
  EXPECT_TRUE(next->bNext);
}

TEST_F(SeasonInfoTest, ThePagesAnimationFillsTheWingInAboutASecond) {
  POP_MatchSeasonInfo* view = push(settlement(1));
  auto* wing = plat::FindChildComponent<plat::ui::Sprite>(view->gameObject(), "Middle/SK_upgrade_wing_07");
  ASSERT_NE(wing, nullptr);
  rig.frame();
  // The fill is hardly begun after the first frames, so it grows over time and is not set at once.
  EXPECT_LT(wing->fillAmount, 0.1f) << "the show animation's event starts the fill";
  rig.advance(0.5f);
  // Half a second in, a fill of about one second should stand near 0.5. The wide limits allow for
  // the frames before and the length of a step.
  EXPECT_GT(wing->fillAmount, 0.3f);
  EXPECT_LT(wing->fillAmount, 0.7f);
  // Brings the total to 1.1 s, past the end, where the fill must rest at exactly 1.
  rig.advance(0.6f);
  EXPECT_FLOAT_EQ(wing->fillAmount, 1.0f);
}

// Looks at the built row objects and not just the model, so the template's bindings for the icon
// and the quality frame are covered too.
TEST_F(SeasonInfoTest, RewardsShowTheirQualityOnlyAboveZero) {
  POP_MatchSeasonInfo* view = push(settlement(2));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->m_model->AwardList.size(), 2u);
  rig.frame();
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The object built for the row; it is looked up after a frame has passed since the pop-up
    // opened.
    const plat::GameObject* row = view->m_model->AwardList.at(i)->itemObject.get();
    ASSERT_NE(row, nullptr);
    const auto* icon = plat::FindChildComponent<plat::ui::Sprite>(*row, "Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteName(), "IC_r" + std::to_string(i));
    const plat::GameObject* quality = row->FindChild("Quality");
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(testing_support::widgetShown(quality), i == 1) << "quality 0 shows no frame";
  }
}

}  // namespace
