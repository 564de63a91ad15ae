// Starting, readying, ending and leaving a battle, with the shell's panels.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "battle/screens/result/BattleEnd_View.h"
#include "battle/screens/BattleScreen_View.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "player/BattleReport.h"
#include "player/map/Slg.h"
#include "player/missions/MissionManager.h"
#include "core/EGameEvent.h"
#include "core/timer/TimeEventManager.h"
#include "core/tools/PlayerValues.h"
#include "player/Player.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/BattleClockPump.h"
#include "tests/support/BattleSideManagersStub.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::takeBannerWarning;

// Runs the UI shell with bare panels around the battle session. The constructor's order matters:
// view types are registered before the panels that name them, panels are added before start(), and
// the request recorder is in place before a test opens anything. BattleManager, the session hooks
// and Slg hold static state, so building a rig resets them, and a test sets its own hooks
// afterwards.
class SessionRig : public testing_support::UiRig {
 public:
  SessionRig() : UiRig([] {
      BattleManager::ResetForTests();
      battleSessionHooks() = {};
      Slg::ResetForTests();
    }) {
    BattleScreen_View::Register();
    BattleEnd_View::Register();
    // The package's battle and result screens stood in for by their bare views, without
    // their sub-panels: the session's start and end need only that the screens open and close.
    addStandIn("Battle", nlohmann::json::array({{{"type", "DataContext"}}, {{"type", "BattleScreen_View"}}}));
    addStandIn("BattleResult", nlohmann::json::array({{{"type", "DataContext"}}, {{"type", "BattleEnd_View"}}}));
    // The registry is shared by the process, so a later rig finds the type already there and does
    // not register it twice.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "Expedition_View"}) addProbePanel(name, "Probe_View");
    start();
    startManager();
    requests.install();
    testing_support::BattleClockPump::AttachTo(h.engine());
  }
  ~SessionRig() { stop(); }

  UiTag current() const { return manager->currentTag; }
  // Opens the panel and lets a frame pass.
  void open(UiTag tag) {
    manager->Enter(tag);
    frame();
  }

  testing_support::RequestRecorder requests;
};

// An empty report: the result screen shows it.
std::shared_ptr<BattleReport> someReport() { return std::make_shared<BattleReport>(); }

TEST(BattleStart, TheStartRequestFollowsTheModeAndAFleetlessStartOnlyWarns) {
  SessionRig rig;
  bool hasShip = false;
  testing_support::BattleSideManagersStub managers;
  managers.hasShipInFleet = [&hasShip] { return hasShip; };
  // The two bytes differ to make their order visible: the request body carries them low byte
  // first, 3 and then 2.
  battleSessionHooks().currentStarSid = [] { return std::int16_t(0x0203); };
  auto countdown = std::make_shared<TimeEvent>();
  countdown->InitEvent(60, 60);
  ASSERT_TRUE(TimeEventManager::Instance().contains(*countdown));
  // A running countdown and a nonzero boomIndex are set so that their clearing can be seen, even
  // on a start that ends in a warning.
  BattleManager::_battleCountdown = countdown;
  BattleManager::boomIndex = 4;

  BattleManager::battleMode = BattleType::PVP;
  BattleManager::StartBattle();
  EXPECT_EQ(takeBannerWarning(), "no_battle_fleets");
  EXPECT_TRUE(rig.requests.sent.empty());
  EXPECT_FALSE(TimeEventManager::Instance().contains(*countdown));
  EXPECT_EQ(BattleManager::boomIndex, 0);

  // A colonize attack is sent without ships in the fleet, since hasShip is still false here.
  BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  BattleManager::StartBattle();
  EXPECT_EQ(rig.requests.count(3006, 2), 1u);

  // Put back to None, so that the mode and not the colonize state picks the request for EVP.
  BattleManager::colonizeState = ColonizeAttackState::None;
  BattleManager::battleMode = BattleType::EVP;
  BattleManager::StartBattle();
  ASSERT_EQ(rig.requests.count(3006, 36), 1u);
  EXPECT_EQ(rig.requests.last(3006, 36)->body, (std::vector<std::uint8_t>{3, 2}));

  hasShip = true;
  struct Case {
    BattleType mode;
    std::int16_t mainId;
    std::uint8_t subId;  // 0: nothing sent
  };
  // With ships present, PVE sends its own sub id 7 and GalaxyBattle sends nothing; the others
  // share 2.
  const Case cases[] = {{BattleType::PVE, 3006, 7},         {BattleType::REVENGE, 3006, 2},
                        {BattleType::SLG, 3006, 2},         {BattleType::RANK, 3006, 2},
                        {BattleType::BOSS_BATTLE, 3006, 2}, {BattleType::GalaxyBattle, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(BattleTypeName(c.mode));
    rig.requests.sent.clear();
    BattleManager::battleMode = c.mode;
    BattleManager::StartBattle();
    if (c.subId == 0) {
      EXPECT_TRUE(rig.requests.sent.empty());
      continue;
    }
    ASSERT_EQ(rig.requests.sent.size(), 1u);
    EXPECT_EQ(rig.requests.sent[0].subId, c.subId);
  }
}

TEST(BattleStart, ReadyingOpensTheBattlePanelAfterTheFadeUnlessItIsShownOrTheExpeditionIsOpen) {
  SessionRig rig;
  int intoPvp = 0;
  auto heard = Messenger::AddListener(EGameEvent::E_INTO_PVP, Listener<>(&rig, "pvp", [&intoPvp] { ++intoPvp; }));
  rig.open(UiTag::Expedition_View);
  BattleManager::boomIndex = 3;
  BattleManager::OnBattleReady();
  EXPECT_EQ(intoPvp, 1);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_READY);
  EXPECT_EQ(BattleManager::boomIndex, 0);
  EXPECT_EQ(rig.current(), UiTag::Expedition_View);

  rig.open(UiTag::MainScreen);
  BattleManager::OnBattleReady();
  // The waits of 0.5 and 0.7 seconds fall on either side of the fade: at 0.5 the old panel is
  // still up, at 1.2 the battle panel is.
  rig.advance(0.5f);
  EXPECT_EQ(rig.current(), UiTag::MainScreen) << "the fade to black takes a second";
  rig.advance(0.7f);
  EXPECT_EQ(rig.current(), UiTag::Battle);
  // The battle panel is already shown here. A wait of 1.5 seconds would be enough for another
  // fade, so it shows that the panel stays, and intoPvp keeps the 1 from the first call.
  BattleManager::OnBattleReady();
  rig.advance(1.5f);
  EXPECT_EQ(rig.current(), UiTag::Battle);
  EXPECT_EQ(intoPvp, 1);
}

TEST(BattleEnd, TheEndUploadsClearsAndOpensTheResultOnlyWithAReportOrOutsideTheMapWar) {
  SessionRig rig;
  int uploads = 0;
  int clears = 0;
  int ends = 0;
  battleSessionHooks().sendReplayUpload = [&uploads](const std::shared_ptr<BattleReport>&) { ++uploads; };
  battleSessionHooks().clearBattleScene = [&clears] { ++clears; };
  auto heard = Messenger::AddListener(EGameEvent::E_BattleEnd, Listener<>(&rig, "end", [&ends] { ++ends; }));
  // The main screen is opened first so that there is a panel to go back to.
  rig.open(UiTag::MainScreen);
  rig.open(UiTag::Battle);

  BattleManager::battleMode = BattleType::PVP;
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  // Without a report there is nothing to upload, but the scene is still cleared and the end is
  // still announced.
  BattleManager::OnBattleEnd(nullptr);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_EQ(rig.current(), UiTag::Battle) << "a plain battle without a report leaves the panels";
  EXPECT_EQ(uploads, 0);
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(ends, 1);

  BattleManager::battleMode = BattleType::SLG_ATTACK_FORMATION;
  // CorpsWar together with the formation mode makes this a map battle, which closes the battle
  // panel where the PVP end above left it open.
  Slg::instance().CurSlgType = SlgType::CorpsWar;
  BattleManager::OnBattleEnd(nullptr);
  rig.frame();
  EXPECT_EQ(rig.current(), UiTag::MainScreen) << "a map battle without a report goes back";

  rig.open(UiTag::Battle);
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::OnBattleEnd(someReport());
  rig.frame();
  EXPECT_EQ(uploads, 1);
  EXPECT_EQ(rig.current(), UiTag::BattleResult);
  auto* result = rig.panelComponent<BattleEnd_View>(UiTag::BattleResult);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->InfoVisible) << "the report is shown";
}

TEST(BattleEnd, LeavingTheReplayForgetsModeStateAndReplayAndGoesBack) {
  SessionRig rig;
  int cleared = 0;
  battleSessionHooks().clearEffects = [&cleared] { ++cleared; };
  rig.open(UiTag::MainScreen);
  rig.open(UiTag::Battle);
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  BattleSceneBehaviour::inReplayMode = true;
  BattleManager::QuitBattleScreen();
  rig.frame();
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  EXPECT_FALSE(BattleSceneBehaviour::inReplayMode);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(rig.current(), UiTag::MainScreen);
}

TEST(BattleEnd, LeavingTheBattleScreensOpensTheMainScreenOnlyWhileAGuideMissionLeadsThere) {
  for (bool guide : {true, false}) {
    SCOPED_TRACE(guide ? "guide mission held" : "no guide mission");
    SessionRig rig;
    int left = 0;
    battleSessionHooks().leaveBattleUi = [&left] { ++left; };
    // The dictionary is static, so it is emptied before each round and again after the loop; a
    // mission left there would change where a later exit leads.
    MissionManager::localGuideMissionDic.clear();
    if (guide) MissionManager::localGuideMissionDic[MissionManager::kBattleGuideLocalMission] = std::make_shared<Mission>();
    rig.open(UiTag::MainScreen);
    rig.open(UiTag::Expedition_View);
    // The panels are now three deep. Going back one step leads to the expedition, so reaching the
    // main screen proves that the guide mission chose it.
    rig.open(UiTag::Battle);
    BattleManager::sceneState = BattleState::BATTLE_READY;
    BattleManager::ExitBattleUI();
    rig.frame();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
    EXPECT_EQ(rig.current(), guide ? UiTag::MainScreen : UiTag::Expedition_View);
  }
  MissionManager::localGuideMissionDic.clear();
}

// The promotion check of each result: the first stores the honour rank, a change
// opens the promotion pop-up with 1, the same rank or the new-player guide nothing.
TEST(BattleEnd, TheResultOpensThePromotionOnlyWhenTheHonourRankChanged) {
  SessionRig rig;
  rig.addProbePanel("POP_Promotion", "Probe_View");
  Player::player = std::make_shared<Player>();
  Player::player->Missions(std::make_shared<Player::MissionMap>());
  // A value stored earlier would make the first result look like a change of rank; it is deleted
  // again at the end.
  PlayerValues::Delete("HonorSid");
  // Collects the argument of each promotion pop-up now in the scene. One opened with a different
  // number of arguments, or with another type, yields -1 and fails the comparison.
  auto promotions = [&rig] {
    std::vector<std::int32_t> kinds;
    for (auto* probe : rig.h.engine().FindObjectsOfType<testing_support::Probe_View>()) {
      if (probe->gameObject().name() != "POP_Promotion(Clone)") continue;
      const std::int32_t* kind = probe->lastArgs.size() == 1 ? Corvane::UI::ArgAt<std::int32_t>(probe->lastArgs, 0) : nullptr;
      kinds.push_back(kind ? *kind : -1);
    }
    return kinds;
  };
  struct Step {
    const char* name;
    std::int16_t honorSid;
    bool guide;
    std::int32_t stored;
    // Counts the pop-ups in the scene so far, not those of one step, so it stays 1 after the
    // promotion.
    std::size_t opened;
  };
  // The steps build on one another. During the guide the rank is 4 but 3 stays stored, so the
  // following step still sees a change from 3 to 4 and opens the pop-up.
  for (const Step& step : {Step{"first result: stored", 3, false, 3, 0}, Step{"same rank", 3, false, 3, 0},
                           Step{"guide running: no check", 4, true, 3, 0}, Step{"promoted", 4, false, 4, 1},
                           Step{"same again", 4, false, 4, 1}}) {
    Player::player->HonorSid(step.honorSid);
    // Removes the guide mission of an earlier step, which would suppress the check again.
    Player::player->Missions()->clear();
    if (step.guide) {
      auto guideMission = std::make_shared<Mission>();
      guideMission->type = MissionManager::kMainMission;
      Player::player->Missions()->insert_or_assign(1, guideMission);
    }
    rig.open(UiTag::Battle);
    BattleManager::battleMode = BattleType::PVP;
    BattleManager::OnBattleEnd(someReport());
    rig.frame();
    ASSERT_EQ(rig.current(), UiTag::BattleResult) << step.name;
    EXPECT_EQ(PlayerValues::GetInt("HonorSid"), step.stored) << step.name;
    EXPECT_EQ(promotions(), std::vector<std::int32_t>(step.opened, 1)) << step.name;
  }
  PlayerValues::Delete("HonorSid");
  Player::player.reset();
}

TEST(BattleScreen, TheClockRunsFromTheStartOncePerStepAndItsEndAsksToLeaveWithTheTimeOut) {
  SessionRig rig;
  rig.open(UiTag::Battle);
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  Messenger::Broadcast(EGameEvent::E_BattleStart);
  EXPECT_FLOAT_EQ(BattleManager::battleRemainTime, 210.0f);
  EXPECT_TRUE(BattleManager::startRemainTime);
  // Fifty fixed steps take one second off the clock, so one step is 0.02 seconds.
  rig.h.fixedSteps(50);
  EXPECT_NEAR(BattleManager::battleRemainTime, 209.0f, 1e-3f);
  BattleSceneBehaviour::PauseTime(true);
  rig.h.fixedSteps(50);
  EXPECT_NEAR(BattleManager::battleRemainTime, 209.0f, 1e-3f) << "not while paused";
  BattleSceneBehaviour::PauseTime(false);
  // Two steps of 0.02 take 0.03 to about -0.01, just past zero, without running the whole time
  // down.
  BattleManager::battleRemainTime = 0.03f;
  rig.h.fixedSteps(2);
  EXPECT_LE(BattleManager::battleRemainTime, 0.0f);
  // The request comes from a timed poll, so time has to advance before it can be counted.
  rig.advance(1.0f);
  ASSERT_EQ(rig.requests.count(3006, 5), 1u) << "the clock's next poll sees the time over";
  EXPECT_EQ(rig.requests.last(3006, 5)->body, (std::vector<std::uint8_t>{1}));
  // More time passes with the clock still run out, and the request must not be repeated.
  rig.advance(3.0f);
  EXPECT_EQ(rig.requests.count(3006, 5), 1u);
}

}  // namespace
