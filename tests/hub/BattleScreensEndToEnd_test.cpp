// One battle through the battle screens against the stand-in game server over a loopback
// socket: a panel's battle request, the ready panel with the opponent and the countdown, a
// clicked start, fleets thrown in by taps on the scene (one in master mode), a tactical
// weapon charged by a held touch and answered by the server, a blueprint skill, the
// retreat through the back action, the upload and the result screen with its award, its
// Close back to the panel open before; then the replay of the uploaded record through
// the replay screen to its end marker and back, hashing alike at every live step. Further
// runs: the time-over, the server's own end, the retreat through the display's dialog and
// the look-over. Each phase is a function.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/screens/BattlePanelBase.h"
#include "battle/screens/fight/AmmoUseButton.h"
#include "battle/screens/fight/FleetButton.h"
#include "battle/screens/lookover/ColonizeShipView.h"
#include "battle/screens/ready/BattleStartPanel.h"
#include "battle/screens/result/BattleEnd_Model.h"
#include "battle/screens/result/BattleEnd_View.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/ReplayUpload.h"
#include "battle/session/StateHash.h"
#include "battle/session/record/RecordActions.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "tests/hub/BattleScreensWireRig.h"
#include "tests/support/LogCapture.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace screens_end_to_end {

using Corvane::UI::UiTag;
using hub_testing::BattleScreensWireRig;
using testing_support::ScriptedBattle;

constexpr std::int16_t kBattle = 3006;
constexpr std::int32_t kJump = 14, kFightLog = 30;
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

// The record's actions of that kind.
template <class Action>
std::vector<std::shared_ptr<Action>> recorded() {
  std::vector<std::shared_ptr<Action>> found;
  if (!BattleSceneBehaviour::record) return found;
  for (const auto& action : BattleSceneBehaviour::record->actions) {
    if (action->type == Action::kType) found.push_back(std::static_pointer_cast<Action>(action));
  }
  return found;
}

// The action just recorded is stamped for the next frame and carried out there once.
void expectCarriedOutNextFrame(BattleScreensWireRig& rig, const std::shared_ptr<ReAction>& action) {
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->frame, BattleSceneBehaviour::battleFrame + 1);
  rig.step();
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, action->frame);
  const auto& carried = BattleSceneBehaviour::lastFrameActions();
  EXPECT_EQ(std::count(carried.begin(), carried.end(), action), 1) << "once in the frame's actions";
}

// Frames until the camera the pick sent out stands in the jump view.
void stepIntoJumpView(BattleScreensWireRig& rig) {
  for (int i = 0; i < 500; ++i) {
    const BattleOrbitCamera* camera = BattleOrbitCamera::main();
    ASSERT_NE(camera, nullptr);
    if (camera->Distance() >= BattleSceneBehaviour::JUMP_DISTANCE - 0.01f &&
        std::fabs(camera->Pitch() - BattleSceneBehaviour::JUMP_PITCH) < 0.1f) {
      return;
    }
    rig.step();
  }
  FAIL() << "the camera never reached the jump view";
}

// A tap on the scene throws the picked fleet in: one fleet jump, stamped for the next
// frame, with the button's master mode, and 3006/14.
void tapThrow(BattleScreensWireRig& rig, std::int32_t fleetIndex, bool master) {
  const std::size_t before = recorded<FleetJumpReAction>().size();
  const std::size_t sent = rig.sentCount(kBattle, kJump);
  rig.tapScene();
  const auto jumps = recorded<FleetJumpReAction>();
  ASSERT_EQ(jumps.size(), before + 1) << "fleet " << fleetIndex;
  EXPECT_EQ(jumps.back()->fleetIndex, fleetIndex);
  EXPECT_EQ(jumps.back()->isMaster, master);
  ASSERT_NO_FATAL_FAILURE(expectCarriedOutNextFrame(rig, jumps.back()));
  EXPECT_TRUE(rig.arrived(kBattle, kJump, sent + 1));
}

// The fleet buttons: the first fleet picked and thrown in by one tap; the second picked
// twice (master mode), one ship a tap; the third in one tap. The row then picks nothing.
void throwFleetsByTaps(BattleScreensWireRig& rig) {
  BattlePanel_Model* display = rig.display();
  ASSERT_NE(display, nullptr);
  ASSERT_EQ(display->Fleets.size(), 3u) << "a button for each formation of the raiders";
  display->Fleets.SelectItem(0);
  ASSERT_EQ(BattleManager::SelectFleetIndex(), 0);
  ASSERT_NO_FATAL_FAILURE(stepIntoJumpView(rig));
  ASSERT_NO_FATAL_FAILURE(tapThrow(rig, 0, false));
  EXPECT_EQ(display->Fleets.at(0)->FleetCountProperty.get(), 0);
  ASSERT_EQ(display->Fleets.selectedIndex(), 1) << "the next fleet with ships is picked";
  display->Fleets.SelectItem(1);
  ASSERT_TRUE(display->Fleets.at(1)->IsMasterModeProperty.get()) << "picked again: master mode";
  const std::int32_t ships = display->Fleets.at(1)->FleetCountProperty.get();
  for (int ship = 0; ship < ships; ++ship) ASSERT_NO_FATAL_FAILURE(tapThrow(rig, 1, true));
  ASSERT_EQ(display->Fleets.selectedIndex(), 2);
  ASSERT_NO_FATAL_FAILURE(tapThrow(rig, 2, false));
  EXPECT_TRUE(display->checkSendOver());
  EXPECT_EQ(BattleManager::SelectFleetIndex(), -1);
  EXPECT_FALSE(BattleSceneBehaviour::Attackers.empty());
}

// The weapon button armed and a finger held on the scene: the charge fires on step 101,
// recorded once for the next frame with the fight log 3006/30; carried out, the use goes
// out as 3006/10 and the server's 1270 starts the cool-down and takes one from the count.
void chargeTacticalWeapon(BattleScreensWireRig& rig) {
  BattlePanel_Model* display = rig.display();
  ASSERT_NE(display, nullptr);
  ASSERT_FALSE(display->ammos.empty());
  const std::shared_ptr<AmmoUseButton> weapon = display->ammos.at(0);
  ASSERT_EQ(weapon->CountProperty.get(), BattleScreensWireRig::kWeaponCount);
  display->SetAmmosByIndex(0);
  ASSERT_EQ(display->LastAmmoSelected(), weapon);
  const std::size_t logs = rig.sentCount(kBattle, kFightLog);
  rig.holdTouch(true);
  for (int step = 1; step <= 100; ++step) rig.step();
  EXPECT_TRUE(recorded<UseAmmoAction>().empty()) << "100 steps of 0.02 s sum to just below 2 s";
  rig.step();
  rig.holdTouch(false);
  const auto shots = recorded<UseAmmoAction>();
  ASSERT_EQ(shots.size(), 1u) << "fired on step 101";
  EXPECT_EQ(shots.front()->weaponSid, testing_support::scenario::kTactical);
  EXPECT_TRUE(rig.arrived(kBattle, kFightLog, logs + 1));
  EXPECT_EQ(rig.sentCount(kBattle, ScriptedBattle::kUseAmmo), 0u) << "the use goes out when it is carried out";
  ASSERT_NO_FATAL_FAILURE(expectCarriedOutNextFrame(rig, shots.front()));
  ASSERT_TRUE(rig.arrived(kBattle, ScriptedBattle::kUseAmmo));
  ASSERT_TRUE(rig.until([&weapon] { return weapon->isCDProperty.get(); })) << "the server's 1270";
  EXPECT_EQ(weapon->CountProperty.get(), BattleScreensWireRig::kWeaponCount - 1);
  EXPECT_FLOAT_EQ(weapon->totalTime, ScriptedBattle::kAmmoCooldown);
  EXPECT_FALSE(display->LastAmmoSelected()) << "the answer disarms";
  EXPECT_EQ(recorded<UseAmmoAction>().size(), 1u);
}

// The first fleet's blueprint skill, offered once the fleet is in, released from its
// button: recorded once for the next frame and carried out there.
void releaseBlueprintSkill(BattleScreensWireRig& rig) {
  BattlePanel_Model* display = rig.display();
  ASSERT_NE(display, nullptr);
  const std::shared_ptr<FleetButton> fleet = display->Fleets.at(0);
  ASSERT_TRUE(fleet->HasBlueMapProperty.get());
  ASSERT_TRUE(fleet->CanUseBlueMapProperty.get());
  fleet->ReleaseBlueMap();
  const auto skills = recorded<ReleaseBlueMapAction>();
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(skills.front()->m_bindBldType, rig.battle.scenario().attacker().formations.front().track);
  ASSERT_NO_FATAL_FAILURE(expectCarriedOutNextFrame(rig, skills.front()));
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

// The player's resources a battle's award adds to.
struct Held {
  std::int32_t metal = 0, crystal = 0, coin = 0;
  static Held Now() { return {Player::player->Metal(), Player::player->Crystal(), Player::player->Coin()}; }
};

// The uploaded record carries the actions the screens recorded, with their frames, then
// its end marker.
void expectUploadedActions(BattleScreensWireRig& rig) {
  ASSERT_TRUE(BattleSceneBehaviour::record);
  Corvane::Net::ByteBuffer bytes(testing_support::BattleScenario::RecordOfUpload(rig.battle.lastUpload()));
  const std::shared_ptr<BattleRecord> uploaded = BattleRecord::bytesRead(bytes);
  ASSERT_NE(uploaded, nullptr);
  std::vector<std::pair<std::uint8_t, std::int32_t>> live, up;
  for (const auto& action : BattleSceneBehaviour::record->actions) live.emplace_back(action->type, action->frame);
  for (const auto& action : uploaded->actions) up.emplace_back(action->type, action->frame);
  EXPECT_EQ(up, live);
  ASSERT_FALSE(up.empty());
  EXPECT_EQ(up.back().first, ReplayEnd::kType);
  for (std::uint8_t kind : {FleetJumpReAction::kType, UseAmmoAction::kType, ReleaseBlueMapAction::kType}) {
    EXPECT_TRUE(std::any_of(up.begin(), up.end(), [kind](const auto& a) { return a.first == kind; })) << int(kind);
  }
  // The shot's aim travels as the float bits it was executed with.
  const auto shot = [](const BattleRecord& record) -> const UseAmmoAction* {
    for (const auto& action : record.actions) {
      if (action->type == UseAmmoAction::kType) return static_cast<const UseAmmoAction*>(action.get());
    }
    return nullptr;
  };
  const UseAmmoAction* fired = shot(*BattleSceneBehaviour::record);
  const UseAmmoAction* sent = shot(*uploaded);
  ASSERT_TRUE(fired && sent);
  for (const auto& [a, b] : {std::pair{fired->origin, sent->origin}, std::pair{fired->dir, sent->dir},
                             std::pair{fired->up, sent->up}}) {
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  }
}

// The result screen's values after its count-ups (75 frames) and star effects, and the
// award added to the player's record once.
void checkResultValues(BattleScreensWireRig& rig, const testing_support::ScenarioReport& report,
                       const Held& before) {
  auto* result = rig.panelComponent<BattleEnd_View>(UiTag::BattleResult);
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->model, nullptr);
  rig.stepFor(2.0f);
  const BattleEnd_Model& values = *result->model;
  EXPECT_EQ(values.IsWinProperty.get(), report.isWin ? 1 : 0);
  EXPECT_EQ(values.BgColorProperty.get(), BattleEnd_Model::kWinColour);
  EXPECT_EQ(values.StarLevelProperty.get(), report.starLevel);
  EXPECT_EQ(values.MetalTotalProperty.get(), report.metal);
  EXPECT_EQ(values.CrystalTotalProperty.get(), report.crystal);
  EXPECT_EQ(values.UbTotalProperty.get(), report.coin);
  EXPECT_TRUE(values.ShowUbProperty.get());
  const Player& player = *Player::player;
  EXPECT_EQ(player.Metal(), before.metal + report.metal);
  EXPECT_EQ(player.Crystal(), before.crystal + report.crystal);
  EXPECT_EQ(player.Coin(), before.coin + report.coin);
}

// Leaving the result screen by its Close (no screenshot was taken) goes back to the panel
// the battle was asked for from.
void leaveResult(BattleScreensWireRig& rig) {
  auto* result = rig.panelComponent<BattleEnd_View>(UiTag::BattleResult);
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->model, nullptr);
  result->model->Close();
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

// The digest lines logged so far, and one's named field ("kind", "steps", "outcome", "digest").
std::vector<std::string> digestLines(const testing_support::LogCapture& log) {
  return log.starting(plat::LogLevel::Log, "battle digest ");
}

std::string digestField(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(" " + name + "=");
  if (at == std::string::npos) return {};
  const std::size_t from = at + name.size() + 2;
  return line.substr(from, line.find(' ', from) - from);
}

// The battle's one digest line names its end.
void expectDigest(const testing_support::LogCapture& log, const char* outcome) {
  const std::vector<std::string> lines = digestLines(log);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(digestField(lines.front(), "kind"), "live") << lines.front();
  EXPECT_EQ(digestField(lines.front(), "outcome"), outcome) << lines.front();
}

// The scripted report of the main run: a two-star victory with an award.
testing_support::ScenarioReport awardedVictory() {
  testing_support::ScenarioReport report;
  report.starLevel = 2;
  report.metal = 150;
  report.crystal = 40;
  report.coin = 5;
  return report;
}

TEST(BattleScreensEndToEnd, ABattleFromTheReadyPanelThroughThrowsAWeaponAndASkillToTheResultAndItsReplay) {
  ScriptedBattle::Options options;
  options.report = awardedVictory();
  testing_support::LogCapture log;
  BattleScreensWireRig rig(options);
  ASSERT_TRUE(rig.wire.connected);
  ASSERT_NO_FATAL_FAILURE(requestBattle(rig));
  ASSERT_NO_FATAL_FAILURE(checkReadyPanel(rig));
  ASSERT_NO_FATAL_FAILURE(clickStart(rig));
  ASSERT_NO_FATAL_FAILURE(fightFor(rig, 0.2f));
  ASSERT_NO_FATAL_FAILURE(throwFleetsByTaps(rig));
  ASSERT_NO_FATAL_FAILURE(chargeTacticalWeapon(rig));
  ASSERT_NO_FATAL_FAILURE(releaseBlueprintSkill(rig));
  ASSERT_NO_FATAL_FAILURE(fightFor(rig, 1.0f));

  // The back action during the fight retreats: 3006/5 without time-over, answered by 1012.
  const Held before = Held::Now();
  Messenger::Broadcast(EGameEvent::E_ExitBattle);
  ASSERT_TRUE(rig.arrived(kBattle, ScriptedBattle::kQuit));
  EXPECT_EQ(rig.battle.lastQuitTimeOver(), false);
  ASSERT_NO_FATAL_FAILURE(expectResult(rig));
  const plat::sim::StepLog live = BattleStepHashes::log();
  EXPECT_FALSE(live.steps().empty());
  // A retreat: the line names the player's end, not the report's.
  ASSERT_NO_FATAL_FAILURE(expectDigest(log, "quit"));
  EXPECT_EQ(digestField(digestLines(log).front(), "steps"), std::to_string(live.steps().size()));
  ASSERT_NO_FATAL_FAILURE(expectUploadedActions(rig));
  ASSERT_NO_FATAL_FAILURE(checkResultValues(rig, options.report, before));
  ASSERT_NO_FATAL_FAILURE(leaveResult(rig));
  ASSERT_NO_FATAL_FAILURE(replayUpload(rig, live));

  // The replay's line: the same steps and digest as the battle's, another kind.
  const std::vector<std::string> lines = digestLines(log);
  ASSERT_EQ(lines.size(), 2u);
  const std::string& fought = lines[0];
  const std::string& replayed = lines[1];
  EXPECT_EQ(digestField(replayed, "kind"), "replay") << replayed;
  EXPECT_EQ(digestField(replayed, "outcome"), "replay-end") << replayed;
  EXPECT_EQ(digestField(replayed, "steps"), digestField(fought, "steps")) << fought << "\n" << replayed;
  EXPECT_EQ(digestField(replayed, "digest"), digestField(fought, "digest")) << fought << "\n" << replayed;
  EXPECT_EQ(digestField(replayed, "digest").size(), 16u);
}

// Two fingers pinching in over the scene in the jump view bring the camera inside the
// jump distance: the driver enters view mode and the fleet is no longer thrown in by a tap.
TEST(BattleScreensEndToEnd, APinchInsideTheJumpDistanceEntersViewMode) {
  BattleScreensWireRig rig;
  ASSERT_NO_FATAL_FAILURE(requestBattle(rig));
  ASSERT_NO_FATAL_FAILURE(clickStart(rig));
  BattlePanel_Model* display = rig.display();
  ASSERT_NE(display, nullptr);
  display->Fleets.SelectItem(0);
  ASSERT_NO_FATAL_FAILURE(stepIntoJumpView(rig));
  ASSERT_FALSE(BattleSceneBehaviour::ViewModel);
  rig.pinchScene(20.0f, 30);
  EXPECT_LT(BattleOrbitCamera::main()->Distance(), BattleSceneBehaviour::JUMP_DISTANCE - 0.1f);
  EXPECT_TRUE(BattleSceneBehaviour::ViewModel);
  const std::size_t sent = rig.sentCount(kBattle, kJump);
  rig.tapScene();
  EXPECT_TRUE(recorded<FleetJumpReAction>().empty());
  EXPECT_EQ(rig.sentCount(kBattle, kJump), sent);
}

TEST(BattleScreensEndToEnd, TheClockRunningOutEndsTheBattleAsATimeOver) {
  testing_support::LogCapture log;
  BattleScreensWireRig rig;
  ASSERT_TRUE(rig.wire.connected);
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
  ASSERT_NO_FATAL_FAILURE(expectDigest(log, "timeout"));
}

TEST(BattleScreensEndToEnd, TheServerEndsTheBattleByItsOwnClock) {
  ScriptedBattle::Options options;
  options.endAfter = std::chrono::milliseconds(100);
  testing_support::LogCapture log;
  BattleScreensWireRig rig(options);
  ASSERT_TRUE(rig.wire.connected);
  ASSERT_NO_FATAL_FAILURE(requestBattle(rig));
  ASSERT_NO_FATAL_FAILURE(clickStart(rig));
  ASSERT_NO_FATAL_FAILURE(expectResult(rig));
  EXPECT_EQ(rig.sentCount(kBattle, ScriptedBattle::kQuit), 0u);
  EXPECT_EQ(rig.battle.ends(), 1u);
  ASSERT_NO_FATAL_FAILURE(leaveResult(rig));
  ASSERT_NO_FATAL_FAILURE(expectDigest(log, options.report.isWin ? "win" : "lose"));
}

TEST(BattleScreensEndToEnd, ARetreatThroughTheDisplaysDialogAsksTheServerToEndOnlyOnceConfirmed) {
  BattleScreensWireRig rig;
  ASSERT_TRUE(rig.wire.connected);
  ASSERT_NO_FATAL_FAILURE(requestBattle(rig));
  ASSERT_NO_FATAL_FAILURE(clickStart(rig));
  ASSERT_NO_FATAL_FAILURE(fightFor(rig, 0.5f));
  BattlePanel_Model* display = rig.display();
  ASSERT_NE(display, nullptr);

  // Cancelled, the dialog leaves the fight running.
  display->endBattle();
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->model->Msg(), "Retreat_Tip");
  dialog->model->leftButton();
  rig.stepFor(0.2f);
  EXPECT_EQ(rig.sentCount(kBattle, ScriptedBattle::kQuit), 0u);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_IN_BATTLE);

  // Confirmed: 3006/5 without time-over, answered by 1012.
  display->endBattle();
  dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  dialog->model->rightButton();
  ASSERT_TRUE(rig.arrived(kBattle, ScriptedBattle::kQuit));
  EXPECT_EQ(rig.sentCount(kBattle, ScriptedBattle::kQuit), 1u);
  EXPECT_EQ(rig.battle.lastQuitTimeOver(), false);
  ASSERT_NO_FATAL_FAILURE(expectResult(rig));
  ASSERT_NO_FATAL_FAILURE(leaveResult(rig));
}

TEST(BattleScreensEndToEnd, TheLookOverShowsTheOtherPlayersColonizeShipAndLeadsBack) {
  BattleScreensWireRig rig;
  ASSERT_TRUE(rig.wire.connected);
  rig.manager->Enter(kFrom);
  rig.step();
  // The profile pop-up's part: it asks for the ship and opens the screen with true on the answer.
  auto opened = Messenger::AddListener(EGameEvent::E_GET_OTHER_COLONIZESHIP_RSP, Listener<>(&rig, "lookover", [&rig] {
                                         rig.manager->Enter(UiTag::Battle, {true});
                                       }));
  SendGameRequest(ScriptedBattle::kPlayerInfo, ScriptedBattle::kLookOver, true,
                  [&rig](Corvane::Net::ByteBuffer& b) { b.writeUTF(rig.battle.scenario().defender().owner.userID); });
  ASSERT_TRUE(rig.arrived(ScriptedBattle::kPlayerInfo, ScriptedBattle::kLookOver));
  ASSERT_TRUE(rig.until([&rig] { return rig.current() == UiTag::Battle; }));
  EXPECT_EQ(BattleManager::sceneState, BattleState::LOOKOVER_COLONIZESHIP);
  EXPECT_GT(BattleSceneBehaviour::Defenders.size(), 1u) << "the station and its ships in the scene";

  BattleScreen_View* screen = rig.screen();
  ASSERT_NE(screen, nullptr);
  ColonizeShipView* lookover = screen->m_colonizeShipView.get();
  ASSERT_NE(lookover, nullptr);
  EXPECT_TRUE(subPanelShown(lookover));
  EXPECT_FALSE(subPanelShown(screen->m_startPanel.get())) << "no ready panel: nothing is fought";
  const ColonizeShipView_Model& values = *lookover->m_model;
  EXPECT_EQ(values.DefendNameProperty.get(), rig.battle.scenario().defender().owner.roleName);
  EXPECT_EQ(values.CorpsProperty.get(), "corps");

  lookover->m_model->BackView();
  rig.step();
  EXPECT_EQ(rig.current(), kFrom);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_FALSE(subPanelShown(lookover));
  EXPECT_TRUE(BattleSceneBehaviour::Defenders.empty()) << "the scene is cleared";
  EXPECT_EQ(rig.sentCount(kBattle, ScriptedBattle::kRequest), 0u);
}

}  // namespace screens_end_to_end
