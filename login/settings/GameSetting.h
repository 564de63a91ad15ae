#pragma once
// The stored-settings keys of the client's options.
#include <string_view>

struct GameSetting {
  // The interface language code ("EN", "CN", "VN", ...).
  static constexpr std::string_view LANG = "USER_LANGUAGE";
  // The effect-sound and music switches, integers 1 (on) or 0 (off); a
  // missing key counts as on.
  static constexpr std::string_view FXSOUND_OPEN = "FXSOUND_OPEN";
  static constexpr std::string_view BGSOUND_OPEN = "BGSOUND_OPEN";
};
