#pragma once
// Names of the centre servers' regions.
#include <string_view>

namespace Corvane::Net {

struct CenterUrl {
  static constexpr std::string_view DEFAULT = "default";
  static constexpr std::string_view CN = "CN";
};

}  // namespace Corvane::Net
