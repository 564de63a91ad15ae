#pragma once
// The whole login road of one process run, headless: boots the client into
// the "login" scene, lets the login manager choose a certify server, check
// the version, log in, connect the game server and read the snapshot, loads
// "universe" and waits for its first panel. Each step is reported once, when
// it is first seen. The caller drives the frames (and, in tests, the clock).
// Main thread only; one road per process at a time.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Messenger.h"

namespace plat {
class Clock;
class Engine;
class FilePrefs;
}  // namespace plat

class SelfSignInHost;

enum class RoadStep : std::uint8_t {
  CertifyChosen,
  VersionChecked,
  LoggedIn,
  GameServerConnected,
  SnapshotRead,
  UniverseActive,
  FirstPanelOpen,
};
inline constexpr std::size_t kRoadStepCount = 7;
std::string_view RoadStepName(RoadStep step);

// "host:port" with a non-empty host and a decimal port from 1 to 65535.
bool IsServerAddress(std::string_view text);

// Adds the game's own scene objects (the home scene) to "universe" after its UI
// root; set once by the feature that owns them. Empty: nothing is added.
void SetUniverseContent(std::function<void(plat::Engine&)> build);

struct LoginRoadSettings {
  // Replaces both certify lists of the settings object when not empty.
  std::vector<std::string> certify;
  std::filesystem::path package;
  // The installed application package that a patch applies to; empty: the
  // package folder itself.
  std::filesystem::path installedPackage;
  // The stored settings and the persistent data (downloaded packages).
  std::filesystem::path data;
  // Null: a desktop host that answers nothing, so the road waits for a person.
  std::shared_ptr<SelfSignInHost> signIn;
  // Null: the system clock.
  std::shared_ptr<plat::Clock> clock;
  // The features above the road (the main hub) install themselves here: once
  // the road's own services are in place, before the boot makes the managers.
  std::function<void()> installFeatures;
  // And here once the managers exist, at the end of start().
  std::function<void()> featuresStarted;
};

class LoginRoad {
 public:
  // Longest certify list accepted.
  static constexpr std::size_t kMaxCertifyServers = 16;
  using StepListener = std::function<void(RoadStep step, const std::string& detail)>;

  // Installs the process's services and the scenes; throws std::invalid_argument
  // for a certify entry that is not "host:port" or a list past the limit.
  explicit LoginRoad(LoginRoadSettings settings, StepListener listener = {});
  ~LoginRoad();
  LoginRoad(const LoginRoad&) = delete;
  LoginRoad& operator=(const LoginRoad&) = delete;

  plat::Engine& engine() { return *engine_; }
  // Loads the "login" scene; false (logged) when the boot did not run or the
  // package gave no login panel.
  bool start();
  // One frame: the host's queued answers, the engine's step, the step check.
  void frame();

  bool reached(RoadStep step) const { return reached_[static_cast<std::size_t>(step)]; }
  bool finished() const { return reached(RoadStep::FirstPanelOpen); }
  // The open panel's name, then "label: text" for every active label under it.
  std::vector<std::string> openPanelTexts() const;

  // Puts the process-wide state that a road installs back to its start.
  static void ResetProcessForTests();

 private:
  void registerScenes();
  void check();
  void mark(RoadStep step, const std::string& detail);
  void listen();

  LoginRoadSettings settings_;
  StepListener listener_;
  std::shared_ptr<plat::FilePrefs> prefs_;
  std::unique_ptr<plat::Engine> engine_;
  std::array<bool, kRoadStepCount> reached_{};
  // Set by E_OnPlayerLoaded: a snapshot that failed to read is not a step reached.
  // Steps seen on the bus: a connect that drops at once and a snapshot that
  // fails to read are told apart by the events alone. The bus drops
  // listeners on its clean-ups, so the road listens again whenever its own went.
  struct Heard {
    bool seen = false;
    Messenger::Handle handle;
    Messenger::Subscription subscription;
  };
  Heard gameConnected_;
  Heard playerLoaded_;
};
