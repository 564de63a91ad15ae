// The client's main job for now: boots the engine with the "login" scene and runs it
// headless on the real clock at 30 frames per second for a few seconds.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/log/Log.h"

namespace {

constexpr double kDefaultSeconds = 3.0;
// Longest run the option accepts: a day.
constexpr double kMaxSeconds = 86400.0;

// The stand-in of the login scene: says what the engine does with it.
class LoginProbe : public plat::Behaviour {
 public:
  void Awake() override { plat::log::info("login scene: Awake"); }
  void OnEnable() override { plat::log::info("login scene: OnEnable"); }
  void Start() override {
    plat::log::info("login scene: Start");
    StartRoutine("EverySecond", EverySecond());
  }
  void Update() override { ++updates_; }
  void OnApplicationQuit() override { plat::log::info(fmt::format("login scene: OnApplicationQuit after {} updates", updates_)); }
  void OnDestroy() override { plat::log::info("login scene: OnDestroy"); }

 private:
  plat::Routine EverySecond() {
    for (;;) {
      co_await plat::WaitForSeconds{1.0f};
      const plat::Time& time = engine().time();
      plat::log::info(fmt::format("login scene: frame {}, game time {:.2f} s, real time {:.2f} s", time.frameCount(),
                                  time.time(), time.realtimeSinceStartup()));
    }
  }
  long updates_ = 0;
};

void printUsage(std::FILE* to) { std::fprintf(to, "usage: corvane [--seconds S]   (S in (0, %.0f], default %.0f)\n", kMaxSeconds, kDefaultSeconds); }

// Reads the options; false (after a message) when they are not valid.
bool parseOptions(int argc, char** argv, double& seconds) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      printUsage(stdout);
      std::exit(0);
    }
    if (std::strcmp(argv[i], "--seconds") != 0 || i + 1 >= argc) {
      std::fprintf(stderr, "corvane: unexpected argument \"%s\"\n", argv[i]);
      return false;
    }
    const char* text = argv[++i];
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(value) || value <= 0.0 || value > kMaxSeconds) {
      std::fprintf(stderr, "corvane: --seconds needs a number of seconds in (0, %.0f], not \"%s\"\n", kMaxSeconds, text);
      return false;
    }
    seconds = value;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = kDefaultSeconds;
  if (!parseOptions(argc, argv, seconds)) {
    printUsage(stderr);
    return 2;
  }
  plat::log::setMainThread();
  plat::log::info("corvane client: boot");

  plat::Engine engine;
  engine.application().setTargetFrameRate(30);
  engine.application().setRunInBackground(true);
  engine.scenes().Register("login", [](plat::Engine& e) { e.CreateObject("Login").AddComponent<LoginProbe>(); });
  engine.scenes().LoadScene("login");

  plat::FramePacer pacer(engine.clock(), [](std::chrono::nanoseconds wait) { std::this_thread::sleep_for(wait); });
  while (engine.running() && engine.time().realtimeSinceStartup() < seconds) {
    engine.Step();
    pacer.WaitForNextFrame(engine.application().targetFrameRate());
  }
  engine.application().Quit();
  engine.Step();
  std::printf("corvane: %lld frames in %.2f s (%.2f s of game time)\n", static_cast<long long>(engine.time().frameCount()),
              engine.time().realtimeSinceStartup(), engine.time().time());
  return 0;
}
