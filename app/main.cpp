// The client's main job: boots the "login" scene headless from a package
// folder, says what the boot did (the boot components in attach order, the
// configuration tables and rows loaded, the feature managers created), then
// runs the frame on the real clock at the boot's 30 frames per second for a
// few seconds with the timer service counting, and exits.
//
//   corvane [--seconds S] [--package DIR] [--data DIR]
//
// The default package is the sample package the build puts beside the
// executable (tests/data/package with its tables scrambled); the default data
// folder, which holds the stored settings, is beside it too.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>

#include "core/GeneralManager.h"
#include "core/boot/BootComponents.h"
#include "core/boot/BootStubComponent.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "net/pump/Client.h"
#include "net/wiring/NetBoot.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/log/Log.h"
#include "platform/res/Package.h"
#include "platform/sys/AppPaths.h"
#include "platform/sys/FilePrefs.h"
#include "player/CommonManager.h"
#include "ui/services/ServiceComponents.h"
#include "ui/shell/ShellWiring.h"

namespace {

constexpr double kDefaultSeconds = 3.0;
// Longest run the option accepts: a day.
constexpr double kMaxSeconds = 86400.0;
constexpr float kTickSeconds = 1.0f;

struct Options {
  double seconds = kDefaultSeconds;
  std::filesystem::path package = CORVANE_APP_PACKAGE_DIR;
  std::filesystem::path data = CORVANE_APP_DATA_DIR;
};

void printUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: corvane [--seconds S] [--package DIR] [--data DIR]\n"
               "  S in (0, %.0f], default %.0f\n"
               "  DIR of the package, default %s\n"
               "  DIR of the stored settings, default %s\n",
               kMaxSeconds, kDefaultSeconds, CORVANE_APP_PACKAGE_DIR, CORVANE_APP_DATA_DIR);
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
    if (std::strcmp(argv[i], "--help") == 0) {
      printUsage(stdout);
      std::exit(0);
    }
    const bool known = std::strcmp(argv[i], "--seconds") == 0 || std::strcmp(argv[i], "--package") == 0 ||
                       std::strcmp(argv[i], "--data") == 0;
    if (!known || i + 1 >= argc) {
      std::fprintf(stderr, "corvane: unexpected argument \"%s\"\n", argv[i]);
      return false;
    }
    const char* option = argv[i];
    const char* value = argv[++i];
    if (std::strcmp(option, "--seconds") == 0) {
      if (!parseSeconds(value, options.seconds)) return false;
    } else if (std::strcmp(option, "--package") == 0) {
      options.package = value;
    } else {
      options.data = value;
    }
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(options.package, ec)) {
    std::fprintf(stderr, "corvane: the package folder \"%s\" does not exist\n", options.package.string().c_str());
    return false;
  }
  return true;
}

void printAttachOrder(const plat::GameObject& boot) {
  std::printf("corvane: boot components of \"%s\", in attach order:\n", boot.name().c_str());
  int number = 0;
  for (std::size_t i = 0; i < boot.componentCount(); ++i) {
    const plat::Component* component = boot.GetComponentAt(i);
    if (dynamic_cast<const GameComponent*>(component)) continue;
    if (const auto* stub = dynamic_cast<const BootStubComponent*>(component)) {
      std::printf("  %d %s (stand-in)\n", ++number, stub->componentName().c_str());
    } else {
      std::printf("  %d %s\n", ++number, plat::typeName(typeid(*component)).c_str());
    }
  }
}

void printBoot(const plat::GameObject& boot) {
  printAttachOrder(boot);
  const SampleFactoryComponent::LoadCounts tables = SampleFactoryComponent::lastLoad();
  std::printf("corvane: configuration tables: %d of %zu files read, %zu rows\n", tables.filesRead,
              SampleFactory::tableFiles().size(), tables.rows);
  std::size_t created = 0;
  for (std::string_view name : GeneralManager::ManagerOrder()) created += GeneralManager::FindManager(name) ? 1 : 0;
  std::printf("corvane: feature managers: %zu of %zu created\n", created, GeneralManager::ManagerOrder().size());
}

// A countdown that starts itself again each time it fires: shows the timer loop running.
void startTicking(int& ticks) {
  TimeEventManager::Instance().DelyAction(kTickSeconds, [&ticks] {
    ++ticks;
    startTicking(ticks);
  });
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    printUsage(stderr);
    return 2;
  }
  plat::log::setMainThread();
  plat::setAppPaths(plat::AppPaths::under(options.package, options.data));
  auto prefs = std::make_shared<plat::FilePrefs>(options.data);
  ProcessServices services;
  services.prefs = prefs;
  services.package = std::make_shared<plat::Package>(options.package);
  setProcessServices(std::move(services));
  Corvane::Net::RegisterClientBootComponent();
  Corvane::Net::RegisterErrorReporterBootComponent();
  InstallUiServices();
  Corvane::UI::InstallShell();
  InstallCommonManager();

  plat::Engine engine;
  engine.scenes().Register("login", [](plat::Engine& e) {
    e.CreateObject("CommonSetting").AddComponent<CommonSetting>();
    e.CreateObject("GameComponent").AddComponent<GameComponent>();
  });
  engine.scenes().LoadScene("login");
  GameComponent* boot = GameComponent::Instance();
  if (!boot) {
    std::fprintf(stderr, "corvane: the boot did not run\n");
    return 1;
  }
  if (auto* client = Corvane::Net::Client::Instance()) Corvane::UI::WireClientUiHooks(client->hooks().ui);
  printBoot(boot->gameObject());

  int ticks = 0;
  startTicking(ticks);
  plat::FramePacer pacer(engine.clock(), [](std::chrono::nanoseconds wait) { std::this_thread::sleep_for(wait); });
  while (engine.running() && engine.time().realtimeSinceStartup() < options.seconds) {
    engine.Step();
    pacer.WaitForNextFrame(engine.application().targetFrameRate());
  }
  engine.application().Quit();
  engine.Step();
  std::printf("corvane: timer service: %d one-second countdowns fired\n", ticks);
  std::printf("corvane: %lld frames in %.2f s at %d frames per second\n",
              static_cast<long long>(engine.time().frameCount()), engine.time().realtimeSinceStartup(),
              engine.application().targetFrameRate());
  TimeEventManager::Instance().Release();
  prefs->Save();
  return 0;
}
