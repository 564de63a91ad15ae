#pragma once
// The scenes whose names the pump's rules depend on.
#include <string_view>

namespace Corvane::Net {

struct SceneNames {
  static constexpr std::string_view login = "login";
  static constexpr std::string_view universe = "universe";
};

}  // namespace Corvane::Net
