// The solo history screen: the standing texts (no corps, no rank, a segment row
// missing) and the rows refreshed in place as the history grows and shrinks.
#include "social/matching/SoloHistory_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ResourceDefine.h"
#include "core/tools/DateTexts.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/match3v3/SoloManager.h"
#include "tests/social/matching/SoloScreensRig.h"

namespace {

using solo_testing::SoloScreensRig;
using solo_testing::UiTag;
using testing_support::soloWar;

// Entering fills the model from the current statics, so tests set those first. The screen keeps
// its model when left, which lets them go on reading the first reference after opening it again.
SoloHistory_Model& openHistory(SoloScreensRig& rig) {
  rig.manager->Enter(UiTag::SoloHistory);
  rig.frame();
  return *rig.view<SoloHistory_View>(UiTag::SoloHistory)->model;
}

TEST(SoloHistory, TheStandingTexts) {
  SoloScreensRig rig;
  SoloManager::soloRank = 0;
  SoloManager::win_count = 3;
  SoloManager::solo_join_count = 7;
  SoloHistory_Model& m = openHistory(rig);
  // The name's opening bracket comes out as [[], so ff0000 is not left standing as a colour tag
  // like the [ffd700] of the score.
  EXPECT_EQ(m.Selfname.get(), "Cap[[]ff0000]");
  EXPECT_EQ(m.SelfCorp.get(), "<No_Corps>");
  EXPECT_EQ(m.SelfSocre.get(), "[ffd700]<seg_gold>[-]  320<Point>");
  EXPECT_EQ(m.SelfRank.get(), "<No_Rank>");
  // Wins over wars joined: 3 and 7 give "3/7".
  EXPECT_EQ(m.SoloCount.get(), "3/7");
  EXPECT_EQ(m.SelfIcon.get(), ResourceDefine::GetHeadWithIndex(0));

  SoloManager::soloRank = 12;
  // Sid 9 has no segment row here, which leaves the score text without a name or colour to build
  // from.
  Player::player->SoloSegmentSid(9);
  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->corpsName = "Nova";
  // Leaves the screen so that opening it again is a real entry, which reads the changed values.
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  openHistory(rig);
  EXPECT_EQ(m.SelfRank.get(), "#12");
  EXPECT_EQ(m.SelfCorp.get(), "Nova");
  EXPECT_EQ(m.SelfSocre.get(), "[ffd700]<seg_gold>[-]  320<Point>");  // no row: kept
  // myCorp is static and would otherwise carry the corps into later tests.
  CorpsManager::myCorp.reset();
}

TEST(SoloHistory, RowsAreRefreshedInPlaceAsTheHistoryChanges) {
  SoloScreensRig rig;
  SoloManager::soloHistoryList = {soloWar("a", 10, 1, "Nova"), soloWar("b", -5, 2), soloWar("c", 3, 1)};
  SoloHistory_Model& m = openHistory(rig);
  ASSERT_EQ(m.SoloList.size(), 3u);
  // Held to prove later that the row object itself survives a refresh and not merely an equal one.
  const auto first = m.SoloList.at(0);
  EXPECT_EQ(first->Enemyname.get(), "a");
  EXPECT_EQ(first->EnemyCorp.get(), "Nova");
  EXPECT_EQ(m.SoloList.at(1)->EnemyCorp.get(), "<No_Corps>");
  EXPECT_EQ(m.SoloList.at(1)->IsWin.get(), 2);
  EXPECT_EQ(m.SoloList.at(1)->EnemyScore.get(), -5);
  // The expected texts come from the shared formatters, so this checks which value reaches the row
  // and not how a date or a duration is written.
  EXPECT_EQ(first->StartTime.get(), DateTexts::UnixToDatetime(1700000000));
  EXPECT_EQ(first->Time.get(), Player::getRemainTime(605));
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's template binds what the screen and its rows have";

  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  // The list shrinks from three to two and "a" moves to second place. Rows go by position, so the
  // first row object now shows "d".
  SoloManager::soloHistoryList = {soloWar("d", 1), soloWar("a", 10)};
  openHistory(rig);
  ASSERT_EQ(m.SoloList.size(), 2u);
  EXPECT_EQ(m.SoloList.at(0), first);
  EXPECT_EQ(first->Enemyname.get(), "d");
  // "d" has no corps, so the "Nova" left in the reused row must be replaced.
  EXPECT_EQ(first->EnemyCorp.get(), "<No_Corps>");

  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  // An empty history has to remove the remaining rows, not leave the last ones standing.
  SoloManager::soloHistoryList.clear();
  openHistory(rig);
  EXPECT_EQ(m.SoloList.size(), 0u);
}

}  // namespace
