// The pass's level row: which levels are reached and how full their segment
// is, which rewards it shows (icon-less ones skipped, a lacking kind cleared),
// which taps claim, the ship choice claiming the reward tapped, and where the
// tooltip goes.
#include "commerce/activity/LevelListItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commerce/battlepass/BattlePassManager.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/widgets/BMTip.h"
#include "tests/commerce/battlepass/PassRig.h"
#include "tests/support/PassWire.h"
#include "tests/support/ProbeView.h"

namespace {

using Lock = Proto::BattlePassLevelExchangeLockTaskMessage;

// A reward of the level: its task's row id, state and type; no icon when path is empty.
Lock levelReward(bool senior, bool unlocked, std::int32_t sid, std::int32_t state, const std::string& path,
                 std::int32_t taskType = 0) {
  Lock reward;
  reward.set_issenior(senior);
  reward.set_isunlock(unlocked);
  *reward.mutable_task() = testing_support::passTask(sid, state, 0);
  // Set after the assignment above, which replaces the whole task and would wipe a type or an icon
  // set earlier.
  reward.mutable_task()->set_task_type(taskType);
  if (!path.empty()) {
    auto* icon = reward.mutable_task()->add_award_propicon();
    icon->set_path(path);
    // Count and tip are built from the row id and the path, so the shown texts tell which reward
    // they came from: id 12 with IC_b gives "x12" and "IC_b_tip".
    icon->set_count("x" + std::to_string(sid));
    icon->set_tip(path + "_tip");
  }
  return reward;
}

// Keeps the rewards in the order given, which matters where two of one kind compete for the same
// place. An empty list makes a level without rewards.
Proto::BattlePassLevelExchangeTaskIndex levelEntry(std::int32_t level, const std::vector<Lock>& rewards) {
  Proto::BattlePassLevelExchangeTaskIndex entry;
  entry.set_level(level);
  for (const Lock& reward : rewards) *entry.add_tasksmessage() = reward;
  return entry;
}

// Puts the player at pass level 5, halfway through its segment, with probe views in place of the
// main screen and the ship choice. Tests build rows straight from level entries and read the row's
// properties or the requests that its taps send.
class LevelListItemTest : public ::testing::Test {
 protected:
  LevelListItemTest() {
    plat::ui::Localization::SetTable("EN", {{"Level", "Lv."}});
    // The registry is shared by the whole process while this constructor runs for each test, so
    // the probe is registered only once.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    rig.addProbePanel("MainScreen", "Probe_View");
    rig.addProbePanel("POP_ChooseShip", "Probe_View");
    rig.startManager();
    rig.pass().curLevel = 5;
    rig.pass().curLevelExpPer = 0.5f;
  }

  // Counts over the whole life of the rig, so a test with several taps has to compare against an
  // earlier count.
  std::size_t claims() const { return rig.requests.count(3060, 21); }
  // The body of the last claim: the row id and the count 1.
  std::vector<std::uint8_t> lastClaim() const { return rig.requests.last(3060, 21)->body; }
  // Two four-byte numbers, lowest byte first: row id 40 with count 1 is 40, 0, 0, 0, 1, 0, 0, 0.
  // The id is a single byte here, so test ids must stay below 256.
  static std::vector<std::uint8_t> claimOf(std::uint8_t sid) { return {sid, 0, 0, 0, 1, 0, 0, 0}; }
  // Null means either that the popup was not opened or that the cached view is not a probe.
  testing_support::Probe_View* shipChoice() {
    const auto found = rig.manager->cachePopViewNamed.find("POP_ChooseShip");
    if (found == rig.manager->cachePopViewNamed.end()) return nullptr;
    return dynamic_cast<testing_support::Probe_View*>(found->second.get());
  }

  pass_tests::PassRig rig;
};

TEST_F(LevelListItemTest, LevelsUpToThePlayersAreReachedAndOnlyItsOwnSegmentIsPartlyFull) {
  struct Case {
    std::int32_t level;
    bool achieve;
    float expPer;
  };
  // With the player at level 5 and half its experience, level 4 is full, level 5 is reached but
  // half full, and level 6 is neither reached nor started.
  for (const Case& c : {Case{4, true, 1.0f}, Case{5, true, 0.5f}, Case{6, false, 0.0f}}) {
    LevelListItem row(levelEntry(c.level, {}));
    EXPECT_EQ(row.LevelProperty.get(), "Lv." + std::to_string(c.level));
    EXPECT_EQ(row.AchieveProperty.get(), c.achieve) << c.level;
    EXPECT_FLOAT_EQ(row.ExpPerProperty.get(), c.expPer) << c.level;
  }
}

TEST_F(LevelListItemTest, RewardsShowByKindAndAKindTheEntryLacksIsCleared) {
  // A free reward without an icon is skipped; of two paid ones the later shows;
  // a locked paid reward shows state 1 whatever its task says.
  LevelListItem row(levelEntry(3, {levelReward(false, true, 10, 0, ""), levelReward(true, true, 11, 0, "IC_a"),
                                   levelReward(true, false, 12, 0, "IC_b")}));
  EXPECT_FALSE(row.HaveNormalAwardProperty.get());
  EXPECT_TRUE(row.HavePasslAwardProperty.get());
  EXPECT_EQ(row.PassIconProperty.get(), "IC_b");
  EXPECT_EQ(row.PassCountProperty.get(), "x12");
  EXPECT_EQ(row.PassTipProperty.get(), "IC_b_tip");
  // The task itself says 0, which is finished; the lock overrides it so that the reward does not
  // look claimable.
  EXPECT_EQ(row.PassStateProperty.get(), LevelListItem::State_NotFinish);
  // The reward kept for claiming is the one on show, 12, and not the 11 it replaced.
  EXPECT_EQ(row.passAward.task().sid(), 12);

  // The same row takes an entry without a paid reward, so whatever Refresh does not clear would
  // stay on show from level 3.
  row.Refresh(levelEntry(4, {levelReward(false, true, 20, 2, "IC_c")}));
  EXPECT_TRUE(row.HaveNormalAwardProperty.get());
  EXPECT_EQ(row.NormalIconProperty.get(), "IC_c");
  EXPECT_EQ(row.NormalStateProperty.get(), LevelListItem::State_Got);
  EXPECT_FALSE(row.HavePasslAwardProperty.get());
  EXPECT_EQ(row.PassIconProperty.get(), "") << "nothing of level 3's paid reward stays";
  EXPECT_EQ(row.PassCountProperty.get(), "");
  // A cleared reward falls back to not finished, because the state 0 would stand for one ready to
  // claim.
  EXPECT_EQ(row.PassStateProperty.get(), LevelListItem::State_NotFinish);
  EXPECT_EQ(row.passAward.task().sid(), 0);
}

// A claim needs a reward with an icon, in state 0 and, if paid, unlocked. Each refused case fails
// just one of these conditions.
TEST_F(LevelListItemTest, ATapClaimsOnlyAFinishedRewardTheRowHas) {
  struct Case {
    const char* what;
    std::vector<Lock> rewards;
    bool paid;
    std::int32_t claimed;  // 0: nothing sent
  };
  const std::vector<Case> cases{
      {"a finished free reward", {levelReward(false, true, 30, 0, "IC_a")}, false, 30},
      {"a claimed free reward", {levelReward(false, true, 31, 2, "IC_a")}, false, 0},
      {"an unfinished free reward", {levelReward(false, true, 32, 1, "IC_a")}, false, 0},
      {"a finished unlocked paid reward", {levelReward(true, true, 33, 0, "IC_a")}, true, 33},
      {"a finished locked paid reward", {levelReward(true, false, 34, 0, "IC_a")}, true, 0},
      {"a finished reward without icon", {levelReward(false, true, 35, 0, "")}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelListItem row(levelEntry(1, c.rewards));
    // The requests add up over the cases, so each one compares with the count just before its own
    // tap.
    const std::size_t before = claims();
    c.paid ? row.OnClickPassAward() : row.OnClickNormalAward();
    ASSERT_EQ(claims(), before + (c.claimed ? 1 : 0));
    if (c.claimed) {
      EXPECT_EQ(lastClaim(), claimOf(static_cast<std::uint8_t>(c.claimed)));
    }
  }

  // A row reused for a level without a paid reward no longer claims the old one.
  LevelListItem row(levelEntry(1, {levelReward(true, true, 36, 0, "IC_a")}));
  row.Refresh(levelEntry(2, {levelReward(false, true, 37, 1, "IC_b")}));
  row.OnClickPassAward();
  // The two are the claims for 30 and 33 from the table above; this tap adds none.
  EXPECT_EQ(claims(), 2u);
}

TEST_F(LevelListItemTest, AShipChoiceClaimsTheRewardTappedOnceConfirmed) {
  // Task type 6 makes the tap open the ship choice instead of sending the claim.
  LevelListItem row(levelEntry(1, {levelReward(false, true, 40, 0, "IC_a", 6)}));
  row.OnClickNormalAward();
  testing_support::Probe_View* popup = shipChoice();
  ASSERT_NE(popup, nullptr);
  const Corvane::UI::UIArgs& args = popup->lastArgs;
  ASSERT_EQ(args.size(), 3u);
  // The popup gets the reward's row id, the source text and a callback; the claim is sent by the
  // callback, not by the popup.
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(args, 0), 40);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::string>(args, 1), "battlePass");
  const auto* confirmed = Corvane::UI::ArgAt<std::function<void()>>(args, 2);
  ASSERT_NE(confirmed, nullptr);
  EXPECT_EQ(claims(), 0u) << "nothing before the ship is confirmed";

  // The list moved the row to another level before the confirmation.
  row.Refresh(levelEntry(2, {levelReward(false, true, 41, 0, "IC_b")}));
  (*confirmed)();
  ASSERT_EQ(claims(), 1u);
  // The claim carries 40 although the row now holds 41, so the callback must keep the id from the
  // moment of the tap and not read it from the row.
  EXPECT_EQ(lastClaim(), claimOf(40));
}

TEST_F(LevelListItemTest, TheTooltipGoesOnTheFreeRewardsIconElseOnThePaidOnes) {
  plat::GameObject& widget = rig.h.engine().CreateObject("LevelRow");
  std::vector<BMTip*> tips;
  // Builds the two places a row looks for a tooltip, NormalAward/Icon and PassAward/Icon. tips[0]
  // is the free one and tips[1] the paid one.
  for (const char* kind : {"NormalAward", "PassAward"}) {
    plat::GameObject& holder = rig.h.engine().CreateObject(kind, &widget);
    tips.push_back(&rig.h.engine().CreateObject("Icon", &holder).AddComponent<BMTip>());
  }
  LevelListItem row(levelEntry(1, {levelReward(false, true, 50, 0, "IC_free"), levelReward(true, true, 51, 0, "IC_paid")}));
  row.ItemObjectInit(widget);
  EXPECT_EQ(tips[0]->tip, "IC_free_tip");
  EXPECT_EQ(tips[1]->tip, "") << "a row with both rewards has one tooltip";

  row.Refresh(levelEntry(2, {levelReward(true, true, 52, 0, "IC_paid2")}));
  // Refresh alone moves the tooltip to the paid icon, so the row remembers the widget from
  // ItemObjectInit and needs no second call.
  EXPECT_EQ(tips[1]->tip, "IC_paid2_tip");

  // A row widget without the tooltip holders is left alone.
  LevelListItem bare(levelEntry(3, {levelReward(false, true, 53, 0, "IC_free")}));
  // This widget has no children at all; the call has to get past the missing holders and leave the
  // row's own data intact.
  bare.ItemObjectInit(rig.h.engine().CreateObject("BareRow"));
  EXPECT_TRUE(bare.HaveNormalAwardProperty.get());
}

}  // namespace
