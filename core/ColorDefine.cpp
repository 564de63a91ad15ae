/*
 * Picks colour texts by type or by ping and turns a hex text, with or without a leading "#", into
 * float channels.
 */
#include "core/ColorDefine.h"

#include <string>

#include "platform/ui/HexChannel.h"

namespace {

// A pair that is not a hexadecimal byte counts as 0.
float channel(std::string_view pair) { return plat::ui::ParseHexChannel(pair).value_or(0.0f); }

}  // namespace

std::string_view ColorDefine::GetColor(ColorType type) {
  switch (type) {
    case ColorType::RED:
      return "dc3d3d";
    case ColorType::GREY:
      return "313131";
    case ColorType::YELLOW:
      return "dfab23";
    case ColorType::WHITE:
    case ColorType::GREEN:
    default:
      return "dcdcdc";
  }
}

RgbaColor ColorDefine::HexToColor(std::string_view text) {
  std::string digits(text);
  if (!digits.empty() && digits.front() == '#') std::erase(digits, '#');
  // Characters after the sixth are ignored, so "FFFFFF6E" is read as "FFFFFF" and alpha is 1
  // either way.
  if (digits.size() < 6) return RgbaColor{};
  const std::string_view d = digits;
  return RgbaColor{channel(d.substr(0, 2)), channel(d.substr(2, 2)), channel(d.substr(4, 2)), 1.0f};
}

// The limits belong to the worse colour: 79 is green, 80 yellow, 119 yellow, 120 red. A negative
// ping is green.
std::string_view ColorDefine::GetPingColor(int32_t ping) {
  if (ping < 80) return PingColor_Green;
  if (ping < 120) return PingColor_Yellow;
  return PingColor_Red;
}
