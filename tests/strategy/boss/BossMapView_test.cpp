// The boss map panel over the package's panel and the fixture's map object: the counts, the
// countdown, going back when no enemy is left or the phase is over (also from
// inside show), the last tapped cell selected again after a rebuild.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/effects/BattleEffectManager.h"
#include "battle/raid/BossTimeEvent.h"
#include "battle/raid/CorpsBossManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Corps.h"
#include "platform/core/GameObject.h"
#include "platform/gesture/PanCamera.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "proto/CorpsServer.pb.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/BossMapView_View.h"
#include "tests/strategy/boss/BossCells.h"
#include "tests/strategy/boss/BossPopupRig.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

using namespace boss_raid_tests;
using Corvane::UI::UiTag;

constexpr std::int32_t kBoss = 2;
constexpr const char* kDestroyEffect = "Monster_Destroy_Effect";

// Counts list entries by name alone, whichever cell they belong to. Effects from earlier falls may
// still be listed, so the tests compare the count before and after an action instead of expecting
// a fixed number.
std::size_t destroyEffects() {
  std::size_t count = 0;
  for (const auto& [name, effect] : BattleEffectManager::effectList()) count += name == kDestroyEffect ? 1 : 0;
  return count;
}

// Sets up a running attack on boss 2 with 100 seconds left and the boss panel open, so that
// entering the map panel leaves something to go back to.
class BossMapViewTest : public ::testing::Test {
 protected:
  // gtest's fatal assertions cannot be used in a constructor, so the pointers made here are
  // checked in the first test instead.
  BossMapViewTest() {
    plat::ui::Localization::SetTable(plat::ui::Localization::language(),
                                     {{"Channege_Count", "Tries"}, {"Enemy_Ships", "Enemies"}, {"Remain_Time", "Left"}});
    view = rig.usePackagePanel<BossMapView_View>("BossMapView");
    map = rig.makeMap();
    CorpsBossManager& m = rig.bosses();
    m.m_MapX = 10;
    m.m_MapY = 6;
    m.m_BossAllChangeCount = 5;
    // Two of five tries remain, so the panel is expected to show the three already used, as 3/5.
    m.m_BossRemainChangeCount = 2;
    m.seletBossSid = kBoss;
    m.m_CurAtkBossSid = kBoss;
    m.m_BossCurState = CorpsBoss::State_Atk;
    Proto::CorpsBoss status;
    status.set_boss_sid(kBoss);
    status.set_monster_num(10);
    m.p_CorpsBossDic.insert_or_assign(kBoss, status);
    setTimer(100);
    // Alive: two monsters and a fort of 4 ships; one monster has fallen.
    auto fort = bossCell(6, 1, kFortCell, 30, 2);
    fort.set_person_num(4);
    // The enemies add up to six: the monster at (3, 2), the boss at (9, 5) and the fort's four
    // ships. The base, the member and the fallen monster count for nothing.
    setCells({bossCell(0, 0, kBaseCell, 1), bossCell(1, 0, kMemberCell, 5301), bossCell(3, 2, kMonsterCell, 20),
              asBoss(bossCell(9, 5, kMonsterCell, 4)), destroyed(bossCell(4, 4, kMonsterCell, 21)), fort});
    rig.manager->Enter(UiTag::BossView);
  }

  // Replaces the event with a fresh one. Zero seconds gives a timer that exists but is over, which
  // differs from having no timer at all.
  void setTimer(std::int32_t seconds) {
    auto& timer = rig.bosses().m_BossTimeEvent;
    timer = std::make_shared<BossTimeEvent>();
    timer->InitEvent(seconds, seconds);
  }
  // Starts from an empty dictionary, so cells of an earlier setup do not linger. Two cells with
  // the same coordinates would share a key, and the later one would win.
  void setCells(const std::vector<Proto::CorpsBossGrid>& cells) {
    auto& dic = rig.bosses().m_CorpsBossMonsterDic;
    dic = {};
    for (const auto& cell : cells) dic.insert_or_assign(CorpsBossManager::GetKey(cell.x(), cell.y()), cell);
  }
  void enterMap() { rig.manager->Enter(UiTag::BossMapView); }
  BossMapView_Model& model() { return *view->m_Model; }

  BossPopupRig rig;
  BossMapView_View* view = nullptr;
  BossMapBehaviour* map = nullptr;
};

// Follows one visit to the panel from entering to going back: stage and anchored layer come up,
// the counts are filled at once, and the time text follows with the countdown's ticks.
TEST_F(BossMapViewTest, ShowCountsTheTriesAndTheEnemiesAndCountsDownEverySecond) {
  ASSERT_NE(view, nullptr);
  ASSERT_NE(map, nullptr);
  // The anchored layers are created before entering, since the panel switches the manager to its
  // BossMap layer while it is being shown.
  plat::GameObject& anchoredRoot = rig.h.engine().CreateObject("DUIRoot");
  plat::GameObject& mapLayer = rig.h.engine().CreateObject("BossMap", &anchoredRoot);
  DUIManager& anchored = anchoredRoot.AddComponent<DUIManager>();
  enterMap();
  EXPECT_EQ(rig.manager->currentTag, UiTag::BossMapView);
  EXPECT_EQ(rig.bindingWarnings(), 0);
  EXPECT_TRUE(map->gameObject().activeSelf()) << "the stage is shown";
  EXPECT_EQ(anchored.curTag, DUIManager::UiTag::BossMap);
  EXPECT_EQ(anchored.currentUI.get(), &mapLayer);
  EXPECT_EQ(model().RemainCountProperty.get(), "Tries:3/5");
  EXPECT_EQ(model().EnemyshipCountProperty.get(), "Enemies：6/10");
  EXPECT_EQ(model().RemainTimeProperty.get(), "") << "the first text comes a second later";
  // The extra 0.05 puts the clock just past the first tick, so 100 seconds have become 99; one
  // more second gives 98.
  rig.advance(1.05f);
  EXPECT_EQ(model().RemainTimeProperty.get(), "Left:" + Player::getRemainTime(99));
  rig.advance(1.0f);
  EXPECT_EQ(model().RemainTimeProperty.get(), "Left:" + Player::getRemainTime(98));

  // The running countdown notices the ended timer on a later tick, so time has to pass before it
  // stops.
  setTimer(0);
  rig.advance(2.0f);
  EXPECT_FALSE(view->m_Countdown.running()) << "an ended phase ends the countdown";
  EXPECT_FALSE(model().RemainTimeProperty.get().empty()) << "the last text stays";

  rig.manager->Back();
  EXPECT_FALSE(map->gameObject().activeSelf()) << "hiding hides the stage";
  // Hiding only marks the cells for destruction; they leave their parent with the next frame.
  rig.frame();
  EXPECT_EQ(map->shipParent->childCount(), 0u) << "and destroys the cells";
}

// The map pointer is dead after the destroy call and must not be used in the rest of this test.
// The panel has to work from the manager's data alone, both for the count and for going back.
TEST_F(BossMapViewTest, WithoutAMapObjectThePanelWarnsAndStillCounts) {
  rig.h.engine().DestroyImmediate(map->gameObject());
  enterMap();
  EXPECT_EQ(rig.manager->currentTag, UiTag::BossMapView);
  EXPECT_TRUE(rig.log.contains("no boss map object"));
  EXPECT_EQ(model().EnemyshipCountProperty.get(), "Enemies：6/10");
  rig.manager->Back();
  EXPECT_EQ(rig.manager->currentTag, UiTag::BossView);
}

// The only enemy has fallen, so the panel goes back while it is still inside its own show.
// Whatever show does after that point must not subscribe or start the countdown on a panel that is
// already hidden.
TEST_F(BossMapViewTest, WithNoEnemyLeftShowGoesBackAndLeavesNoListenerOrCountdownBehind) {
  setCells({bossCell(0, 0, kBaseCell, 1), destroyed(bossCell(3, 2, kMonsterCell, 20))});
  enterMap();
  EXPECT_EQ(rig.manager->currentTag, UiTag::BossView);
  EXPECT_FALSE(view->m_Countdown.running());
  EXPECT_FALSE(map->gameObject().activeSelf()) << "going back hid the stage";
  EXPECT_FALSE(rig.log.contains("BossMapView_View not started")) << "no countdown is started on the hidden panel";
  Messenger::Broadcast(EGameEvent::E_ONCLICK_BOSS_MAP, bossCell(3, 2, kMonsterCell, 20));
  EXPECT_FALSE(model().m_LastSelGrid) << "the hidden panel no longer listens";
}

TEST_F(BossMapViewTest, TheLastKillPlaysItsFallOnceAndClosesThePanelAndAnotherPushOnlyRecounts) {
  // The last kill is the boss (its cell made at once, heard the push before the
  // panel) or an ordinary monster (made later, hears it after the panel).
  const Proto::CorpsBossGrid boss = asBoss(bossCell(9, 5, kMonsterCell, 4));
  const Proto::CorpsBossGrid monster = bossCell(3, 2, kMonsterCell, 20);
  // Runs the two kills in both orders, so each of the cells is the last to fall once.
  for (const auto& [first, last] : {std::pair{monster, boss}, std::pair{boss, monster}}) {
    // The fort is already destroyed, which leaves exactly two enemies; the first push must bring
    // the count to 1 and the second to none. The cells are set again for each pass because the
    // pushes changed them.
    setCells({bossCell(0, 0, kBaseCell, 1), destroyed(bossCell(6, 1, kFortCell, 30, 2)), boss, monster});
    enterMap();
    // Gives the rebuild time to finish, so the ordinary monster's cell exists and hears the push
    // as well.
    rig.advance(0.5f);
    LOGIC_CLIENT_REFRESH_ONE_MAP_GRID push;
    *push.mutable_grid() = destroyed(first);
    rig.deliver(CorpsBossManager::CORPS_BOSS_REFRESH_ONE_MAP_GRID, push);
    EXPECT_EQ(rig.manager->currentTag, UiTag::BossMapView);
    EXPECT_EQ(model().EnemyshipCountProperty.get(), "Enemies：1/10");

    // Taken after the first kill, whose own effect would otherwise be mistaken for the second one.
    const auto effectsBefore = destroyEffects();
    *push.mutable_grid() = destroyed(last);
    rig.deliver(CorpsBossManager::CORPS_BOSS_REFRESH_ONE_MAP_GRID, push);
    EXPECT_EQ(destroyEffects(), effectsBefore + 1) << "the fall of " << last.sid() << " plays once";
    EXPECT_EQ(rig.manager->currentTag, UiTag::BossView) << "no enemy left";
  }
}

// The panel stays only while a timer exists, has time left and the boss is under attack. Each of
// the other rows breaks exactly one of these conditions.
TEST_F(BossMapViewTest, AStatePushGoesBackWhenThePhaseIsOverOrTheBossNoLongerUnderAttack) {
  struct Case {
    const char* what;
    std::int32_t seconds;  // < 0: no timer, 0: over
    std::int32_t state;
    UiTag after;
  };
  const Case cases[] = {
      {"under attack with time left", 50, CorpsBoss::State_Atk, UiTag::BossMapView},
      {"no timer", -1, CorpsBoss::State_Atk, UiTag::BossView},
      {"timer over", 0, CorpsBoss::State_Atk, UiTag::BossView},
      {"the boss fell", 50, CorpsBoss::State_Die, UiTag::BossView},
  };
  for (const Case& c : cases) {
    // The row before may have left no timer, an ended one or a fallen boss, and entering in that
    // state would close the panel at once.
    setTimer(100);
    rig.bosses().m_BossCurState = CorpsBoss::State_Atk;
    enterMap();
    ASSERT_EQ(rig.manager->currentTag, UiTag::BossMapView) << c.what;
    if (c.seconds < 0) {
      rig.bosses().m_BossTimeEvent.reset();
    } else {
      setTimer(c.seconds);
    }
    rig.bosses().m_BossCurState = c.state;
    Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_SEND_BOSS_STATE_TO_MEMBERS, kBoss);
    EXPECT_EQ(rig.manager->currentTag, c.after) << c.what;
    // Needed for the row that stays on the map, so that the next one again enters from the boss
    // panel.
    if (rig.manager->currentTag == UiTag::BossMapView) rig.manager->Back();
  }
}

// There are two ways out with different effects: the manager's Back hides the panel and keeps the
// remembered cell, while the panel's own back() clears it.
TEST_F(BossMapViewTest, TheLastTappedCellIsSelectedAgainAfterTheRebuildAndForgottenOnGoingBack) {
  enterMap();
  const auto tapped = bossCell(3, 2, kMonsterCell, 20);
  // Sends the event a tapped cell would send; the panel stores the cell from it.
  Messenger::Broadcast(EGameEvent::E_ONCLICK_BOSS_MAP, tapped);
  rig.manager->Back();
  ASSERT_EQ(rig.manager->currentTag, UiTag::BossView);
  ASSERT_TRUE(model().m_LastSelGrid) << "hiding keeps the last tapped cell";

  std::vector<std::pair<std::int32_t, std::int32_t>> moved;
  auto listener = Messenger::AddListener(
      EGameEvent::E_CORPS_BOSS_MOVE_TO_POINT,
      Listener<std::int32_t, std::int32_t>(this, "moved", [&moved](const std::int32_t& x, const std::int32_t& y) {
        moved.emplace_back(x, y);
      }));
  // Meanwhile the cell fell: its fall plays once the rebuild has made it again.
  auto& cells = rig.bosses().m_CorpsBossMonsterDic;
  // With this cell fallen, the boss and the fort's four ships still make five enemies, so the
  // panel stays open when it is entered again.
  cells.insert_or_assign(CorpsBossManager::GetKey(3, 2), destroyed(tapped));
  const auto effectsBefore = destroyEffects();
  enterMap();
  EXPECT_TRUE(moved.empty()) << "not before the rebuild is over";
  // Long enough for the rebuild to end; only then do the cells exist that can answer the move.
  rig.advance(0.5f);
  EXPECT_EQ(moved, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 2}}));
  EXPECT_TRUE(map->m_Camera->isFlying());
  EXPECT_EQ(destroyEffects(), effectsBefore + 1);

  view->back();
  EXPECT_EQ(rig.manager->currentTag, UiTag::BossView);
  EXPECT_FALSE(model().m_LastSelGrid);
}

TEST_F(BossMapViewTest, TheContributionRankingAsksForTheCurrentBoss) {
  enterMap();
  // Emptied after entering, so the comparison accepts nothing but the one message sent by
  // ContributionRank.
  rig.sent.clear();
  model().ContributionRank();
  EXPECT_EQ(rig.sent, (std::vector<std::vector<std::uint8_t>>{{0xF7, 0x0B, 0x03, 0x02, 0x00, 0x00, 0x00, 0x08, 0x02}}));
}

}  // namespace
