#include "platform/render/ImageEffects.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace plat {

void Highlighter::ConstantOn(const Color& color) {
  mode_ = Mode::Constant;
  color_ = color;
}

void Highlighter::FlashingOn(const Color& from, const Color& to, float frequency) {
  mode_ = Mode::Flashing;
  color_ = from;
  flashEnd_ = to;
  frequency_ = std::isfinite(frequency) ? frequency : 0.0f;
}

Color Highlighter::ColorAt(float seconds) const {
  switch (mode_) {
    case Mode::Off:
      return Color{0.0f, 0.0f, 0.0f, 0.0f};
    case Mode::Constant:
      return color_;
    case Mode::Flashing:
      break;
  }
  // A cosine from the first colour to the second and back, once per 1 / frequency seconds.
  const float t = 0.5f - 0.5f * Mathf::Cos(2.0f * Mathf::PI * frequency_ * seconds);
  return Color::Lerp(color_, flashEnd_, t);
}

}  // namespace plat
