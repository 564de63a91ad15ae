// The missions road on loopback against the mission script: each claim goes out once
// the row allows it and its answers land in the overview's tabs (the chapter page
// rebuilt on the next chapter, the replaced and the claimed daily rows, the claimed
// achievement shown twice, then once), and the reward tip shows the server's text as
// it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "guide/missions/Pop_RewardTip.h"
#include "platform/ui/Label.h"
#include "tests/guide/missions/MissionsRoadRig.h"
#include "tests/support/AchieveAnimCheck.h"
#include "tests/support/UiEffects.h"

namespace {

using missions_road_testing::MissionsRoadRig;
using missions_road_testing::UiTag;
using testing_support::MissionScript;

// Reads the rows in the order shown. A row without a mission gives 0, so the comparison fails with
// a readable list instead of a null access.
template <class List>
std::vector<std::int16_t> sidsOf(const List& list) {
  std::vector<std::int16_t> out;
  for (const auto& row : list.items()) out.push_back(row->mission ? row->mission->sid : 0);
  return out;
}

TEST(MissionsRoad, ClaimsAndTheirAnswersReachTheOverviewsTabs) {
  // One continuous session: every step builds on the server and tab state left by the one before,
  // so steps can't be reordered. The counts given to settleFor add up from the last time the
  // request and reply logs were emptied, which is why the logs are taken with std::exchange or
  // cleared between steps.
  MissionsRoadRig rig;
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  ASSERT_TRUE(rig.login());
  rig.manager->Enter(UiTag::AllMissions);
  ASSERT_TRUE(rig.road.settleFor(1, 0));
  EXPECT_EQ(std::exchange(rig.road.requests, {}), std::vector<std::string>{"3016/4"});
  MainMission_Model* chapter = rig.chapterTab();
  ASSERT_NE(chapter, nullptr);
  ASSERT_EQ(sidsOf(chapter->MainMissionList), (std::vector<std::int16_t>{MissionScript::kChapterMission, 13}));

  chapter->MainMissionList.at(0)->Invoke("getAward");
  ASSERT_TRUE(rig.road.settleFor(0, 0));
  EXPECT_TRUE(rig.road.requests.empty()) << "the full metal store asks first";
  // Confirming the dialog is what sends the claim; until then the request log stays empty. The
  // row's tween is checked before the answers are awaited.
  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
  EXPECT_TRUE(testing_support::CompleteTweenPlaying(chapter->MainMissionList.at(0)->itemObject.get()));
  ASSERT_TRUE(rig.road.settleFor(1, 2));
  EXPECT_EQ(std::exchange(rig.road.replies, {}), (std::vector<std::int16_t>{1090, 1235}));
  rig.road.requests.clear();
  // The next chapter's rows are read after 1.6 seconds have passed: the claimed mission is gone,
  // 13 has moved up and 14 is new.
  rig.advance(1.6f);
  EXPECT_EQ(chapter->ChapterName.get(), "chapter_2");
  EXPECT_EQ(sidsOf(chapter->MainMissionList), (std::vector<std::int16_t>{13, 14}));

  rig.overview()->model->Invoke("OptionDailyMission");
  rig.frame();
  DailyMissions_Model* daily = rig.dailyTab();
  ASSERT_NE(daily, nullptr);
  // The second row is replaced at its own place, so the first one keeps index 0 for the claims
  // below.
  daily->DailyMissionList.at(1)->Invoke("RefreshClick");
  ASSERT_TRUE(rig.road.settleFor(1, 1));
  EXPECT_EQ(sidsOf(daily->DailyMissionList),
            (std::vector<std::int16_t>{MissionScript::kDailyMission, MissionScript::kNewMission}));
  daily->DailyMissionList.at(0)->Invoke("getAward");
  EXPECT_EQ(rig.road.warning(), "not_mission_goal") << "3 of 10: refused on the spot";
  // Progress arrives as a push, without a request: the totals go from one request and one reply to
  // one and two. The same row then reads 12/10, past its goal, and can be claimed.
  rig.push(MissionScript::progress());
  ASSERT_TRUE(rig.road.settleFor(1, 2));
  EXPECT_EQ(daily->DailyMissionList.at(0)->Count.get(), "12/10");
  const auto coinBursts = [&] {
    return std::count_if(effects.temporaryEffects.begin(), effects.temporaryEffects.end(),
                         [](const auto& unit) { return unit->name == "UI_Eff_coin_finish_violet"; });
  };
  // Counted beforehand, so that the check covers this claim's burst alone. The claim brings one
  // more request and two more replies, hence settleFor(2, 4).
  const auto burstsBefore = coinBursts();
  daily->DailyMissionList.at(0)->Invoke("getAward");
  ASSERT_TRUE(rig.road.settleFor(2, 4));
  EXPECT_EQ(std::exchange(rig.road.requests, {}), (std::vector<std::string>{"3016/2", "3016/1"}));
  EXPECT_EQ(coinBursts(), burstsBefore + 1) << "the coin reward bursts from the row's icon";
  EXPECT_EQ(sidsOf(daily->DailyMissionList), std::vector<std::int16_t>{MissionScript::kNewMission});
  rig.road.replies.clear();

  rig.overview()->model->Invoke("OptionAchievement");
  rig.frame();
  AllAchieves_Model* achievements = rig.achievementsTab();
  ASSERT_NE(achievements, nullptr);
  ASSERT_TRUE(achievements->AchieveList.at(0)->IsReady.get());
  // Taken before the claim, because the effects are checked against this row's object while the
  // list changes around it.
  plat::GameObject* claimed = achievements->AchieveList.at(0)->itemObject.get();
  ASSERT_TRUE(claimed && claimed->parent() && claimed->parent()->parent());
  // The first row stands at the origin: its scroll view moves, so that the effects show where they play.
  claimed->parent()->parent()->transform().setLocalPosition({40.0f, 30.0f, 0.0f});
  achievements->AchieveList.at(0)->Invoke("getAward");
  // Checked before the road settles: the coin effect starts with the click, while the claimed
  // row's own effect is checked after the replies.
  EXPECT_TRUE(testing_support::PlaysAt(effects, "UI_Eff_coin_finish", claimed->FindChild("Progress/Ready")));
  ASSERT_TRUE(rig.road.settleFor(1, 2));
  EXPECT_EQ(std::exchange(rig.road.replies, {}), (std::vector<std::int16_t>{1069, 1071}));
  EXPECT_TRUE(testing_support::PlaysAt(effects, "UI_Eff_achieve_rec", claimed)) << "the claimed row's effect";
  EXPECT_TRUE(testing_support::CompleteTweenPlaying(achievements->AchieveList.at(0)->itemObject.get()));
  EXPECT_EQ(achievements->AchieveList.size(), 3u) << "the claimed one at its place and at the end";
  rig.advance(1.6f);
  EXPECT_EQ(achievements->AchieveList.size(), 2u);

  // The request log still holds the achievement claim, so the expected totals are one request and
  // one reply although the tip itself is pushed.
  rig.push(MissionScript::rewardTip());
  ASSERT_TRUE(rig.road.settleFor(1, 1));
  plat::GameObject* made = rig.h.engine().Find("UIRoot/UIManager/POP_RewardTip(Clone)");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetComponent<Pop_RewardTip>()->tip->text, "Guide done: [b]200[/b] crystal") << "no markup read";
}

}  // namespace
