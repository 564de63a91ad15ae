#pragma once
// ColorPicker: the colour a colour slider points at, as RGBA channels in [0, 1]. The
// slider (or a test) sets it; listeners hear every change.
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/ui/Event.h"

namespace plat::ui {

class ColorPicker : public Behaviour {
 public:
  const Color& value() const { return value_; }
  // Channels are clamped to [0, 1] (NaN to 0); onChange runs only when the colour differs.
  void setValue(const Color& color);
  // The colour a slider at the fraction points at: the hue wheel from red (0) through
  // yellow, green, cyan, blue and magenta back to red (1), full and opaque; the fraction
  // is clamped to [0, 1] (NaN to 0).
  static Color AtFraction(float fraction);

  Event<const Color&> onChange;

 private:
  Color value_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace plat::ui
