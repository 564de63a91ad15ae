#include "platform/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

namespace plat::ui {

namespace {

float unitChannel(float channel) { return std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f); }

}  // namespace

Color ColorPicker::AtFraction(float fraction) {
  const float hue = unitChannel(fraction) * 6.0f;
  // A channel by the hue's distance (in sixths of the wheel) from the hue opposite its
  // own: none within one sixth, full from two, a ramp between.
  auto channel = [hue](float opposite) {
    const float distance = std::fabs(std::fmod(hue - opposite + 9.0f, 6.0f) - 3.0f);
    return std::clamp(distance - 1.0f, 0.0f, 1.0f);
  };
  return Color{channel(3.0f), channel(5.0f), channel(1.0f), 1.0f};
}

void ColorPicker::setValue(const Color& color) {
  const Color next{unitChannel(color.r), unitChannel(color.g), unitChannel(color.b), unitChannel(color.a)};
  if (next.Equals(value_)) return;
  value_ = next;
  onChange.emit(value_);
}

}  // namespace plat::ui
