// The client's main job: boots the "login" scene headless from a package
// folder and runs the login road on the real clock at the boot's frame rate:
// certify server chosen, version checked, logged in, game server connected,
// snapshot read, "universe" active, first panel open. It prints each step as
// it happens, then the open panel with its texts, and exits. When the first
// panel is the main screen it waits (within S) for the screen to be ready and
// its first queued pop-up, then prints the hub's bound texts and the pop-ups
// shown. With --stay it keeps the client in "universe" until S have passed
// (heartbeats, pushes and pop-ups handled as they come) and then exits 0.
//
//   corvane [--certify HOST:PORT]... [--user TEXT] [--seconds S] [--package DIR] [--data DIR] [--stay]
//
// --certify replaces the settings object's certify lists (repeat it for a
// list). --user lets the desktop host stand-in sign in on a channel by itself
// as that user, so the road needs no person. The run stops once the first
// panel is open (exit 0) or after S seconds (exit 1: the road did not finish).
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/HubRun.h"
#include "login/road/LoginRoad.h"
#include "login/road/SelfSignInHost.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/LookupMisses.h"
#include "platform/log/Log.h"
#include "ui/services/TemplateFiles.h"

namespace {

constexpr double kDefaultSeconds = 30.0;
// Longest run the option accepts: a day.
constexpr double kMaxSeconds = 86400.0;

struct Options {
  double seconds = kDefaultSeconds;
  std::filesystem::path package = CORVANE_APP_PACKAGE_DIR;
  std::filesystem::path data = CORVANE_APP_DATA_DIR;
  std::vector<std::string> certify;
  std::string user;
  bool stay = false;
};

void printUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: corvane [--certify HOST:PORT]... [--user TEXT] [--seconds S] [--package DIR] [--data DIR] [--stay]\n"
               "  HOST:PORT of a certify server, replacing the configured lists (repeatable, at most %zu)\n"
               "  TEXT the channel user the host stand-in signs in as (no comma); without it the road\n"
               "       waits for a sign-in that never comes\n"
               "  S in (0, %.0f], default %.0f\n"
               "  DIR of the package, default %s\n"
               "  DIR of the stored settings, default %s\n",
               LoginRoad::kMaxCertifyServers, kMaxSeconds, kDefaultSeconds, CORVANE_APP_PACKAGE_DIR,
               CORVANE_APP_DATA_DIR);
}

bool parseSeconds(const char* text, double& seconds) {
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text, &end);
  if (errno != 0 || end == text || *end != '\0' || !std::isfinite(value) || value <= 0.0 || value > kMaxSeconds) {
    std::fprintf(stderr, "corvane: --seconds needs a number of seconds in (0, %.0f], not \"%s\"\n", kMaxSeconds, text);
    return false;
  }
  seconds = value;
  return true;
}

// Reads the options; false (after a message) when they are not valid.
bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help") {
      printUsage(stdout);
      std::exit(0);
    }
    if (option == "--stay") {
      options.stay = true;
      continue;
    }
    const bool known = option == "--seconds" || option == "--package" || option == "--data" ||
                       option == "--certify" || option == "--user";
    if (!known || i + 1 >= argc) {
      std::fprintf(stderr, "corvane: unexpected argument \"%s\"\n", argv[i]);
      return false;
    }
    const char* value = argv[++i];
    if (option == "--seconds") {
      if (!parseSeconds(value, options.seconds)) return false;
    } else if (option == "--package") {
      options.package = value;
    } else if (option == "--data") {
      options.data = value;
    } else if (option == "--certify") {
      if (!IsServerAddress(value) || options.certify.size() >= LoginRoad::kMaxCertifyServers) {
        std::fprintf(stderr, "corvane: --certify needs HOST:PORT (at most %zu of them), not \"%s\"\n",
                     LoginRoad::kMaxCertifyServers, value);
        return false;
      }
      options.certify.emplace_back(value);
    } else {
      options.user = value;
    }
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(options.package, ec)) {
    std::fprintf(stderr, "corvane: the package folder \"%s\" does not exist\n", options.package.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    printUsage(stderr);
    return 2;
  }
  plat::log::setMainThread();
  // The closing line names the templates the run asked for and the package lacks.
  plat::lookups::Enable(true);
  LoginRoadSettings settings;
  settings.certify = options.certify;
  settings.package = options.package;
  settings.data = options.data;
  if (!options.user.empty()) {
    std::string error;
    settings.signIn = SelfSignInHost::make(options.user, error);
    if (!settings.signIn) {
      std::fprintf(stderr, "corvane: --user: %s\n", error.c_str());
      return 2;
    }
  }
  std::unique_ptr<LoginRoad> road = HubRun::MakeRoad(std::move(settings), stdout, stderr);
  if (!road) return 2;
  if (!road->start()) return 1;

  plat::Engine& engine = road->engine();
  plat::FramePacer pacer(engine.clock(), [](std::chrono::nanoseconds wait) { std::this_thread::sleep_for(wait); });
  const int status = HubRun::RunJob(*road, options.seconds, options.stay,
                                    [&] { pacer.WaitForNextFrame(engine.application().targetFrameRate()); }, stdout);
  const bool finished = status == 0;
  if (!finished) {
    std::printf("corvane: the road did not reach \"universe\"'s first panel within %.1f s\n", options.seconds);
  }
  // Every template the run asked for is in the package: the names it lacked.
  std::printf("corvane: %s\n", AbsentTemplatesLine().c_str());
  std::printf("corvane: %lld frames in %.2f s\n", static_cast<long long>(engine.time().frameCount()),
              engine.time().realtimeSinceStartup());
  engine.application().Quit();
  engine.Step();
  road.reset();
  return finished ? 0 : 1;
}
