#pragma once
// What the result screen asks of the parts outside the battle library: the camera
// blur and the official chat group of the login settings. The hub installs them;
// an empty hook does nothing and reads as the empty text.
#include <functional>
#include <string>

struct BattleResultHooks {
  // The main camera's image blurred (CameraEffect.ShowBlur).
  std::function<void()> showBlur;
  // The official chat group's number and join key (LoginManager).
  std::function<std::string()> officialQQGroupNumber;
  std::function<std::string()> officialQQKey;
};

BattleResultHooks& battleResultHooks();
