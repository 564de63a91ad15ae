// The solo end pop-up: the colours of zero changes, doubled rewards in their
// order (a reward without its Props row skipped and logged), a settlement
// without the player's own entry, the close on the matching screen or elsewhere,
// the 2 s delayed show over a battle, cancelled by a hide, and the pop-up kept
// by the matching screens, loaded again once destroyed.
#include "social/matching/SoloEnd_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/ResourceDefine.h"
#include "player/map/Slg.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/Collider.h"
#include "player/match3v3/SoloManager.h"
#include "social/matching/MatchScreens.h"
#include "tests/social/matching/SoloScreensRig.h"
#include "tests/support/FrameTints.h"

namespace {

using solo_testing::SoloScreensRig;
using solo_testing::UiTag;
using testing_support::matchReply;
using testing_support::soloPlayer;
using testing_support::soloSettlement;

// Delivers the settlement and answers the pop-up's model.
SoloEnd_Model& settle(SoloScreensRig& rig, const Proto::LOGIC_CLIENT_SOLO_ENDINFO& settlement) {
  // The model is read without running a frame, so the texts must be filled while the settlement is
  // handled. EXPECT is used because gtest's ASSERT macros need a function returning void.
  rig.deliver(matchReply(4509, settlement));
  auto* view = dynamic_cast<SoloEnd_View*>(MatchScreens::instance().soloEnd());
  EXPECT_NE(view, nullptr);
  return *view->model;
}

// Writes a cell as icon, amount and quality colour, leaving the colour out when it is empty:
// "IC_core 6 f57a25", but "IC_stone 200".
std::vector<std::string> awardCells(const SoloEnd_Model& m) {
  std::vector<std::string> out;
  for (const auto& a : m.AwardList.items()) {
    out.push_back(a->AwardIcon.get() + " " + std::to_string(a->amount) + (a->Quality.get().empty() ? "" : " " + a->Quality.get()));
  }
  return out;
}

// A change other than zero is coloured by its sign. Zero depends on the result: 1 is a win for the
// own side, 2 a win for the opponent, and 0 leaves both sides green.
TEST(SoloEnd, ZeroChangesAreGreenOnlyForTheSideThatDidNotLose) {
  struct Case {
    std::int32_t change;
    std::int32_t result;
    bool own;
    const char* text;
  };
  // The -7 is red although result 1 favours the own side, so the sign outranks the result. Green
  // zeros read "+0" and red ones "0"; result 3 makes the own zero red.
  const Case cases[] = {
      {12, 2, false, "[34bb45]+12"}, {-7, 1, true, "[ff3f3f]-7"},  {0, 1, true, "[34bb45]+0"},
      {0, 1, false, "[ff3f3f]0"},    {0, 2, false, "[34bb45]+0"}, {0, 2, true, "[ff3f3f]0"},
      {0, 0, true, "[34bb45]+0"},    {0, 0, false, "[34bb45]+0"}, {0, 3, true, "[ff3f3f]0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SoloEnd_Model::ChangeText(c.change, c.result, c.own), c.text) << c.change << " " << c.result << " " << c.own;
  }
}

TEST(SoloEnd, EachSettlementShowsTheKeptPopUpAndADestroyedOneIsLoadedAgain) {
  SoloScreensRig rig;
  const auto settlement = soloSettlement(1, {soloPlayer("me", 5)});
  SoloEnd_Model& first = settle(rig, settlement);
  SoloEnd_View* kept = dynamic_cast<SoloEnd_View*>(MatchScreens::instance().soloEnd());
  ASSERT_NE(kept, nullptr);
  // Comparing addresses shows that the second settlement filled the same model instead of loading
  // another pop-up.
  EXPECT_EQ(&settle(rig, settlement), &first);
  EXPECT_EQ(MatchScreens::instance().soloEnd(), kept);
  // Destroyed at once, without waiting for a frame. From here on first and kept point to destroyed
  // objects and must not be used.
  rig.h.engine().DestroyImmediate(kept->gameObject());
  EXPECT_EQ(MatchScreens::instance().soloEnd(), nullptr);
  settle(rig, settlement);
  EXPECT_NE(MatchScreens::instance().soloEnd(), nullptr);
}

TEST(SoloEnd, BothSidesAndTheRewardsInOrderDoubled) {
  SoloScreensRig rig;
  // The rival comes first in the list, so the sides must be told apart by user and not by
  // position.
  SoloEnd_Model& m = settle(rig, soloSettlement(1, {soloPlayer("rival", -9), soloPlayer("me", 0, 100, 0, {{502, 3}, {999, 4}, {501, 1}}, true)}));
  EXPECT_EQ(m.EndIndex.get(), 1);
  EXPECT_EQ(m.Selfname.get(), "role_me");
  EXPECT_EQ(m.SelfCorp.get(), "corps_me");
  EXPECT_EQ(m.SelfIcon.get(), ResourceDefine::GetHeadWithIndex(4));
  EXPECT_EQ(m.SelfAva.get(), "[ffd700]<seg_gold>");
  EXPECT_EQ(m.SelfSocre.get(), "300        [34bb45]+0");
  EXPECT_EQ(m.SelfMine.get(), 100);
  EXPECT_TRUE(m.IsDouble.get());
  // The last argument doubles the amounts: 100 becomes 200, 3 becomes 6 and 1 becomes 2, while
  // SelfMine above keeps the plain 100. Sid 999 leaves no gap, and 502 stays ahead of 501 as sent.
  EXPECT_EQ(awardCells(m), (std::vector<std::string>{"IC_stone 200", "IC_core 6 f57a25", "IC_part 2 00a0e9"}));
  // The cells show their quality as a tinted frame; a resource has none.
  rig.frame();
  EXPECT_EQ(testing_support::FrameTints(MatchScreens::instance().soloEnd()->gameObject().FindChild("AwardList"), "Quality"),
            (std::vector<std::string>{"", "f57a25", "00a0e9"}));
  EXPECT_TRUE(rig.log.contains("999"));
  EXPECT_EQ(m.Enemyname.get(), "role_rival");
  EXPECT_EQ(m.EnemySocre.get(), "291     [ff3f3f]-9");
  // The settlement itself ends the battle mode, even when the pop-up is shown straight away.
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's template binds what the pop-up and its cells have";
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "Template ui/SoloEnd"), 0) << "every field of the template reads";

  // Here the doubling is off, so 50 stays 50. The cells of the first settlement must be gone, as
  // the same model is filled again.
  SoloEnd_Model& again = settle(rig, soloSettlement(2, {soloPlayer("me", -4, 0, 50, {}, false)}));
  EXPECT_EQ(&again, &m);
  EXPECT_EQ(awardCells(m), (std::vector<std::string>{"IC_Umoney_01 50"}));
  EXPECT_EQ(m.Enemyname.get(), "role_rival");  // no opponent entry: kept
}

TEST(SoloEnd, ASettlementWithoutTheOwnEntryClearsTheOwnSide) {
  SoloScreensRig rig;
  // Fills the own side first; without these values the clearing checked below would pass on a
  // pop-up that was empty anyway.
  SoloEnd_Model& m = settle(rig, soloSettlement(1, {soloPlayer("me", 5, 80, 0, {}, true)}));
  ASSERT_EQ(m.AwardList.size(), 1u);
  // The returned model is ignored because the pop-up is kept: m is still the one being filled.
  settle(rig, soloSettlement(2, {soloPlayer("rival", 5)}));
  EXPECT_EQ(m.Selfname.get(), "");
  EXPECT_EQ(m.SelfSocre.get(), "");
  EXPECT_EQ(m.SelfMine.get(), 0);
  EXPECT_FALSE(m.IsDouble.get());
  EXPECT_EQ(m.AwardList.size(), 0u);
  EXPECT_EQ(m.Enemyname.get(), "role_rival");
}

TEST(SoloEnd, ClosingStaysOnTheMatchingScreenOrOpensTheHub) {
  // Each starting screen gets its own rig, so the first close cannot influence the second.
  for (UiTag from : {UiTag::MatchingInterface, UiTag::MainScreen}) {
    SoloScreensRig rig;
    rig.manager->Enter(from);
    rig.frame();
    Slg::instance().CurSlgType = SlgType::SoloWar;
    SoloEnd_Model& m = settle(rig, soloSettlement(1, {soloPlayer("me", 5)}));
    EXPECT_TRUE(m.UIState());
    // This pointer is read again after Close(), which works because closing hides the kept pop-up
    // rather than destroying it.
    const plat::ui::Collider* close = plat::FindChildComponent<plat::ui::Collider>(m.view->gameObject(), "Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->enabled());
    m.view->Close();
    rig.frame();
    EXPECT_FALSE(m.UIState());
    EXPECT_FALSE(close->enabled()) << "the closed pop-up leaves the screen";
    const bool stays = from == UiTag::MatchingInterface;
    EXPECT_EQ(rig.manager->currentTag, stays ? UiTag::MatchingInterface : UiTag::Expedition_View);
    if (!stays) {
      // The hub opens with an empty history, so there is no earlier screen to go back to.
      EXPECT_TRUE(rig.manager->UIHistory.empty());
    }
  }
}

// Over a battle, the settlement fills the model and resets the battle mode at once; only the
// showing waits.
TEST(SoloEnd, OverABattleItShowsTwoSecondsLaterUnlessHiddenMeanwhile) {
  for (bool hideFirst : {false, true}) {
    SoloScreensRig rig;
    rig.manager->Enter(UiTag::Battle);
    rig.frame();
    BattleManager::battleMode = BattleType::SLG;
    SoloEnd_Model& m = settle(rig, soloSettlement(1, {soloPlayer("me", 5)}));
    EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
    EXPECT_EQ(m.Selfname.get(), "role_me");
    EXPECT_FALSE(m.UIState());
    // Half way through the 2 s wait. The second step brings the total to 2.2 s, past the moment of
    // showing, so a pop-up still hidden then was cancelled by hide().
    rig.advance(1.0f);
    if (hideFirst) m.view->hide();
    rig.advance(1.2f);
    EXPECT_EQ(m.UIState(), !hideFirst) << hideFirst;
  }
}

}  // namespace
