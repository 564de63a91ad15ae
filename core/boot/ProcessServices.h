#pragma once
// What the boot and the class-level tool functions read from outside the
// client's logic, injected once by the app (and by each test): stored
// settings, the application package, the table key, the Lua environment, the
// device's time zone and language, and the hooks of subsystems built on top
// of core. An empty hook does nothing and an empty source gives its stated
// default, so core runs before those subsystems exist.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/contents/LanguageUtil.h"
#include "core/tables/TableSettings.h"
#include "platform/math/Vector2.h"

namespace plat {
class LuaEnv;
class Package;
class Prefs;
}  // namespace plat

// The music manager and the UI toolkit's volume (the UI layer).
struct SoundHooks {
  std::function<void(float volume)> setGlobalVolume;
  // Whether the music manager exists yet.
  std::function<bool()> musicManagerExists;
  std::function<void()> stopMusic;
  std::function<void()> playMainTrack;
};

// The touch-gesture recognition (the UI layer).
struct TouchHooks {
  // Whether the UI camera's ray cast at the screen position hits a UI widget.
  std::function<bool(plat::Vector2 position)> hitsUiWidget;
  // Adds a global touch filter, combined with any filter already installed.
  std::function<void(std::function<bool(int finger, plat::Vector2 position)> filter)> installGlobalFilter;
};

struct ProcessServices {
  // Null: an in-memory store made on first use.
  std::shared_ptr<plat::Prefs> prefs;
  // Null: no package (no tables, scripts or price tables; each is logged).
  std::shared_ptr<const plat::Package> package;
  TableSettings tables;
  // The Lua environment for a script folder; null: the process's one.
  std::function<plat::LuaEnv&(const std::filesystem::path& scriptFolder)> lua;
  SoundHooks sound;
  TouchHooks touch;
  // The phone's language; empty: Other.
  LanguageUtil::SystemLanguageProvider systemLanguage;
  // The local player's user id as text (the player model); empty: "".
  std::function<std::string()> userId;
  // The local player's role name (the player model); empty: "".
  std::function<std::string()> roleName;
  // The host's report that panels must set their edge anchors anew; empty: false.
  std::function<bool()> needSetAnchor;
  // Minutes east of universal time of the device's zone at that moment; empty: the system's zone.
  std::function<int(std::int64_t unixSeconds)> utcOffsetMinutes;
};

ProcessServices& processServices();
void setProcessServices(ProcessServices services);

// The stored settings (the in-memory store when none was injected).
plat::Prefs& processPrefs();
// The display language code (stored choice, else the phone's language).
std::string displayLanguageCode();
// The localised text of a key (plat::ui::Localization::Get).
std::string localizedText(std::string_view key);
