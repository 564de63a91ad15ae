#pragma once
// The boot component of the "login" scene: runs the boot sequence once per
// process (the copy in a reloaded "login" scene destroys itself) and holds the
// process-wide values that the login, store, chat, mail, telemetry and guide
// code branch on. Main thread only.
//
// Boot sequence (Init): (1) the Lua environment, once per process, and the
// patch script "require 'main'" (missing or failing: logged, boot goes on);
// (2) the boot object survives scene changes; (3) the eight boot components
// (BootComponents), then the host application's callbacks routed to the boot
// and the settings objects (HostRouter); (4) run in background; (5) 30 frames
// per second; (6) the price tables; (7, 8) the sound switches from stored
// settings, on unless stored otherwise; (9) the global touch filter; (10) the
// timer service's scan as a routine of this component.
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "core/boot/Platform.h"
#include "core/host/HostRouter.h"
#include "platform/math/Vector2.h"

namespace plat {
class LuaEnv;
}

class GameComponent : public MonoSingleton<GameComponent> {
 public:
  static constexpr int kTargetFrameRate = 30;
  static constexpr const char* kFxSoundKey = "FXSOUND_OPEN";
  static constexpr const char* kBgSoundKey = "BGSOUND_OPEN";

  // The embedded Lua environment made at boot; never released.
  plat::LuaEnv* lua = nullptr;

  // Process-wide values; never reset (the login code overwrites them whenever
  // the host application reports again).
  static inline bool m_isFXSoundOpen = false;
  static inline bool m_isBGSoundOpen = false;
  // The channel's own (quick) login is in use.
  static inline bool isQuick = false;
  static inline bool isTestFly = false;
  static inline AccountPlatform AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
  static inline Platform PLATFORM_TYPE = Platform::Android;
  // Debug login: a relogin connects straight to the saved game server.
  static inline bool IS_DEBUG = false;
  static inline std::string IOS_IDFA;
  static inline std::string IOS_IDFV;
  static inline std::string ANDROID_SERIAL;
  static inline std::string ANDROID_ID;

  void Init() override;
  void Release() override {}

  // Attaches the eight boot components to this object, in their order.
  void AddGameComponent();

  static bool IsFXSoundOpen() { return m_isFXSoundOpen; }
  // Sets the UI volume to 1 or 0; stores 1 or 0 under "FXSOUND_OPEN" only when
  // the value changes.
  static void IsFXSoundOpen(bool open);
  static bool IsBGSoundOpen() { return m_isBGSoundOpen; }
  // Stops the music when turned off; stores 1 or 0 under "BGSOUND_OPEN" only
  // when the value changes; a change to on starts the main track. Without a
  // music manager only the switch is stored and remembered.
  static void IsBGSoundOpen(bool open);

  // False (the touch is kept from gesture recognition) when it is over a UI widget.
  static bool TouchGlobalFilter(int finger, plat::Vector2 position);
  static std::string GetDevieToken() { return {}; }

  // The environment made by the first boot of the process, or null.
  static plat::LuaEnv* processLua();
  // Back to process start (the Lua environment forgotten, values initial). For tests only.
  static void ResetForTests();

 private:
  void runPatchScript();
  void routeHostCallbacks();
  static bool storedSwitch(const char* key);

  std::unique_ptr<HostRouter> hostRouter_;
};
