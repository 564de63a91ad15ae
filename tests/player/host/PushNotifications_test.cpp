/*
 * Checks which local notifications the push manager schedules from the game's running timers and
 * in what order, and how it treats pauses, opened notifications and the host's anchor answer. The
 * fixture's hooks read and write its own fields, so a test fills sources, calls the manager and
 * then reads the host's call list, cleaned or anchor. A scheduled notification is one text of
 * title, content and time joined by commas.
 */
#include "player/host/PushNotifications.h"

#include <gtest/gtest.h>

#include "platform/host/DesktopHost.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::HostCall;

class PushTest : public ::testing::Test {
 protected:
  PushTest() {
    PushHooks hooks;
    // Reads the fixture's sources at each call, so a test can change them between pushes and keep
    // the same manager.
    hooks.sources = [this] { return sources; };
    hooks.cleanPushTags = [this](std::int32_t sequence) { cleaned.push_back(sequence); };
    hooks.setNeedSetAnchor = [this](bool value) { anchor = value; };
    push = std::make_unique<PushMessageManager>(host, hooks);
  }

  // Keeps only the AddLocalNotification calls, in order, so other host calls don't disturb a
  // comparison. The whole notification is the call's first argument.
  std::vector<std::string> scheduled() const {
    std::vector<std::string> out;
    for (const auto& call : host->calls()) {
      if (call.method == "AddLocalNotification") out.push_back(call.args.at(0));
    }
    return out;
  }

  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  PushSources sources;
  std::vector<std::int32_t> cleaned;
  std::optional<bool> anchor;
  // Declared after the fields its hooks reach, so it is destroyed before them.
  std::unique_ptr<PushMessageManager> push;
  // The march text is a template whose {0} takes the march's name: ManageMiner Home gives
  // done:ManageMiner Home.
  testing_support::ScopedTexts texts{{{"slg_Marching_Completed", "done:{0}"}}};
};

TEST_F(PushTest, NothingRunningSchedulesOnlyTheResourcesReminder) {
  push->CarryOutPush();
  EXPECT_EQ(scheduled(), std::vector<std::string>{"Kestrion,ResourcesReceive,21600"});
}

// Each table case fills one kind of source and expects the resources reminder followed by what
// that source adds. Times lose their fraction, so 3601.9 goes out as 3601, and the map war limit
// is strict: 3600 itself adds nothing. A protection time of 0 adds nothing either.
TEST_F(PushTest, BackgroundSetFollowsItsRulesInOrder) {
  struct Case {
    const char* name;
    std::function<void(PushSources&)> set;
    std::vector<std::string> extra;  // after the resources reminder (jobs come before it)
  };
  const std::vector<Case> cases = {
      {"map war at 3600 is too soon", [](PushSources& s) { s.mapWarBegin = 3600; }, {}},
      {"map war at 3601", [](PushSources& s) { s.mapWarBegin = 3601.9f; }, {"Kestrion,Slg_Begin_Push,3601"}},
      {"galaxy battle", [](PushSources& s) { s.galaxyBattleOpen = 50; }, {"Kestrion,Galaxy_Battle_Begin_Push,50"}},
      {"protection ended", [](PushSources& s) { s.protectionRemaining = 0.0f; }, {}},
      {"protection running", [](PushSources& s) { s.protectionRemaining = 70.0f; }, {"Kestrion,ProtectiveFailure,70"}},
      {"two ship queues take the longer",
       [](PushSources& s) { s.shipQueues = std::map<std::int8_t, float>{{2, 120}, {3, 300}}; },
       {"Kestrion,Ship_ProductionCompleted,300"}},
      {"one queue of type 3", [](PushSources& s) { s.shipQueues = std::map<std::int8_t, float>{{3, 90}}; },
       {"Kestrion,Ship_ProductionCompleted,90"}},
      {"ammunition", [](PushSources& s) { s.ammoRemaining = 12; }, {"Kestrion,ammoFinished,12"}},
      {"marches, the one of no total time skipped",
       [](PushSources& s) {
         // The second value is the march's total time and the third is the time that gets
         // scheduled: 10 and 8 give 8, while a total of 0 drops x despite its 5.
         s.colonizeMarches = {{"ManageMiner Home", 10, 8}, {"x", 0, 5}};
         // The comma in the name becomes a full-width one, which keeps the notification at three
         // fields.
         s.attackMarches = {{"FleetA, B", 3, 2}};
       },
       {"Kestrion,done:ManageMiner Home,8", "Kestrion,done:FleetA\xEF\xBC\x8C B,2"}},
  };
  for (const auto& c : cases) {
    // Calls and sources both start empty, so nothing set or scheduled by an earlier case counts in
    // this one.
    host->clearCalls();
    sources = {};
    c.set(sources);
    push->CarryOutPush();
    std::vector<std::string> expected{"Kestrion,ResourcesReceive,21600"};
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(scheduled(), expected) << c.name;
  }
  // Checked outside the table, whose expected list begins with the reminder. The job's 30.7 is cut
  // to 30.
  host->clearCalls();
  sources = {};
  sources.workerJobs = {{"Build done", 30.7f}};
  push->CarryOutPush();
  EXPECT_EQ(scheduled(), (std::vector<std::string>{"Kestrion,Build done,30", "Kestrion,ResourcesReceive,21600"}));
}

TEST_F(PushTest, PauseSchedulesOrClearsOnlyOnceTheGameIsReached) {
  // The first argument tells whether the application is pausing, the second whether the game has
  // been reached. Without the second, neither direction calls the host.
  push->OnApplicationPause(true, false);
  push->OnApplicationPause(false, false);
  EXPECT_TRUE(host->calls().empty());
  push->OnApplicationPause(true, true);
  // No sources are set, so the resources reminder is the only one due.
  EXPECT_EQ(scheduled().size(), 1u);
  host->clearCalls();
  push->OnApplicationPause(false, true);
  EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"ClearLocalNotifications", {}}}));
}

TEST_F(PushTest, OpenedNotificationIsScheduledAgainOrIgnored) {
  push->OnOpenNotification(R"({"title":"A","content":"B","time":60})");
  EXPECT_EQ(scheduled(), std::vector<std::string>{"A,B,60"});
  // The time must be a JSON integer: a missing one, the string "6", the fraction 1.5 and
  // 9999999999, which doesn't fit in 32 bits, are all refused, as are text that isn't JSON and
  // JSON that isn't an object.
  for (const char* bad : {"", "not json", "[1]", R"({"title":"A","content":"B"})", R"({"title":"A","content":"B","time":"6"})",
                          R"({"title":"A","content":"B","time":1.5})", R"({"title":"A","content":"B","time":9999999999})"}) {
    host->clearCalls();
    testing_support::LogCapture log;
    push->OnOpenNotification(bad);
    EXPECT_TRUE(host->calls().empty()) << bad;
  }
}

TEST_F(PushTest, HostCallsAndCallbacks) {
  push->ClearTheNotificationById(7);
  push->JudgeNeedSetAnchor();
  push->CleanTags();
  // The second call shows that the sequence given to the hook starts at 0 and rises by one.
  // Neither call reaches the host.
  push->CleanTags();
  EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"RemoveNotifications", {"7"}}, {"judgeNeedSetAnchor", {}}}));
  EXPECT_EQ(cleaned, (std::vector<std::int32_t>{0, 1}));

  const std::vector<std::pair<const char*, std::optional<bool>>> answers = {
      {"TRUE", true}, {"false", false}, {"yes", false}, {"", false}};
  // Reset once and not per case, because the cases build on each other: "yes" expects false only
  // because the case before it left false there.
  anchor.reset();
  for (const auto& [text, expected] : answers) {
    testing_support::LogCapture log;
    EXPECT_TRUE(host->inject("JudgeNeedSetAnchorRsp", text));
    EXPECT_EQ(anchor, expected) << text;  // a non-boolean keeps the previous value
  }
}

TEST(PushLifetime, CallbacksStopWithTheManager) {
  auto host = std::make_shared<plat::DesktopHost>();
  int calls = 0;
  {
    PushHooks hooks;
    hooks.setNeedSetAnchor = [&](bool) { ++calls; };
    PushMessageManager push(host, hooks);
    EXPECT_EQ(host->callbacks().handlerCount("JudgeNeedSetAnchorRsp"), 1u);
  }
  // The count shows that the manager took its handler off the host; the injected answer then
  // confirms that the hook stays quiet.
  EXPECT_EQ(host->callbacks().handlerCount("JudgeNeedSetAnchorRsp"), 0u);
  host->inject("JudgeNeedSetAnchorRsp", "true");
  EXPECT_EQ(calls, 0);
}

}  // namespace
