// The pass screen's model over the pass fixture: side tabs made once, the
// pass tab, sub-tabs with their dots by page name, the sub-tab kept over a
// new state, the daily list and its dot, and the local prices.
#include "commerce/battlepass/BattlePass_Model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/battlepass/BattlePassManager.h"
#include "core/GeneralManager.h"
#include "player/missions/MissionManager.h"
#include "tests/commerce/battlepass/PassRig.h"
#include "tests/support/PassWire.h"

namespace {

using testing_support::passState;
using testing_support::sized;

std::vector<std::string> titlesOf(const plat::bind::ObservableList<QuestItem>& list) {
  std::vector<std::string> out;
  for (const auto& cell : list.items()) {
    // A locked cell is printed by its tip with "lock:" in front, so a lock row and a task with the
    // same text cannot be mistaken for each other.
    out.push_back(cell->IsLockProperty.get() ? "lock:" + cell->LockTipProperty.get() : cell->TitleProperty.get());
  }
  return out;
}

std::vector<bool> dotsOf(const plat::bind::ObservableList<BookmarkItem_BattlePass>& tabs) {
  std::vector<bool> out;
  for (const auto& tab : tabs.items()) out.push_back(tab->BookmarkAlertProperty.get());
  return out;
}

// Type 2 is the type the daily tab lists; the tests pass 4 for a mission it must leave out. A
// finished mission has value 3 of 3, an unfinished one 1 of 3.
std::shared_ptr<Mission> passMission(std::int16_t sid, bool finished, std::int8_t type = 2) {
  auto m = std::make_shared<Mission>();
  m->sid = sid;
  m->type = type;
  m->name = "m_" + std::to_string(sid);
  m->needValue = 3;
  m->value = finished ? 3 : 1;
  return m;
}

class GoodsHeard : public testing_support::HeardEvents {
 public:
  GoodsHeard() { on<>(EGameEvent::E_BattlePassGoods_Refresh, "goods", [] { return std::string(); }); }
};

class BattlePassModelTest : public ::testing::Test {
 protected:
  // The list is static and outlives the fixture, so it is emptied on both sides: missions left by
  // an earlier test would show up on this one's daily tab.
  BattlePassModelTest() { MissionManager::dailyMissionList.clear(); }
  ~BattlePassModelTest() override { MissionManager::dailyMissionList.clear(); }
  BattlePassManager& pass() { return rig.pass(); }
  // The player's missions, which the mission manager's daily list is sorted from.
  static void missions(const std::vector<std::shared_ptr<Mission>>& held) {
    // Each call puts a whole new map on the player, so missions of an earlier call are gone; the
    // sort that follows then brings the daily list in line with it.
    auto map = std::make_shared<Player::MissionMap>();
    for (const auto& m : held) map->insert_or_assign(m->sid, m);
    Player::player->Missions(map);
    MissionManager::SortMissionList(false);
  }
  void state(const Proto::ClienGetBattlePass& s = passState()) { rig.reply(3213, sized(s)); }
  void selectSide(std::int32_t tab) { model.LeftTabList.SelectItem(tab); }

  // Declared before the model, so the rig is built first and is still there when the model is
  // destroyed.
  pass_tests::PassRig rig;
  BattlePass_Model model;
};

TEST_F(BattlePassModelTest, SideTabsAreMadeOnceAndThePassTabDrawsTheState) {
  state();
  model.InitTabList();
  model.InitTabList();
  ASSERT_EQ(model.LeftTabList.size(), 4u);
  EXPECT_EQ(model.TabIndex(), BattlePass_Model::TabIndex_BattlePass);
  EXPECT_TRUE(model.LeftTabList.at(0)->BeSelectedProperty.get());
  EXPECT_TRUE(model.ShowBuyBassProperty.get());
  EXPECT_FLOAT_EQ(model.ExpPerProperty.get(), 0.25f);
  EXPECT_EQ(model.levelUpCost, 100);

  auto bought = passState();
  // The entry in the battlepass list is what marks the pass as bought and hides the buy button.
  // The level added next is the only one in LevelList, as the fixture's state brings none.
  bought.mutable_battlepassmsg()->add_battlepass()->set_sid(1);
  bought.mutable_battlepassmsg()->add_taskindex()->set_level(1);
  bought.mutable_battlepassmsg()->set_battlepassexp_levleup_int(0);
  state(bought);
  model.BattlePass_Refresh();
  EXPECT_FALSE(model.ShowBuyBassProperty.get());
  EXPECT_EQ(model.LevelList.size(), 1u);
  EXPECT_FLOAT_EQ(model.ExpPerProperty.get(), 1.0f) << "the top level's bar is full";
}

TEST_F(BattlePassModelTest, SubTabsShowTheirPagesAndANewStateKeepsTheSelectedOne) {
  state();
  model.InitTabList();
  selectSide(BattlePass_Model::TabIndex_ChanllengQuest);
  ASSERT_EQ(model.TopTabList.size(), 2u);
  EXPECT_EQ(titlesOf(model.TaskList),
            (std::vector<std::string>{"task_12", "task_10", "task_11", "task_13", "lock:week_1_later"}));
  EXPECT_EQ(dotsOf(model.TopTabList), (std::vector<bool>{true, false}));
  model.TopTabList.SelectItem(1);
  EXPECT_EQ(titlesOf(model.TaskList), (std::vector<std::string>{"task_21", "task_20"}));

  selectSide(BattlePass_Model::TabIndex_Exchange);
  EXPECT_EQ(model.TotalBattlePassCoinProperty.get(), 120);
  // Dots are looked up by page name. Only page 5 holds an entry in state 0, which is 52; page 6
  // has 60 in state 1, yet lights up as well because it shares the name.
  EXPECT_EQ(dotsOf(model.TopTabList), (std::vector<bool>{true, true})) << "both pages are named \"shop\"";
  model.TopTabList.SelectItem(1);
  EXPECT_EQ(titlesOf(model.ExchangeList), (std::vector<std::string>{"exchange_60"}));

  // A new state redraws the tab and comes back to the same sub-tab.
  auto next = passState();
  next.mutable_shopmsg()->mutable_indextask(1)->mutable_changetask(0)->set_title("renamed");
  state(next);
  model.BattlePass_Refresh();
  EXPECT_EQ(model.TopTabList.selectedIndex(), 1);
  EXPECT_EQ(titlesOf(model.ExchangeList), (std::vector<std::string>{"renamed"}));
  EXPECT_TRUE(model.LeftTabList.at(3)->BattlepassPageAlertProperty.get());
  EXPECT_TRUE(model.LeftTabList.at(2)->BattlepassPageAlertProperty.get());
}

TEST_F(BattlePassModelTest, TheDailyTabShowsPassMissionsAndItsDotKeepsItsValueWithoutThem) {
  model.InitTabList();
  // Set to true first, so that a refresh which cleared the dot for want of pass missions would be
  // noticed.
  BattlePassManager::HasDailyCompleted = true;
  missions({passMission(1, false, 4)});
  selectSide(BattlePass_Model::TabIndex_DailyQuest);
  EXPECT_TRUE(model.DailyQuestList.empty());
  EXPECT_TRUE(BattlePassManager::HasDailyCompleted) << "no pass mission: the dot keeps its value";

  missions({passMission(1, false, 4), passMission(2, false), passMission(3, false)});
  model.RefreshDailyQuest();
  EXPECT_EQ(titlesOf(model.DailyQuestList), (std::vector<std::string>{"m_2", "m_3"}));
  EXPECT_FALSE(BattlePassManager::HasDailyCompleted);
  // Held as an address to compare after the next refresh: the cell that shows m_2 now must be the
  // same object that then shows m_3, while the list shrinks from two cells to one.
  const QuestItem* first = model.DailyQuestList.ptrAt(0);

  missions({passMission(3, true)});
  model.RefreshDailyQuest();
  EXPECT_EQ(titlesOf(model.DailyQuestList), (std::vector<std::string>{"m_3"}));
  EXPECT_EQ(model.DailyQuestList.ptrAt(0), first) << "cells are refilled in place";
  EXPECT_TRUE(BattlePassManager::HasDailyCompleted);
}

TEST_F(BattlePassModelTest, LocalPricesReachThePassGoodsAndAlwaysBroadcast) {
  testing_support::GoodsWire g;
  g.sid = 3100;
  g.productIdStr = "1_2_p,PASS_A";
  rig.reply(3215, testing_support::passGoods({g}));
  // Made after the goods reply, whose own broadcast would otherwise be counted. The first price
  // list names no held product and changes no price, but is still announced.
  GoodsHeard heard;
  BattlePass_Model::SetGoodsPrice(R"({"goods":[{"productId":"OTHER","price":"$1"}]})");
  EXPECT_EQ(heard.heard.size(), 1u);
  EXPECT_EQ(pass().battlePassGood[0]->cPrice, "");
  // The price is matched on PASS_A, the part of the product id string after the comma.
  BattlePass_Model::SetGoodsPrice(R"({"goods":[{"productId":"PASS_A","price":"$4.99"}]})");
  EXPECT_EQ(heard.heard.size(), 2u);
  EXPECT_EQ(pass().battlePassGood[0]->cPrice, "$4.99");
  BattlePass_Model::SetGoodsPrice("not json");
  EXPECT_EQ(heard.heard.size(), 2u) << "a broken list is logged and changes nothing";
}

}  // namespace
