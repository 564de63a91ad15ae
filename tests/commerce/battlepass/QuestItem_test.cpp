// The pass screen's task cells: each form's properties and button by state,
// the daily reward scaled by the command centre, award cells kept by
// position, and what a press sends, asks or leaves alone.
#include "commerce/battlepass/QuestItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/battlepass/BattlePassManager.h"
#include "core/tools/NumberTexts.h"
#include "tests/commerce/store/StoreRig.h"
#include "tests/support/PassWire.h"

namespace {

using testing_support::exchangeTask;
using testing_support::passTask;

Proto::BattlePassPropsIcon propsIcon(const std::string& path, const std::string& count) {
  Proto::BattlePassPropsIcon icon;
  icon.set_path(path);
  icon.set_count(count);
  return icon;
}

// Each cell becomes one "icon count" text, so a single vector comparison checks the number of
// cells, their order and their contents.
std::vector<std::string> iconsOf(const plat::bind::ObservableList<ActivityAwardItem>& list) {
  std::vector<std::string> out;
  for (const auto& cell : list.items()) out.push_back(cell->IconProperty.get() + " " + cell->CountProperty.get());
  return out;
}

// This writes through the global player, so the level has to be set before the cell whose rewards
// depend on it is built.
void setCommandCentreLevel(std::int32_t level) {
  (*Player::player->Buildings())[Player::BLD_COMMAND_CENTER]->level = level;
}

// The mission starts under way, at 2 of 5. The same amount goes into metal, crystal and coin, so
// resType alone decides which reward a cell shows.
std::shared_ptr<Mission> dailyMission(std::int16_t sid, std::uint8_t resType, std::int32_t amount) {
  auto m = std::make_shared<Mission>();
  m->sid = sid;
  m->type = 2;
  m->name = "mission_name";
  m->info = "mission_info";
  m->resType = resType;
  m->metal = m->crystal = m->coin = amount;
  m->needValue = 5;
  m->value = 2;
  return m;
}

class QuestItemTest : public ::testing::Test {
 protected:
  // The rig is a member and is complete before this body runs, so the texts and the command centre
  // level set here come after its own setup. Every button text differs, which lets a check tell
  // which key was used.
  QuestItemTest() {
    BattlePassManager::ResetForTests();
    plat::ui::Localization::SetTable("EN", {{"MainScreen_get", "Get"},
                                            {"go", "Go"},
                                            {"Received", "Done"},
                                            {"Conversion", "Swap"},
                                            {"Conversed", "Swapped"},
                                            {"GetRewardFull1", "Crystal full"},
                                            {"GetRewardFull2", "Metal full"}});
    setCommandCentreLevel(10);
  }
  ~QuestItemTest() override { BattlePassManager::ResetForTests(); }

  store_tests::StoreRig rig;
};

struct Look {
  bool canReceive;
  std::string color, button;
};

// The same three checks serve many cases, so the label in a failure message is what tells them
// apart.
void expectLook(const QuestItem& cell, const Look& look, const std::string& what) {
  EXPECT_EQ(cell.CanReceiveProperty.get(), look.canReceive) << what;
  EXPECT_EQ(cell.BtnColorProperty.get(), look.color) << what;
  EXPECT_EQ(cell.ButtonStateProperty.get(), look.button) << what;
}

TEST_F(QuestItemTest, EachFormShowsItsButtonByState) {
  struct Case {
    std::int32_t state;
    std::string finishTask;
    Look task, exchange;
  };
  // CanReceive means the button can be pressed, not that a reward is ready: a task under way with
  // a link has it true and shows "Go". Green 3A8340 marks a task ready to claim, while an exchange
  // keeps EAAB21 even when ready. The link is set on the task only, so both rows of state 1 expect
  // the same exchange.
  const std::vector<Case> cases = {
      {0, "", {true, "3A8340", "Get"}, {true, "EAAB21", "Swap"}},
      {1, "Store:1", {true, "EAAB21", "Go"}, {false, "EAAB21", "Swap"}},
      {1, "", {false, "EAAB21", "Get"}, {false, "EAAB21", "Swap"}},
      {2, "", {false, "EAAB21", "Done"}, {false, "EAAB21", "Swapped"}},
  };
  for (const Case& c : cases) {
    auto task = passTask(7, c.state, 1);
    task.set_finish_task(c.finishTask);
    task.set_progress("3/5");
    QuestItem cell(task, "week_1");
    const std::string what = "state " + std::to_string(c.state) + " link '" + c.finishTask + "'";
    expectLook(cell, c.task, "task " + what);
    EXPECT_EQ(cell.TypeIndexProperty.get(), TaskItem::Type_Task);
    EXPECT_EQ(cell.Des2Property.get(), "[3/5]");
    EXPECT_EQ(cell.m_actName, "week_1");

    QuestItem exchange(exchangeTask(8, c.state, 5), "shop");
    expectLook(exchange, c.exchange, "exchange " + what);
    EXPECT_EQ(exchange.TypeIndexProperty.get(), TaskItem::Type_Exchange);
  }
  // A state the table does not know: nothing claimable, the button text left as it was.
  QuestItem odd(passTask(9, 2, 1), "week_1");
  // The cell was built in state 2, so the "Done" expected here can only be the text left from
  // before.
  odd.Refresh(passTask(9, 7, 1), "week_1");
  expectLook(odd, {false, "EAAB21", "Done"}, "state 7");

  // Daily missions by their state.
  auto m = dailyMission(100, 1, 100);
  QuestItem daily(m);
  expectLook(daily, {false, "EAAB21", "Get"}, "under way without a link");
  m->finishTask = "Base:1";
  daily.Refresh(m);
  expectLook(daily, {true, "EAAB21", "Go"}, "under way with a link");
  // At 5 of 5 the mission is finished, and "Get" takes the place of "Go" although the link is
  // still set.
  m->value = 5;
  daily.Refresh(m);
  expectLook(daily, {true, "3A8340", "Get"}, "finished");
  // A claimed mission shows "Done" whatever its progress and link say.
  m->isPick = true;
  daily.Refresh(m);
  expectLook(daily, {false, "EAAB21", "Done"}, "claimed");
  EXPECT_EQ(daily.Des2Property.get(), "[5/5]");
}

TEST_F(QuestItemTest, DailyRewardsScaleMetalAndCrystalByTheCommandCentre) {
  struct Case {
    std::int32_t level;
    std::uint8_t resType;
    std::int32_t amount;
    std::vector<std::string> rows;
  };
  // The count goes through the same abbreviation as the cells' texts, so the table below can hold
  // plain numbers.
  const auto row = [](const char* icon, std::int64_t count) {
    return std::string(icon) + " " + NumberTexts::GetNumberAbbreviation(count);
  };
  // The metal and crystal figures fit the amount times the level to the power 1.2, cut to a whole
  // number: 10 to that power is about 15.849, so 100 gives 1584. Coin stays at 40 on level 10, and
  // kind 0 gives no row although the mission carries amounts.
  const std::vector<Case> cases = {
      {2, 1, 100, {row("IC_mineral", 229)}},
      {10, 1, 100, {row("IC_mineral", 1584)}},
      {30, 2, 100, {row("IC_crystal_01", 5923)}},
      {10, 3, 40, {row("IC_Umoney_01", 40)}},
      {10, 0, 100, {}},
  };
  for (const Case& c : cases) {
    setCommandCentreLevel(c.level);
    QuestItem cell(dailyMission(100, c.resType, c.amount));
    EXPECT_EQ(iconsOf(cell.AwardList), c.rows) << "level " << c.level << " kind " << int(c.resType);
  }
  auto m = dailyMission(100, 3, 40);
  // The pass rewards follow the resource row, coin before experience. The last case left the level
  // at 10, and 15 and 30 still appear unscaled.
  m->battlePassCoin = 15;
  m->battlePassExp = 30;
  QuestItem cell(m);
  EXPECT_EQ(iconsOf(cell.AwardList),
            (std::vector<std::string>{row("IC_Umoney_01", 40), row("IC_BattlePassCoin", 15), row("BattlePass_exp", 30)}));
}

TEST_F(QuestItemTest, AwardCellsAreKeptByPositionAndALockedRowBecomesATask) {
  auto task = exchangeTask(8, 0, 5);
  *task.add_need_propicon() = propsIcon("IC_coin", "5");
  *task.add_award_propicon() = propsIcon("IC_a", "1");
  *task.add_award_propicon() = propsIcon("IC_b", "2");
  task.set_exchange_times("3/5");
  QuestItem cell(task, "shop");
  EXPECT_TRUE(cell.ShowLeftCountProperty.get());
  EXPECT_EQ(cell.LeftCountProperty.get(), "3/5");
  EXPECT_EQ(iconsOf(cell.ExchangeList), (std::vector<std::string>{"IC_coin 5"}));
  EXPECT_EQ(iconsOf(cell.AwardList), (std::vector<std::string>{"IC_a 1", "IC_b 2"}));
  // The address is kept to tell a refreshed cell from a new one with the same contents, which the
  // texts alone could not show.
  const ActivityAwardItem* first = cell.AwardList.ptrAt(0);

  task.clear_award_propicon();
  *task.add_award_propicon() = propsIcon("IC_c", "4");
  task.clear_exchange_times();
  cell.Refresh(task, "shop");
  EXPECT_FALSE(cell.ShowLeftCountProperty.get()) << "no remaining count";
  EXPECT_EQ(iconsOf(cell.AwardList), (std::vector<std::string>{"IC_c 4"}));
  EXPECT_EQ(cell.AwardList.ptrAt(0), first) << "the first cell was refreshed, not made again";

  QuestItem locked(true, "week_1_later");
  EXPECT_TRUE(locked.IsLockProperty.get());
  EXPECT_EQ(locked.LockTipProperty.get(), "week_1_later");
  locked.Receive();
  EXPECT_TRUE(rig.requests.sent.empty()) << "a locked row has no source";
  // The same object goes from locked row to task: state 0 makes it claimable, and the lock has to
  // be cleared by the refresh.
  locked.Refresh(passTask(12, 0, 1), "week_1");
  EXPECT_FALSE(locked.IsLockProperty.get());
  EXPECT_TRUE(locked.CanReceiveProperty.get());
}

TEST_F(QuestItemTest, PressingClaimsOrAsksOrDoesNothingAsTheStateSays) {
  // A challenge task done: claimed once with a count of 1.
  auto done = std::make_shared<QuestItem>(passTask(12, 0, 1), "week_1");
  done->Receive();
  ASSERT_EQ(rig.requests.count(3060, 21), 1u);
  // Two four-byte numbers, lowest byte first: the task's id 12, then the count 1.
  EXPECT_EQ(rig.requests.last(3060, 21)->body, (std::vector<std::uint8_t>{12, 0, 0, 0, 1, 0, 0, 0}));

  // Type 6 waits for the ship choice; a task in progress without a page does nothing.
  auto ship = passTask(13, 0, 1);
  // State 0 would otherwise be claimed at once, so the type alone holds this one back.
  ship.set_task_type(6);
  std::make_shared<QuestItem>(ship, "week_1")->Receive();
  std::make_shared<QuestItem>(passTask(14, 1, 1), "week_1")->Receive();
  std::make_shared<QuestItem>(passTask(15, 2, 1), "week_1")->Receive();
  // Still the one claim from the first task, so none of the three presses above sent anything.
  EXPECT_EQ(rig.requests.count(3060, 21), 1u);

  // Daily missions: under way without a page nothing; finished below the cap at once;
  // crystal exactly at its cap asks first and claims on confirmation.
  auto m = dailyMission(101, 2, 100);
  auto daily = std::make_shared<QuestItem>(m);
  daily->Receive();
  EXPECT_TRUE(rig.requests.last(3016, 1) == nullptr);
  m->value = 5;
  daily->Refresh(m);
  // One below the cap of 500 claims without asking, although the reward, scaled at level 10, goes
  // far past it: what the player holds now is compared, not the total after the claim.
  Player::player->Crystal(499);
  daily->Receive();
  EXPECT_EQ(rig.requests.count(3016, 1), 1u);
  EXPECT_EQ(store_tests::confirmDialog(), "");
  Player::player->Crystal(500);
  daily->Receive();
  EXPECT_EQ(rig.requests.count(3016, 1), 1u) << "nothing before the confirmation";
  // confirmDialog returns the dialog's text and also answers it, so this line is what raises the
  // count from 1 to 2.
  EXPECT_EQ(store_tests::confirmDialog(), "Crystal full");
  EXPECT_EQ(rig.requests.count(3016, 1), 2u);
  // A mission's id travels as two bytes and, unlike a task's claim, no count follows.
  EXPECT_EQ(rig.requests.last(3016, 1)->body, (std::vector<std::uint8_t>{101, 0}));

  auto metal = dailyMission(102, 1, 100);
  metal->value = 5;
  Player::player->Metal(1000);
  std::make_shared<QuestItem>(metal)->Receive();
  // Passing false refuses the dialog, which also clears it away before the next one is opened.
  EXPECT_EQ(store_tests::confirmDialog(false), "Metal full");
  // A dialog confirmed after its cell went claims nothing.
  {
    // This pointer is the cell's only owner in the test, so the cell is destroyed at the closing
    // brace while its dialog is still open. The dialog can still be answered afterwards, but it
    // must not send a claim for a cell that is gone.
    auto gone = std::make_shared<QuestItem>(metal);
    gone->Receive();
  }
  const auto before = rig.requests.count(3016, 1);
  EXPECT_EQ(store_tests::confirmDialog(), "Metal full");
  EXPECT_EQ(rig.requests.count(3016, 1), before);

  daily->RefreshClick();
  ASSERT_EQ(rig.requests.count(3016, 2), 1u);
  EXPECT_EQ(rig.requests.last(3016, 2)->body, (std::vector<std::uint8_t>{101, 0}));
  // A cell built from a challenge task holds no mission to swap, so the count stays at the one
  // request sent for the daily cell.
  std::make_shared<QuestItem>(passTask(12, 0, 1), "week_1")->RefreshClick();
  EXPECT_EQ(rig.requests.count(3016, 2), 1u) << "no mission, no swap";
}

}  // namespace
