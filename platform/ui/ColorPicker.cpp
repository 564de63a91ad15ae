#include "platform/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

namespace plat::ui {

namespace {

float unitChannel(float channel) { return std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f); }

}  // namespace

void ColorPicker::setValue(const Color& color) {
  const Color next{unitChannel(color.r), unitChannel(color.g), unitChannel(color.b), unitChannel(color.a)};
  if (next.Equals(value_)) return;
  value_ = next;
  onChange.emit(value_);
}

}  // namespace plat::ui
