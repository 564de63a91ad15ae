// The result screen's timed parts and its ways out: the count-ups, the stars, the
// honour bar, leaving with and without a screenshot, and an entry without a report.
#include "battle/screens/result/BattleEnd_View.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ProgressBar.h"
#include "tests/battle/screens/BattleResultRig.h"
#include "tests/support/UiEffects.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using battle_result_testing::BattleResultRig;
using Corvane::UI::UiTag;
using Corvane::UI::UITopManager;

// The step is the total spread over 75 frames but at least 1: 7500 gives 100, 150 gives 2, and 50
// gives 1. A total that the step doesn't divide ends with a shorter step, so 151 goes from 150 to
// 151.
TEST(BattleEndCountUp, StepsATotalOverSeventyFiveFramesAndAlwaysEndsOnIt) {
  struct Case {
    int total;
    int step;
  };
  for (const Case c : {Case{150, 2}, Case{151, 2}, Case{50, 1}, Case{74, 1}, Case{1, 1}, Case{7500, 100}}) {
    SCOPED_TRACE(c.total);
    BattleResultRig rig;
    BattleEnd_View& view = rig.open(BattleResultRig::report(true, c.total, 0));
    std::vector<int> shown{rig.model().MetalTotalProperty.get()};
    // 120 frames are enough for these cases, the longest being 151 with 76 values. A larger total
    // that still steps by 1 could need more.
    for (int frame = 0; frame < 120; ++frame) {
      rig.frame();
      // Recorded on change only, so the frames after the count has ended add nothing and the size
      // is the number of steps.
      if (shown.back() != rig.model().MetalTotalProperty.get()) shown.push_back(rig.model().MetalTotalProperty.get());
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.step) << "the first step shows at once";
    EXPECT_EQ(shown.back(), c.total);
    // The loop stops before the last value, whose step may be the shorter remainder.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], c.step);
    // Division rounded up: (151 + 1) / 2 = 76 values, and (7500 + 99) / 100 = 75.
    EXPECT_EQ(static_cast<int>(shown.size()), (c.total + c.step - 1) / c.step);
    EXPECT_EQ(rig.model().CrystalTotalProperty.get(), 0) << "a total of 0 counts nothing";
    EXPECT_TRUE(view.InfoVisible);
  }
}

// Here each frame is recorded, changed or not, so the index is the frame number. Entry 0 is read
// before any frame runs and is already 2; entry 74 is 150, and the later ones stay there.
TEST(BattleEndCountUp, OneHundredFiftyShowsTwoFourAndSoOnInSeventyFiveFrames) {
  BattleResultRig rig;
  rig.open(BattleResultRig::report(true, 150, 0));
  std::vector<int> shown{rig.model().MetalTotalProperty.get()};
  for (int frame = 0; frame < 80; ++frame) {
    rig.frame();
    shown.push_back(rig.model().MetalTotalProperty.get());
  }
  for (int i = 0; i < 75; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], 2 * (i + 1)) << "frame " << i;
  EXPECT_EQ(shown.back(), 150);
}

TEST(BattleEndStars, LightAtTheirDelaysUpToThree) {
  struct Case {
    int level;
    bool win;
    int lit;
  };
  for (const Case c : {Case{3, true, 3}, Case{5, true, 3}, Case{0, true, 0}, Case{2, true, 2}, Case{3, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.level << (c.win ? " won" : " lost"));
    BattleResultRig rig;
    auto report = BattleResultRig::report(c.win);
    report->starLevel = static_cast<std::int8_t>(c.level);
    BattleEnd_View& view = rig.open(report);
    const float opened = rig.h.engine().time().time();
    std::vector<float> litAt;
    // The third star lights at 1.75 s. A fourth at the same spacing would come at 2.25 s, still
    // inside this window, so level 5 would be caught lighting too many.
    while (rig.h.engine().time().time() - opened < 2.5f) {
      rig.frame();
      while (litAt.size() < rig.effectsShown()) litAt.push_back(rig.h.engine().time().time() - opened);
    }
    ASSERT_EQ(static_cast<int>(litAt.size()), c.lit);
    for (std::size_t i = 0; i < litAt.size(); ++i) {
      // The delays are 0.75, 1.25 and 1.75 s. The tolerance is needed because a star is noticed
      // only after the frame that lights it.
      EXPECT_NEAR(litAt[i], 0.75f + 0.5f * static_cast<float>(i), 0.011f);
      EXPECT_TRUE(testing_support::PlaysAt(*rig.effects, BattleEnd_View::kStarEffect, view.stars[i].get())) << "star " << i;
    }
    if (c.win) {
      EXPECT_EQ(rig.model().StarLevelProperty.get(), c.lit);
    }
  }
}

// The fill is score over need, held between 0 and 1: 50 / 200 = 0.25, 500 / 200 = 2.5 becomes 1,
// and -5 becomes 0.
TEST(BattleEndExpBar, FillsTheShareOfTheRankClampedAndNothingForAnEmptyRank) {
  struct Case {
    std::int32_t score;
    std::int32_t need;
    float fill;
  };
  for (const Case c : {Case{50, 200, 0.25f}, Case{500, 200, 1.0f}, Case{-5, 200, 0.0f}, Case{50, 0, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << c.score << "/" << c.need);
    BattleResultRig rig;
    auto report = BattleResultRig::report(false);
    report->award->rankScore = c.score;
    // The need of 200 comes from the kRank row, not from the case; the case value only chooses
    // between that rank and none. Without a rank there is nothing to divide by, and the bar stays
    // empty.
    report->award->honorSid = c.need > 0 ? BattleResultRig::kRank : 0;
    BattleEnd_View& view = rig.open(report);
    ASSERT_TRUE(view.expBar);
    EXPECT_FLOAT_EQ(view.expBar->value(), c.fill);
  }
}

TEST(BattleEndLeaving, CloseWithoutAScreenshotLeavesAtOnceAndZeroesTheCounts) {
  BattleResultRig rig;
  auto report = BattleResultRig::report(false, 40, 30);
  report->MetalRefineAdd = 9;
  rig.open(report);
  rig.frame();
  // A defeat shows its full total after one frame, where a victory would still be counting up to
  // 40 by ones.
  EXPECT_EQ(rig.model().MetalTotalProperty.get(), 40);
  rig.model().Close();
  rig.frame();
  EXPECT_EQ(rig.current(), UiTag::MainScreen);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_EQ(rig.model().MetalTotalProperty.get(), 0);
  EXPECT_EQ(rig.model().CrystalTotalProperty.get(), 0);
  EXPECT_EQ(rig.model().MetalRefineAddProperty.get(), 0);
  EXPECT_FALSE(rig.view().InfoVisible);
}

TEST(BattleEndLeaving, CloseWithAScreenshotAsksFirstCancellingLeavesConfirmingShares) {
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    BattleResultRig rig;
    auto shot = std::make_shared<plat::ui::Image>();
    rig.share->keepScreenshot(shot);
    rig.open(BattleResultRig::report(true));
    // The victory report lists no losses, so an entry is added by hand; otherwise the check that
    // Close empties the list would prove nothing.
    rig.model().DiedShips.add(std::make_shared<BattleShipButton>("ic", 1, false));
    rig.model().Close();
    rig.frame();
    EXPECT_TRUE(rig.model().DiedShips.empty());
    EXPECT_EQ(rig.current(), UiTag::BattleResult) << "the dialog asks first";
    Dialog_View* dialog = UITopManager::DialogView();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->model->Msg(), "Share_Battle_Texture");
    // The right button confirms and opens the share popup over the result screen, which stays
    // current. The left button declines, leaves for the main screen and so drops the kept image.
    if (confirm) {
      dialog->model->rightButton();
      rig.frame();
      EXPECT_EQ(rig.current(), UiTag::BattleResult);
      plat::GameObject* pop = rig.h.engine().Find("POP_Share(Clone)");
      ASSERT_NE(pop, nullptr);
      auto* probe = pop->GetComponent<testing_support::Probe_View>();
      ASSERT_NE(probe, nullptr);
      ASSERT_EQ(probe->lastArgs.size(), 1u);
      // Compares pointers: the popup must receive the kept image itself, as its single argument.
      EXPECT_EQ(*Corvane::UI::ArgAt<std::shared_ptr<const plat::ui::Image>>(probe->lastArgs, 0), shot);
    } else {
      dialog->model->leftButton();
      rig.frame();
      EXPECT_EQ(rig.current(), UiTag::MainScreen);
      EXPECT_EQ(rig.share->curTexture(), nullptr) << "hiding drops the screenshot";
    }
  }
}

TEST(BattleEndLeaving, EnteredWithoutAReportItLogsAndLeavesTheBattle) {
  BattleResultRig rig;
  // Set to a running battle first, so that BATTLE_END below can only come from the screen's own
  // way out.
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  rig.open(nullptr);
  rig.frame();
  rig.frame();
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "without a battle report"), 1);
  EXPECT_EQ(rig.current(), UiTag::MainScreen);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
}

}  // namespace
