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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/HubRun.h"
#include "login/road/LoginRoad.h"
#include "platform/log/Log.h"
#include "tools/ClientBattleRoad.h"
#include "tools/ToolHelp.h"

using namespace client_road;

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: battle_client --certify HOST:PORT [--user TEXT] [--seconds S]\n"
    "The road into \"universe\", then one scripted battle by auto-combat from the main screen:\n"
    "the ready panel, each recorded action, \"battle result: \", and the replay of the uploaded\n"
    "record checked against the live hashes (\"hashes matched\"). S default 60, at most 3600.\n"
    "Exit 0 when every phase finished and the hashes matched. Run by scripts/run.sh --battle.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  ClientOptions options;
  options.seconds = 60.0;
  if (!ParseClientOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: battle_client --certify HOST:PORT [--user TEXT] [--seconds S]\n");
    return 2;
  }
  plat::log::setMainThread();
  LoginRoadSettings settings;
  if (!ScriptedRoadSettings(options, "battle_client", CORVANE_TOOL_PACKAGE_DIR, CORVANE_TOOL_DATA_DIR, settings)) return 2;
  std::unique_ptr<LoginRoad> road = HubRun::MakeRoad(std::move(settings), stdout, stderr);
  if (!road) return 2;
  if (!road->start()) return 1;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  // A differing replay names its first differing value.
  BattleStepHashes::SetKeepEntries(true);
  Runner run(*road, options.seconds, [](std::string_view phase, const std::string& text) {
    std::printf("%.*s: %s\n", int(phase.size()), phase.data(), text.c_str());
  });
  HubRun hub;
  bool ok = run.until("battle", "\"universe\"'s main screen", [&] {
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
