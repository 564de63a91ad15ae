// The activity records: what each reader fills, the ordering keys (the task
// lists in the order an adjacent-exchange sort on (state, sid) gives), and the
// red-dot queries by kind.
#include "commerce/activity/ActivityInfoItem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pair = std::pair<std::int32_t, std::int32_t>;  // (state, sid)

// Appends one entry per pair in the order given, so a test decides the order the reader meets. All
// entries of a call share one sub type, and the default "1" is where the ",1" keys of the claim
// test come from.
template <class Entry>
void addEntries(google::protobuf::RepeatedPtrField<Entry>* field, const std::vector<Pair>& entries,
                const std::string& subType = "1") {
  for (const auto& [state, sid] : entries) {
    Entry* e = field->Add();
    e->set_state(state);
    e->set_sid(sid);
    e->set_sub_type(subType);
  }
}

// Builds the wire activity the readers are given. An empty pair list leaves its whole part unset,
// not set and empty, which is how the tests ask for a part the activity does not hold.
Proto::Activity activity(const std::string& name, std::vector<Pair> tasks, std::vector<Pair> exchanges) {
  Proto::Activity a;
  // The activity's index is one of the three terms of m_index, with the caller's base and the
  // part's own index: 3 for the task part, 5 for the exchange part.
  a.set_index(20);
  a.set_act_name(name);
  if (!tasks.empty()) {
    Proto::ActivityTaskList* list = a.mutable_activity_task();
    list->set_index(3);
    list->set_task_name("tasks");
    list->set_pic_url("tasks.png");
    // The sub types go in as 2, then 1, so a reader that kept the wire order would fail the order
    // check. The description holds a backslash and an n as two characters, not a line break.
    Proto::ActivitySubType* sub = list->add_sub_type();
    sub->set_index(2);
    sub->set_des("first\\nsecond");
    list->add_sub_type()->set_index(1);
    addEntries(list->mutable_act_task(), tasks);
  }
  if (!exchanges.empty()) {
    Proto::ActivityExchange* list = a.mutable_activity_exchange();
    list->set_index(5);
    list->set_task_name("shop");
    addEntries(list->mutable_act_exchange_task(), exchanges);
  }
  return a;
}

// An absent list and an empty one both give an empty vector, so a test that needs to tell them
// apart has to look at the optional itself.
template <class Entries>
std::vector<Pair> pairsOf(const std::optional<Entries>& list) {
  std::vector<Pair> out;
  if (list) {
    for (const auto& e : *list) out.emplace_back(e.state(), e.sid());
  }
  return out;
}

// The reference order: swap neighbours while the later one is smaller.
std::vector<Pair> adjacentExchangeSort(std::vector<Pair> v) {
  // As many passes as elements are enough, since each pass carries the largest remaining pair to
  // its place. Pairs compare by state, then sid: (1,7) (0,9) (2,1) (0,3) becomes (0,9) (1,7) (0,3)
  // (2,1), then (0,9) (0,3) (1,7) (2,1), then (0,3) (0,9) (1,7) (2,1).
  for (std::size_t pass = 0; pass < v.size(); ++pass) {
    // Written as i + 1 < size because size - 1 would wrap round to a huge value for an empty
    // vector.
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
      if (v[i + 1] < v[i]) std::swap(v[i], v[i + 1]);
    }
  }
  return v;
}

// One activity is read twice, and the last argument picks the part: true for tasks, false for
// exchanges. Each record must leave the other part's list absent.
TEST(ActivityInfoItem, AnActivityWithBothPartsGivesATaskRecordAndAnExchangeRecord) {
  const Proto::Activity a = activity("FestivalAct_spring", {{1, 1}, {0, 2}}, {{0, 4}, {2, 5}, {1, 6}});
  ActivityInfoItem tasks, shop;
  tasks.ByteRead(100, &a, true);
  shop.ByteRead(100, &a, false);

  EXPECT_EQ(tasks.m_type, ActivityInfoItem::Type_Task);
  // The sum is base, activity index and part index: 123 here, and 125 for the shop record below.
  EXPECT_EQ(tasks.m_index, 100 + 20 + 3);
  EXPECT_EQ(tasks.actName, "FestivalAct_spring");
  EXPECT_EQ(tasks.taskName, "tasks");
  EXPECT_EQ(tasks.picUrl, "tasks.png");
  ASSERT_TRUE(tasks.subTypeList);
  ASSERT_EQ(tasks.subTypeList->size(), 2u);
  EXPECT_EQ((*tasks.subTypeList)[0].index(), 1) << "sub types by index";
  EXPECT_EQ((*tasks.subTypeList)[1].des(), "first\nsecond") << "a backslash and n become a line break";
  // The state decides before the sid, so (0,2) comes ahead of (1,1) although its sid is larger.
  EXPECT_EQ(pairsOf(tasks.actTaskList), (std::vector<Pair>{{0, 2}, {1, 1}}));
  EXPECT_FALSE(tasks.actExchangeTaskList);

  EXPECT_EQ(shop.m_type, ActivityInfoItem::Type_Exchange);
  EXPECT_EQ(shop.m_index, 100 + 20 + 5);
  EXPECT_EQ(shop.actName, "FestivalAct_spring");
  EXPECT_EQ(pairsOf(shop.actExchangeTaskList), (std::vector<Pair>{{0, 4}, {1, 6}, {2, 5}}));
  EXPECT_FALSE(shop.actTaskList);
}

// The kind follows from the part asked for and from the activity's name. A part that is not held
// leaves the record as it was made, with kind 0.
TEST(ActivityInfoItem, KindsAndEmptyRecordsByTheActivityRead) {
  struct Case {
    const char* what;
    std::string name;
    bool withTasks, withExchanges, isTask;
    std::int32_t kind;
  };
  // The blueprint mark counts for the task part alone, is found after a leading "x" as well, and
  // must match in case: "festivalact_blue" gives a plain task record.
  const std::vector<Case> cases = {
      {"blueprint task part", "xFestivalAct_blue1", true, true, true, ActivityInfoItem::Type_BlueMapCustomizeInfo},
      {"blueprint exchange part", "xFestivalAct_blue1", true, true, false, ActivityInfoItem::Type_Exchange},
      {"mark in another case", "festivalact_blue", true, false, true, ActivityInfoItem::Type_Task},
      {"task part asked, none held", "a", false, true, true, 0},
      {"exchange part asked, none held", "a", true, false, false, 0},
  };
  for (const Case& c : cases) {
    const Proto::Activity a =
        activity(c.name, c.withTasks ? std::vector<Pair>{{0, 1}} : std::vector<Pair>{},
                 c.withExchanges ? std::vector<Pair>{{0, 2}} : std::vector<Pair>{});
    ActivityInfoItem record;
    record.ByteRead(0, &a, c.isTask);
    EXPECT_EQ(record.m_type, c.kind) << c.what;
    // Kind 0 stands for a read that filled nothing, so the name must be empty too, although the
    // activity had one.
    if (c.kind == 0) {
      EXPECT_TRUE(record.actName.empty()) << c.what;
      EXPECT_FALSE(record.HasTask()) << c.what;
    }
  }
  ActivityInfoItem none;
  // With no activity at all the base of 7 must not reach m_index either.
  none.ByteRead(7, nullptr, true);
  EXPECT_EQ(none.m_type, 0);
  EXPECT_EQ(none.m_index, 0);
}

// The terms are 1, the largest 32-bit value and 3. The first two wrap to the smallest value, and 3
// more gives min + 3. Signed overflow is undefined in C++, so the reader has to add in a way that
// is defined to wrap.
TEST(ActivityInfoItem, TheIndexSumWrapsAsA32BitSum) {
  Proto::Activity a = activity("a", {{0, 1}}, {});
  a.set_index(std::numeric_limits<std::int32_t>::max());
  ActivityInfoItem record;
  record.ByteRead(1, &a, true);
  EXPECT_EQ(record.m_index, std::numeric_limits<std::int32_t>::min() + 3);
}

TEST(ActivityInfoItem, TaskListsSortAsTheAdjacentExchangeSortDoes) {
  // The inputs cover repeated pairs, negative states and sids, and a single entry. The second one
  // sorts to (-1,4) (0,-9) (0,5) (0,5) (1,-2) (3,0).
  const std::vector<std::vector<Pair>> inputs = {
      {{1, 7}, {0, 9}, {2, 1}, {0, 3}},
      {{0, 5}, {0, 5}, {1, -2}, {-1, 4}, {3, 0}, {0, -9}},
      {{2, 2}},
  };
  for (const auto& input : inputs) {
    const Proto::Activity a = activity("a", input, input);
    ActivityInfoItem tasks, shop;
    tasks.ByteRead(0, &a, true);
    shop.ByteRead(0, &a, false);
    EXPECT_EQ(pairsOf(tasks.actTaskList), adjacentExchangeSort(input));
    EXPECT_EQ(pairsOf(shop.actExchangeTaskList), adjacentExchangeSort(input));
  }
  // The expected order is written out here, so this check does not depend on the reference sort
  // being right.
  const Proto::Activity a = activity("a", {{1, 7}, {0, 9}, {2, 1}, {0, 3}}, {});
  ActivityInfoItem record;
  record.ByteRead(0, &a, true);
  EXPECT_EQ(pairsOf(record.actTaskList), (std::vector<Pair>{{0, 3}, {0, 9}, {1, 7}, {2, 1}}));
}

// State 0 is the claimable one. The records are chosen so that tasks, exchanges, the blueprint
// kind and the novice group each answer the queries in their own way.
TEST(ActivityInfoItem, TheClaimQueriesByKind) {
  const Proto::Activity both = activity("a", {{1, 1}, {0, 2}}, {{0, 3}});
  const Proto::Activity onlyExchangeClaimable = activity("a", {{1, 1}}, {{0, 3}});
  Proto::ActivityTaskGroup group;
  // The group's task is not claimable and its two exchanges are, and the two lists carry different
  // sub types, so a key shows which list it came from.
  addEntries(group.mutable_act_task(), {{1, 1}}, "2");
  addEntries(group.mutable_act_exchange_task(), {{0, 3}, {0, 4}}, "5");

  ActivityInfoItem task, exchange, blue, novice, idle;
  task.ByteRead(0, &both, true);
  exchange.ByteRead(0, &onlyExchangeClaimable, false);
  const Proto::Activity blueActivity = activity("FestivalAct_blue", {{0, 1}}, {});
  blue.ByteRead(0, &blueActivity, true);
  novice.ByteRead(group, "novice");
  // This reads the activity the exchange record came from, but its task part: the claimable
  // exchange must not show through.
  idle.ByteRead(0, &onlyExchangeClaimable, true);

  struct Case {
    const char* what;
    // Held by reference, so the records have to be declared before the cases and outlive them.
    const ActivityInfoItem& record;
    bool withoutExchanges, withExchanges;
    std::string claimableKeys;
  };
  const std::vector<Case> cases = {
      {"task list", task, true, true, ",1"},
      {"task list, nothing claimable", idle, false, false, ""},
      {"exchange shop", exchange, false, true, ",1"},
      {"blueprint task", blue, false, false, ""},
      {"novice group, exchanges only", novice, false, true, ",5,5"},
  };
  for (const Case& c : cases) {
    // The argument says whether claimable exchanges count. Task entries count either way, while
    // the exchange shop and the novice group turn true only with it.
    EXPECT_EQ(c.record.HasOverTask(false), c.withoutExchanges) << c.what;
    EXPECT_EQ(c.record.HasOverTask(true), c.withExchanges) << c.what;
    // One key per claimable entry, each with a comma in front and repeats kept: two claimable
    // exchanges of sub type "5" give ",5,5". No argument leaves the exchanges out here.
    EXPECT_EQ(c.record.SubTypeHasOverTask(), c.claimableKeys) << c.what;
  }
  // Unlike the claim keys, this lists a sub type once and whatever its state: "2" comes from a
  // task that is not claimable, "5" from two exchanges.
  EXPECT_EQ(novice.hasTasksubtypes, (std::vector<std::string>{"2", "5"}));
  EXPECT_EQ(novice.actName, "novice");
}

TEST(ActivityInfoItem, ANoviceGroupWithoutEntriesKeepsItsNamesAndEmptyLists) {
  Proto::ActivityTaskGroup group;
  group.set_index(4);
  group.set_show_name("Day 4");
  group.set_pic("day4.png");
  group.add_sub_type()->set_index(1);
  ActivityInfoItem record;
  record.ByteRead(group, "novice");
  EXPECT_EQ(record.m_type, ActivityInfoItem::Type_NewPlayer);
  EXPECT_EQ(record.m_index, 4);
  EXPECT_EQ(record.taskName, "Day 4");
  EXPECT_EQ(record.picUrl, "day4.png");
  // A group's lists are present even when empty, where an activity's missing part leaves its list
  // absent. The check also guards the dereferences that follow.
  ASSERT_TRUE(record.subTypeList && record.actTaskList && record.actExchangeTaskList);
  EXPECT_TRUE(record.subTypeList->empty()) << "no sub types without entries";
  EXPECT_TRUE(record.actTaskList->empty());
  EXPECT_TRUE(record.actExchangeTaskList->empty());
  EXPECT_TRUE(record.hasTasksubtypes.empty());
  EXPECT_FALSE(record.HasTask());
}

TEST(ActivityInfoItem, AdvertAndNoticePagesAreOrderedByIndex) {
  Proto::AdvertInfo adverts;
  adverts.set_index(9);
  adverts.set_name("ads");
  // Added as 3, 1, 2, so the order found below has to come from the reader.
  for (int i : {3, 1, 2}) adverts.add_advert()->set_index(i);
  Proto::NoticeInfo notices;
  notices.set_index(8);
  notices.set_name("news");
  for (int i : {2, 1}) {
    Proto::Notice* n = notices.add_notice();
    n->set_index(i);
    n->set_context("line" + std::to_string(i) + "\\nmore");
  }
  ActivityInfoItem ad, notice;
  ad.ByteRead(adverts);
  notice.ByteRead(notices);
  EXPECT_EQ(ad.m_type, ActivityInfoItem::Type_Advert);
  EXPECT_EQ(ad.m_index, 9);
  // The advert block was named "ads", but that name is not carried into actName.
  EXPECT_TRUE(ad.actName.empty());
  ASSERT_TRUE(ad.adverts);
  EXPECT_EQ((*ad.adverts)[0].index(), 1);
  EXPECT_EQ((*ad.adverts)[2].index(), 3);
  EXPECT_EQ(notice.m_type, ActivityInfoItem::Type_Notice);
  ASSERT_TRUE(notice.notices);
  EXPECT_EQ((*notice.notices)[0].context(), "line1\nmore");
  EXPECT_FALSE(ad.HasOverTask(true));
  EXPECT_FALSE(notice.HasOverTask(true));
}

}  // namespace
