// The novice activity's own rows: the milestones placed on the 600-unit bar
// (by sid, the last at the end, bad progress texts at 0, the fill kept within
// [0, 1]), a milestone's texts, colours, tint and claim by state, and the day
// group row's title, dot and selection.
#include "commerce/activity/NoviceActivityItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/activity/FestivalActivityManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/support/ActivityWire.h"

namespace {

using testing_support::actTask;

// Builds a milestone from the shared task helper with its progress text replaced. That text is a
// bare number such as "20" where the bar is laid out, and a fraction such as "3/5" where a node
// only shows it.
Proto::ActivityTask milestone(std::int32_t sid, const std::string& progress, std::int32_t state = 1) {
  Proto::ActivityTask t = actTask(sid, state);
  t.set_progress(progress);
  return t;
}

// Joins the count of completed tasks with the milestones in the order given, so a test can hand
// them over unsorted.
Proto::ActivityCompleteTask block(std::int32_t completed, const std::vector<Proto::ActivityTask>& tasks) {
  Proto::ActivityCompleteTask b;
  b.set_complete_count(completed);
  for (const auto& t : tasks) *b.add_award() = t;
  return b;
}

TEST(NoviceSchedule, MilestonesAlongTheBarAndTheFill) {
  struct Case {
    const char* name;
    Proto::ActivityCompleteTask block;
    float percent;
    std::vector<std::pair<std::int32_t, float>> nodes;  // (sid, x) in order
  };
  // The milestone with the highest sid sets the scale. With 20 as the last, 5 stands at 5 / 20 *
  // 600 = 150 and 8 done fill 8 / 20 = 0.4. Only the fill is limited: with 5 as the last, 20 lands
  // at 2400, beyond the bar, while 30 done of 20 stop at 1. A last progress of 0 or no number puts
  // everything at 0, as there is nothing to divide by.
  const std::vector<Case> cases{
      {"5, 10 and 20 with 8 done", block(8, {milestone(3, "20"), milestone(1, "5"), milestone(2, "10")}), 0.4f,
       {{1, 150}, {2, 300}, {3, 600}}},
      {"the highest sid ends the bar, not the largest progress", block(4, {milestone(1, "20"), milestone(2, "5")}),
       0.8f, {{1, 2400}, {2, 600}}},
      {"more done than the bar holds", block(30, {milestone(1, "20")}), 1.0f, {{1, 600}}},
      {"a last progress of 0", block(3, {milestone(1, "5"), milestone(2, "0")}), 0.0f, {{1, 0}, {2, 0}}},
      {"a last progress that is no number", block(3, {milestone(1, "5"), milestone(2, "ten")}), 0.0f,
       {{1, 0}, {2, 0}}},
      {"a middle progress that is no number", block(5, {milestone(1, "x"), milestone(2, "10")}), 0.5f,
       {{1, 0}, {2, 600}}},
      {"no milestones", block(5, {}), 0.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NoviceSchedule s = NoviceSchedule::Of(c.block);
    EXPECT_FLOAT_EQ(s.percent, c.percent);
    // An ASSERT, because the loop below indexes both lists by the expected size.
    ASSERT_EQ(s.nodes.size(), c.nodes.size());
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
      EXPECT_EQ(s.nodes[i].task.sid(), c.nodes[i].first);
      EXPECT_FLOAT_EQ(s.nodes[i].x, c.nodes[i].second);
    }
  }
}

TEST(NodeItem, StatesShowTheirTextsColoursAndTintAndOnlyAReachedOneClaims) {
  activity_tests::ActivityRig rig;
  // The claim carries the activity's name from this static record, so it has to be set before a
  // node claims.
  FestivalActivityManager::noviceActivityInfo.set_act_name("novice_7");
  plat::GameObject& row = rig.h.engine().CreateObject("Node");
  // The sprite sits on a child of the row, and the alpha checks below show that the tint reaches
  // it there.
  plat::GameObject& iconsObject = rig.h.engine().CreateObject("Icons", &row);
  auto& sprite = iconsObject.AddComponent<plat::ui::Sprite>();

  NodeItem node(milestone(7, "3/5", NodeItem::State_NotAchive), 120);
  node.ItemObjectInit(row);
  EXPECT_EQ(node.StateTextProperty.get(), "3/5");
  EXPECT_EQ(node.NodeColorProperty.get(), NodeItem::kGrey);
  EXPECT_EQ(node.StateColorProperty.get(), NodeItem::kGrey);
  EXPECT_FLOAT_EQ(sprite.color.a, 0.5f) << "an unreached node's icons are half transparent";
  EXPECT_FLOAT_EQ(row.transform().localPosition().x, 120);
  EXPECT_EQ(node.IconProperty.get(), "IC_7");
  // Sends nothing in this state. The requests are compared once at the end, after a tap in each of
  // the three states.
  node.Receive();

  // The node keeps the widget from ItemObjectInit, so Refresh alone changes its texts and tint and
  // moves it from 120 to 200.
  node.Refresh(milestone(7, "5/5", NodeItem::State_Achive), 200);
  EXPECT_EQ(node.StateTextProperty.get(), plat::ui::Localization::Get("Can_Receive"));
  EXPECT_EQ(node.NodeColorProperty.get(), NodeItem::kGold);
  EXPECT_EQ(node.StateColorProperty.get(), NodeItem::kGold);
  EXPECT_FLOAT_EQ(sprite.color.a, 1.0f);
  EXPECT_FLOAT_EQ(row.transform().localPosition().x, 200);
  node.Receive();

  node.Refresh(milestone(7, "5/5", NodeItem::State_Received), 200);
  EXPECT_EQ(node.StateTextProperty.get(), plat::ui::Localization::Get("Received"));
  // A claimed node turns its state text grey again, like an unreached one; the text is what tells
  // them apart.
  EXPECT_EQ(node.StateColorProperty.get(), NodeItem::kGrey);
  node.Receive();
  EXPECT_EQ(rig.requests.ids(), (std::vector<std::string>{"3060/5w"})) << "only the reached node claimed";
  const auto claim = rig.lastMessage<Proto::CLIENT_LOGIC_GET_COMPLETE_TASK_AWARD>(3060, 5);
  EXPECT_EQ(claim.sid(), 7);
  EXPECT_EQ(claim.act_name(), "novice_7");

  // A milestone without a reward icon keeps the node as it was.
  Proto::ActivityTask bare = milestone(8, "9", NodeItem::State_Achive);
  bare.clear_award_prop();
  node.Refresh(bare, 500);
  EXPECT_EQ(node.StateTextProperty.get(), plat::ui::Localization::Get("Received"));
  // Neither the new position 500 nor the new state was taken over, so the icon is checked before
  // anything changes.
  EXPECT_FLOAT_EQ(row.transform().localPosition().x, 200);
}

TEST(NoviceActivityItem, TitleDotAndSelection) {
  activity_tests::ActivityRig rig;
  FestivalActivityManager::ByteReadNoviceActivity(testing_support::noviceInfo());
  const auto& groups = FestivalActivityManager::allNoviceActivitys;
  ASSERT_EQ(groups.size(), 3u);
  std::vector<std::int32_t> selected;
  // Collects the index of each selected row. The list is declared before the subscription and so
  // outlives it.
  Messenger::Subscription listening(Messenger::AddListener(
      EGameEvent::E_Select_Left_NoviceActivity,
      Listener<std::shared_ptr<NoviceActivityItem>>(&selected, "selected", [&](const std::shared_ptr<NoviceActivityItem>& r) {
        selected.push_back(r->m_index);
      })));
  auto full = std::make_shared<NoviceActivityItem>(groups[1]);
  auto empty = std::make_shared<NoviceActivityItem>(groups[2]);
  EXPECT_EQ(full->TitleProperty.get(), "[DCDCDC]day_2[-]");
  // The grey title marks a group without tasks, the same kind that refuses selection below.
  EXPECT_EQ(empty->TitleProperty.get(), "[808080]day_3[-]");
  // The index counts from 1, so the second group has 2.
  EXPECT_EQ(full->m_index, 2);
  full->HasOverActivityProperty.set(true);
  full->Refresh(groups[0]);
  EXPECT_FALSE(full->HasOverActivityProperty.get()) << "a refresh clears the dot";
  // The server's name starts no markup of its own.
  auto marked = std::make_shared<ActivityInfoItem>(*groups[1]);
  // Changes a copy, so the manager's own group keeps its name for the refresh further down.
  marked->taskName = "[FF0000]red";
  full->Refresh(marked);
  // The name's opening bracket is written as "[[]", which leaves the row's own colour as the only
  // tag that is read.
  EXPECT_EQ(full->TitleProperty.get(), "[DCDCDC][[]FF0000]red[-]");
  full->Refresh(groups[0]);
  empty->OnSelect();
  full->OnSelect();
  // The empty row sent no event. The other reports 1 and not its first index 2, because the
  // refresh just before gave it the first group.
  EXPECT_EQ(selected, (std::vector<std::int32_t>{1})) << "a group without tasks cannot be selected";
}

}  // namespace
