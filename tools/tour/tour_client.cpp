// The whole client on the sample package against the stand-in servers (fake_servers
// --tour), one road through its features: the login into "universe", a new player's role
// creation with the intro movie and the guide's first steps, the hub's texts, a battle by auto-combat with its record uploaded and its replay, then the features' own
// steps. Every line starts "tour: " and its phase, then the request ids the phase sent
// ("main/sub") and the reply ids it heard, and what the screens show; no times. A phase
// unfinished within its limit ends the run with exit 1, naming it.
//
//   tour_client [--every-panel | --every-button | --every-command] --certify HOST:PORT [--user TEXT] [--seconds S]
//
// The client knows nothing of the script: it asks as a player would and reports what came
// back. S (default 300) bounds the whole run; each phase has its own limit as well. With
// --every-panel the login and the guide's first steps are followed by the panel walk
// (TourEveryPanel.h) instead of the road's other phases, with --every-button by the
// button walk (TourEveryButton.h), with --every-command by the command walk
// (TourEveryCommand.h); their lines start "panel: ", "button: " and "command: ", and a
// walk ends by counting the warnings it met, each text with its count (TourWarningTally.h).
// Before it come the lookups by name that found nothing (a child path, a component at a
// path, a template; platform/core/LookupMisses.h), one a line, which --lookups FILE also
// writes for package_lookups. The last line counts the templates the run asked the
// package for and it lacks, and names them; any such template fails the run. Each run
// starts from an empty data folder of its own, as a new install does. The phases
// are in TourPhases.h, what the road prints in TourRoadLines.h.
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/HubRun.h"
#include "login/road/LoginRoad.h"
#include "login/screen/LoginScreen_View.h"
#include "platform/ar/ArSession.h"
#include "platform/core/LookupMisses.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "tests/support/TempDir.h"
#include "tools/ClientBattleRoad.h"
#include "tools/ProtocolLog.h"
#include "tools/ToolHelp.h"
#include "tools/tour/BindingCensus.h"
#include "tools/tour/TourArguments.h"
#include "tools/tour/TourBindingTable.h"
#include "tools/tour/TourEveryButton.h"
#include "tools/tour/TourEveryCommand.h"
#include "tools/tour/TourEveryPanel.h"
#include "tools/tour/TourHostAnswers.h"
#include "tools/tour/TourLookupLines.h"
#include "tools/tour/TourPhases.h"
#include "tools/tour/TourRoadLines.h"
#include "tools/tour/TourRoleCreation.h"
#include "tools/tour/TourTemplateProbe.h"
#include "tools/tour/TourWarningTally.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/UIManager.h"

namespace {

using namespace client_road;

// Each phase's own limit, in seconds of the client's clock: generous, for a sanitized
// build on a busy machine. The login until the game server is connected (the certify
// answers come over HTTP) and the battle's fight (the server ends it after 6 s) are played
// on the real clock, the rest on the walk's own (RoadRunner.h), where the game server's
// answers take no time.
constexpr double kLoginSeconds = 60, kBattleSeconds = 60, kPhaseSeconds = 30;
// The guide's phase holds a new player's role creation: the movie (some fifteen seconds at
// its speed), the name's answers and the five-second fade to the station.
constexpr double kGuideSeconds = 60;
// A phase has ended once no id was sent or heard for this long.
constexpr double kQuietSeconds = 1.0;

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: tour_client [--every-panel | --every-button | --every-command] --certify HOST:PORT [--user TEXT]\n"
    "                   [--seconds S]\n"
    "The whole client on one road against fake_servers --tour: login, guide, hub, battle and\n"
    "replay, map, corps, chat, store, missions; each line \"tour: \" and its phase with the ids\n"
    "it sent and heard. --every-panel opens and closes every panel tag, --every-button presses\n"
    "every button of the main screen and the status bar, --every-command taps every button of\n"
    "every panel and prints the roads of taps to each panel, after the login and the guide's\n"
    "first steps; a walk ends by counting the warnings it met, by text. The last line counts\n"
    "the templates asked for that the package lacks. S\n"
    "default 300, at most 3600. Exit 1 naming an unfinished phase, the failures or a template\n"
    "the package lacks. --census FILE writes the shown panels' members and bindings and the\n"
    "component types made (read by package_bindings; --blank-samples checks empty lists on\n"
    "items made from blank arguments too); --lookups FILE the lookups by name\n"
    "that found nothing, which the run prints before its last line (read by package_lookups).\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  ClientOptions options;
  options.seconds = 300.0;
  const std::string walk = TakeWalk(argc, argv);
  const std::string censusFile = TakeCensusFile(argc, argv);
  const std::string lookupsFile = TakeFileOption(argc, argv, "--lookups");
  // The census's empty lists checked also on items made from blank arguments.
  const bool blankSamples = TakeFlag(argc, argv, "--blank-samples");
  if (!ParseClientOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: tour_client [--every-panel | --every-button | --every-command] --certify HOST:PORT [--user TEXT] "
        "[--seconds S]\n");
    return 2;
  }
  plat::log::setMainThread();
  // Every lookup by name that finds nothing is counted for the closing lines.
  plat::lookups::Enable(true);
  // The device is a phone with AR world tracking (the share pop-up's AR view runs on it).
  plat::ar::SetCurrentSession(std::make_shared<plat::ar::FakeArSession>());
  // Every id is logged for the phases' lines; only warnings and errors reach stderr.
  plat::log::setEchoLevel(plat::LogLevel::Warning);
  // Each run is a new install: its own settings and records, which runs side by side
  // (the walks' tests) would otherwise read and write at once. Removed at the end.
  std::optional<testing_support::TempDir> data;
  try {
    data.emplace();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tour_client: %s\n", e.what());
    return 2;
  }
  LoginRoadSettings settings;
  if (!ScriptedRoadSettings(options, "tour_client", CORVANE_TOOL_PACKAGE_DIR, data->path().c_str(), settings)) return 2;
  const std::shared_ptr<testing_support::FakeClock> clock = MakeWalkClock();
  settings.clock = clock;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  ProtocolIds ids;
  LoginSteps steps;
  std::unique_ptr<LoginRoad> road = HubRun::MakeRoad(std::move(settings), steps.file(), stderr);
  if (!road) return 2;
  ProtocolLog::LogEveryId();
  if (!road->start()) {
    steps.print();
    say("login", "unfinished");
    return 1;
  }

  Runner run(*road, options.seconds, battleLine, clock);
  HubRun hub;
  MovieWatch movie(road->engine());
  run.everyFrame([&movie] { movie.frame(); });
  HostAnswers hostAnswers;
  run.everyFrame([&hostAnswers] { hostAnswers.frame(); });
  const auto onMainScreen = [&] { return HubRun::MainScreenFirst() && hub.Settled(float(run.now())); };
  std::unique_ptr<ScriptedStage> stage;
  plat::sim::StepLog live;
  BindingCensus census(blankSamples ? BindingCensus::Samples::Blank : BindingCensus::Samples::Default);
  struct Phase {
    const char* name;
    double limit;
    std::function<bool()> play;
  };
  const Phase phases[] = {
      {"login", kLoginSeconds,
       [&] {
         // A role without a name opens on the role panel, else on the main screen. The
         // login screen, shown only before the sign-in, is counted as it first stands.
         bool loginScreenTaken = false;
         const bool entered = run.until("login", "\"universe\"'s first panel", [&] {
           ProtocolLog::LogEveryId();
           // The certify server's answers have come over HTTP; the rest comes from the game server.
           if (road->reached(RoadStep::GameServerConnected)) run.setStepped(true);
           if (!loginScreenTaken) {
             if (const auto* login = road->engine().FindObjectOfType<LoginScreen_View>()) {
               census.TakePanel("LoginScreen", login->gameObject());
               loginScreenTaken = true;
             }
           }
           return road->finished() && (currentPanel() == UiTag::Login || onMainScreen());
         });
         steps.print();
         return entered;
       }},
      {"guide", kGuideSeconds, [&] { return guide(run, movie, onMainScreen); }},
      {"hub", kPhaseSeconds,
       [&] {
         say("hub", "open panel " + panelName(currentPanel()));
         for (const std::string& text : HubRun::Texts()) say("hub", text);
         for (const std::string& popUp : HubRun::PopUpsShown()) say("hub", "pop-up " + popUp);
         return true;
       }},
      {"battle", kBattleSeconds,
       [&] {
         stage = std::make_unique<ScriptedStage>();
         return stage->ready() && playBattle(run, currentPanel(), live);
       }},
      {"replay", kBattleSeconds, [&] { return playReplay(run, live, options.user); }},
      {"map", kPhaseSeconds, [&] { return map(run, road->engine()); }},
      {"corps", kPhaseSeconds, [&] { return corps(run); }},
      {"chat", kPhaseSeconds, [&] { return chat(run); }},
      {"store", kPhaseSeconds, [&] { return store(run, road->engine()); }},
      {"mission", kPhaseSeconds, [&] { return missions(run, road->engine()); }},
  };
  const Phase walks[] = {
      {"every-panel", options.seconds,
       [&] {
         PanelWalk panels(run, road->engine());
         panels.onShown = [&census](UiTag tag, const plat::GameObject& root) { census.TakePanel(panelName(tag), root); };
         const bool walked = panels.walk();
         census.TakeUntaken(Corvane::UI::UIManager::Instance()->gameObject());
         ProbeUntakenTemplates(road->engine(), Corvane::UI::UIManager::Instance()->gameObject(), census);
         TakeSceneTemplates(road->engine(), Corvane::UI::UIManager::Instance()->gameObject(), census);
         return walked;
       }},
      {"every-button", options.seconds, [&] { return ButtonWalk(run, road->engine()).walk(); }},
      {"every-command", options.seconds,
       [&] {
         CommandWalk commands(run, road->engine(), BindingTable::ReadFile(CORVANE_TOOL_BINDINGS_TABLE));
         commands.onShown = [&census](UiTag tag, const plat::GameObject& root) { census.TakePanel(panelName(tag), root); };
         commands.onView = [&census](UiTag tag) { census.TakeView(panelName(tag)); };
         commands.onTap = [&census](const std::string& panel, const std::string& command, const std::string& path,
                                    const std::string& why) {
           if (why.empty()) {
             census.TakePress(panel, command);
           } else {
             census.TakeUnpressed(panel, command, path, why);
           }
         };
         commands.onPopUp = [&census](const std::string& name, const plat::GameObject& root) {
           census.TakePanel(name, root);
         };
         return commands.walk();
       }},
  };
  std::vector<const Phase*> chosen;
  for (const Phase& phase : phases) {
    // A walk follows the login, the guide's first steps and the joining of a corps, which
    // leave the main screen current: a player in a corps reaches the corps war's screens.
    const std::string_view name = phase.name;
    if (!walk.empty() && name != "login" && name != "guide" && name != "corps") continue;
    chosen.push_back(&phase);
  }
  for (const Phase& phase : walks) {
    if (walk == phase.name) chosen.push_back(&phase);
  }
  const char* unfinished = nullptr;
  std::optional<WarningTally> walkWarnings;  // what the walk met, printed at its end
  for (const Phase* each : chosen) {
    const Phase& phase = *each;
    run.setStepped(std::string_view(phase.name) != "login");
    run.limitPhase(phase.limit);
    if (phase.name == walk) walkWarnings.emplace();
    if (!phase.play()) unfinished = phase.name;
    // A walk prints its own lines: the ids of a hundred panels say nothing more.
    if (phase.name == walk) break;
    // The phase's last answers in before its ids are printed: a second without a new id.
    if (!unfinished) run.until(phase.name, "a quiet connection", [&ids] { return ids.quietFor() >= kQuietSeconds; });
    ids.print(phase.name);
    if (unfinished) break;
  }
  const std::vector<std::string> warningLines = walkWarnings ? walkWarnings->lines() : std::vector<std::string>{};
  walkWarnings.reset();
  if (!censusFile.empty() && !census.Write(censusFile) && !unfinished) unfinished = "census";
  const std::vector<std::string> lookupLines = MissedLookups(lookupsFile);
  if (lookupLines.empty() && !unfinished) unfinished = "lookups";
  stage.reset();
  // The screens showed words: a key the package's language has no text for is named.
  std::string untexted;
  for (const std::string& key : plat::ui::Localization::MissingKeys()) {
    if (!key.empty()) untexted += " " + key;
  }
  if (!untexted.empty()) plat::log::warning("tour_client: keys without a text:" + untexted);
  if (unfinished) say(unfinished, "unfinished");
  // Every template the run asked for is in the package.
  static constexpr std::pair<std::string_view, const char*> kLinePrefix[] = {
      {"", "tour: "}, {"every-panel", "panel: "}, {"every-button", "button: "}, {"every-command", "command: "}};
  const bool templatesAbsent = !TemplatesAskedForAndAbsent().empty();
  for (const auto& [mode, prefix] : kLinePrefix) {
    if (mode != walk) continue;
    for (const std::string& line : warningLines) std::printf("%s%s\n", prefix, line.c_str());
    for (const std::string& line : lookupLines) std::printf("%s%s\n", prefix, line.c_str());
    std::printf("%s%s\n", prefix, AbsentTemplatesLine().c_str());
  }
  road->engine().application().Quit();
  road->engine().Step();
  road.reset();
  return unfinished || templatesAbsent ? 1 : 0;
}
