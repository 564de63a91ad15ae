#pragma once
// Colour texts and the conversions the screens use.
#include <cstdint>
#include <string_view>

#include "core/ColorTexts.h"

enum class ColorType : int32_t { WHITE = 1, RED = 2, GREY = 3, GREEN = 4, YELLOW = 5 };

// Red, green, blue and alpha from 0 to 1.
struct RgbaColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const RgbaColor&) const = default;
};

struct ColorDefine : ColorTexts {
  // Without "#"; "dcdcdc" for a value outside the enumeration.
  static std::string_view GetColor(ColorType type);
  // Opaque white when fewer than six characters remain after the "#"s; a
  // pair that is not a hexadecimal byte counts as 0.
  static RgbaColor HexToColor(std::string_view text);
  static std::string_view GetPingColor(int32_t ping);
};
