// The boss map's enemy list: the order (row id, then the forts by level in their own
// places), the boss's fixed row, rows reused across refreshes, the two openings
// (details from the raid screen, battle information from the map) and the go-to.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/raid/CorpsBossManager.h"
#include "platform/core/ChildComponent.h"
#include "platform/gesture/PanCamera.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/DataContext.h"
#include "proto/CorpsServer.pb.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/BossMapView_Model.h"
#include "strategy/boss/POP_BossMonsterList_View.h"
#include "tests/strategy/boss/BossCells.h"
#include "tests/strategy/boss/BossPopupRig.h"

namespace {

using namespace boss_raid_tests;
using Cells = std::vector<Proto::CorpsBossGrid>;

// Reduces the cells to their sids, so a wrong order shows up in the failure text as two lists of
// numbers.
std::vector<std::int32_t> sidsOf(const Cells& cells) {
  std::vector<std::int32_t> sids;
  for (const auto& cell : cells) sids.push_back(cell.sid());
  return sids;
}

// Cells are first put in sid order, then the forts are dealt back by level into the slots that
// forts hold, while ships stay put. In the first case the sid order is 110, 120, 130, 140, 150
// with forts in slots 0, 2 and 3. Their levels 3, 1 and 2 reorder them to 130, 140, 110, which
// gives 130, 120, 140, 110, 150. A ship's level plays no part, as 120 with level 9 shows.
TEST(BossMonsterListOrder, FortsTakeTheirPlacesInLevelOrderAndTiesKeepTheRowIdOrder) {
  struct Case {
    const char* what;
    Cells cells;
    std::vector<std::int32_t> sids;
  };
  const Case cases[] = {
      {"forts of levels 3, 1, 2 among ships",
       {bossCell(0, 0, kMonsterCell, 150, 1), bossCell(0, 1, kFortCell, 130, 1), bossCell(0, 2, kFortCell, 110, 3),
        bossCell(0, 3, kFortCell, 140, 2), bossCell(0, 4, kMonsterCell, 120, 9)},
       {130, 120, 140, 110, 150}},
      {"equal levels keep the row id order",
       {bossCell(0, 0, kFortCell, 20, 2), bossCell(0, 1, kFortCell, 10, 2), bossCell(0, 2, kFortCell, 5, 1)},
       {5, 10, 20}},
      {"ships only by row id",
       {bossCell(0, 0, kMonsterCell, 3, 5), bossCell(0, 1, kMonsterCell, 1, 1), bossCell(0, 2, kMonsterCell, 2, 9)},
       {1, 2, 3}},
  };
  for (const Case& c : cases) {
    // SortCells works in place and the cases are const, so it gets a copy.
    Cells cells = c.cells;
    POP_BossMonsterList_Model::SortCells(cells);
    EXPECT_EQ(sidsOf(cells), c.sids) << c.what;
  }
}

// Feeds detail replies through the rig to the boss raid manager and reads back the pop-up that
// opens as a result.
class BossMonsterListTest : public ::testing::Test {
 protected:
  // The error text is set on success too; the failed-reply test is the one that expects to see it,
  // in the banner.
  void deliverDetails(const Cells& cells, bool success = true) {
    LOGIC_CLIENT_GET_BOSS_INFO reply;
    reply.mutable_result()->set_is_success(success);
    reply.mutable_result()->set_err_info("no_boss");
    for (const auto& cell : cells) *reply.add_grids() = cell;
    rig.deliver(CorpsBossManager::CORPS_BOSS_GET_BOSS_INFO, reply);
  }
  // Looks the pop-up up afresh on every call and gives null once the panel manager no longer holds
  // it, so it also serves to check that the pop-up has closed.
  POP_BossMonsterList_View* popup() { return rig.popup<POP_BossMonsterList_View>(); }
  // Reads the sids in display order. It dereferences the pop-up and each row's cell unchecked, so
  // a test must first have established that the pop-up is open.
  std::vector<std::int32_t> listed() {
    std::vector<std::int32_t> sids;
    for (const auto& row : popup()->model->MonsterList.items()) sids.push_back(row->data()->sid());
    return sids;
  }

  BossPopupRig rig;
};

TEST_F(BossMonsterListTest, DetailsListTheEnemiesAndShowTheBossInItsOwnRow) {
  // Set before the reply arrives, because the rows take the flag while the pop-up is being filled;
  // the boss row is expected to show 1.
  rig.bosses().lineVis = 1;
  // The six cells arrive unsorted. Base, member and boss drop out of the list, leaving 20, 30 and
  // 40 by sid; the forts 30 (level 2) and 40 (level 1) then swap, giving 20, 40, 30.
  deliverDetails({bossCell(5, 5, kFortCell, 30, 2), asBoss(bossCell(9, 3, kMonsterCell, 104, 8)),
                  bossCell(0, 0, kBaseCell, 1), bossCell(1, 0, kMemberCell, 5301), bossCell(2, 2, kMonsterCell, 20),
                  bossCell(4, 4, kFortCell, 40, 1)});
  POP_BossMonsterList_View* view = popup();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->m_IsInBattle);
  EXPECT_EQ(view->model->TitleProperty.get(), "Detailed_Information");
  EXPECT_EQ(listed(), (std::vector<std::int32_t>{20, 40, 30})) << "own base and member ships are not enemies";
  const auto& boss = view->model->bossItem;
  ASSERT_TRUE(boss && boss->data());
  EXPECT_EQ(boss->data()->sid(), 104);
  EXPECT_EQ(boss->LineVisProperty.get(), 1);
  auto* row = plat::FindChildComponent<plat::ui::DataContext>(view->gameObject(), "ApplyList/MonsterInfo");
  ASSERT_NE(row, nullptr);
  // Compares addresses: the template's fixed row must be bound to the very object the model holds,
  // not to an equal one.
  EXPECT_EQ(row->context(), boss.get());
  for (const auto& item : view->model->MonsterList.items()) EXPECT_FALSE(item->InBattleProperty.get());
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's template binds the model and its rows";
}

TEST_F(BossMonsterListTest, ARefreshReusesTheRowsDropsTheStaleOnesAndAddsNewOnes) {
  const auto boss = asBoss(bossCell(9, 3, kMonsterCell, 104));
  deliverDetails({boss, bossCell(0, 1, kMonsterCell, 11), bossCell(0, 2, kMonsterCell, 12),
                  bossCell(0, 3, kMonsterCell, 13), bossCell(0, 4, kMonsterCell, 14)});
  POP_BossMonsterList_View* view = popup();
  ASSERT_NE(view, nullptr);
  // Both rows are kept as pointers, so the later comparisons test that the same objects survive
  // the refresh, not that their contents match.
  const auto first = view->model->MonsterList.at(0);
  const auto bossRow = view->model->bossItem;

  // Shrinks the list from four rows to two with new sids: the first row object now carries 15, and
  // the two surplus rows have to go.
  deliverDetails({boss, bossCell(0, 5, kMonsterCell, 15), bossCell(0, 6, kMonsterCell, 16)});
  EXPECT_EQ(popup(), view) << "the open pop-up is shown again";
  EXPECT_EQ(listed(), (std::vector<std::int32_t>{15, 16}));
  EXPECT_EQ(view->model->MonsterList.at(0), first) << "rows are refreshed in place";
  EXPECT_EQ(view->model->bossItem, bossRow);

  // Grows the list again from two rows to four. Fort 13 is the sole fort, so it stays in its sid
  // place between 12 and 14.
  deliverDetails({bossCell(0, 1, kMonsterCell, 11), bossCell(0, 2, kMonsterCell, 12), bossCell(0, 3, kFortCell, 13),
                  bossCell(0, 4, kMonsterCell, 14)});
  EXPECT_EQ(listed(), (std::vector<std::int32_t>{11, 12, 13, 14}));
}

TEST_F(BossMonsterListTest, AFailedReplyWarnsAndOpensNothing) {
  // The reply carries a cell as well, so the absent pop-up comes from the failed result and not
  // from an empty list.
  deliverDetails({bossCell(0, 1, kMonsterCell, 11)}, false);
  EXPECT_EQ(testing_support::takeBannerWarning(), "no_boss");
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(BossMonsterListTest, FromTheMapItIsBattleInformationAndAGoToClosesItAndFliesTheCamera) {
  BossMapBehaviour* map = rig.makeMap();
  ASSERT_NE(map, nullptr);
  // The size is in place before InitMap runs, and the cells used below, (3, 2) and (6, 1), lie
  // inside 10 by 6.
  map->m_MapX = 10;
  map->m_MapY = 6;
  map->InitMap();
  CorpsBossManager& bosses = rig.bosses();
  // Starts at 1 so that the 0 expected after EnemyInfo proves that opening from the map resets the
  // flag.
  bosses.lineVis = 1;
  for (const auto& cell : {bossCell(0, 0, kBaseCell, 1), bossCell(1, 0, kMemberCell, 5301),
                           destroyed(bossCell(3, 2, kMonsterCell, 20, 4)), bossCell(6, 1, kFortCell, 30, 2)}) {
    // Fills the manager's dictionary directly, keyed by position; here the pop-up draws on these
    // stored cells instead of a reply.
    bosses.m_CorpsBossMonsterDic.insert_or_assign(CorpsBossManager::GetKey(cell.x(), cell.y()), cell);
  }
  BossMapView_Model panel;
  panel.EnemyInfo();
  POP_BossMonsterList_View* view = popup();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->m_IsInBattle);
  EXPECT_EQ(bosses.lineVis, 0);
  EXPECT_EQ(view->model->TitleProperty.get(), "Battle_Info");
  ASSERT_EQ(listed(), (std::vector<std::int32_t>{20, 30}));
  const auto fallen = view->model->MonsterList.at(0);
  // The destroyed ship stays listed, but the mark replaces its level 4 because the pop-up was
  // opened from the map.
  EXPECT_EQ(fallen->LevelProperty.get(), "[B70000]Defeated[-]");
  EXPECT_EQ(fallen->LineVisProperty.get(), 0);
  EXPECT_EQ(rig.bindingWarnings(), 0);

  rig.sent.clear();
  // Row 1 is the fort at (6, 1), whose position the camera's goal is compared with below.
  view->model->MonsterList.at(1)->Goto();
  EXPECT_TRUE(rig.sent.empty()) << "a go-to asks the server nothing";
  ASSERT_TRUE(map->m_Camera->isFlying());
  EXPECT_NEAR(map->m_Camera->goal().z, map->GetPosInMap(6, 1).z, 1e-3f);
  // The pop-up is looked up after a frame has run; from here on the test no longer uses the view
  // pointer.
  rig.frame();
  EXPECT_EQ(popup(), nullptr) << "the go-to closed the pop-up";
}

}  // namespace
