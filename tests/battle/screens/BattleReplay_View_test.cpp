// The replay screen: the spawn and sky box by battle kind, the camera, the clock, the
// bound values, the close event during and after the fade, and a recorded fleet jump that
// plays only once both sides are placed, up to the record's end and back to the panel
// open before.
#include "battle/screens/BattleReplay_View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/record/ReplayServices.h"
#include "battle/session/spawn/SpawnServices.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/scene/SceneHooks.h"
#include "core/tables/rows/Progress.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "player/PlayerServices.h"
#include "player/map/Slg.h"
#include "tests/battle/screens/BattleScreensRig.h"
#include "tests/support/FixedOrbitCamera.h"
#include "tests/support/TableRows.h"

namespace battle_replay_view_test {

using battle_screens_testing::BattleScreensRig;
using Corvane::UI::UiTag;
using Strings = std::vector<std::string>;

// The orbit camera as the replay moves it, in one journal with the hooks.
class JournalOrbit : public testing_support::FixedOrbitCamera {
 public:
  // The camera keeps only a reference, so the journal must outlive it. The fixture owns both ends:
  // it installs the camera on its own journal and uninstalls it in its destructor body, before its
  // members go.
  explicit JournalOrbit(Strings& journal) : journal_(journal) {}
  plat::GameObject* Target() const override { return target_; }
  void Target(plat::GameObject* object) override {
    target_ = object;
    journal_.push_back("target " + (object ? object->name() : std::string("none")));
  }
  // The limits are cut to whole numbers so that the entry reads "pitch -70 70" and not with the
  // six decimals std::to_string gives a float.
  void PitchLimits(float low, float high) override {
    journal_.push_back("pitch " + std::to_string(int(low)) + " " + std::to_string(int(high)));
  }

 private:
  Strings& journal_;
  plat::GameObject* target_ = nullptr;
};

// Hooks, camera and spawn services all write to one journal, so a test can compare the order of
// calls across them and not just their presence. Spawning is replaced by entries; no real station
// or fleet is built.
class BattleReplayViewTest : public ::testing::Test {
 protected:
  BattleReplayViewTest() {
    // The spaces belong to the texts: the clock joins number and unit directly, as in "1" + "
    // minute " + "6" + " seconds".
    plat::ui::Localization::AddTexts({{"minute", " minute "}, {"second", " seconds"}});
    BattleOrbitCamera::Install(std::make_shared<JournalOrbit>(journal));
    BattleScreenHooks& hooks = battleScreenHooks();
    hooks.lockOrbit = [this](bool locked) { journal.push_back(locked ? "lock" : "unlock"); };
    hooks.freeOrbitView = [this] { journal.push_back("free view"); };
    hooks.resetOrbitView = [this] { journal.push_back("preset view"); };
    hooks.showStatusBar = [this](bool shown) { journal.push_back(shown ? "bar+" : "bar-"); };
    SceneHooks scene;
    scene.setSkybox = [this](int light) { journal.push_back("sky " + std::to_string(light)); };
    setSceneHooks(std::move(scene));

    driver = BattleSceneBehaviour::current.get();
    plat::GameObject& left = rig.h.engine().CreateObject("ava_L");
    plat::GameObject& right = rig.h.engine().CreateObject("ava_R");
    // The defender's group hangs under the left side and the attacker's under the right. The names
    // def0 and att0 reappear in the journal's fleet entries, which shows that each side was given
    // its own group.
    rig.h.engine().CreateObject("def0", &left).AddComponent<GroupBehaviour>();
    rig.h.engine().CreateObject("att0", &right).AddComponent<GroupBehaviour>();
    driver->ava_L = left;
    driver->ava_R = right;
    // Binding comes after both side objects are set and have their group children, since it works
    // from what is there at that moment.
    driver->BindGroups();
    // A copy taken before the entries below are replaced; the destructor puts it back, because the
    // services are shared by the whole process and the lambdas capture this fixture.
    savedSpawn = spawnServices();
    SpawnServices& spawn = spawnServices();
    spawn.hasSide = [](bool) { return true; };
    // Returning nullopt tells the caller that no station came out of the call; the journal entry
    // alone proves which side was asked for.
    spawn.createForFight = [this](bool attacker, plat::GameObject&, const plat::Vector3&) -> std::optional<StationFight> {
      journal.push_back(std::string("station ") + (attacker ? "att" : "def"));
      return std::nullopt;
    };
    spawn.initFleet = [this](GroupBehaviour& group, bool attacker, BattleCamp, bool) {
      journal.push_back(std::string("fleet ") + (attacker ? "att " : "def ") + group.gameObject().name());
    };
    spawn.groupShips = [](GroupBehaviour&) { return std::vector<plat::Ref<ShipBehaviour>>(); };
    savedReplay = replayServices();
    // The main screen is entered first so that the replay has a panel to go back to; tests that
    // close or finish the replay expect to land here.
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
  }
  ~BattleReplayViewTest() override {
    spawnServices() = savedSpawn;
    // The fleet jump test installs a callback that captures its local variables by reference, so
    // it must not stay behind once that test has returned.
    replayServices() = savedReplay;
    BattleOrbitCamera::Install(nullptr);
    setSceneHooks({});
    playerServices() = PlayerServices{};
  }

  // The replay reply's part: the record loaded, the screen entered.
  BattleReplay_View& open(std::vector<std::shared_ptr<ReAction>> actions) {
    // The record goes to the driver before the screen is entered. On return one frame has run and
    // the fade is still under way, so nothing has been spawned yet.
    auto record = std::make_shared<BattleRecord>();
    record->actions.assign(actions.begin(), actions.end());
    driver->initReplayBattle(record);
    rig.manager->Enter(UiTag::BattleReplay);
    rig.frame();
    BattleReplay_View* view = rig.panelComponent<BattleReplay_View>(UiTag::BattleReplay);
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // Stamps the frame on the action itself and hands the same object back, which lets a record be
  // written inline.
  static std::shared_ptr<ReAction> at(std::shared_ptr<ReAction> action, std::int32_t frame) {
    action->frame = frame;
    return action;
  }
  // The extra 0.05 seconds carries the time clearly past the end of the fade; a few battle steps
  // may already have run by then.
  void fadeOut() { rig.advance(BattleReplay_View::kFadeSeconds + 0.05f); }

  BattleScreensRig rig;
  Strings journal;
  BattleSceneBehaviour* driver = nullptr;
  SpawnServices savedSpawn;
  ReplayServices savedReplay;
};

// The rows show what decides the outcome. Fleets attacking a station get sky 2 on the map and sky
// 1 off it, and the attacking fleet is placed at the start only on the map and only when the
// record holds no jump for it.
TEST_F(BattleReplayViewTest, EachKindSpawnsItsSidesUnderItsSkyBox) {
  struct Case {
    const char* name;
    SlgBattleType kind;
    bool onMap, jumps;
    Strings spawn;
  };
  const Case cases[] = {
      {"fleets", SlgBattleType::shipDouble, false, false, {"fleet att att0", "fleet def def0", "sky 2"}},
      {"stations", SlgBattleType::colDouble, false, false, {"station att", "station def", "sky 1"}},
      {"fleets on a station, map", SlgBattleType::shipAttack, true, false, {"fleet att att0", "station def", "sky 2"}},
      {"fleets on a station, map, jumps", SlgBattleType::shipAttack, true, true, {"station def", "sky 2"}},
      {"fleets on a station, off the map", SlgBattleType::shipAttack, false, false, {"station def", "sky 1"}},
      {"station on fleets", SlgBattleType::colAttaack, false, false, {"station att", "fleet def def0", "sky 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Battle kind and map kind are statics, so each case sets both before opening; otherwise it
    // would run with the values of the case before.
    BattleManager::slgType = c.kind;
    Slg::instance().CurSlgType = c.onMap ? SlgType::CorpsWar : SlgType::None;
    std::vector<std::shared_ptr<ReAction>> record;
    // Frame 500 lies far beyond what runs here, so the jump itself does not play. Its mere
    // presence in the record keeps "fleet att att0" out of the journal.
    if (c.jumps) record.push_back(at(std::make_shared<FleetJumpReAction>(0, false, plat::Vector3{}), 500));
    BattleReplay_View& view = open(record);
    // Drops the entries made while the screen opened, leaving just those from the end of the fade.
    journal.clear();
    fadeOut();
    ASSERT_TRUE(view.StartReplay());
    // The status bar goes first, then the sides and the sky, and the camera is aimed and locked
    // last. Comparing the whole list also catches extra or repeated calls.
    const Strings expected = [&c] {
      Strings all{"bar-"};
      all.insert(all.end(), c.spawn.begin(), c.spawn.end());
      all.insert(all.end(), {"target BattleScene", "lock"});
      return all;
    }();
    EXPECT_EQ(journal, expected);
    // Leaving the screen makes the next case enter it afresh, with a new fade and a new spawn.
    rig.manager->Back();
    rig.frame();
  }
}

TEST_F(BattleReplayViewTest, TheClockCountsSecondsFromOneAndTheValuesFollowTheReplay) {
  auto mission = std::make_shared<Mission>();
  auto missions = std::make_shared<Player::MissionMap>();
  // The guide flag follows the presence of this mission in the player's map; a default mission is
  // enough to turn it on.
  missions->insert(BattleReplay_View::kGuideMission, mission);
  Player::player->Missions(missions);
  BattleReplay_View& view = open({});
  BattleReplay_Model& model = *view.m_model;
  EXPECT_TRUE(model.IsGuideProperty.get());
  // The journal has not been cleared since construction, so this also shows that entering the main
  // screen wrote nothing to it.
  EXPECT_EQ(journal, (Strings{"unlock", "pitch -70 70", "free view"}));
  fadeOut();
  EXPECT_EQ(model.TimeLastProperty.get(), "1 seconds");
  EXPECT_FALSE(model.InRECProperty.get());
  rig.advance(65.0f);
  // The clock stood at 1 when the fade ended, so 65 more seconds make 66, shown as 1 minute and 6
  // seconds.
  EXPECT_EQ(model.TimeLastProperty.get(), "1 minute 6 seconds");
  EXPECT_DOUBLE_EQ(model.count(), 66.0);
  plat::GameObject* label = rig.h.engine().Find("UIRoot/UIManager/BattleReplay/Top/TimeLast");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<plat::ui::Label>()->text, "1 minute 6 seconds") << "the template binds the clock";

  journal.clear();
  rig.manager->Back();
  rig.frame();
  EXPECT_EQ(journal, (Strings{"bar+", "preset view", "unlock"}));
  EXPECT_FALSE(model.IsGuideProperty.get());
  // After the screen is left a start is refused and the start time is back at 0, while the clock
  // text keeps its last value.
  EXPECT_FALSE(view.StartReplay());
  EXPECT_EQ(view.startTime(), 0.0f);
  rig.advance(3.0f);
  EXPECT_EQ(model.TimeLastProperty.get(), "1 minute 6 seconds") << "the clock stopped with the screen";
}

TEST_F(BattleReplayViewTest, TheDefenderShowsItsNameAndTheIconOfItsRankRow) {
  auto rank = testing_support::row<MilitaryRank>(3);
  rank->rankIcon = "IC_Rank_3";
  rig.tables->miltaryRank.Add(rank);
  struct Case {
    const char* name;
    bool defender;
    std::int16_t rank;
    const char* shownName;
    const char* icon;
  };
  // Rank 3 has the row added above and shows its icon. Rank 4 has none and falls back to
  // IC_Rank_1, as does a missing defender, whose name is then empty.
  const Case cases[] = {
      {"ranked", true, 3, "Vela", "IC_Rank_3"},
      {"rank row missing", true, 4, "Vela", "IC_Rank_1"},
      {"no defender", false, 0, "", "IC_Rank_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<AtkFleet> side = c.defender ? rig.side(7, "Vela") : nullptr;
    if (side) side->rankSid = c.rank;
    // Set before opening and also when null, so the defender of the case before does not carry
    // over.
    BattleManager::defender(side);
    BattleReplay_View& view = open({});
    fadeOut();
    EXPECT_EQ(view.m_model->DefendNameProperty.get(), c.shownName);
    EXPECT_EQ(view.m_model->RankIconProperty.get(), c.icon);
    rig.manager->Back();
    rig.frame();
  }
}

TEST_F(BattleReplayViewTest, CloseIsIgnoredDuringTheFadeAndLeavesARunningReplayForThePanelBefore) {
  BattleManager::slgType = SlgBattleType::colDouble;
  // The end action at frame 5000 is far off, so when the battle ends below it is the close event
  // that ended it.
  BattleReplay_View& view = open({at(std::make_shared<ReplayEnd>(), 5000)});
  rig.advance(0.5f);
  Messenger::Broadcast(EGameEvent::E_Close_BattleReplay);
  EXPECT_EQ(rig.current(), UiTag::BattleReplay);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_IN_BATTLE);
  EXPECT_TRUE(BattleSceneBehaviour::ReplayGated());
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, 0) << "no step ran during the fade";

  fadeOut();
  ASSERT_TRUE(view.StartReplay());
  // The start time is the clock reading less the steps already run at 0.02 seconds each: after 2
  // steps it lies 0.04 seconds before the present.
  EXPECT_NEAR(view.startTime(), BattleSceneBehaviour::clock().time() - float(BattleSceneBehaviour::battleFrame) * 0.02f, 1e-3f)
      << "the battle clock at frame 0";
  Messenger::Broadcast(EGameEvent::E_Close_BattleReplay);
  // The battle state and replay mode change within the broadcast itself; the switch of panel shows
  // only after the next frame.
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_FALSE(BattleSceneBehaviour::inReplayMode);
  rig.frame();
  EXPECT_EQ(rig.current(), UiTag::MainScreen);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_Close_BattleReplay), 0u);
}

TEST_F(BattleReplayViewTest, ARecordedFleetJumpPlaysAtItsFrameAfterBothSidesArePlacedAndTheEndReturns) {
  BattleManager::slgType = SlgBattleType::shipAttack;
  Slg::instance().CurSlgType = SlgType::CorpsWar;
  // Holds the battle frame and a copy of the journal at the moment of the jump, so later entries
  // cannot blur what was already placed.
  struct Jump {
    std::int32_t frame;
    Strings before;
  };
  std::vector<Jump> jumps;
  replayServices().initAttack = [&](std::int32_t, const plat::Vector3&, bool) {
    jumps.push_back({BattleSceneBehaviour::battleFrame, journal});
  };
  BattleReplay_View& view = open({at(std::make_shared<FleetJumpReAction>(0, false, plat::Vector3{1, 2, 3}), 10),
                                  at(std::make_shared<ReplayEnd>(), 200)});
  // The fade lasts 50 steps and more: the jump at frame 10 waits for the sides.
  fadeOut();
  ASSERT_TRUE(view.StartReplay());
  EXPECT_TRUE(jumps.empty());
  // Steps that ran between the end of the fade and this point. They count towards the record's
  // frames and are added back in the total below.
  const int ran = BattleSceneBehaviour::battleFrame;
  EXPECT_LT(ran, 10);

  int steps = 0;
  // The limit of 400 is twice the record's length; it stops the loop if the end is not reached,
  // and the checks below then fail instead of the test hanging.
  while (BattleManager::sceneState != BattleState::BATTLE_END && steps < 400) {
    rig.h.fixedSteps(1);
    ++steps;
  }
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_EQ(jumps[0].frame, 10);
  const Strings& placed = jumps[0].before;
  EXPECT_NE(std::find(placed.begin(), placed.end(), "station def"), placed.end()) << "the defender is there";
  EXPECT_EQ(std::find(placed.begin(), placed.end(), "fleet att att0"), placed.end())
      << "the attacker comes in through its jump";
  // The end falls exactly on frame 200: with 2 steps run earlier, for example, the loop takes 198.
  EXPECT_EQ(steps + ran, 200);
  rig.frame();
  EXPECT_EQ(rig.current(), UiTag::MainScreen);
}

TEST_F(BattleReplayViewTest, AFadeOfAHiddenShowingStartsNothing) {
  BattleReplay_View& view = open({});
  // The screen is left one frame into its fade. The time that passes afterwards must not spawn
  // sides, open the gate or register the close listener for a panel no longer shown.
  rig.manager->Back();
  rig.frame();
  rig.advance(1.5f);
  EXPECT_FALSE(view.StartReplay());
  EXPECT_TRUE(BattleSceneBehaviour::ReplayGated());
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_Close_BattleReplay), 0u);
}

}  // namespace battle_replay_view_test
