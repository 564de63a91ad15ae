// The military ranks page: the integral without separators, the player's rank among the
// banners, the tiers' colours and heights laid out once, the season countdown, the
// anchors, and the reward strip: opened on the player's rank, wrapping by a true modulo,
// sizes around the centre (a short strip keeps the centre's size), a drag's 128, and
// nothing on an empty strip or an item that is not named by its position.
#include "social/rankings/Rank_Model.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "tests/social/rankings/RankScreenRig.h"
#include "tests/support/AnchorEdges.h"

namespace {

using rank_screen_testing::RankRigOptions;
using rank_screen_testing::RankScreenRig;

// The strip's sprite sizes in strip order.
std::vector<int> stripSizes(const Rank_Model& model) {
  std::vector<int> sizes;
  // An item without a sprite counts as -1, so it fails the size comparison instead of
  // dereferencing null.
  for (const auto& item : model.RewardList.items()) sizes.push_back(item->uiSp ? item->uiSp->width : -1);
  return sizes;
}

TEST(RankMilitaryTest, TheIntegralAndThePlayersBanner) {
  struct Case {
    std::int16_t honorSid;
    std::int32_t score;
    const char* integral;
    int current;  // -1: none
  };
  // The integral is the score plus the floor of the player's rank row: 12345 + 2000 = 14345 for
  // rank 3. Sid 99 has no row, so its score of 50 is dropped, the text reads 0 and no banner is
  // current.
  const std::vector<Case> cases{{3, 12345, "Integral:14345", 2}, {1, 0, "Integral:0", 0}, {99, 50, "Integral:0", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.honorSid);
    RankScreenRig rig;
    Player::player->HonorSid(c.honorSid);
    Player::player->Score(c.score);
    Rank_Model& model = *rig.open().model;
    EXPECT_EQ(model.RankIndex.get(), Rank_Model::TAB_P_MILITARY);
    EXPECT_EQ(model.RankCount.get(), c.integral);
    ASSERT_EQ(model.MilitaryList.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(model.MilitaryList.at(i)->IsCurrent.get(), static_cast<int>(i) == c.current) << i;
    }
    // Without a matching rank the bar index falls back to 0, the value the first rank also gives,
    // so it cannot tell the two apart.
    EXPECT_EQ(model.GetRankBarIndex(), c.current < 0 ? 0 : c.current);
  }
}

TEST(RankMilitaryTest, BannersTakeTheirTiersLookOnceAndKeepTheirRows) {
  RankScreenRig rig;
  Rank_View& view = rig.open();
  Rank_Model& model = *view.model;
  const auto top = model.MilitaryList.at(5);
  EXPECT_EQ(top->Title.get(), "rank_6");
  EXPECT_EQ(top->Score.get(), 5000);
  EXPECT_EQ(top->Index.get(), 6);
  EXPECT_EQ(top->Icon.get(), "IC_Rank_6");
  EXPECT_EQ(top->ColorA.get() + top->ColorB.get() + top->ColorC.get() + top->ColorD.get(), "852225ff5e61b93c409f2e32");
  EXPECT_EQ(model.MilitaryList.at(0)->ColorC.get(), "") << "tier 1 has two colours";
  // A tier without a look leaves its colours empty and its heights 0 instead of borrowing from a
  // neighbour.
  const auto outside = model.MilitaryList.at(6);
  EXPECT_EQ(outside->ColorA.get() + outside->ColorB.get(), "") << "tier 9";
  EXPECT_EQ(outside->height, 0);
  EXPECT_EQ(outside->indicateheight, 0);

  plat::GameObject* widget = top->itemObject.get();
  ASSERT_NE(widget, nullptr);
  auto* root = widget->FindChild("Root")->GetComponent<plat::ui::Sprite>();
  EXPECT_EQ(root->height, 530);
  EXPECT_EQ(widget->FindChild("indicate")->transform().localPosition().y, 260.0f);
  EXPECT_TRUE(top->isInit);
  // The 1 is a marker: if leaving the page and coming back ran the layout again, the height would
  // return to 530.
  root->height = 1;
  model.ClickPersonalGlobal();
  model.ClickMilitary();
  EXPECT_EQ(root->height, 1) << "laid out once per widget";
  plat::GameObject& other = rig.h.engine().CreateObject("OtherBanner");
  auto& otherRoot = rig.h.engine().CreateObject("Root", &other).AddComponent<plat::ui::Sprite>();
  top->ItemObjectInit(other);
  EXPECT_EQ(otherRoot.height, 530) << "a new widget is laid out";

  // A second opening keeps the banners and marks the player's rank anew.
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  Player::player->HonorSid(2);
  rig.open();
  // This compares pointers, so a list rebuilt with equal values would fail.
  EXPECT_EQ(model.MilitaryList.at(5), top);
  EXPECT_TRUE(model.MilitaryList.at(1)->IsCurrent.get());
}

TEST(RankMilitaryTest, TheSeasonCountdownRunsOnlyWhileTheSeasonHasTime) {
  {
    // The block destroys the first rig before the second is built, because the player and the
    // battle manager's season fields are static and shared.
    RankScreenRig rig;
    Rank_Model& model = *rig.open().model;
    rig.advance(2.1f);
    EXPECT_EQ(model.RankTime.get(), "") << "no season timer";
  }
  RankScreenRig rig;
  BattleManager::pvpTips = "Season ends in ";
  BattleManager::pvpCountDownEvent = std::make_shared<PvpCountDown>();
  BattleManager::pvpCountDownEvent->InitEvent(66, 100);
  Rank_Model& model = *rig.open().model;
  EXPECT_EQ(model.RankTime.get(), "") << "the first text comes a second later";
  // The season starts with 66 seconds, and the first text, one second after opening, reads 64.
  rig.advance(1.0f);
  EXPECT_EQ(model.RankTime.get(), "Season ends in 1minute4second");
}

TEST(RankMilitaryTest, TheStripOpensOnThePlayersRankAndWrapsAround) {
  RankScreenRig rig;
  Player::player->HonorSid(1);
  Rank_Model& model = *rig.open().model;
  ASSERT_EQ(model.RewardList.size(), 7u);
  EXPECT_EQ(model.RewardList.at(4)->itemObject->name(), "4") << "items are named by their position";
  model.ShowRankReward();
  EXPECT_TRUE(model.RankReward.get());
  EXPECT_EQ(model.CurIndex, 0);
  EXPECT_EQ(model.UbCount.get(), "x10");
  EXPECT_EQ(model.ScoreCount.get(), "x100");
  EXPECT_EQ(model.Military.get(), "rank_1");
  // A size depends on the distance from the centre around the ring: 160 at the centre, then 110,
  // 90 and 60. With the centre at 0, item 5 is two steps away going left, so it gets 90, not the
  // size of a fifth neighbour.
  EXPECT_EQ(stripSizes(model), (std::vector<int>{160, 110, 90, 60, 60, 90, 110}));

  model.LeftClick();
  // Stepping left from 0 gives -1, which must become 6; the plain % operator would leave it at -1
  // and index outside the list.
  EXPECT_EQ(model.CurIndex, 6) << "left of the first is the last";
  EXPECT_EQ(model.Military.get(), "rank_7");
  EXPECT_EQ(stripSizes(model), (std::vector<int>{110, 90, 60, 60, 90, 110, 160}));
  model.RightClick();
  EXPECT_EQ(model.CurIndex, 0);

  model.OnDrag();
  EXPECT_EQ(stripSizes(model), std::vector<int>(7, 128));
  model.OnBack();
  EXPECT_FALSE(model.RankReward.get());

  // An item renamed away from its position is refused.
  model.RewardList.at(3)->itemObject->setName("x");
  // The selection reads the position from the object's name. "x" gives none, so the centre stays
  // at 0 and one warning is logged.
  model.OnIconSelected(model.RewardList.at(3)->itemObject.get());
  EXPECT_EQ(model.CurIndex, 0);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "is not named by its position"), 1);
}

TEST(RankMilitaryTest, AShortStripKeepsItsCentreAndAnEmptyOneDoesNothing) {
  {
    RankScreenRig rig(RankRigOptions{.ranks = 3});
    Player::player->HonorSid(2);
    Rank_Model& model = *rig.open().model;
    model.ShowRankReward();
    EXPECT_EQ(model.CurIndex, 1);
    // With three items, three steps around the ring lead back to the centre and two steps right
    // are one step left. The nearest distance has to win, or the centre would shrink to 60 and a
    // neighbour to 90.
    EXPECT_EQ(stripSizes(model), (std::vector<int>{110, 160, 110}));
    model.RightClick();
    model.RightClick();
    EXPECT_EQ(model.CurIndex, 0);
    EXPECT_EQ(stripSizes(model), (std::vector<int>{160, 110, 110}));
  }
  RankScreenRig rig(RankRigOptions{.ranks = 0});
  Player::player->HonorSid(1);
  Rank_Model& model = *rig.open().model;
  model.ShowRankReward();
  model.LeftClick();
  model.RightClick();
  model.OnDrag();
  model.SetCharacterInfo(0);
  EXPECT_EQ(model.RewardList.size(), 0u);
  // The strip opens at the player's level minus one, so level 0 gives -1. Code that uses CurIndex
  // on an empty strip has to allow for that, and GetIndex must answer 0 instead of dividing by a
  // size of zero.
  EXPECT_EQ(model.CurIndex, -1) << "no rank row: level 0";
  EXPECT_EQ(model.GetIndex(5), 0);
  EXPECT_EQ(model.RankCount.get(), "Integral:0");
}

TEST(RankMilitaryTest, TheLeftButtonIsAnchoredWhenTheDeviceAsks) {
  for (const bool asks : {false, true}) {
    RankScreenRig rig(RankRigOptions{.needAnchors = asks});
    Rank_View& view = rig.open();
    ASSERT_TRUE(view.leftBtn);
    const plat::ui::Sprite& button = *view.leftBtn;
    // Comparing the match with the flag covers both cases: without the request the left edge must
    // not target the background.
    EXPECT_EQ(button.leftAnchor.target.get() == view.bg.get(), asks);
    if (!asks) continue;
    testing_support::ExpectAnchoredTo(button, view.bg.get(), {{0.0f, 88}, {0.0f, 136}, {0.5f, 95}, {0.5f, 135}});
  }
}

}  // namespace
