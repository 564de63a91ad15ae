// The novice activity panel on its package template over the activities rig:
// the top texts and the bar, the first group and tab when entered from the
// main screen and the remembered ones (by index) when coming back from
// another panel, a first group without tasks leaving none selected, tab dots
// by the trimmed sub-type text, task rows before exchange rows, rows refreshed
// in place by replies and pushes, the node claim, the countdown at 0 and 3 s,
// leaving when the activity is gone, no reaction once hidden, and back.
#include "commerce/activity/NoviceActivity_Model.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/NoviceActivity_View.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "proto/Client.pb.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/support/ActivityWire.h"
#include "tests/support/ProbeView.h"

namespace {

using Corvane::UI::UiTag;
using FAM = FestivalActivityManager;
using testing_support::actExchange;
using testing_support::actTask;
using testing_support::sizedBody;
using Strings = std::vector<std::string>;

constexpr const char* kNodesPath = "UIRoot/UIManager/NoviceActivity/Layout/Top/Schedule/Nodes";

Proto::ActivityTask noviceMilestone(std::int32_t sid, const std::string& progress, std::int32_t state) {
  Proto::ActivityTask t = actTask(sid, state);
  t.set_progress(progress);
  return t;
}

Proto::ActivityTaskGroup* addGroup(Proto::NewPlayerActivityInfo& info, std::int32_t index,
                                   const std::vector<std::int32_t>& subTypes) {
  Proto::ActivityTaskGroup* g = info.add_task_group();
  g->set_index(index);
  g->set_show_name("day_" + std::to_string(index));
  for (std::int32_t sub : subTypes) {
    Proto::ActivitySubType* s = g->add_sub_type();
    s->set_index(sub);
    s->set_name("tab_" + std::to_string(sub));
  }
  return g;
}

// "novice_7" on day 2, 8 of 20 done: milestones 5 (claimed), 10 (reached) and
// 20. Group 1 holds tabs 12, 3, 2, 1 (sent so) with tasks 11 (tab 1), 12
// (tab 12, claimable), 13 (" 3 "), 14 (tab 2, claimed) and exchanges 15
// ("3 ", claimable) and 16 (tab 1); group 2 a task 21 in tab 1 (tab 5 has
// nothing); group 3 nothing. firstEmpty puts an empty group 0 before them.
Proto::NewPlayerActivityInfo noviceRecord(bool firstEmpty = false) {
  Proto::NewPlayerActivityInfo info;
  info.set_act_name(testing_support::kNoviceActivity);
  info.set_start_time(1000);
  info.set_over_time(1000 + 7 * 86400);
  info.set_now_day(2);
  Proto::ActivityCompleteTask* block = info.mutable_complete_task();
  block->set_complete_count(8);
  *block->add_award() = noviceMilestone(3, "20", 1);
  *block->add_award() = noviceMilestone(1, "5", 2);
  *block->add_award() = noviceMilestone(2, "10", 0);
  if (firstEmpty) addGroup(info, 0, {1});
  Proto::ActivityTaskGroup* first = addGroup(info, 1, {12, 3, 2, 1});
  *first->add_act_task() = actTask(11, 1, "1");
  *first->add_act_task() = actTask(12, 0, "12");
  *first->add_act_task() = actTask(13, 1, " 3 ");
  *first->add_act_task() = actTask(14, 2, "2");
  *first->add_act_exchange_task() = actExchange(15, 0, "3 ");
  *first->add_act_exchange_task() = actExchange(16, 1, "1");
  *addGroup(info, 2, {1, 5})->add_act_task() = actTask(21, 1, "1");
  addGroup(info, 3, {1});
  return info;
}

Proto::LOGIC_CLIENT_GET_NEW_PLAYER_ACTIVITY_INFO noviceReply(const Proto::NewPlayerActivityInfo& info) {
  Proto::LOGIC_CLIENT_GET_NEW_PLAYER_ACTIVITY_INFO m;
  *m.mutable_result() = testing_support::resultOf(true);
  *m.mutable_act_info() = info;
  m.set_activity_pic("IC_novice");
  m.set_activity_showname("Novice");
  return m;
}

class NoviceRig : public activity_tests::ActivityRig {
 public:
  NoviceRig() {
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    addProbePanel("Store", "Probe_View");
    plat::ui::Localization::SetTable("EN", {{"Dayth", "Day {0}"},
                                            {"Activity_Over_Countdown", "Ends in {0}"},
                                            {"Received", "Done"},
                                            {"Can_Receive", "Claim"}});
    startManager();
  }

  void sendNovice(const Proto::NewPlayerActivityInfo& info = noviceRecord()) {
    reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, sizedBody(noviceReply(info)));
    frame();
  }
  void enter(UiTag tag) {
    manager->Enter(tag);
    frame();
  }
  NoviceActivity_View& view() { return *manager->GetView<NoviceActivity_View>(UiTag::NoviceActivity); }
  NoviceActivity_Model& model() { return *view().m_model; }

  // "group/tab" selected; -1 for none.
  std::string selected() {
    const auto& group = model().lastActivitySelecte();
    const auto& tab = model().lastSubTypeSelecte();
    return fmt::format("{}/{}", group ? group->m_index : -1, tab ? tab->m_index : -1);
  }
  Strings rows() {
    Strings out;
    for (const auto& row : model().TaskList.items()) out.push_back(row->TitleProperty.get());
    return out;
  }
  // "index:dot" of each tab.
  Strings tabs() {
    Strings out;
    for (const auto& tab : model().SubTypeList.items()) {
      out.push_back(fmt::format("{}:{}", tab->m_index, tab->HasOverActivityProperty.get() ? "dot" : "-"));
    }
    return out;
  }
  std::shared_ptr<NoviceActivityItem> group(std::int32_t index) {
    for (const auto& g : model().ActivityList.items()) {
      if (g->m_index == index) return g;
    }
    return nullptr;
  }
  std::shared_ptr<SubtypeItem> tab(std::int32_t index) {
    for (const auto& t : model().SubTypeList.items()) {
      if (t->m_index == index) return t;
    }
    return nullptr;
  }
  float scrollY() { return view().taskListView->gameObject().transform().localPosition().y; }
};

TEST(NoviceActivity_Model, FromTheMainScreenTheFirstGroupAndTabElseTheRememberedOnesByIndex) {
  NoviceRig rig;
  rig.sendNovice();
  rig.enter(UiTag::NoviceActivity);
  NoviceActivity_Model& m = rig.model();
  EXPECT_EQ(rig.requests.count(3060, 4), 1u) << "showing asks for the activity anew";
  EXPECT_EQ(m.TitleProperty.get(), "Novice");
  EXPECT_EQ(m.CurDayProperty.get(), "Day 2");
  EXPECT_EQ(m.CompleteledCountProperty.get(), 8);
  EXPECT_FLOAT_EQ(m.SchedulePercentProperty.get(), 0.4f);
  ASSERT_EQ(m.NodeList.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(m.NodeList.ptrAt(i)->m_activityTask.sid(), static_cast<std::int32_t>(i + 1));
    ASSERT_NE(m.NodeList.ptrAt(i)->itemObject.get(), nullptr) << "the template's node row";
    EXPECT_FLOAT_EQ(m.NodeList.ptrAt(i)->itemObject->transform().localPosition().x, 150.0f * (1 << i));
  }
  EXPECT_EQ(m.NodeList.ptrAt(1)->StateTextProperty.get(), "Claim");

  // Group 1, its tabs by index with the tabs nothing carries left out; dots by
  // the trimmed text: 12 lights its own tab only.
  EXPECT_EQ(rig.selected(), "1/1");
  EXPECT_EQ(rig.tabs(), (Strings{"1:-", "2:-", "3:dot", "12:dot"}));
  EXPECT_EQ(rig.rows(), (Strings{"task_11", "exchange_16"})) << "task rows, then exchange rows";
  EXPECT_EQ(m.TaskList.ptrAt(0)->LeftCountProperty.get(), "1/2") << "novice rows show their progress";
  EXPECT_TRUE(rig.group(1)->HasOverActivityProperty.get());
  EXPECT_FALSE(rig.group(2)->HasOverActivityProperty.get());
  EXPECT_EQ(rig.group(3)->TitleProperty.get(), "[808080]day_3[-]");
  EXPECT_TRUE(rig.group(1)->ToggleProperty.get());
  EXPECT_TRUE(rig.tab(1)->ToggleProperty.get());

  // Rows whose texts carry blanks belong to their tab (and show it); another
  // tab scrolls the rows back to their start, the current one changes nothing.
  rig.tab(3)->OnSelect();
  EXPECT_EQ(rig.selected(), "1/3");
  EXPECT_EQ(rig.rows(), (Strings{"task_13", "exchange_15"}));
  EXPECT_FALSE(rig.tab(1)->ToggleProperty.get());
  rig.frame();
  const float rest = rig.scrollY();
  rig.view().taskListView->MoveRelative({0, 50, 0});
  rig.tab(3)->OnSelect();
  EXPECT_FLOAT_EQ(rig.scrollY(), rest + 50);
  rig.tab(1)->OnSelect();
  EXPECT_EQ(rig.selected(), "1/1");
  EXPECT_FLOAT_EQ(rig.scrollY(), rest);

  // Another group starts at its first tab, its rows in place; a group without tasks is not taken.
  const TaskItem* firstRow = m.TaskList.ptrAt(0);
  rig.group(2)->OnSelect();
  EXPECT_EQ(rig.selected(), "2/1");
  EXPECT_EQ(rig.rows(), (Strings{"task_21"}));
  EXPECT_EQ(m.TaskList.ptrAt(0), firstRow) << "rows refreshed in place";
  EXPECT_EQ(rig.tabs(), (Strings{"1:-"}));
  rig.group(3)->OnSelect();
  EXPECT_EQ(rig.selected(), "2/1");

  // Back from another panel: the same group and tab.
  rig.group(1)->OnSelect();
  rig.tab(12)->OnSelect();
  rig.enter(UiTag::Store);
  rig.enter(UiTag::NoviceActivity);
  EXPECT_EQ(rig.selected(), "1/12");
  EXPECT_EQ(rig.rows(), (Strings{"task_12"}));

  // A reply without that tab: the group's first tab.
  Proto::NewPlayerActivityInfo fewer = noviceRecord();
  fewer.mutable_task_group(0)->mutable_act_task(1)->set_sub_type("2");
  rig.sendNovice(fewer);
  EXPECT_EQ(rig.selected(), "1/1");
  EXPECT_EQ(rig.tabs(), (Strings{"1:-", "2:dot", "3:dot"}));

  // From the main screen again: the first ones.
  rig.group(2)->OnSelect();
  rig.enter(UiTag::MainScreen);
  rig.enter(UiTag::NoviceActivity);
  EXPECT_EQ(rig.selected(), "1/1");
  EXPECT_EQ(rig.requests.count(3060, 4), 3u);
}

TEST(NoviceActivity_Model, AFirstGroupWithoutTasksLeavesNoneSelected) {
  NoviceRig rig;
  rig.sendNovice(noviceRecord(true));
  rig.enter(UiTag::NoviceActivity);
  EXPECT_EQ(rig.selected(), "-1/-1");
  EXPECT_TRUE(rig.model().SubTypeList.empty());
  EXPECT_TRUE(rig.model().TaskList.empty());
  EXPECT_EQ(rig.model().ActivityList.size(), 4u);
  rig.group(0)->OnSelect();
  EXPECT_EQ(rig.selected(), "-1/-1") << "tapping it does nothing";
  rig.group(2)->OnSelect();
  EXPECT_EQ(rig.selected(), "2/1");
}

TEST(NoviceActivity_Model, TheCountdownLeavesToTheMainScreenAtZero) {
  struct Case {
    const char* name;
    std::int32_t start, over;
    Strings texts;  // ActivityTime after each second, up to 3
    bool leftAtOnce;
    bool leftAfter3;
  };
  const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
  const std::vector<Case> cases{
      {"0", 500, 500, {}, true, true},
      {"less than 0", 500, 400, {}, true, true},
      {"3", 500, 503, {"Ends in 2second", "Ends in 1second", "Ends in 0second"}, false, true},
      {"more than 32 bits hold", lowest, highest, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoviceRig rig;
    Proto::NewPlayerActivityInfo info = noviceRecord();
    info.set_start_time(c.start);
    info.set_over_time(c.over);
    rig.sendNovice(info);
    FAM::hasnoviceActivity = true;
    rig.manager->Enter(UiTag::NoviceActivity);
    EXPECT_EQ(rig.manager->currentTag == UiTag::MainScreen, c.leftAtOnce) << "inside the refresh that started it";
    Strings texts;
    for (int second = 0; second < 3 && !c.leftAtOnce; ++second) {
      rig.advance(1.0f);
      if (!c.texts.empty()) texts.push_back(rig.model().ActivityTimeProperty.get());
      if (second < 2) {
        EXPECT_EQ(rig.manager->currentTag, UiTag::NoviceActivity);
      }
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(rig.manager->currentTag == UiTag::MainScreen, c.leftAfter3);
    EXPECT_EQ(FAM::hasnoviceActivity, !c.leftAfter3);
  }
}

TEST(NoviceActivity_Model, RepliesAndPushesRefreshInPlaceWhileShownAndNothingOnceHidden) {
  NoviceRig rig;
  rig.sendNovice();
  rig.enter(UiTag::NoviceActivity);
  NoviceActivity_Model& m = rig.model();
  const TaskItem* firstRow = m.TaskList.ptrAt(0);
  const NodeItem* firstNode = m.NodeList.ptrAt(0);

  // A push: task 11 reached; the same group, tab and rows.
  rig.reply(FAM::FES_PUSH_ACTIVITY_TASK,
            sizedBody(testing_support::taskPush({{testing_support::kNoviceActivity, actTask(11, 0, "1")}})));
  rig.frame();
  EXPECT_EQ(rig.selected(), "1/1");
  EXPECT_EQ(m.TaskList.ptrAt(0), firstRow);
  EXPECT_EQ(rig.tabs(), (Strings{"1:dot", "2:-", "3:dot", "12:dot"}));

  // The reached milestone claimed from its node on the bar; the award reply
  // redraws the bar, its nodes in place.
  ASSERT_TRUE(rig.ui.selectRow(kNodesPath, 1));
  ASSERT_TRUE(rig.ui.selectRow(kNodesPath, 2));
  EXPECT_EQ(rig.requests.count(3060, 5), 1u) << "only the reached milestone claims";
  EXPECT_EQ(rig.lastMessage<Proto::CLIENT_LOGIC_GET_COMPLETE_TASK_AWARD>(3060, 5).sid(), 2);
  Proto::NewPlayerActivityInfo claimed = noviceRecord();
  claimed.mutable_complete_task()->set_complete_count(10);
  claimed.mutable_complete_task()->mutable_award(2)->set_state(2);
  Proto::LOGIC_CLIENT_GET_TASK_AWARD award;
  *award.mutable_result() = testing_support::resultOf(true);
  award.set_act_name(testing_support::kNoviceActivity);
  *award.mutable_new_player_act() = claimed;
  rig.reply(FAM::FES_GET_AWARD, sizedBody(award));
  rig.frame();
  EXPECT_EQ(m.CompleteledCountProperty.get(), 10);
  EXPECT_FLOAT_EQ(m.SchedulePercentProperty.get(), 0.5f);
  EXPECT_EQ(m.NodeList.ptrAt(0), firstNode);
  EXPECT_EQ(m.NodeList.ptrAt(1)->StateTextProperty.get(), "Done");
  EXPECT_EQ(rig.selected(), "1/1");

  // back empties the groups, tabs and nodes and keeps the task rows.
  rig.view().back();
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
  EXPECT_TRUE(m.ActivityList.empty());
  EXPECT_TRUE(m.SubTypeList.empty());
  EXPECT_TRUE(m.NodeList.empty());
  EXPECT_EQ(m.TaskList.size(), 2u);

  // Hidden: a reply changes nothing on the panel and does not open it.
  rig.sendNovice();
  EXPECT_TRUE(m.ActivityList.empty());
  EXPECT_EQ(m.CompleteledCountProperty.get(), 10);
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);

  // Shown again, then the activity gone: the main screen.
  rig.enter(UiTag::NoviceActivity);
  EXPECT_EQ(m.ActivityList.size(), 3u);
  EXPECT_EQ(m.CompleteledCountProperty.get(), 8);
  Proto::NewPlayerActivityInfo gone = noviceRecord();
  gone.clear_task_group();
  rig.sendNovice(gone);
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
  EXPECT_FALSE(FAM::hasnoviceActivity);
}

// The task rows of the package template, in their order.
std::vector<const plat::GameObject*> taskRows(NoviceRig& rig) {
  std::vector<const plat::GameObject*> out;
  const plat::GameObject* list = rig.view().gameObject().FindChild("Layout/MainPage/TaskList/List");
  if (list == nullptr) return out;
  for (std::size_t i = 0; i < list->childCount(); ++i) {
    if (list->GetChild(i)->activeSelf()) out.push_back(list->GetChild(i));
  }
  return out;
}

TEST(NoviceActivityTemplate, AwardQualityFrameTakesQualityColour) {
  NoviceRig rig;
  auto info = noviceRecord();
  Proto::ActivityTaskGroup* first = info.mutable_task_group(0);
  for (auto& task : *first->mutable_act_task()) task.mutable_award_prop(0)->set_quality(3);
  for (auto& exchange : *first->mutable_act_exchange_task()) exchange.mutable_need_prop(0)->set_quality(3);
  rig.sendNovice(info);
  rig.enter(UiTag::NoviceActivity);
  const auto rows = taskRows(rig);
  ASSERT_FALSE(rows.empty());
  int frames = 0;
  for (const plat::GameObject* row : rows) {
    for (const char* cells : {"Awards", "Costs"}) {
      const plat::GameObject* grid = row->FindChild(cells);
      ASSERT_NE(grid, nullptr);
      for (std::size_t i = 0; i < grid->childCount(); ++i) {
        if (!grid->GetChild(i)->activeSelf()) continue;
        const auto* frame = plat::FindChildComponent<plat::ui::Sprite>(*grid->GetChild(i), "Quality");
        if (frame == nullptr || !frame->enabled()) continue;
        ++frames;
        EXPECT_FALSE(frame->color.r == 1.0f && frame->color.g == 1.0f && frame->color.b == 1.0f) << cells;
      }
    }
  }
  EXPECT_GT(frames, 0);
}

// The claim button stays in view whatever the state: only claimable rows take touches.
TEST(NoviceActivityTemplate, ReceiveButtonStaysVisibleWhenInactive) {
  NoviceRig rig;
  rig.sendNovice();
  rig.enter(UiTag::NoviceActivity);
  std::set<bool> seen;
  for (std::int32_t tab : {1, 2, 3, 12}) {
    rig.tab(tab)->OnSelect();
    rig.frame();
    const auto rows = taskRows(rig);
    const auto& items = rig.model().TaskList.items();
    ASSERT_EQ(rows.size(), items.size()) << "tab " << tab;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const plat::GameObject* receive = rows[i]->FindChild("Button/Receive");
      ASSERT_NE(receive, nullptr);
      EXPECT_TRUE(receive->GetComponent<plat::ui::Sprite>()->enabled()) << items[i]->TitleProperty.get();
      const auto* collider = receive->GetComponent<plat::ui::Collider>();
      ASSERT_NE(collider, nullptr);
      EXPECT_EQ(collider->enabled(), items[i]->CanReceiveProperty.get()) << items[i]->TitleProperty.get();
      seen.insert(items[i]->CanReceiveProperty.get());
    }
  }
  EXPECT_EQ(seen.size(), 2u) << "rows of both kinds";
}

}  // namespace
