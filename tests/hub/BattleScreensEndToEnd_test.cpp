// One battle through the battle screens against the stand-in game server over a loopback
// socket: a panel's battle request, the ready panel with the opponent and the countdown, a
// clicked start, the fight running, the retreat through the back action, the upload and
// the result screen, back to the panel open before; then the replay of the uploaded record
// through the replay screen to its end marker and back. Further runs: the time-over and
// the server's own end. Each phase is a function, so that the in-battle display's steps
// (fleets thrown by taps, a held tactical weapon) and the result screen's values join
// the runs as those screens are built.
#include <gtest/gtest.h>

#include <string>

#include "battle/screens/result/BattleEnd_View.h"
#include "battle/screens/BattlePanelBase.h"
#include "battle/screens/ready/BattleStartPanel.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/ReplayUpload.h"
#include "battle/session/StateHash.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "tests/hub/BattleScreensWireRig.h"

namespace screens_end_to_end {

using Corvane::UI::UiTag;
using hub_testing::BattleScreensWireRig;
using testing_support::ScriptedBattle;

constexpr std::int16_t kBattle = 3006;
constexpr const char* kStartButton = "UIRoot/UIManager/Battle/Layout/Start/READY/StartButton";
// The panel the battle is asked for from, and returned to.
constexpr UiTag kFrom = UiTag::Commander;
constexpr int kReplayStepCap = 3000;

BattleStartPanel_Model* readyModel(BattleScreensWireRig& rig) {
  BattleScreen_View* screen = rig.screen();
  BattleStartPanel* ready = screen ? screen->m_startPanel.get() : nullptr;
  return ready ? ready->m_model.get() : nullptr;
}

bool subPanelShown(UISubInterface* panel) { return panel && panel->context && panel->context->UIState(); }

// From the panel open before: the request, the ready reply, the 1 s fade into the screen.
void requestBattle(BattleScreensWireRig& rig) {
  rig.manager->Enter(kFrom);
  rig.step();
  ASSERT_EQ(rig.current(), kFrom);
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::pvpRequest();
  ASSERT_TRUE(rig.arrived(kBattle, ScriptedBattle::kRequest));
  ASSERT_TRUE(rig.until([] { return BattleManager::sceneState == BattleState::BATTLE_READY; }));
  EXPECT_NE(rig.current(), UiTag::Battle) << "the screen opens after the fade";
  rig.stepFor(1.1f);
  ASSERT_EQ(rig.current(), UiTag::Battle);
}

void checkReadyPanel(BattleScreensWireRig& rig) {
  BattleStartPanel_Model* ready = readyModel(rig);
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(subPanelShown(rig.screen()->m_startPanel.get()));
  EXPECT_EQ(ready->DefendNameProperty.get(), rig.battle.scenario().defender().owner.roleName);
  EXPECT_EQ(ready->ResMetalProperty.get(), 700) << "the metal the station record puts at stake, through the fleet feature's hook";
  EXPECT_TRUE(ready->ShowLastedTimeProperty.get());
  EXPECT_EQ(ready->LastedTimeProperty.get().rfind("start in ", 0), 0u) << ready->LastedTimeProperty.get();
}

// The start clicked: 3006/2, the server's 1008, the in-battle display instead of the ready panel.
void clickStart(BattleScreensWireRig& rig) {
  ASSERT_TRUE(rig.ui.click(kStartButton));
  ASSERT_TRUE(rig.arrived(kBattle, ScriptedBattle::kStart));
  ASSERT_TRUE(rig.until([] { return BattleManager::sceneState == BattleState::BATTLE_IN_BATTLE; }));
  EXPECT_FALSE(subPanelShown(rig.screen()->m_startPanel.get()));
  EXPECT_TRUE(subPanelShown(rig.screen()->m_battlePanel.get()));
}

// The fight runs: a battle step a frame, the 210 s clock running down.
void fightFor(BattleScreensWireRig& rig, float seconds) {
  const std::int32_t before = BattleSceneBehaviour::battleFrame;
  rig.stepFor(seconds);
  EXPECT_GE(BattleSceneBehaviour::battleFrame - before, static_cast<std::int32_t>(seconds / 0.02f) - 1);
  EXPECT_LT(BattleManager::battleRemainTime, 210.0f);
  EXPECT_GT(BattleManager::battleRemainTime, 0.0f);
}

// The server's end report: the upload, the result screen with the report.
void expectResult(BattleScreensWireRig& rig) {
  ASSERT_TRUE(rig.until([&rig] { return rig.current() == UiTag::BattleResult; }));
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  ASSERT_TRUE(rig.arrived(ScriptedBattle::kReplay, ScriptedBattle::kUpload));
  EXPECT_EQ(rig.battle.uploads(), 1u);
  auto* result = rig.panelComponent<BattleEnd_View>(UiTag::BattleResult);
  ASSERT_NE(result, nullptr);
  EXPECT_NE(BattleManager::battleReport(), nullptr);
}

// Leaving the result screen goes back to the panel the battle was asked for from.
void leaveResult(BattleScreensWireRig& rig) {
  auto* result = rig.panelComponent<BattleEnd_View>(UiTag::BattleResult);
  ASSERT_NE(result, nullptr);
  result->back();
  rig.step();
  EXPECT_EQ(rig.current(), kFrom);
}

// The uploaded record asked for again: 1601, the replay screen's fade, the replay to its
// end marker, back to the panel open before.
void replayUpload(BattleScreensWireRig& rig, const plat::sim::StepLog& live) {
  ReplayUpload::SendChatBattleReplay(1, "u-7");
  ASSERT_TRUE(rig.arrived(ScriptedBattle::kReplay, ScriptedBattle::kChatReplay));
  ASSERT_TRUE(rig.until([&rig] { return rig.current() == UiTag::BattleReplay; }));
  EXPECT_TRUE(BattleSceneBehaviour::inReplayMode);
  for (int i = 0; i < kReplayStepCap && rig.current() == UiTag::BattleReplay; ++i) rig.step();
  EXPECT_EQ(rig.current(), kFrom) << "the end marker leaves the replay";
  EXPECT_FALSE(BattleSceneBehaviour::inReplayMode);
  EXPECT_EQ(BattleStepHashes::Desync(live, BattleStepHashes::log()), "") << "the replay hashes alike at every live step";
}

TEST(BattleScreensEndToEnd, ABattleFromTheReadyPanelThroughARetreatToTheResultAndItsReplay) {
  BattleScreensWireRig rig;
  ASSERT_TRUE(rig.connected);
  ASSERT_NO_FATAL_FAILURE(requestBattle(rig));
  ASSERT_NO_FATAL_FAILURE(checkReadyPanel(rig));
  ASSERT_NO_FATAL_FAILURE(clickStart(rig));
  ASSERT_NO_FATAL_FAILURE(fightFor(rig, 1.0f));

  // The back action during the fight retreats: 3006/5 without time-over, answered by 1012.
  Messenger::Broadcast(EGameEvent::E_ExitBattle);
  ASSERT_TRUE(rig.arrived(kBattle, ScriptedBattle::kQuit));
  EXPECT_EQ(rig.battle.lastQuitTimeOver(), false);
  ASSERT_NO_FATAL_FAILURE(expectResult(rig));
  const plat::sim::StepLog live = BattleStepHashes::log();
  EXPECT_FALSE(live.steps().empty());
  ASSERT_NO_FATAL_FAILURE(leaveResult(rig));
  ASSERT_NO_FATAL_FAILURE(replayUpload(rig, live));
}

TEST(BattleScreensEndToEnd, TheClockRunningOutEndsTheBattleAsATimeOver) {
  BattleScreensWireRig rig;
  ASSERT_TRUE(rig.connected);
  ASSERT_NO_FATAL_FAILURE(requestBattle(rig));
  ASSERT_NO_FATAL_FAILURE(clickStart(rig));
  ASSERT_NO_FATAL_FAILURE(fightFor(rig, 0.5f));
  BattleManager::battleRemainTime = 0.3f;
  // The clock is polled once a second: the time-over goes out at the next poll.
  rig.stepFor(1.2f);
  ASSERT_TRUE(rig.arrived(kBattle, ScriptedBattle::kQuit));
  EXPECT_EQ(rig.battle.lastQuitTimeOver(), true);
  ASSERT_NO_FATAL_FAILURE(expectResult(rig));
  ASSERT_NO_FATAL_FAILURE(leaveResult(rig));
}

TEST(BattleScreensEndToEnd, TheServerEndsTheBattleByItsOwnClock) {
  ScriptedBattle::Options options;
  options.endAfter = std::chrono::milliseconds(100);
  BattleScreensWireRig rig(options);
  ASSERT_TRUE(rig.connected);
  ASSERT_NO_FATAL_FAILURE(requestBattle(rig));
  ASSERT_NO_FATAL_FAILURE(clickStart(rig));
  ASSERT_NO_FATAL_FAILURE(expectResult(rig));
  EXPECT_EQ(rig.sentCount(kBattle, ScriptedBattle::kQuit), 0u);
  EXPECT_EQ(rig.battle.ends(), 1u);
  ASSERT_NO_FATAL_FAILURE(leaveResult(rig));
}

}  // namespace screens_end_to_end
