// The boss raid screen's model over the boss raid manager: the list's scroll
// targets, the selection rules, the boss information, the main button by state,
// the awards and the state pushes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/raid/CorpsBossManager.h"
#include "core/tables/rows/Corps.h"
#include "platform/ui/Localization.h"
#include "strategy/boss/BossView_Model.h"
#include "strategy/boss/BossView_View.h"
#include "tests/battle/raid/BossRaidRig.h"
#include "tests/support/HexBytes.h"

namespace {

using boss_raid_tests::BossRaidRig;

// One boss as install() needs it. The defaults describe an idle, unlocked boss without awards, so
// {} and vector<BossSpec>(10) are valid input. A prelevel above the unlocked level 5, such as 9,
// makes the boss locked.
struct BossSpec {
  BossSpec(std::int32_t state = CorpsBoss::State_None, std::int32_t prelevel = 0, std::string awards = {})
      : state(state), prelevel(prelevel), awards(std::move(awards)) {}
  std::int32_t state;
  std::int32_t prelevel;
  std::string awards;
};

// Drives the model without a view: install() writes the manager's state directly and the tests
// read the model's properties.
class BossViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Short texts for the labels the tests compare. The warnings have no entry here and are
    // expected as their bare keys.
    plat::ui::Localization::SetTable(plat::ui::Localization::language(),
                                     {{"Enter_Map", "Enter"}, {"Start_Channege", "Start"}, {"None", "-"},
                                      {"Channege_Count", "Tries"}});
  }

  // Only bosses 1..n with the given states and levels; the corps has unlocked level 5.
  void install(const std::vector<BossSpec>& specs) {
    CorpsBossManager& m = rig.bosses();
    m.m_CorpsBossDic.clear();
    m.m_UnLockedMaxLevel = 5;
    m.m_BossCurState = CorpsBoss::State_None;
    for (std::size_t i = 0; i < specs.size(); ++i) {
      auto boss = std::make_shared<CorpsBoss>();
      // Sids start at 1 while list indexes start at 0, so the boss at index 2 has sid 3; the tests
      // convert with that offset of one.
      boss->sid = static_cast<std::int16_t>(i + 1);
      boss->m_State = specs[i].state;
      boss->prelevel = specs[i].prelevel;
      boss->awardStr = specs[i].awards;
      // The manager's current state follows the last boss in the list that is not idle, and stays
      // State_None if all are idle.
      if (specs[i].state != CorpsBoss::State_None) m.m_BossCurState = specs[i].state;
      m.m_CorpsBossDic.insert_or_assign(boss->sid, boss);
    }
    // Comes last, because the refresh rebuilds the rows and the selection from the manager's state
    // set above.
    model.RefreshPage();
  }

  int selected() const { return model.BossList.selectedIndex(); }
  std::string lastSent() const {
    return rig.sent.empty() ? std::string{}
                            : testing_support::hexOf(std::string(rig.sent.back().begin(), rig.sent.back().end()));
  }

  // Declared before the model, so the rig is built first and destroyed last, and the model never
  // outlives the manager it works on.
  BossRaidRig rig;
  BossView_Model model{plat::Ref<BossView_View>()};
};

// Ten bosses give three offsets, one for each row past the seventh. The expected targets equal (k
// - 3) / 3 held between 0 and 1: k = 5 gives 2/3, k = 3 gives 0, and k = 7 would give 4/3 and ends
// at 1.
TEST_F(BossViewTest, ScrollTargetsFollowTheOffsetsPastTheSeventhRow) {
  install(std::vector<BossSpec>(10));
  ASSERT_EQ(model.offset.size(), 3u);
  struct Case {
    std::size_t n, k;
    float target;
  } cases[] = {{10, 5, 2.0f / 3.0f}, {10, 1, 0.0f}, {10, 7, 1.0f}, {10, 3, 0.0f}, {10, 4, 1.0f / 3.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(BossView_Model::ScrollTarget(c.k, c.n, model.offset), c.target) << c.k << " of " << c.n;
  }

  // Going from ten to seven on the same model also checks that old offsets and rows are dropped.
  // With no offsets left, the target is one end or the other: 0 up to k = 3, then 1.
  install(std::vector<BossSpec>(7));
  EXPECT_TRUE(model.offset.empty()) << "seven bosses need no offsets";
  EXPECT_EQ(model.BossList.size(), 7u) << "rows past the bosses are removed";
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_FLOAT_EQ(BossView_Model::ScrollTarget(k, 7, model.offset), k <= 3 ? 0.0f : 1.0f) << k;
  }
}

TEST_F(BossViewTest, EasingMovesTowardTheTargetAndSnaps) {
  // A frame time of 0.05 covers half the gap. At that rate 0.5 would cover five times the gap, so
  // the next check shows the step being held at the target. In the last one the start is 0.004
  // away, already inside the snap distance.
  EXPECT_FLOAT_EQ(BossView_View::EaseScroll(0.0f, 1.0f, 0.05f), 0.5f);
  EXPECT_FLOAT_EQ(BossView_View::EaseScroll(0.0f, 1.0f, 0.5f), 1.0f) << "a long frame lands on the target";
  EXPECT_FLOAT_EQ(BossView_View::EaseScroll(0.996f, 1.0f, 0.01f), 1.0f) << "within 0.005 it snaps";
}

// An engaged boss is selected first. Otherwise the selection is the last boss before the first
// locked one: levels 0, 9, 0 select index 0 even though the third boss is unlocked, and with none
// locked the last boss is selected.
TEST_F(BossViewTest, SelectionRules) {
  const std::int32_t none = CorpsBoss::State_None, atk = CorpsBoss::State_Atk;
  struct Case {
    const char* what;
    std::vector<BossSpec> bosses;
    int expected;
  } cases[] = {
      {"the second locked", {{none, 0}, {none, 9}, {none, 0}}, 0},
      {"none locked", {{none, 0}, {none, 0}, {none, 0}}, 2},
      {"an engaged boss wins", {{none, 0}, {none, 0}, {atk, 0}}, 2},
  };
  for (const Case& c : cases) {
    install(c.bosses);
    EXPECT_EQ(selected(), c.expected) << c.what;
    ASSERT_NE(model.LastBoss(), nullptr) << c.what;
    EXPECT_TRUE(model.LastBoss()->ToggleProperty.get()) << c.what;
    EXPECT_EQ(rig.bosses().seletBossSid, c.expected + 1) << c.what;
    int toggled = 0;
    // The cases share one model, so this also catches a toggle left on from the case before: index
    // 0 has to go off when index 2 is selected.
    for (const auto& item : model.BossList.items()) toggled += item->ToggleProperty.get() ? 1 : 0;
    EXPECT_EQ(toggled, 1) << c.what;
  }
}

TEST_F(BossViewTest, AnEmptyListSelectsNoneAndHidesTheInformation) {
  // Starts with two bosses so that the information is seen to go from shown to hidden when the
  // list empties.
  install({{}, {}});
  EXPECT_TRUE(model.ShowInfoProperty.get());
  rig.bosses().m_CorpsBossDic.clear();
  model.RefreshPage();
  EXPECT_EQ(model.BossList.size(), 0u);
  EXPECT_EQ(model.LastBoss(), nullptr);
  EXPECT_FALSE(model.ShowInfoProperty.get());
}

TEST_F(BossViewTest, ADeadCurrentBossShowsEnterMapAndWarns) {
  // A dead boss still counts as the current one: its row is marked and the button stays active
  // with the "Enter" text. The refusal comes from EnterBoss, which warns and sends nothing.
  install({{CorpsBoss::State_None, 0}, {CorpsBoss::State_Die, 0}});
  ASSERT_EQ(selected(), 1);
  EXPECT_TRUE(model.LastBoss()->AttackingProperty.get());
  EXPECT_EQ(model.AtkBtnTextProperty.get(), "Enter");
  EXPECT_EQ(model.AtkBtnColorProperty.get(), BossView_Model::kActiveColor);
  // No attempts were set on the boss, so both counts are 0; likewise the best corps falls back to
  // the "None" text.
  EXPECT_EQ(model.ChangeCountProperty.get(), "Tries:0/0");
  EXPECT_EQ(model.BestCorpsProperty.get(), "-");
  model.EnterBoss();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Corps_Boss_Is_Dead");
  EXPECT_TRUE(rig.sent.empty());
}

// The outcome depends on the selected boss and on whether another one is engaged. An empty warning
// or sent string means that nothing of the kind may happen; a boss getting ready yields neither,
// although its button looks active.
TEST_F(BossViewTest, EnterBossByState) {
  const std::int32_t none = CorpsBoss::State_None;
  struct Case {
    const char* what;
    std::vector<BossSpec> bosses;
    int pick;
    std::string warning, sent, text, color;
  } cases[] = {
      {"locked", {{none, 9}}, 0, "Corps_Boss_Is_Lock", "", "Start", BossView_Model::kInactiveColor},
      {"none engaged", {{none, 0}}, 0, "", "F7 0B 08 02 00 00 00 08 01", "Start", BossView_Model::kActiveColor},
      {"under attack", {{CorpsBoss::State_Atk, 0}}, 0, "", "F7 0B 04 00 00 00 00", "Enter",
       BossView_Model::kActiveColor},
      {"another engaged", {{CorpsBoss::State_Atk, 0}, {none, 0}}, 1, "Corps_Boss_Is_In_Challenge", "", "Start",
       BossView_Model::kInactiveColor},
      {"getting ready", {{CorpsBoss::State_Ready, 0}}, 0, "", "", "Enter", BossView_Model::kActiveColor},
  };
  for (const Case& c : cases) {
    rig.sent.clear();
    install(c.bosses);
    // Has to follow install(), whose refresh makes its own choice. In the "another engaged" case
    // that choice is the engaged boss at index 0, and the case needs index 1.
    model.BossList.SelectItem(c.pick);
    EXPECT_EQ(model.AtkBtnTextProperty.get(), c.text) << c.what;
    EXPECT_EQ(model.AtkBtnColorProperty.get(), c.color) << c.what;
    model.EnterBoss();
    // Taking the warning also clears it, so the text from the locked case does not show up in the
    // next one.
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning) << c.what;
    EXPECT_EQ(lastSent(), c.sent) << c.what;
  }
}

// The refresh selects the third boss, the last unlocked one, which has no awards, so selecting
// index 0 is a real change. The number after the colon becomes the shown count: "102:7" reads
// "X7".
TEST_F(BossViewTest, AwardsFollowTheSelectedBoss) {
  install({{CorpsBoss::State_None, 0, "101:1,101:2,102:3,101:4,102:5,101:6,102:7"},
           {CorpsBoss::State_None, 0, "101:1,102:2,bad,101:3,102:4,101:5"},
           {CorpsBoss::State_None, 0, ""}});
  model.BossList.SelectItem(0);
  ASSERT_EQ(model.Awardlist.size(), 7u);
  EXPECT_EQ(model.Awardlist.at(6)->NumProperty.get(), "X7");
  model.BossList.SelectItem(1);
  // The second boss has six entries, one of them without the id:count form, so five rows replace
  // the previous seven.
  ASSERT_EQ(model.Awardlist.size(), 5u) << "a bad entry is skipped, the rest replaced";
  EXPECT_EQ(model.Awardlist.at(4)->NumProperty.get(), "X5");
}

TEST_F(BossViewTest, StatePushes) {
  install({{CorpsBoss::State_None, 0}, {CorpsBoss::State_None, 0}});
  // The refresh chose the last boss; the test moves the selection to sid 1, the boss that the push
  // below is about.
  model.BossList.SelectItem(0);
  EXPECT_EQ(model.AtkBtnTextProperty.get(), "Start");

  model.OnBossState(99);
  EXPECT_FALSE(model.BossList.at(0)->AttackingProperty.get()) << "an unknown boss changes nothing";
  EXPECT_EQ(model.AtkBtnTextProperty.get(), "Start");

  // The push passes just a sid, so the new state must already be in the manager, both on the boss
  // and as the current state, before OnBossState reads it.
  CorpsBossManager& m = rig.bosses();
  (*m.m_CorpsBossDic.find(1))->m_State = CorpsBoss::State_Atk;
  m.m_BossCurState = CorpsBoss::State_Atk;
  model.OnBossState(1);
  EXPECT_TRUE(model.BossList.at(0)->AttackingProperty.get());
  EXPECT_EQ(model.AtkBtnTextProperty.get(), "Enter") << "the selected boss's information is refreshed";
}

}  // namespace
