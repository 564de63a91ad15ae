/*
 * Builds the login road with the hub's features attached and drives its frames until the first
 * panel can be reported. MakeRoad sets the hooks that install and wire the hub; RunJob then runs
 * the loop, using MainScreenFirst and Settled to choose the moment and Texts and PopUpsShown for
 * the content. The report is printed at most once per run.
 */
#include "app/HubRun.h"

#include <exception>
#include <utility>

#include "app/HubWiring.h"
#include "app/ReplayWatch.h"
#include "battle/session/ClientBattleHooks.h"
#include "hub/main/MainScreen_View.h"
#include "login/LoginWiring.h"
#include "login/road/LoginRoad.h"
#include "net/pump/Client.h"
#include "platform/core/Engine.h"
#include "player/match3v3/Timer.h"
#include "hub/main/MainViewManager.h"
#include "hub/statusbar/StatusBar_View.h"
#include "ui/shell/UIManager.h"

bool HubRun::MainScreenFirst() {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  return ui && ui->currentTag == Corvane::UI::UiTag::MainScreen;
}

bool HubRun::Settled(float now) {
  // Readiness is asked on each call, but readyAt_ keeps the first ready time. Ready at 12.0 gives
  // false at 12.2 and true at 12.4; if the screen stops being ready later, the answer is false
  // again, yet the wait doesn't restart.
  if (!MainScreen_View::Ready()) return false;
  if (!readyAt_) readyAt_ = now;
  return now - *readyAt_ >= kSettleSeconds;
}

std::vector<std::string> HubRun::Texts() {
  std::vector<std::string> lines;
  const StatusBar_View* bar = StatusBar_View::statusBar.get();
  // No status bar, or one without a model, gives an empty list, and the notice is left out too.
  if (!bar || !bar->model) return lines;
  const StatusBar_Model& m = *bar->model;
  lines.push_back("role name: " + StatusBar_Model::PlayerNameProperty.get());
  lines.push_back("level: " + m.PlayerLevelProperty.get());
  lines.push_back("experience: " + m.ExpCountProperty.get());
  lines.push_back("coin: " + m.playerMoneyProperty.get());
  lines.push_back("metal: " + m.MetalProperty.get());
  lines.push_back("crystal: " + m.CrystalProperty.get());
  if (const MainScreen_View* main = MainScreen_View::mainScreen.get(); main && main->model) {
    lines.push_back("notice: " + main->model->SystemNoticeProperty.get());
  }
  return lines;
}

std::vector<std::string> HubRun::PopUpsShown() {
  // The empty first entry lets kinds 1 to 7 index the table directly: kind 3 gives "level-up",
  // while 0 or 8 gives "unknown".
  static const char* const kNames[] = {"", "compensation", "season", "level-up", "announcement",
                                       "gift reminder", "share", "festival"};
  std::vector<std::string> names;
  if (const MainViewManager* m = MainViewManager::Find()) {
    for (std::int32_t kind : m->shownKinds) names.emplace_back(kind >= 1 && kind <= 7 ? kNames[kind] : "unknown");
  }
  return names;
}

int HubRun::RunJob(LoginRoad& road, double seconds, bool stay, const std::function<void()>& pace, std::FILE* out) {
  plat::Engine& engine = road.engine();
  HubRun hub;
  ReplayWatch replays;
  bool printed = false;
  auto report = [&] {
    printed = true;
    std::fprintf(out, "corvane: open panel:\n");
    for (const std::string& line : road.openPanelTexts()) std::fprintf(out, "  %s\n", line.c_str());
    if (MainScreenFirst()) {
      std::fprintf(out, "corvane: main screen:\n");
      for (const std::string& line : Texts()) std::fprintf(out, "  %s\n", line.c_str());
      std::fprintf(out, "corvane: pop-ups shown:");
      for (const std::string& name : PopUpsShown()) std::fprintf(out, " %s", name.c_str());
      std::fprintf(out, "\n");
    }
    std::fflush(out);
  };
  while (engine.running() && engine.time().realtimeSinceStartup() < seconds) {
    road.frame();
    if (pace) pace();
    // Replays are watched only after the report, so their lines never come before it.
    if (printed) replays.frame(out);
    if (!road.finished() || printed) continue;
    // Only the main screen has to settle; another first panel is reported in the same frame the
    // road finishes.
    if (MainScreenFirst() && !hub.Settled(engine.time().realtimeSinceStartup())) continue;
    report();
    if (!stay) break;
  }
  // Reached when time ran out, or the engine stopped, while the main screen was still settling:
  // the report is printed anyway.
  if (road.finished() && !printed) report();
  // The result depends on the road alone, not on whether the main screen settled.
  return road.finished() ? 0 : 1;
}

std::unique_ptr<LoginRoad> HubRun::MakeRoad(LoginRoadSettings settings, std::FILE* out, std::FILE* err) {
  // The caller's own callback is moved into the new one before the field is overwritten, so it
  // still runs, after InstallHub.
  settings.installFeatures = [more = std::move(settings.installFeatures)] {
    InstallHub();
    if (more) more();
  };
  settings.featuresStarted = [] {
    WireHubLoginHooks(FindLoginManager());
    // The login hooks are wired even without a pump; the store, battle and timer parts need one.
    if (auto* pump = Corvane::Net::Client::Instance()) {
      WireStorePump(pump->hooks());
      WireClientBattleHooks(pump->hooks().battle);
      Timer::AttachTo(pump->gameObject());
    }
  };
  try {
    return std::make_unique<LoginRoad>(std::move(settings), [out](RoadStep step, const std::string& detail) {
      // The step name is printed by its length, so it needs no terminating zero.
      std::fprintf(out, "corvane: %.*s: %s\n", static_cast<int>(RoadStepName(step).size()), RoadStepName(step).data(),
                   detail.c_str());
      std::fflush(out);
    });
  } catch (const std::exception& e) {
    // A failed construction ends here as a message and a null road, which the caller has to test
    // for.
    std::fprintf(err, "corvane: %s\n", e.what());
    return nullptr;
  }
}
