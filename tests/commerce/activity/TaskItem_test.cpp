// The activity row: both forms' captions, colours and active buttons by state,
// icon cells kept by position, and what a press sends or opens (nothing on the
// row changes before the reply).
#include "commerce/activity/TaskItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/activity/POP_ChooseShip.h"
#include "commerce/activity/POP_Exchange.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Localization.h"
#include "proto/Client.pb.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/support/LogCapture.h"

namespace {

// Makes the icons for both row builders below. rowIcons() reads them back as path and count, so
// taskIcon("IC_need", "3") is expected as "IC_need 3".
Proto::Icon taskIcon(const std::string& path, const std::string& count) {
  Proto::Icon made;
  made.set_path(path);
  made.set_counttip(count);
  return made;
}

// States used here are 0 for claimable, 1 for under way and 2 for claimed. finishTask is the link
// a press follows, with its parts separated by "|"; empty means there is no page to go to. The
// task type stays unset, so a test that needs one sets it itself.
Proto::ActivityTask taskRow(std::int32_t sid, std::int32_t state, const std::string& finishTask = {}, int icons = 1) {
  Proto::ActivityTask made;
  made.set_sid(sid);
  made.set_sub_type("1");
  made.set_title("title_" + std::to_string(sid));
  made.set_des("des_" + std::to_string(sid));
  made.set_progress("3/4");
  made.set_state(state);
  made.set_finish_task(finishTask);
  // Path and count both carry the position: two icons give "IC_0 0" and "IC_1 1", so a cell in the
  // wrong place is visible.
  for (int i = 0; i < icons; ++i) *made.add_award_prop() = taskIcon("IC_" + std::to_string(i), std::to_string(i));
  return made;
}

// One icon needed and one given, with different paths so the two lists cannot be confused. The
// times text is passed on as it stands; an empty one hides the row's count.
Proto::ActExchangeTask exchangeRow(std::int32_t sid, std::int32_t state, const std::string& times) {
  Proto::ActExchangeTask made;
  made.set_sid(sid);
  made.set_title("swap_" + std::to_string(sid));
  made.set_exchange_times(times);
  made.set_state(state);
  *made.add_need_prop() = taskIcon("IC_need", "3");
  *made.add_award_prop() = taskIcon("IC_give", "1");
  return made;
}

std::vector<std::string> rowIcons(const plat::bind::ObservableList<ActivityAwardItem>& list) {
  std::vector<std::string> out;
  for (const auto& cell : list.items()) out.push_back(cell->IconProperty.get() + " " + cell->CountProperty.get());
  return out;
}

class TaskItemTest : public ::testing::Test {
 protected:
  TaskItemTest() {
    // The texts differ from their keys, so a caption that was never looked up fails the
    // comparison. The table is set before a test makes its first row, because the captions are
    // compared right after construction.
    plat::ui::Localization::SetTable("EN", {{"MainScreen_get", "Get"},
                                            {"go", "Go"},
                                            {"Received", "Done"},
                                            {"Conversion", "Swap"},
                                            {"Conversed", "Swapped"}});
  }
  // The test framework builds a new fixture for each test, so the request counts and the cached
  // pop-ups start afresh every time.
  activity_tests::ActivityRig rig;
};

// What a row should look like in one state: whether its button can be pressed, its colour and its
// caption.
struct RowLook {
  bool canReceive;
  std::string color, button;
};

TEST_F(TaskItemTest, CaptionsColoursAndButtonsFollowTheState) {
  struct TaskCase {
    const char* what;
    Proto::ActivityTask task;
    bool novice, green;
    RowLook look;
  };
  // Green needs both a claimable row and a page that asks for it; the other combinations here give
  // "EAAB21". A row under way can be pressed only if it has a link: "Shipyard|3|1" gives an active
  // "Go", while an empty link gives an inactive "Get".
  const TaskCase tasks[] = {
      {"claimable, green wanted", taskRow(1, 0), false, true, {true, "3A8340", "Get"}},
      {"claimable on the red page", taskRow(1, 0), false, false, {true, "EAAB21", "Get"}},
      {"under way with a page", taskRow(1, 1, "Shipyard|3|1"), false, true, {true, "EAAB21", "Go"}},
      {"under way without a page", taskRow(1, 1), false, true, {false, "EAAB21", "Get"}},
      {"claimed", taskRow(1, 2), false, true, {false, "EAAB21", "Done"}},
      {"novice claimable", taskRow(1, 0), true, true, {true, "3A8340", "Get"}},
  };
  for (const TaskCase& c : tasks) {
    TaskItem row(c.task, "FestivalAct_a", c.novice, c.green);
    EXPECT_EQ(row.TypeIndexProperty.get(), TaskItem::Type_Task) << c.what;
    EXPECT_EQ(row.TitleProperty.get(), "title_1") << c.what;
    EXPECT_EQ(row.Des1Property.get(), "des_1") << c.what;
    EXPECT_EQ(row.Des2Property.get(), "[3/4]") << c.what;
    EXPECT_EQ(row.ShowLeftCountProperty.get(), c.novice) << c.what;
    // Novice rows show the bare progress "3/4" as their count, and other task rows leave it empty.
    // The bracketed form "[3/4]" in the second description appears on both.
    EXPECT_EQ(row.LeftCountProperty.get(), c.novice ? "3/4" : "") << c.what;
    EXPECT_EQ(row.CanReceiveProperty.get(), c.look.canReceive) << c.what;
    EXPECT_EQ(row.BtnColorProperty.get(), c.look.color) << c.what;
    EXPECT_EQ(row.ButtonStateProperty.get(), c.look.button) << c.what;
  }

  struct ExchangeCase {
    const char* what;
    Proto::ActExchangeTask exchange;
    bool showCount;
    RowLook look;
  };
  // Whether the count shows depends on the text being there, not on the number in it: "Left: 0" is
  // still shown on the used-up row, and only the empty text hides it.
  const ExchangeCase exchanges[] = {
      {"exchangeable", exchangeRow(2, 0, "Left: 3"), true, {true, "EAAB21", "Swap"}},
      {"not now, no count", exchangeRow(2, 1, ""), false, {false, "EAAB21", "Swap"}},
      {"used up", exchangeRow(2, 2, "Left: 0"), true, {false, "EAAB21", "Swapped"}},
  };
  for (const ExchangeCase& c : exchanges) {
    TaskItem row(c.exchange, "FestivalAct_a");
    EXPECT_EQ(row.TypeIndexProperty.get(), TaskItem::Type_Exchange) << c.what;
    EXPECT_EQ(row.TitleProperty.get(), "swap_2") << c.what;
    EXPECT_EQ(row.ShowLeftCountProperty.get(), c.showCount) << c.what;
    EXPECT_EQ(row.LeftCountProperty.get(), c.exchange.exchange_times()) << c.what;
    EXPECT_EQ(rowIcons(row.ExchangeList), (std::vector<std::string>{"IC_need 3"})) << c.what;
    EXPECT_EQ(row.CanReceiveProperty.get(), c.look.canReceive) << c.what;
    EXPECT_EQ(row.ButtonStateProperty.get(), c.look.button) << c.what;
  }

  // A state the row does not know keeps the caption and turns the button off.
  TaskItem row(taskRow(1, 0), "FestivalAct_a", false, true);
  // The row starts as claimable, so "Get" is the caption left from state 0 when the unknown state
  // 7 arrives.
  row.Refresh(taskRow(1, 7), "FestivalAct_a", false, true);
  EXPECT_EQ(row.ButtonStateProperty.get(), "Get");
  EXPECT_FALSE(row.CanReceiveProperty.get());
}

TEST_F(TaskItemTest, IconCellsAreKeptByPositionAndAnExchangeRowBecomesATask) {
  TaskItem row(taskRow(1, 0, {}, 4), "FestivalAct_a", false, true);
  ASSERT_EQ(row.AwardList.size(), 4u);
  // Remembered to compare identity after the refresh. Keeping the cells by position means the same
  // objects take the new values and only the surplus ones go.
  const ActivityAwardItem* first = row.AwardList.ptrAt(0);
  const ActivityAwardItem* second = row.AwardList.ptrAt(1);
  auto two = taskRow(5, 1, {}, 2);
  // A new path at position 0 shows that the kept cell really takes the new icon and is not merely
  // left alone.
  two.mutable_award_prop(0)->set_path("IC_new");
  row.Refresh(two, "FestivalAct_a", false, true);
  EXPECT_EQ(rowIcons(row.AwardList), (std::vector<std::string>{"IC_new 0", "IC_1 1"}));
  EXPECT_EQ(row.AwardList.ptrAt(0), first);
  EXPECT_EQ(row.AwardList.ptrAt(1), second);

  // The row holds one kind of message at a time. Refreshing with an exchange drops the task and
  // clears its descriptions, and refreshing with a task below drops the exchange and empties its
  // list.
  row.Refresh(exchangeRow(9, 0, "Left: 1"), "FestivalAct_b");
  EXPECT_FALSE(row.m_activityTask);
  ASSERT_TRUE(row.m_actExchangeTask);
  EXPECT_EQ(row.m_actName, "FestivalAct_b");
  EXPECT_EQ(rowIcons(row.AwardList), (std::vector<std::string>{"IC_give 1"}));
  EXPECT_EQ(row.Des1Property.get(), "") << "nothing of the task before";
  EXPECT_EQ(row.Des2Property.get(), "");
  row.Refresh(taskRow(3, 2), "FestivalAct_a", false, false);
  EXPECT_FALSE(row.m_actExchangeTask);
  EXPECT_EQ(row.TypeIndexProperty.get(), TaskItem::Type_Task);
  EXPECT_TRUE(row.ExchangeList.empty()) << "nothing of the exchange before";
}

TEST_F(TaskItemTest, APressClaimsFollowsAsksForAShipOrOpensTheExchange) {
  rig.holdShip(3, 2);
  rig.startManager();

  // Claimable: one watched 3060/3 with count 1; the row itself is unchanged.
  auto claimable = std::make_shared<TaskItem>(taskRow(12, 0), "FestivalAct_a", false, true);
  claimable->Receive();
  // The counts add up over the whole test: 3060/3 stands at 1 from here until the ship is
  // confirmed, then at 2 to the end. A step added in between that sends a claim shifts every later
  // count.
  ASSERT_EQ(rig.requests.count(3060, 3), 1u);
  EXPECT_TRUE(rig.requests.last(3060, 3)->watched);
  const auto claim = rig.lastMessage<Proto::CLIENT_LOGIC_GET_TASK_AWARD>(3060, 3);
  EXPECT_EQ(claim.act_name(), "FestivalAct_a");
  EXPECT_EQ(claim.mission_sid(), 12);
  EXPECT_EQ(claim.count(), 1);
  EXPECT_TRUE(claimable->CanReceiveProperty.get());

  // Under way: the link goes to the link reader, which refuses an unknown page; claimed: nothing.
  {
    // The capture lives only in this block, so the warning counted is the one from this press.
    testing_support::LogCapture log;
    TaskItem(taskRow(13, 1, "NoSuchPage|1"), "FestivalAct_a", false, true).Receive();
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "cannot be followed"), 1);
  }
  // Under way without a link, and claimed: neither press may send, so the count stays at the
  // single claim from above.
  TaskItem(taskRow(14, 1), "FestivalAct_a", false, true).Receive();
  TaskItem(taskRow(15, 2), "FestivalAct_a", false, true).Receive();
  EXPECT_EQ(rig.requests.count(3060, 3), 1u);

  // Task type 6: the ship choice opens; nothing goes out until a ship is confirmed.
  auto shipTask = taskRow(16, 0);
  shipTask.set_task_type(6);
  // The row is a temporary and is gone after this statement. The ship choice therefore has to
  // carry what the claim needs, which is why its own missionSid is checked.
  TaskItem(shipTask, "FestivalAct_blue1", false, true).Receive();
  // Casting a null pointer gives null, so a pop-up that was not opened stops the test at the
  // assert below.
  auto* choose = dynamic_cast<POP_ChooseShip_View*>(rig.manager->cachePopViewNamed["POP_ChooseShip"].get());
  ASSERT_NE(choose, nullptr);
  EXPECT_EQ(choose->model->missionSid, 16);
  // Time passes before the warnings are counted, so bindings made in later frames are included.
  rig.advance(0.5f);
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's ship choice binds its model and cells";
  EXPECT_EQ(rig.requests.count(3060, 3), 1u);
  EXPECT_EQ(rig.requests.count(3060, 24), 0u);
  // Confirming sends in two steps: 3060/24 with the target goes out at once, and the claim 3060/3
  // only within the next 0.4 s. Right after Sure() the counts are therefore 1 and 1, and after the
  // wait 3060/3 is at 2.
  choose->model->ReplaceShipList.SelectItem(0);
  choose->model->Sure();
  EXPECT_EQ(rig.requests.count(3060, 24), 1u);
  EXPECT_EQ(rig.requests.count(3060, 3), 1u) << "the claim follows the target";
  rig.advance(0.4f);
  ASSERT_EQ(rig.requests.count(3060, 3), 2u);
  EXPECT_EQ(rig.lastMessage<Proto::CLIENT_LOGIC_GET_TASK_AWARD>(3060, 3).mission_sid(), 16);
  const plat::ui::Collider* sure = plat::FindChildComponent<plat::ui::Collider>(choose->gameObject(), "SureButton");
  ASSERT_NE(sure, nullptr);
  EXPECT_FALSE(sure->enabled()) << "the confirmed ship choice leaves the screen";

  // Exchanges open the pop-up only when exchangeable, named for this screen.
  TaskItem(exchangeRow(20, 1, "Left: 0"), "FestivalAct_a").Receive();
  EXPECT_EQ(rig.manager->cachePopViewNamed["POP_Exchange"].get(), nullptr);
  TaskItem(exchangeRow(21, 0, "Left:5"), "FestivalAct_a").Receive();
  auto* swap = dynamic_cast<POP_Exchange_View*>(rig.manager->cachePopViewNamed["POP_Exchange"].get());
  ASSERT_NE(swap, nullptr);
  EXPECT_EQ(swap->model->m_actName, "FestivalAct_a");
  // The pop-up's list holds what the exchange needs, "IC_need", and not the icon it gives.
  ASSERT_EQ(swap->model->ExchangeList.size(), 1u);
  EXPECT_EQ(swap->model->ExchangeList.ptrAt(0)->IconProperty.get(), "IC_need");
  rig.frame();
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's exchange pop-up binds its model and cells";
  EXPECT_EQ(rig.requests.count(3060, 3), 2u);
}

}  // namespace
