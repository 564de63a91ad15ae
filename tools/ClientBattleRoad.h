#pragma once
// The headless client's road against the stand-in servers, shared by the battle client
// and the tour: its frames (RoadRunner.h), the scripted battle's templates and ships, one
// battle from the panel it is asked from to its result and back, and the uploaded
// record's replay with its step hashes compared against the live battle's. Every line goes through the caller's
// printer as a phase ("battle", "battle result", "replay") and its text. Main thread.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/screens/BattleScreen_View.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/screens/ready/BattleStartPanel.h"
#include "battle/screens/result/BattleEnd_View.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleTimers.h"
#include "battle/session/ReplayUpload.h"
#include "battle/session/StateHash.h"
#include "core/tables/SampleFactoryComponent.h"
#include "login/road/LoginRoad.h"
#include "login/road/SelfSignInHost.h"
#include "net/wiring/GameConnection.h"
#include "platform/core/Engine.h"
#include "tests/support/BattleSideManagersStub.h"
#include "tools/OneLineText.h"
#include "tools/RoadRunner.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/UIManager.h"

namespace client_road {

using Corvane::UI::UiTag;
// The road's command line: --certify HOST:PORT (required), --user TEXT, --seconds S.
struct ClientOptions {
  std::string certify;
  std::string user = "pilot";
  double seconds = 60.0;
};

// False when an option is unknown, lacks its value or is out of range, or --certify is missing.
inline bool ParseClientOptions(int argc, char** argv, ClientOptions& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const char* value = argv[i + 1];
    if (option == "--certify" && IsServerAddress(value)) {
      o.certify = value;
    } else if (option == "--user") {
      o.user = value;
    } else if (option == "--seconds") {
      char* end = nullptr;
      o.seconds = std::strtod(value, &end);
      if (end == value || *end != '\0' || !std::isfinite(o.seconds) || o.seconds <= 0 || o.seconds > 3600) return false;
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !o.certify.empty();
}

// The result screen's count-up (75 frames) and star effects have run by then.
inline constexpr double kResultSeconds = 3.0;
inline constexpr int kReplayReportCode = 1;

inline UiTag currentPanel() {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  return ui ? ui->currentTag : UiTag::None;
}

inline std::string panelName(UiTag tag) { return Corvane::UI::UiTagName(tag); }

// The package's templates, its battle screen with its piloting panel, which stays closed
// in a battle no flagship is flown in; before "universe" is built, whose panels are made
// from them.
inline void installScriptedTemplates() {
  ResourcesLoader::Hooks hooks;
  hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr { return LoadTemplateFromPackage(path); };
  hooks.inBattleScene = [] { return BattleManager::InBattleScene(); };
  ResourcesLoader::SetHooks(std::move(hooks));
}

// The road's settings for a client on the given package and data folder with the scripted
// battle's templates, signed in as the options' user; false, after a message to stderr,
// when that user cannot sign in.
inline bool ScriptedRoadSettings(const ClientOptions& options, const char* tool, const char* package,
                                 const char* data, LoginRoadSettings& settings) {
  settings.certify = {options.certify};
  settings.package = package;
  settings.data = data;
  std::string error;
  settings.signIn = SelfSignInHost::make(options.user, error);
  if (!settings.signIn) {
    std::fprintf(stderr, "%s: --user: %s\n", tool, error.c_str());
    return false;
  }
  settings.installFeatures = installScriptedTemplates;
  return true;
}

// The player's own ships for the battle: the package's ship rows stand for the ships the
// server's snapshot would bring; the shipyard's ships back on the way out.
class ScriptedStage {
 public:
  ScriptedStage() {
    // The fleet the battle is fought with comes in the server's start reply.
    fleetHoldsShips_.hasShipInFleet = [] { return true; };
    fleetHoldsShips_.Reregister();
    // The attacking fleet's ship types are the player's own ships.
    const std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
    if (ShipFactoryManager* yard = ShipFactoryManager::Find(); yard && tables) {
      packageShips_ = yard->Ships();
      auto owned = std::make_shared<ShipFactoryManager::ShipMap>();
      for (const Ship& row : tables->shipSample) (*owned)[row.type] = tables->shipSample.getInstance(row.sid);
      yard->ReplaceShips(std::move(owned));
    }
  }
  ~ScriptedStage() {
    if (ShipFactoryManager* yard = ShipFactoryManager::Find(); yard && packageShips_) yard->ReplaceShips(packageShips_);
  }
  ScriptedStage(const ScriptedStage&) = delete;
  ScriptedStage& operator=(const ScriptedStage&) = delete;

  // The package's battle scene, which "universe" is built with.
  bool ready() const { return BattleSceneBehaviour::current.get() != nullptr; }

 private:
  testing_support::BattleSideManagersStub fleetHoldsShips_;
  std::shared_ptr<ShipFactoryManager::ShipMap> packageShips_;
};

template <class View>
View* panelView(UiTag tag) {
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  plat::GameObject* panel = ui ? ui->GetUIObject(tag) : nullptr;
  return panel ? panel->GetComponentIfAny<View>() : nullptr;
}

inline BattleScreen_View* battleScreen() { return panelView<BattleScreen_View>(UiTag::Battle); }

inline BattleStartPanel_Model* readyModel() {
  BattleScreen_View* screen = battleScreen();
  BattleStartPanel* ready = screen ? screen->m_startPanel.get() : nullptr;
  return ready ? ready->m_model.get() : nullptr;
}

inline BattlePanel_Model* fightModel() {
  BattleScreen_View* screen = battleScreen();
  auto* panel = screen ? dynamic_cast<BattlePanel*>(screen->m_battlePanel.get()) : nullptr;
  return panel ? panel->m_model.get() : nullptr;
}

inline BattleEnd_Model* resultModel() {
  BattleEnd_View* view = panelView<BattleEnd_View>(UiTag::BattleResult);
  return view ? view->model.get() : nullptr;
}

// The battle from the panel shown to the result screen and back, the live battle's step
// hashes kept: true when it got there.
inline bool playBattle(Runner& run, UiTag from, plat::sim::StepLog& live) {
  const Lines& lines = run.lines();
  lines("battle", "asked for from " + panelName(from));
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::pvpRequest();
  if (!run.until("battle", "the ready panel", [] { return currentPanel() == UiTag::Battle && readyModel(); })) {
    return false;
  }
  run.runFor(0.2);
  BattleStartPanel_Model* ready = readyModel();
  if (!ready) return false;
  const std::shared_ptr<TimeEvent> countdown = BattleCountdown::Get();
  lines("battle", "opponent " + ready->DefendNameProperty.get() + ", countdown \"" + OneLine(ready->LastedTimeProperty.get()) +
                      "\" (" + std::to_string(countdown ? int(std::ceil(countdown->RemainTime())) : 0) + " s left)");
  run.watchRecord(true);
  {
    // The server ends the fight seconds after its start, on its own clock: the fight is
    // played on the real one, and given up once the connection is gone.
    const Runner::RealTimeSpell fightTime(run);
    ready->StartBattle();
    if (!run.until("battle", "the start reply", [] { return BattleManager::InBattle() && fightModel(); })) return false;
    BattlePanel_Model* fight = fightModel();
    fight->AutomaticCombat();
    lines("battle", std::string("started, auto-combat ") + (fight->IsAutomaticCombatProperty.get() ? "on" : "off"));
    const auto ended = [] { return currentPanel() == UiTag::BattleResult && resultModel(); };
    const auto connected = [] { return Corvane::Net::gameConnection()->isConnected(); };
    if (!run.until("battle", "the end report", [&] { return ended() || !connected(); }) || !ended()) return false;
  }
  run.watchRecord(false);
  live = BattleStepHashes::log();
  run.runFor(kResultSeconds);
  BattleEnd_Model* result = resultModel();
  if (!result) return false;
  lines("battle result", std::string(result->IsWinProperty.get() ? "victory" : "defeat") + ", " +
                             std::to_string(result->StarLevelProperty.get()) + " stars, metal " +
                             std::to_string(result->MetalTotalProperty.get()) + ", crystal " +
                             std::to_string(result->CrystalTotalProperty.get()) + ", coin " +
                             std::to_string(result->UbTotalProperty.get()));
  result->Close();
  if (!run.until("battle", "the way back", [] { return currentPanel() != UiTag::BattleResult; })) return false;
  run.runFor(0.2);
  lines("battle", "returned to " + panelName(currentPanel()));
  return currentPanel() == from;
}

// The uploaded record replayed to its end marker: true when the replay ended and hashed
// as the live battle did at every step.
inline bool playReplay(Runner& run, const plat::sim::StepLog& live, const std::string& userId) {
  const UiTag from = currentPanel();
  ReplayUpload::SendChatBattleReplay(kReplayReportCode, userId);
  if (!run.until("replay", "the replay", [] { return currentPanel() == UiTag::BattleReplay; })) return false;
  std::int32_t lastFrame = 0;
  if (!run.until("replay", "the replay's end", [&lastFrame] {
        if (currentPanel() != UiTag::BattleReplay) return true;
        lastFrame = std::max(lastFrame, BattleSceneBehaviour::battleFrame);
        return false;
      })) {
    return false;
  }
  const std::string desync = BattleStepHashes::Desync(live, BattleStepHashes::log());
  run.lines()("replay", "ended at frame " + std::to_string(int(lastFrame)) + ", back to " +
                            panelName(currentPanel()) + "; hashes " +
                            (desync.empty() ? std::string("matched") : "differ: " + desync) + " over " +
                            std::to_string(live.steps().size()) + " live steps");
  return desync.empty() && currentPanel() == from;
}

}  // namespace client_road
