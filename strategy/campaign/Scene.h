#pragma once
// The names of the game's two scenes.
#include <string_view>

class Scene {
 public:
  Scene() = delete;
  static constexpr std::string_view LOGIN = "login";
  static constexpr std::string_view HOME = "universe";
};
