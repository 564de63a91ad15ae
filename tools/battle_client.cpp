// The client's road into "universe" against the stand-in servers (fake_servers --battle),
// then one scripted battle played headless: asked for from the main screen, the ready
// panel's opponent and countdown, the start, the fight by auto-combat with each recorded
// action and its frame as it is recorded, the result screen's values, the panel returned
// to, then the uploaded record's replay to its end with the per-step state hashes compared
// against the live battle's. Exit 0 when every phase finished and the hashes matched.
//
//   battle_client --certify HOST:PORT [--user TEXT] [--seconds S]
//
// The battle's tables, ship and scene templates are the package's (the sample package's
// battle rows are the tests' scripted scenario's). S (default 60) bounds the whole run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/screens/BattleScreen_View.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/screens/ready/BattleStartPanel.h"
#include "battle/screens/result/BattleEnd_View.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSides.h"
#include "battle/session/BattleTimers.h"
#include "battle/session/ReplayUpload.h"
#include "battle/session/StateHash.h"
#include "core/tables/SampleFactoryComponent.h"
#include "app/HubRun.h"
#include "login/road/LoginRoad.h"
#include "login/road/SelfSignInHost.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/BareBattlePanel.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

// The result screen's count-up (75 frames) and star effects have run by then.
constexpr double kResultSeconds = 3.0;
constexpr int kReplayReportCode = 1;

struct Options {
  std::string certify;
  std::string user = "pilot";
  double seconds = 60.0;
};

bool parse(int argc, char** argv, Options& o) {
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

UiTag currentPanel() {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  return ui ? ui->currentTag : UiTag::None;
}

std::string panelName(UiTag tag) { return Corvane::UI::UiTagName(tag); }

// The record's action types (1 to 12) by name.
const char* actionName(std::uint8_t type) {
  static const char* const kNames[] = {"replay end",          "fleet jump",        "focus fire",
                                       "formation ship lost", "ship lost",         "building lost",
                                       "fort lost",           "colonize ship lost", "guard lost",
                                       "tactical weapon",     "formation type",    "blueprint skill"};
  return type >= 1 && type <= 12 ? kNames[type - 1] : "unknown";
}

// Frames of the road on the real clock, paced at the boot's frame rate, within the run's
// time limit; every frame also prints the actions recorded since the last one.
class Runner {
 public:
  Runner(LoginRoad& road, double seconds)
      : road_(road),
        pacer_(road.engine().clock(), [](std::chrono::nanoseconds wait) { std::this_thread::sleep_for(wait); }),
        seconds_(seconds) {}

  double now() const { return road_.engine().time().realtimeSinceStartup(); }
  bool timeLeft() const { return road_.engine().running() && now() < seconds_; }

  void frame() {
    road_.frame();
    printNewActions();
    pacer_.WaitForNextFrame(road_.engine().application().targetFrameRate());
  }
  // Frames until done; false (with the phase named) when the time limit comes first.
  bool until(const char* phase, const std::function<bool()>& done) {
    while (timeLeft()) {
      if (done()) return true;
      frame();
    }
    std::printf("battle: timed out waiting for %s\n", phase);
    return false;
  }
  // Frames for that many seconds (or to the time limit).
  void runFor(double seconds) {
    const double end = now() + seconds;
    while (timeLeft() && now() < end) frame();
  }
  // A new battle record starts the action count again.
  void watchRecord(bool on) {
    watching_ = on;
    printed_ = 0;
  }

 private:
  void printNewActions() {
    const std::shared_ptr<BattleRecord>& record = BattleSceneBehaviour::record;
    if (!watching_ || !record) return;
    for (; printed_ < record->actions.size(); ++printed_) {
      const ReAction& action = *record->actions[printed_];
      std::printf("battle: recorded action %d (%s) at frame %d\n", int(action.type), actionName(action.type),
                  int(action.frame));
    }
  }

  LoginRoad& road_;
  plat::FramePacer pacer_;
  double seconds_;
  bool watching_ = false;
  std::size_t printed_ = 0;
};

// The package's templates, its battle screen kept under its file name with the bare
// fight panel it names; before "universe" is built, whose panels are made from them.
void installScriptedTemplates() {
  if (!plat::ui::TemplateRegistry::Has("TestDrivePanel")) {
    plat::ui::TemplateRegistry::Register<testing_support::BareBattlePanel>("TestDrivePanel");
  }
  ResourcesLoader::Hooks hooks;
  hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
    if (path == "Battle") return LoadTemplateFromPackage("BattleScreens");
    return LoadTemplateFromPackage(path);
  };
  hooks.inBattleScene = [] { return BattleManager::InBattleScene(); };
  ResourcesLoader::SetHooks(std::move(hooks));
}

// The player's own ships for the battle: the package's ship rows stand for the ships the
// server's snapshot would bring; the shipyard's ships back on the way out.
class ScriptedStage {
 public:
  ScriptedStage() {
    // The fleet the battle is fought with comes in the server's start reply.
    battleSideServices().hasShipInFleet = [] { return true; };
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
  std::shared_ptr<ShipFactoryManager::ShipMap> packageShips_;
};

template <class View>
View* panelView(UiTag tag) {
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  plat::GameObject* panel = ui ? ui->GetUIObject(tag) : nullptr;
  return panel ? panel->GetComponent<View>() : nullptr;
}

BattleScreen_View* battleScreen() { return panelView<BattleScreen_View>(UiTag::Battle); }

BattleStartPanel_Model* readyModel() {
  BattleScreen_View* screen = battleScreen();
  BattleStartPanel* ready = screen ? screen->m_startPanel.get() : nullptr;
  return ready ? ready->m_model.get() : nullptr;
}

BattlePanel_Model* fightModel() {
  BattleScreen_View* screen = battleScreen();
  auto* panel = screen ? dynamic_cast<BattlePanel*>(screen->m_battlePanel.get()) : nullptr;
  return panel ? panel->m_model.get() : nullptr;
}

BattleEnd_Model* resultModel() {
  BattleEnd_View* view = panelView<BattleEnd_View>(UiTag::BattleResult);
  return view ? view->model.get() : nullptr;
}

// The battle from the main screen to the result screen and back, the live battle's step
// hashes kept: true when it got there.
bool playBattle(Runner& run, UiTag from, plat::sim::StepLog& live) {
  std::printf("battle: asked for from %s\n", panelName(from).c_str());
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::pvpRequest();
  if (!run.until("the ready panel", [] { return currentPanel() == UiTag::Battle && readyModel(); })) return false;
  run.runFor(0.2);
  BattleStartPanel_Model* ready = readyModel();
  if (!ready) return false;
  const std::shared_ptr<TimeEvent> countdown = BattleCountdown::Get();
  std::printf("battle: opponent %s, countdown \"%s\" (%d s left)\n", ready->DefendNameProperty.get().c_str(),
              ready->LastedTimeProperty.get().c_str(), countdown ? int(std::ceil(countdown->RemainTime())) : 0);
  run.watchRecord(true);
  ready->StartBattle();
  if (!run.until("the start reply", [] { return BattleManager::InBattle() && fightModel(); })) return false;
  BattlePanel_Model* fight = fightModel();
  fight->AutomaticCombat();
  std::printf("battle: started, auto-combat %s\n", fight->IsAutomaticCombatProperty.get() ? "on" : "off");
  if (!run.until("the end report", [] { return currentPanel() == UiTag::BattleResult && resultModel(); })) return false;
  run.watchRecord(false);
  live = BattleStepHashes::log();
  run.runFor(kResultSeconds);
  BattleEnd_Model* result = resultModel();
  if (!result) return false;
  std::printf("battle result: %s, %d stars, metal %d, crystal %d, coin %d\n",
              result->IsWinProperty.get() ? "victory" : "defeat", result->StarLevelProperty.get(),
              result->MetalTotalProperty.get(), result->CrystalTotalProperty.get(), result->UbTotalProperty.get());
  result->Close();
  if (!run.until("the way back", [] { return currentPanel() != UiTag::BattleResult; })) return false;
  run.runFor(0.2);
  std::printf("battle: returned to %s\n", panelName(currentPanel()).c_str());
  return currentPanel() == from;
}

// The uploaded record replayed to its end marker: true when the replay ended and hashed
// as the live battle did at every step.
bool playReplay(Runner& run, const plat::sim::StepLog& live, const std::string& userId) {
  const UiTag from = currentPanel();
  ReplayUpload::SendChatBattleReplay(kReplayReportCode, userId);
  if (!run.until("the replay", [] { return currentPanel() == UiTag::BattleReplay; })) return false;
  std::int32_t lastFrame = 0;
  if (!run.until("the replay's end", [&lastFrame] {
        if (currentPanel() != UiTag::BattleReplay) return true;
        lastFrame = std::max(lastFrame, BattleSceneBehaviour::battleFrame);
        return false;
      })) {
    return false;
  }
  const std::string desync = BattleStepHashes::Desync(live, BattleStepHashes::log());
  std::printf("replay: ended at frame %d, back to %s; hashes %s over %zu live steps\n", int(lastFrame),
              panelName(currentPanel()).c_str(),
              desync.empty() ? "matched" : ("differ: " + desync).c_str(), live.steps().size());
  return desync.empty() && currentPanel() == from;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: battle_client --certify HOST:PORT [--user TEXT] [--seconds S]\n");
    return 2;
  }
  plat::log::setMainThread();
  LoginRoadSettings settings;
  settings.certify = {options.certify};
  settings.package = CORVANE_TOOL_PACKAGE_DIR;
  settings.data = CORVANE_TOOL_DATA_DIR;
  std::string error;
  settings.signIn = SelfSignInHost::make(options.user, error);
  if (!settings.signIn) {
    std::fprintf(stderr, "battle_client: --user: %s\n", error.c_str());
    return 2;
  }
  settings.installFeatures = installScriptedTemplates;
  std::unique_ptr<LoginRoad> road = HubRun::MakeRoad(std::move(settings), stdout, stderr);
  if (!road) return 2;
  if (!road->start()) return 1;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  // A differing replay names its first differing value.
  BattleStepHashes::SetKeepEntries(true);
  Runner run(*road, options.seconds);
  HubRun hub;
  bool ok = run.until("\"universe\"'s main screen", [&] {
    return road->finished() && HubRun::MainScreenFirst() && hub.Settled(float(run.now()));
  });
  if (ok) {
    std::printf("corvane: in \"universe\", open panel %s\n", panelName(currentPanel()).c_str());
    ScriptedStage stage;
    plat::sim::StepLog live;
    ok = stage.ready() && playBattle(run, currentPanel(), live) && playReplay(run, live, options.user);
  }
  std::printf("battle_client: %s\n", ok ? "done" : "failed");
  road->engine().application().Quit();
  road->engine().Step();
  road.reset();
  return ok ? 0 : 1;
}
