#include "core/ColorDefine.h"

#include <string>

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

float channel(std::string_view pair) {
  const int high = hexDigit(pair[0]);
  const int low = hexDigit(pair[1]);
  if (high < 0 || low < 0) return 0.0f;
  return static_cast<float>(high * 16 + low) / 255.0f;
}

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
  if (digits.size() < 6) return RgbaColor{};
  const std::string_view d = digits;
  return RgbaColor{channel(d.substr(0, 2)), channel(d.substr(2, 2)), channel(d.substr(4, 2)), 1.0f};
}

std::string_view ColorDefine::GetPingColor(int32_t ping) {
  if (ping < 80) return PingColor_Green;
  if (ping < 120) return PingColor_Yellow;
  return PingColor_Red;
}
