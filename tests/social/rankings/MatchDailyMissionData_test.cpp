// The match daily mission row: its reward cells by the reward kind, its button by
// the mission's state, the mission it keeps, and its claim (3016/1 with the row id), asked first when the
// crystal or metal store is full, and never before the goal or twice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Localization.h"
#include "platform/ui/tween/Tweens.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "social/rankings/MatchDailyMissionData.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"

namespace {

// Builds a mission from a few values, wraps it in a row, then reads the row's bound properties or
// raises its claim by name and looks at the recorded requests. The defaults describe a mission
// that is finished but not yet rewarded: value equals needValue at 10 and isPick is false. A case
// therefore names just the fields it is about, and its designated initialisers must follow the
// declaration order here. The claim tests share one fixture that provides the player, a started UI
// and the request recorder.
struct RowMissionValues {
  std::int32_t value = 10;
  bool isPick = false;
  std::uint8_t resType = MatchDailyMissionData::RES_OTHER;
  std::int32_t metal = 0, crystal = 0, coin = 0, slgCrystal = 0;
  std::int32_t needValue = 10;
  const char* name = "mission_701";
  const char* info = "";
};

// The sid is fixed at 701 because the tests rely on it elsewhere: as the key in the player's map,
// in the localisation keys and as the two bytes of the claim's body.
std::shared_ptr<Mission> rowMission(const RowMissionValues& s) {
  auto m = std::make_shared<Mission>();
  m->sid = 701;
  m->name = s.name;
  m->info = s.info;
  m->subType = 1;
  m->needValue = s.needValue;
  m->value = s.value;
  m->isPick = s.isPick;
  m->resType = s.resType;
  m->metal = s.metal;
  m->crystal = s.crystal;
  m->coin = s.coin;
  m->slgCrystal = s.slgCrystal;
  return m;
}

// Joins icon and count into one string per cell, so a single comparison checks the contents, the
// number of cells and their order.
std::vector<std::string> cellsOf(const MatchDailyMissionData& row) {
  std::vector<std::string> cells;
  for (const auto& cell : row.AwardList.items())
    cells.push_back(cell->ResIconProperty.get() + " " + cell->ResCountProperty.get());
  return cells;
}

TEST(MatchDailyMissionData, RewardCellsFollowTheRewardKind) {
  struct Case {
    const char* name;
    RowMissionValues values;
    std::vector<std::string> cells;
  };
  // Kinds 1, 2 and 3 give one cell for their own amount, even at 0, and ignore the others: the
  // crystal case has metal 5 and shows no mineral cell. Kind 4 goes through all four amounts and
  // skips the zeros.
  const std::vector<Case> cases{
      {"metal, shown at 0", {.resType = 1}, {"IC_mineral 0"}},
      {"crystal", {.resType = 2, .metal = 5, .crystal = 15000}, {"IC_crystal_01 15.00K"}},
      {"coin", {.resType = 3, .coin = 7}, {"IC_Umoney_01 7"}},
      {"all four, zeros left out, in order",
       {.resType = 4, .crystal = 50, .slgCrystal = 20},
       {"IC_crystal_01 50", "IC_3v3_zy 20"}},
      {"every one",
       {.resType = 4, .metal = 1, .crystal = 2, .coin = 3, .slgCrystal = 4},
       {"IC_mineral 1", "IC_crystal_01 2", "IC_Umoney_01 3", "IC_3v3_zy 4"}},
      {"an unknown kind", {.resType = 9, .metal = 1}, {}},
  };
  // One row serves all the cases and starts with a metal cell of 3. A Refresh that appended
  // instead of rebuilding would leave "IC_mineral 3" in front of the first expected cell.
  MatchDailyMissionData row(rowMission({.resType = 1, .metal = 3}));
  for (const Case& c : cases) {
    row.Refresh(rowMission(c.values));
    EXPECT_EQ(cellsOf(row), c.cells) << c.name << ": refreshed, the cells rebuilt";
  }
}

TEST(MatchDailyMissionData, ButtonFollowsTheMissionsState) {
  struct Case {
    RowMissionValues values;
    const char* colour;
    const char* label;
    bool complete;
  };
  // With a goal of 10, the first two cases share their label and differ only in colour. IsComplete
  // follows the taken reward, not the reached goal, so 10 of 10 is still false.
  const Case cases[] = {{{.value = 3}, "#454545", "MainScreen_get", false},
                        {{.value = 10}, "#2f7938", "MainScreen_get", false},
                        {{.value = 10, .isPick = true}, "#2F3132", "Received", true}};
  for (const Case& c : cases) {
    MatchDailyMissionData row(rowMission(c.values));
    EXPECT_EQ(row.MissionStates.get(), c.colour);
    EXPECT_EQ(row.ButtonLabel.get(), c.label);
    EXPECT_EQ(row.IsComplete.get(), c.complete);
  }
}

TEST(MatchDailyMissionData, TextsUnderTheirBoundNames) {
  // The table is shared by the whole process, so it is reset at the end. The checks in between are
  // EXPECT and not ASSERT, which would return early and leave these texts to later tests.
  plat::ui::Localization::SetTable(plat::ui::Localization::language(),
                                   {{"mission_701", "Win matches"}, {"info_701", "Win in the match modes"}});
  struct Case {
    RowMissionValues values;
    const char* title;
    const char* info;
    const char* count;
  };
  // Progress is not capped at the goal (12/10), and larger numbers get thousands separators. An
  // empty name or info key shows "null", and a "null" info gets no progress line after it.
  const Case cases[] = {
      {{.value = 3, .info = "info_701"}, "Win matches", "Win in the match modes\n[3/10]", "3/10"},
      {{.value = 12, .info = "info_701"}, "Win matches", "Win in the match modes\n[12/10]", "12/10"},
      {{.value = 12500, .needValue = 20000}, "Win matches", "null", "12,500/20,000"},
      {{.value = 0, .name = "", .info = ""}, "null", "null", "0/10"},
  };
  for (const Case& c : cases) {
    MatchDailyMissionData row(rowMission(c.values));
    EXPECT_EQ(row.MissionTitle.get(), c.title);
    EXPECT_EQ(row.MissionInfo.get(), c.info);
    EXPECT_EQ(row.Count.get(), c.count);
  }
  MatchDailyMissionData row(rowMission({}));
  // These names are looked up as strings, so the compiler would not notice a property registered
  // under another name.
  for (const char* name : {"MissionTitle", "MissionInfo", "Count", "MissionStates", "ButtonLabel", "IsComplete"})
    EXPECT_NE(row.FindProperty(name), nullptr) << name;
  EXPECT_NE(row.FindCollection("AwardList"), nullptr);
  plat::ui::Localization::Reset();
}

// Missions are shared records: a row keeps the one the player's map and the daily
// list let go, unchanged, until it is refreshed with another.
TEST(MatchDailyMissionData, KeepsItsMissionAfterTheMapAndTheListDropIt) {
  Player::player = std::make_shared<Player>();
  // This local pointer is a second owner of the map and has to be dropped further down, or the
  // mission would stay alive through it and the test would prove nothing about the row.
  auto map = std::make_shared<Player::MissionMap>();
  (*map)[701] = rowMission({.value = 3});
  Player::player->Missions(map);
  // Sorting puts the mission into dailyMissionList, which makes the list an owner too.
  MissionManager::SortMissionList(false);
  // A weak pointer lets the test watch the mission without keeping it alive itself.
  const std::weak_ptr<Mission> mission = *map->find(701);
  MatchDailyMissionData row(mission.lock());
  const std::string title = row.MissionTitle.get();

  // The daily refresh replaces the whole map; the next sort empties the list.
  Player::player->Missions(std::make_shared<Player::MissionMap>());
  map.reset();
  ASSERT_FALSE(MissionManager::dailyMissionList.empty()) << "the list keeps it until it sorts again";
  MissionManager::SortMissionList(false);
  EXPECT_TRUE(MissionManager::dailyMissionList.empty());
  ASSERT_FALSE(mission.expired()) << "the row still holds its own";
  EXPECT_EQ(row.m_mission->sid, 701);
  EXPECT_EQ(row.MissionTitle.get(), title);
  // Refresh is given the very mission the row already holds, and the row must come out with its
  // values intact.
  row.Refresh(row.m_mission);
  EXPECT_EQ(row.Count.get(), "3/10");
  Player::player.reset();
}

class MatchDailyClaim : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the UI is already started when the recorder is
  // installed. On the way out the player goes first, while the rig and the recorder still exist.
  MatchDailyClaim() {
    requests.install();
    Player::player = std::make_shared<Player>();
  }
  ~MatchDailyClaim() override { Player::player.reset(); }

  testing_support::StartedUiRig rig;
  testing_support::RequestRecorder requests;
};

TEST_F(MatchDailyClaim, SendsTheRowIdOnceTheGoalIsReachedAndNeverTwice) {
  // 9 of 10 is one short of the goal. The refresh below reaches the goal but has isPick set, so
  // the two silent claims are stopped by different conditions.
  auto row = std::make_shared<MatchDailyMissionData>(rowMission({.value = 9, .resType = 4, .crystal = 50}));
  row->Invoke("GetAward");
  row->Refresh(rowMission({.value = 10, .isPick = true}));
  row->Invoke("GetAward");
  EXPECT_TRUE(requests.sent.empty()) << "before the goal, and once rewarded: nothing";

  row->Refresh(rowMission({.value = 10, .resType = 4, .crystal = 50}));
  row->Invoke("GetAward");
  ASSERT_EQ(requests.count(3016, 1), 1u);
  const testing_support::RecordedRequest& sent = requests.sent.back();
  EXPECT_TRUE(sent.watched);
  // The id goes out low byte first: 0xBD is 189 and 0x02 counts 2 * 256 = 512, together 701.
  EXPECT_EQ(sent.body, (std::vector<std::uint8_t>{0xBD, 0x02})) << "the 16-bit row id 701";
  // No reply has been delivered yet: the row marks itself complete as soon as it asks, and that
  // blocks the second claim.
  EXPECT_TRUE(row->IsComplete.get());
  row->Invoke("GetAward");
  EXPECT_EQ(requests.count(3016, 1), 1u) << "asked for: the answer is awaited";
  // A new record with isPick false clears that mark. The count is cumulative, so the next claim
  // brings it to 2.
  row->Refresh(rowMission({.value = 10, .resType = 4, .crystal = 50}));
  row->Invoke("GetAward");
  EXPECT_EQ(requests.count(3016, 1), 2u) << "refreshed unclaimed (a refused claim): asked again";
}

TEST_F(MatchDailyClaim, AClaimPlaysTheRowsCompleteTween) {
  plat::GameObject& widget = rig.h.engine().CreateObject("Row");
  // The widget stays inactive while its children and components are put together, and goes active
  // once completeTween is set.
  widget.SetActive(false);
  rig.h.engine().CreateObject("Button", &rig.h.engine().CreateObject("Main", &widget));
  plat::GameObject& done = rig.h.engine().CreateObject("Done", &widget);
  auto& tween = done.AddComponent<plat::ui::TweenScale>();
  auto& anim = widget.AddComponent<AchieveAnim>();
  anim.completeTween = plat::Ref<plat::ui::PlayTween>(&done.AddComponent<plat::ui::PlayTween>());
  widget.SetActive(true);
  // Switched off here, so that finding it enabled later can only be the work of the claim.
  tween.setEnabled(false);

  // Coins are claimed without the full-store question, so the request is expected straight after
  // the invoke, with no dialog to click.
  auto row = std::make_shared<MatchDailyMissionData>(rowMission({.resType = MatchDailyMissionData::RES_COIN, .coin = 5}));
  row->ItemObjectInit(widget);
  row->Invoke("GetAward");
  EXPECT_EQ(requests.count(3016, 1), 1u);
  EXPECT_EQ(row->mTween.get(), &anim) << "found on the row's widget";
  EXPECT_TRUE(tween.enabled());
  EXPECT_TRUE(tween.playingForward());
}

TEST_F(MatchDailyClaim, AFullStoreAsksFirstAndAGoneRowClaimsNothing) {
  // No store built: both caps are 0, so both stores count as full.
  for (std::uint8_t kind : {MatchDailyMissionData::RES_CRYSTAL, MatchDailyMissionData::RES_METAL}) {
    SCOPED_TRACE(kind);
    auto row = std::make_shared<MatchDailyMissionData>(rowMission({.resType = kind}));
    row->Invoke("GetAward");
    // The dialog needs a frame before its text and buttons can be read.
    rig.frame();
    EXPECT_TRUE(requests.sent.empty()) << "asked, not sent";
    EXPECT_EQ(rig.ui.text("UIRoot/Overlay/POP_Dialog(Clone)/Content/Msg"),
              kind == MatchDailyMissionData::RES_CRYSTAL ? "GetRewardFull1" : "GetRewardFull2");
    ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
    EXPECT_EQ(requests.count(3016, 1), 1u) << "confirmed";
    EXPECT_TRUE(row->IsComplete.get());
    // Cleared so that the second kind also starts from no requests and can expect exactly one.
    requests.sent.clear();
  }
  auto row = std::make_shared<MatchDailyMissionData>(rowMission({.resType = MatchDailyMissionData::RES_CRYSTAL}));
  row->Invoke("GetAward");
  rig.frame();
  // The dialog is still open when the test drops its pointer. The pending confirmation must not
  // own the row, or the click would still send the claim.
  row.reset();
  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
  EXPECT_TRUE(requests.sent.empty()) << "the row went before the confirmation";
}

}  // namespace
