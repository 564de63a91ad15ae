// The activities manager through its registered handlers: the festival list
// and its failures, one activity's refresh, row pushes, the novice list, the
// fund's steps and goods row, the award pop-up and page queue, the requests
// with their watch flags; and the entries a holder keeps across the replies
// that replace them.
#include "commerce/activity/FestivalActivityManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commerce/activity/ActivityCells.h"
#include "commerce/activity/POP_GetAwardSuccess.h"
#include "net/ProtoBody.h"
#include "platform/sys/FileIo.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/LogCapture.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/support/ActivityWire.h"

namespace {

using FAM = FestivalActivityManager;
using testing_support::actExchange;
using testing_support::actTask;
using testing_support::Bytes;
using testing_support::sizedBody;

// Records the manager's events in the order they come, each as its name with the arguments in
// brackets, such as "award(spring)". Tests compare the whole list, so a missing, extra or
// misplaced event fails as well as a wrong one.
class ActivityEvents : public testing_support::HeardEvents {
 public:
  ActivityEvents() {
    // For events without arguments, which are then recorded with empty brackets, as in "all()".
    const auto none = [] { return std::string(); };
    const auto same = [](const std::string& s) { return s; };
    on<>(EGameEvent::E_GetAllActivity_Rsp, "all", none);
    on<std::string>(EGameEvent::E_GetOneActivity_Rsp, "one", same);
    on<std::string>(EGameEvent::E_GetOneActivityAward_Rsp, "award", same);
    on<>(EGameEvent::E_PUSH_ACTIVTY_TASK, "push", none);
    on<>(EGameEvent::E_GetAllNoviceActivity_Rsp, "novice", none);
    // The arguments keep the order in which the event carries them, so a fund reply reads as
    // "fund(false,grow_tip,3000)".
    on<bool, std::string, std::int32_t>(EGameEvent::E_GetGrowUpTaskInfo, "fund",
                                        [](bool bought, const std::string& tip, std::int32_t cents) {
                                          return fmt::format("{},{},{}", bought, tip, cents);
                                        });
    // Whether the button shows comes first and its dot second, the reverse of the order in the
    // reply's body.
    on<bool, bool>(EGameEvent::E_Fund_Refresh, "fundButton",
                   [](bool shown, bool alert) { return fmt::format("{},{}", shown, alert); });
    // A null row is written as "none", so the recorder itself does not fail on one.
    on<std::shared_ptr<Goods>>(EGameEvent::E_GetGrowUpTaskGood, "goods", [](const std::shared_ptr<Goods>& g) {
      return g ? fmt::format("{} {}", g->sid, g->name) : std::string("none");
    });
  }
};

// Sends replies to the manager through its registered handlers, from raw bytes or from a message
// that is first given its size.
class FestivalRig : public activity_tests::ActivityRig {
 public:
  // Declaring reply in this class hides the base's, so the raw form is declared again. The call
  // names the base class, as a plain call would come back here without end.
  void reply(std::int16_t id, const Bytes& body) { ActivityRig::reply(id, body); }
  void reply(std::int16_t id, const google::protobuf::MessageLite& message) { reply(id, sizedBody(message)); }
  void festival() { reply(FAM::FES_GET_ALL, testing_support::festivalList()); }
};

// "m_index:kind:name" of each entry.
std::vector<std::string> entries(const FAM::Entries& list) {
  // The text form compares what entries hold. Where a test must know whether an entry is still the
  // same object, it compares the handles instead.
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(fmt::format("{}:{}:{}", e->m_index, e->m_type, e->actName));
  return out;
}

// Written as sid:state, while the lists are ordered by state first. "1:0", "3:1", "2:2" is
// therefore a correctly sorted list.
template <class Rows>
std::vector<std::string> rows(const std::optional<Rows>& list) {
  std::vector<std::string> out;
  if (list) {
    for (const auto& r : *list) out.push_back(fmt::format("{}:{}", r.sid(), r.state()));
  }
  return out;
}

using Strings = std::vector<std::string>;

TEST(FestivalActivityManager, TheFestivalListHoldsEveryKindInIndexOrder) {
  FestivalRig rig;
  ActivityEvents events;
  rig.festival();
  // Activity entries add the base 3000, the activity's index and the part's: spring has index 10,
  // so its tasks are 3011 and its exchanges 3012. The advert and notice entries use their own
  // index without the base, which is why 5 comes first.
  EXPECT_EQ(entries(FAM::allActivitys), (Strings{"5:3:", "3011:1:spring", "3012:2:spring", "3021:1:summer",
                                                "3031:6:FestivalAct_blue_1", "3040:4:"}));
  EXPECT_EQ(events.heard, Strings{"all()"});
  EXPECT_EQ(FAM::actIndex, 3000);
  EXPECT_TRUE(FAM::hasActivity);
  EXPECT_EQ(FAM::activityIcon, "IC_festival");
  EXPECT_EQ(FAM::activityName, "Festival");
  EXPECT_EQ(FAM::activityTimeTips, "Ends in ");
  EXPECT_EQ(FAM::activityTime, 90);
  const auto& spring = *FAM::allActivitys[1];
  EXPECT_EQ(rows(spring.actTaskList), (Strings{"1:0", "3:1", "2:2"}));
  EXPECT_EQ(rows(FAM::allActivitys[2]->actExchangeTaskList), (Strings{"7:0", "6:1"}));
  EXPECT_EQ(spring.subTypeList->front().name(), "1");
  EXPECT_EQ(FAM::allActivitys[0]->adverts->front().index(), 1);
  EXPECT_TRUE(FAM::NeedAlert()) << "spring's task 1 is claimable";
  // The lookup is by m_index and gives back the handle held in the list. An index no entry has
  // gives null.
  EXPECT_EQ(FAM::FindEntry(FAM::allActivitys, 3021), FAM::allActivitys[3]);
  EXPECT_EQ(FAM::FindEntry(FAM::allActivitys, 3022), nullptr);

  // Claimable rows of exchanges, adverts, notices and the blueprint kind raise no dot.
  auto quiet = testing_support::festivalList();
  // Takes out the first two activities, spring and summer. The blueprint entry stays, and its row
  // in state 0 must not raise the dot.
  quiet.mutable_act_info()->mutable_activaty()->DeleteSubrange(0, 2);
  rig.reply(FAM::FES_GET_ALL, quiet);
  ASSERT_EQ(entries(FAM::allActivitys), (Strings{"5:3:", "3031:6:FestivalAct_blue_1", "3040:4:"}));
  EXPECT_FALSE(FAM::NeedAlert());
  auto shopOnly = testing_support::festivalList();
  // Leaves one activity whose task rows are empty, so its exchange entry 3012 is the one made,
  // again with a row in state 0.
  shopOnly.mutable_act_info()->clear_activaty();
  *shopOnly.mutable_act_info()->add_activaty() = testing_support::festivalActivity(10, "spring", {}, {actExchange(7, 0)});
  rig.reply(FAM::FES_GET_ALL, shopOnly);
  EXPECT_EQ(entries(FAM::allActivitys), (Strings{"5:3:", "3012:2:spring", "3040:4:"}));
  EXPECT_FALSE(FAM::NeedAlert());
}

TEST(FestivalActivityManager, FailuresAndEmptyListsOfTheFestivalReply) {
  // Each case changes one thing in a good reply and names what must be left after it: the events,
  // the button's flag, the number of entries and the warning.
  struct Case {
    const char* name;
    std::function<void(Proto::CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO&)> change;
    Strings heard;
    bool hasActivity;
    std::size_t entriesLeft;
    std::string warning;
  };
  const std::vector<Case> cases{
      {"no record: silent, the flag kept (the list was emptied first)",
       [](auto& m) { m.clear_act_info(); }, {}, true, 0, ""},
      {"a record without activities, adverts or notices",
       [](auto& m) {
         m.mutable_act_info()->clear_activaty();
         m.clear_advert_info();
         m.clear_notice_info();
       },
       {"all()"}, false, 0, ""},
      {"a failure empties the list and warns, silently",
       [](auto& m) { *m.mutable_result() = testing_support::resultOf(false, "activity_closed"); }, {}, false, 0,
       "activity_closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FestivalRig rig;
    // The list is filled before the listeners are made, so each case starts from a shown button
    // and six entries, and the first "all()" is not among the events compared.
    rig.festival();
    ActivityEvents events;
    auto message = testing_support::festivalList();
    c.change(message);
    rig.reply(FAM::FES_GET_ALL, message);
    EXPECT_EQ(events.heard, c.heard);
    EXPECT_EQ(FAM::hasActivity, c.hasActivity);
    EXPECT_EQ(FAM::allActivitys.size(), c.entriesLeft);
    // Checked for the quiet cases too, where the text has to be empty.
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning);
  }

  FestivalRig rig;
  rig.festival();
  ActivityEvents events;
  // This copies the handles, not the entries, so the comparison below also fails if equal entries
  // were built anew.
  const FAM::Entries before = FAM::allActivitys;
  Bytes cut;
  const auto whole = sizedBody(testing_support::festivalList()).data();
  // Leaves off the last seven bytes. Adding 7 to i avoids size - 7, which would wrap round for a
  // shorter body.
  for (std::size_t i = 0; i + 7 < whole.size(); ++i) cut.u8(whole[i]);
  EXPECT_ANY_THROW(rig.reply(FAM::FES_GET_ALL, cut));
  EXPECT_EQ(FAM::allActivitys, before) << "a malformed reply leaves the old list";
  EXPECT_TRUE(FAM::hasActivity);
  EXPECT_TRUE(events.heard.empty());

  // Back to login, then a reply without its record: the button stays hidden.
  GeneralManager::UnInitialize();
  EXPECT_FALSE(FAM::hasActivity);
  EXPECT_EQ(FAM::activityName, "");
  EXPECT_EQ(FAM::actIndex, 3000);
  EXPECT_EQ(FAM::allActivitys.size(), 6u) << "the lists outlive the way back";
  auto bare = testing_support::festivalList();
  bare.clear_act_info();
  // The same reply left the flag true in the first case above. It does not touch the flag, so what
  // stood before decides: true there, false here.
  rig.reply(FAM::FES_GET_ALL, bare);
  EXPECT_FALSE(FAM::hasActivity);
}

// A reply without its result is malformed: it throws (the dispatch logs it), and
// the lists, flags and panels stay as they were, the festival list included.
TEST(FestivalActivityManager, RepliesWithoutTheirResultFailAndKeepTheLists) {
  FestivalRig rig;
  rig.festival();
  rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, testing_support::noviceList());
  // Both snapshots hold handles, so an entry replaced by one with equal contents would be noticed
  // too.
  const FAM::Entries festival = FAM::allActivitys;
  const FAM::Entries novice = FAM::allNoviceActivitys;
  ActivityEvents events;
  auto all = testing_support::festivalList();
  all.clear_result();
  Proto::LOGIC_CLIENT_GET_ACTIVITY_TASK_INFO one;
  // This reply and the award reply carry rows in state 2 or a novice record but no result. If any
  // of that were applied before the result is looked at, the lists below would differ.
  one.set_actname("spring");
  *one.mutable_activaty() = testing_support::festivalActivity(10, "spring", {actTask(1, 2)}, {actExchange(7, 2)});
  Proto::LOGIC_CLIENT_GET_TASK_AWARD award;
  award.set_act_name("spring");
  *award.mutable_new_player_act() = testing_support::noviceInfo();
  auto noviceReply = testing_support::noviceList();
  noviceReply.clear_result();
  // Without groups this reply would empty the novice list and clear its flag if it were applied,
  // which makes a wrong use of it visible.
  noviceReply.mutable_act_info()->clear_task_group();
  const std::pair<std::int16_t, const google::protobuf::Message*> replies[] = {
      {FAM::FES_GET_ALL, &all}, {FAM::FES_GET_ONE, &one}, {FAM::FES_GET_AWARD, &award},
      {FAM::GET_ALL_NOVICE_ACTIVITY_RSP, &noviceReply}};
  for (const auto& [id, message] : replies) {
    EXPECT_THROW(rig.reply(id, *message), Corvane::Net::BufferFormatError) << id;
  }
  EXPECT_EQ(FAM::allActivitys, festival);
  EXPECT_EQ(FAM::allNoviceActivitys, novice);
  EXPECT_TRUE(FAM::hasActivity);
  EXPECT_TRUE(FAM::hasnoviceActivity);
  EXPECT_TRUE(events.heard.empty());
  // A missing result is a malformed body, not a refusal by the server, so no warning is shown to
  // the player.
  EXPECT_EQ(testing_support::takeBannerWarning(), "");
}

// A pushed row needs both a known activity name and a sid held by that activity. Rows that miss
// either are passed over without disturbing the others.
TEST(FestivalActivityManager, APushReplacesKnownRowsInOrderAndLeavesTheRest) {
  FestivalRig rig;
  rig.festival();
  rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, testing_support::noviceList());
  ActivityEvents events;
  rig.reply(FAM::FES_PUSH_ACTIVITY_TASK,
            testing_support::taskPush({{"spring", actTask(2, 0)},
                                       {"spring", actTask(99, 0)},
                                       {"summer", actTask(1, 0)},
                                       {testing_support::kBlueActivity, actTask(9, 2)},
                                       {testing_support::kNoviceActivity, actTask(21, 0)}},
                                      {{"spring", actExchange(7, 2)}, {testing_support::kNoviceActivity, actExchange(25, 2)}}));
  // Seven rows came in this push, and they are announced once, together.
  EXPECT_EQ(events.heard, Strings{"push()"});
  const auto& list = FAM::allActivitys;
  // Row 2 goes from state 2 to 0, so 1:0, 3:1, 2:2 becomes 1:0, 2:0, 3:1. Sid 99 is held by no row
  // of spring and is not added.
  EXPECT_EQ(rows(list[1]->actTaskList), (Strings{"1:0", "2:0", "3:1"})) << "claimed row 2 moved up";
  // Exchange 7 goes from state 0 to 2 and so drops behind 6, which is in state 1.
  EXPECT_EQ(rows(list[2]->actExchangeTaskList), (Strings{"6:1", "7:2"}));
  EXPECT_EQ(rows(list[3]->actTaskList), (Strings{"5:1"})) << "a row another activity holds is not added";
  EXPECT_EQ(rows(list[4]->actTaskList), (Strings{"9:0"})) << "the blueprint kind is refreshed by request only";
  // The same push reaches the novice entries: task 21 is now claimable, and exchange 25 takes
  // state 2.
  const auto& day2 = *FAM::allNoviceActivitys[1];
  EXPECT_EQ(rows(day2.actTaskList), (Strings{"20:0", "21:0"}));
  EXPECT_EQ(rows(day2.actExchangeTaskList), (Strings{"25:2"}));

  rig.reply(FAM::FES_PUSH_ACTIVITY_TASK, testing_support::taskPush({{"autumn", actTask(1, 2)}}));
  EXPECT_EQ(events.heard, (Strings{"push()", "push()"})) << "a push that changes nothing is still announced";
}

// A pushed row takes the place a stable sort of the changed rows gives it,
// whatever its old and new state, with repeated keys and sids among the rows.
TEST(FestivalActivityManager, APushedRowLandsWhereAStableSortPutsIt) {
  // The pairs are (sid, state) and already in sorted order. Sid 4 is there twice with the same
  // key, and sid 1 is there in states 0 and 2.
  const std::vector<std::pair<std::int32_t, std::int32_t>> start{{1, 0}, {4, 0}, {4, 0}, {2, 1}, {3, 1},
                                                                 {5, 1}, {1, 2}, {6, 2}};
  // The title holds a tag, the row's first position or 9 for the pushed row, so that rows with
  // equal keys can be told apart after sorting.
  const auto titled = [](std::int32_t sid, std::int32_t state, std::size_t tag) {
    Proto::ActivityTask t = actTask(sid, state);
    t.set_title(std::to_string(tag));
    return t;
  };
  const auto order = [](const std::vector<Proto::ActivityTask>& list) {
    Strings out;
    for (const auto& t : list) out.push_back(fmt::format("{}:{}:{}", t.sid(), t.state(), t.title()));
    return out;
  };
  // Each sid held is pushed with each of the three states, 18 cases in all, among them pushes that
  // leave the state as it was.
  for (std::int32_t sid : {1, 2, 3, 4, 5, 6}) {
    for (std::int32_t state : {0, 1, 2}) {
      SCOPED_TRACE(fmt::format("sid {} to state {}", sid, state));
      auto entry = std::make_shared<ActivityInfoItem>();
      entry->m_type = ActivityInfoItem::Type_Task;
      entry->actName = "a";
      entry->actTaskList.emplace();
      for (std::size_t i = 0; i < start.size(); ++i) entry->actTaskList->push_back(titled(start[i].first, start[i].second, i));
      std::vector<Proto::ActivityTask> expected = *entry->actTaskList;
      // The first row with the sid is the one replaced. Pushing sid 1 to state 2 changes the row
      // tagged 0 and leaves the one tagged 6. The stable sort then puts the new row ahead of it,
      // as it stood earlier: 1:2:9, 1:2:6.
      const auto held = std::find_if(expected.begin(), expected.end(), [&](const auto& t) { return t.sid() == sid; });
      *held = titled(sid, state, 9);
      std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return std::make_pair(a.state(), a.sid()) < std::make_pair(b.state(), b.sid());
      });
      FAM::Entries list{entry};
      // The push edits the entry in place, so the handle kept here sees the new order. The replies
      // that carry a whole activity put a new entry in the list instead.
      FAM::RefreshActivityTask(list, testing_support::taskPush({{"a", titled(sid, state, 9)}}));
      EXPECT_EQ(order(*entry->actTaskList), order(expected));
    }
  }
}

// A reply with one whole activity builds that activity's entries anew and sets them into their old
// places in the list. The others keep their handles, so screens that hold those are not affected.
TEST(FestivalActivityManager, OneActivityIsReplacedAtItsPositions) {
  FestivalRig rig;
  rig.festival();
  const FAM::Entries before = FAM::allActivitys;
  ActivityEvents events;
  Proto::LOGIC_CLIENT_GET_TASK_AWARD award;
  *award.mutable_result() = testing_support::resultOf(true);
  award.set_act_name("spring");
  *award.mutable_activaty() =
      testing_support::festivalActivity(10, "spring", {actTask(1, 2), actTask(3, 1)}, {actExchange(7, 2), actExchange(6, 1)});
  rig.reply(FAM::FES_GET_AWARD, award);
  EXPECT_EQ(events.heard, Strings{"award(spring)"});
  const auto& list = FAM::allActivitys;
  ASSERT_EQ(entries(list), entries(before));
  // Both of spring's entries are new objects, as one activity feeds its task entry and its
  // exchange entry alike.
  EXPECT_NE(list[1], before[1]);
  EXPECT_NE(list[2], before[2]);
  EXPECT_EQ(rows(list[1]->actTaskList), (Strings{"3:1", "1:2"}));
  EXPECT_EQ(rows(list[2]->actExchangeTaskList), (Strings{"6:1", "7:2"}));
  for (std::size_t i : {0u, 3u, 4u, 5u}) EXPECT_EQ(list[i], before[i]) << "other entries untouched";
  // Spring's tasks are now in states 1 and 2, and summer's one row is in state 1. The blueprint
  // row is still in state 0 but does not count.
  EXPECT_FALSE(FAM::NeedAlert());

  // 3202 for the blueprint activity, for a name no entry has, with a novice record, and refused.
  Proto::LOGIC_CLIENT_GET_ACTIVITY_TASK_INFO one;
  *one.mutable_result() = testing_support::resultOf(true);
  one.set_actname(testing_support::kBlueActivity);
  *one.mutable_activaty() = testing_support::festivalActivity(30, testing_support::kBlueActivity, {actTask(9, 2, "1", 6)});
  // The blueprint entry, which a push leaves alone, does take its new row from this reply and
  // keeps its kind.
  rig.reply(FAM::FES_GET_ONE, one);
  EXPECT_EQ(rows(list[4]->actTaskList), (Strings{"9:2"}));
  EXPECT_EQ(list[4]->m_type, ActivityInfoItem::Type_BlueMapCustomizeInfo);
  one.set_actname("winter");
  *one.mutable_activaty() = testing_support::festivalActivity(50, "winter", {actTask(1, 0)});
  const FAM::Entries kept = FAM::allActivitys;
  // No entry is called "winter", so nothing is added to the list, yet the reply is still announced
  // under that name.
  rig.reply(FAM::FES_GET_ONE, one);
  EXPECT_EQ(FAM::allActivitys, kept);
  one.clear_activaty();
  *one.mutable_new_player_act() = testing_support::noviceInfo();
  // A novice record in this reply fills the novice list, although no novice list was received
  // before. The announcement still uses the name set on the reply.
  rig.reply(FAM::FES_GET_ONE, one);
  EXPECT_EQ(FAM::allNoviceActivitys.size(), 3u);
  EXPECT_EQ(events.heard, (Strings{"award(spring)", "one(FestivalAct_blue_1)", "one(winter)", "one(winter)"}));
  *one.mutable_result() = testing_support::resultOf(false, "busy");
  rig.reply(FAM::FES_GET_ONE, one);
  EXPECT_EQ(testing_support::takeBannerWarning(), "busy");
  EXPECT_EQ(events.heard.size(), 4u) << "a refusal is not announced";

  // A replacement whose activity carries another index keeps the entry's place and
  // index: the list stays in index order and screens find the entry again.
  const std::int32_t springIndex = list[1]->m_index;
  *award.mutable_activaty() = testing_support::festivalActivity(90, "spring", {actTask(1, 2)});
  // By its own index the entry would become 3000 + 90 + 1 = 3091 and belong behind 3040. It keeps
  // 3011, so the order holds and a lookup by the old index still finds it.
  rig.reply(FAM::FES_GET_AWARD, award);
  EXPECT_EQ(list[1]->m_index, springIndex);
  EXPECT_EQ(rows(list[1]->actTaskList), (Strings{"1:2"}));
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->m_index < b->m_index; }));
}

TEST(FestivalActivityManager, TheNoviceListAndItsFailures) {
  FestivalRig rig;
  ActivityEvents events;
  rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, testing_support::noviceList());
  EXPECT_EQ(events.heard, Strings{"novice()"});
  // One entry per group, each under the group's own index without the festival base and each with
  // the novice activity's name.
  EXPECT_EQ(entries(FAM::allNoviceActivitys), (Strings{"1:5:novice_7", "2:5:novice_7", "3:5:novice_7"}));
  EXPECT_EQ(FAM::noviceActivityInfo.now_day(), 2);
  EXPECT_TRUE(FAM::hasnoviceActivity);
  EXPECT_EQ(FAM::noviceactivityIcon, "IC_novice");
  EXPECT_EQ(FAM::noviceactivityName, "Novice");
  EXPECT_TRUE(FAM::NoviceActivityNeedAlert());
  EXPECT_FALSE(FAM::NeedAlert()) << "the festival dot reads the festival list only";

  // The show name is changed as well, so that the old name staying below proves it was kept and
  // not merely received again.
  auto noGroups = testing_support::noviceList();
  noGroups.mutable_act_info()->clear_task_group();
  noGroups.set_activity_showname("other");
  rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, noGroups);
  EXPECT_FALSE(FAM::hasnoviceActivity);
  EXPECT_EQ(FAM::noviceactivityName, "Novice") << "kept without groups";
  EXPECT_TRUE(FAM::allNoviceActivitys.empty());
  EXPECT_FALSE(FAM::NoviceActivityNeedAlert());

  rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, testing_support::noviceList());
  auto bare = testing_support::noviceList();
  bare.clear_act_info();
  rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, bare);
  // A reply without its record leaves the novice list as it was, where the festival reply without
  // one has its list emptied.
  EXPECT_EQ(FAM::allNoviceActivitys.size(), 3u);
  auto refused = testing_support::noviceList();
  *refused.mutable_result() = testing_support::resultOf(false, "novice_over");
  rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, refused);
  EXPECT_FALSE(FAM::hasnoviceActivity);
  EXPECT_EQ(testing_support::takeBannerWarning(), "novice_over");
  // Five replies were handled in this test, but only three announcements are due.
  EXPECT_EQ(events.heard, (Strings{"novice()", "novice()", "novice()"}));
}

TEST(FestivalActivityManager, TheFundStepsAndItsGoodsRow) {
  FestivalRig rig;
  ActivityEvents events;
  Proto::AllGrowUpTask fund;
  // The record's own flag and amount reach the fund event as its first and third values, with the
  // tip text between them.
  fund.set_is_fund(false);
  fund.set_free(3000);
  *fund.add_growuptasks() = testing_support::fundStep("10", "100", 1);
  *fund.add_growuptasks() = testing_support::fundStep("5", "50", 0);
  rig.reply(FAM::Get_All_GrowUp_Task, testing_support::fundReply(true, false, "grow_tip", fund));
  EXPECT_EQ(events.heard, (Strings{"fund(false,grow_tip,3000)", "fundButton(false,true)"}))
      << "the second boolean is whether the button shows, the first its dot";
  // The steps stay in the order they were sent, "10" before "5". This list is not sorted by the
  // needed value.
  ASSERT_EQ(FAM::allGrowUpTask.size(), 2u);
  EXPECT_EQ(FAM::allGrowUpTask[0].needvalue(), "10");

  // A body cut inside the record changes nothing.
  Bytes cut;
  const auto whole = testing_support::fundReply(true, true, "t", Proto::AllGrowUpTask{}).data();
  for (std::size_t i = 0; i + 1 < whole.size(); ++i) cut.u8(whole[i]);
  cut.i32(4);
  // Cleared so that the check after the cut body sees that reply's events alone, and the goods
  // events further down start from an empty list.
  events.heard.clear();
  EXPECT_ANY_THROW(rig.reply(FAM::Get_All_GrowUp_Task, cut));
  // Both steps of the earlier reply are still there, so the body has to be read through before the
  // list is replaced or anything is announced.
  EXPECT_EQ(FAM::allGrowUpTask.size(), 2u);
  EXPECT_TRUE(events.heard.empty());

  // Goods: a row the table does not hold is added; a row it holds is replaced
  // by a new one, and its earlier holders keep theirs.
  testing_support::GoodsWire goods;
  goods.sid = 4321;
  goods.name = "fund_goods";
  goods.free = 600;
  // Makes sure the row is missing at first, so the first goods reply tests adding and the second
  // one replacing.
  ASSERT_EQ(rig.store().GoodsRow(4321), nullptr);
  rig.reply(FAM::Get_GrowUp_Good, testing_support::fundGoods(goods));
  // The row is kept by shared pointer past the second reply, the way a screen showing it would
  // keep it.
  const std::shared_ptr<const Goods> held = rig.store().GoodsRow(4321);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->free, 600);
  goods.name = "fund_goods_2";
  rig.reply(FAM::Get_GrowUp_Good, testing_support::fundGoods(goods));
  // The held row keeps its first name while a new lookup gives the second, so the replacement must
  // not write into the old object.
  EXPECT_EQ(held->name, "fund_goods");
  EXPECT_EQ(rig.store().GoodsRow(4321)->name, "fund_goods_2");
  EXPECT_EQ(events.heard, (Strings{"goods(4321 fund_goods)", "goods(4321 fund_goods_2)"}));
}

// Checks that award pushes with icons make pop-ups without merging them, that a page reply runs
// the hook, and that two of the reply ids have no handler.
TEST(FestivalActivityManager, AwardPushesAndThePageQueue) {
  FestivalRig rig;
  rig.addChestStage({"Box_5"});
  rig.startManager();
  // Counts afresh at each call, so the same expression serves before and after each push.
  const auto popups = [&] { return rig.manager->gameObject().GetComponentsInChildren<POP_GetAwardSuccess>(true).size(); };
  Proto::LOGIC_CLINET_PUSH_AWARD_ICON push;
  push.set_award_title("prize");
  rig.reply(FAM::FES_SHOW_AWARD_LIST, push);
  EXPECT_EQ(popups(), 0u) << "no icons, no pop-up";
  // The message sent without effect is used again with one icon added, so the icon is the sole
  // difference between no pop-up and one.
  push.add_icon()->set_path("IC_a");
  rig.reply(FAM::FES_SHOW_AWARD_LIST, push);
  rig.reply(FAM::FES_SHOW_AWARD_LIST, push);
  ASSERT_EQ(popups(), 2u) << "each push makes its own";
  EXPECT_EQ(rig.manager->gameObject().GetComponentsInChildren<POP_GetAwardSuccess>(true).back()->m_model->TitleProperty.get(),
            "prize");

  int queued = 0;
  // Sent while no hook is set: the reply has to pass without an error.
  rig.reply(FAM::OPEN_ACTIVITY_PAGE_RSP, Bytes{});
  FAM::hooks.openActivityPage = [&] { ++queued; };
  rig.reply(FAM::OPEN_ACTIVITY_PAGE_RSP, Bytes{});
  // One, not two: the reply that came before the hook was set is not kept for it.
  EXPECT_EQ(queued, 1);
  // Neither of these ids has a handler, so a reply with one of them would not reach the manager.
  EXPECT_FALSE(GeneralManager::FindHandler(FAM::FES_HAVE_ACIVITY));
  EXPECT_FALSE(GeneralManager::FindHandler(FAM::GetScheduleAward_RSP));
}

// Sends each request once, then compares the ids and the bodies as recorded. Message bodies are
// parsed back, and plain ones are compared byte by byte.
TEST(FestivalActivityManager, RequestsCarryTheirBodiesAndWatchFlags) {
  FestivalRig rig;
  // Set by hand because SendGetScheduleAward takes just the sid and reads the activity's name from
  // this record.
  FAM::noviceActivityInfo.set_act_name("novice_7");
  FAM::SendGetAllActivity();
  FAM::SendGetOneActivity("spring");
  FAM::Send_Get_Award("spring", 7, 3);
  FAM::SendGetAllNoviceActivity();
  FAM::SendGetScheduleAward(150);
  FAM::SendGetBlueMapAward(9, 200, "blue");
  FAM::SendGetGrowUpTaskInfo(1);
  FAM::SendReceiveGrowUpTaskAward(20);
  FAM::SendGetGrowUpTaskGood();
  // Each text is the main id, the sub id and a "w" where the request is watched. Requests 1, 4 and
  // 24 go out without the watch.
  EXPECT_EQ(rig.requests.ids(), (Strings{"3060/1", "3060/2w", "3060/3w", "3060/4", "3060/5w", "3060/24", "3060/25w",
                                         "3060/26w", "3060/27w"}));
  EXPECT_EQ(rig.lastMessage<Proto::CLIENT_LOGIC_GET_ACTIVITY_TASK_INFO>(3060, 2).actname(), "spring");
  const auto claim = rig.lastMessage<Proto::CLIENT_LOGIC_GET_TASK_AWARD>(3060, 3);
  EXPECT_EQ(fmt::format("{} {} {}", claim.act_name(), claim.mission_sid(), claim.count()), "spring 7 3");
  // The body must pair the sid that was passed with the name taken from the novice record set
  // above.
  const auto node = rig.lastMessage<Proto::CLIENT_LOGIC_GET_COMPLETE_TASK_AWARD>(3060, 5);
  EXPECT_EQ(fmt::format("{} {}", node.sid(), node.act_name()), "150 novice_7");
  const auto target = rig.lastMessage<Proto::CLIENT_LOGIC_SET_TASK_TARGET>(3060, 24);
  // 200 does not fit a signed byte, whose largest value is 127, so it arrives as 200 - 256 = -56.
  EXPECT_EQ(fmt::format("{} {} {}", target.act_name(), target.mission_sid(), target.target_type()), "blue 9 -56")
      << "the ship type goes as a signed byte";
  // This argument is sent as a single byte, while the 20 of the next request is four bytes with
  // the lowest first.
  EXPECT_EQ(rig.requests.last(3060, 25)->body, (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(rig.requests.last(3060, 26)->body, (std::vector<std::uint8_t>{20, 0, 0, 0}));
  EXPECT_TRUE(rig.requests.last(3060, 1)->body.empty());
  EXPECT_TRUE(rig.requests.last(3060, 27)->body.empty());
}

// The fuzz seed: one of each reply as the fixture writes it, each as the reply
// id, the body's 16-bit length and the body.
std::string seedReplies() {
  std::string out;
  const auto add = [&out](std::int16_t id, const Bytes& body) {
    const auto& bytes = body.data();
    // The length field has 16 bits, so a body must stay below 65536 bytes. A longer one would be
    // written with a wrong length, and the replies after it would be read from the wrong place.
    const auto n = static_cast<std::uint16_t>(bytes.size());
    for (const std::uint16_t v : {static_cast<std::uint16_t>(id), n}) {
      // The low byte goes first: a length of 300, which is 0x012C, is written as 2C 01.
      out.push_back(static_cast<char>(v & 0xFF));
      out.push_back(static_cast<char>(v >> 8));
    }
    out.append(bytes.begin(), bytes.end());
  };
  // The two lists come first because the replies after them refer to entries: the push and the
  // award name spring, and the push also names the novice activity.
  add(FAM::FES_GET_ALL, sizedBody(testing_support::festivalList()));
  add(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, sizedBody(testing_support::noviceList()));
  add(FAM::FES_PUSH_ACTIVITY_TASK,
      sizedBody(testing_support::taskPush({{"spring", actTask(2, 0)}, {testing_support::kNoviceActivity, actTask(21, 0)}},
                                          {{"spring", actExchange(7, 2)}})));
  Proto::LOGIC_CLIENT_GET_TASK_AWARD award;
  *award.mutable_result() = testing_support::resultOf(true);
  award.set_act_name("spring");
  *award.mutable_activaty() = testing_support::festivalActivity(10, "spring", {actTask(1, 2)}, {actExchange(7, 2)});
  add(FAM::FES_GET_AWARD, sizedBody(award));
  Proto::LOGIC_CLIENT_GET_ACTIVITY_TASK_INFO one;
  *one.mutable_result() = testing_support::resultOf(true);
  one.set_actname(testing_support::kBlueActivity);
  *one.mutable_new_player_act() = testing_support::noviceInfo();
  // This reply carries a novice record under the blueprint activity's name, so it goes through the
  // novice part of the handler and not the one the award reply has just used.
  add(FAM::FES_GET_ONE, sizedBody(one));
  Proto::LOGIC_CLINET_PUSH_AWARD_ICON icons;
  icons.set_award_title("prize");
  icons.add_icon()->set_path("IC_a");
  add(FAM::FES_SHOW_AWARD_LIST, sizedBody(icons));
  // A reply without a body is still written, as its id and a length of zero.
  add(FAM::OPEN_ACTIVITY_PAGE_RSP, Bytes{});
  Proto::AllGrowUpTask fund;
  fund.set_free(3000);
  *fund.add_growuptasks() = testing_support::fundStep("10", "100", 1);
  add(FAM::Get_All_GrowUp_Task, testing_support::fundReply(true, true, "tip", fund));
  testing_support::GoodsWire goods;
  goods.sid = 4321;
  goods.name = "fund";
  add(FAM::Get_GrowUp_Good, testing_support::fundGoods(goods));
  return out;
}

// The test that writes the seed and the one that checks it share this path, so they cannot drift
// apart.
const std::string kSeedPath = std::string(CORVANE_SOURCE_DIR) + "/tests/fuzz/corpus/activity_replies/road";

// Writes the seed (run by hand after a change of the fixture).
TEST(FestivalActivityManager, DISABLED_WriteTheFuzzSeed) {
  // The call returns a value on failure, so having none means the seed was written. The DISABLED_
  // prefix keeps a normal run from overwriting the file.
  ASSERT_FALSE(plat::fileio::writeAtomically(kSeedPath, seedReplies()).has_value());
}

TEST(FestivalActivityManager, TheFuzzSeedIsWholeReplies) {
  // The seed's replies read through without a parse failure, so the fuzzer starts deep.
  const std::string bytes = plat::fileio::readFile(kSeedPath, 1 << 16).bytes;
  // The stored bytes must equal those built from today's fixture, so a fixture change fails here
  // until the seed is written again. The read is capped at 65536 bytes, and a longer seed would
  // fail this comparison as well.
  ASSERT_EQ(bytes, seedReplies()) << "the seed follows the fixture";
  FestivalRig rig;
  ActivityEvents events;
  testing_support::LogCapture log;
  fuzz_support::dispatchReplyRun(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), [] {});
  // The dispatch logs a parse failure and does not pass it on, so the log is the place to look for
  // one.
  EXPECT_EQ(log.count(plat::LogLevel::Log, "msg parser error"), 0);
  // Nine replies give eight events: the award icons and the page reply have none in this list, and
  // the fund reply gives two.
  EXPECT_EQ(events.heard, (Strings{"all()", "novice()", "push()", "award(spring)", "one(FestivalAct_blue_1)",
                                   "fund(false,tip,3000)", "fundButton(true,true)", "goods(4321 fund)"}));
}

// Holders keep the entries a reply replaced: each replacing reply swaps in a
// new list, so what a screen or cell still holds stays whole until it looks
// its entry up again.
TEST(ActivityOwnership, EntriesOutliveTheRepliesThatReplaceThem) {
  // Each case is a reply that replaces or removes the second entry of one list. The flag says
  // whether that is the novice list or the festival list.
  struct Case {
    const char* name;
    bool novice;
    std::function<void(FestivalRig&)> replace;
  };
  const std::vector<Case> cases{
      {"a new festival list", false, [](FestivalRig& rig) {
         auto m = testing_support::festivalList();
         m.mutable_act_info()->clear_activaty();
         rig.reply(FAM::FES_GET_ALL, m);
       }},
      {"a failed festival list", false, [](FestivalRig& rig) {
         auto m = testing_support::festivalList();
         *m.mutable_result() = testing_support::resultOf(false, "x");
         rig.reply(FAM::FES_GET_ALL, m);
       }},
      {"one activity again", false, [](FestivalRig& rig) {
         // The reply's own activity name is left unset, so spring's entries have to be found by
         // the name inside the activity. This is the festival case in which the index is found
         // again afterwards.
         Proto::LOGIC_CLIENT_GET_ACTIVITY_TASK_INFO m;
         *m.mutable_result() = testing_support::resultOf(true);
         *m.mutable_activaty() = testing_support::festivalActivity(10, "spring", {actTask(8, 1)}, {actExchange(8, 1)});
         rig.reply(FAM::FES_GET_ONE, m);
       }},
      {"a new novice list", true, [](FestivalRig& rig) {
         auto m = testing_support::noviceList();
         m.mutable_act_info()->clear_task_group();
         rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, m);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FestivalRig rig;
    rig.festival();
    rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, testing_support::noviceList());
    FAM::Entry entry = (c.novice ? FAM::allNoviceActivitys : FAM::allActivitys)[1];
    // The rows are copied out as text before the reply, so the later comparison does not depend on
    // the entry it checks.
    const Strings before = rows(entry->actTaskList);
    const std::int32_t index = entry->m_index;
    // The cell keeps its own handle; the test drops its one.
    auto cell = std::make_shared<ActivityItem>(entry);
    // A weak pointer does not keep the entry alive, so it shows exactly when the last real holder
    // lets go.
    const std::weak_ptr<const ActivityInfoItem> watch = entry;
    // From here on the manager's list and the cell are the holders, and after the reply the cell
    // alone.
    entry.reset();
    c.replace(rig);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(rows(cell->m_infoItem->actTaskList), before);
    EXPECT_EQ(cell->m_infoItem->m_index, index);
    // The cell must be able to work out its dot from the replaced entry, since it may be asked
    // before its next refresh.
    cell->RefreshAlert();
    // At its next refresh the cell finds its entry again by index, or is dropped.
    if (const FAM::Entry again = FAM::FindEntry(c.novice ? FAM::allNoviceActivitys : FAM::allActivitys, index)) {
      // Takes the new entry's handle and so lets the old one go. In the other branch the old entry
      // goes together with the cell.
      cell->Refresh(again);
    } else {
      cell.reset();
    }
    EXPECT_TRUE(watch.expired()) << "the replaced entry goes with its last holder";
  }
}

}  // namespace
