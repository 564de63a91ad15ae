#pragma once
// Full-screen effects of a camera as state: each effect is a behaviour on the camera's
// object, on while enabled, with the settings the game changes. The outline effect
// draws the objects whose Highlighter is on.
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace plat {

class BloomEffect : public Behaviour {
 public:
  float intensity = 1.0f;
  float threshold = 0.5f;
};

class BlurEffect : public Behaviour {
 public:
  int iterations = 3;
  float spread = 0.6f;
};

class LensFlare : public Behaviour {
 public:
  float brightness = 1.0f;
  Color color = Color::white;
};

// Draws the outlines of the highlighted objects.
class OutlineEffect : public Behaviour {
 public:
  // Outline width in pixels.
  float width = 1.0f;
};

// The outline of one object. Constant: one colour while on; flashing: from one colour to
// another and back at a frequency (cycles per second) while on.
class Highlighter : public Behaviour {
 public:
  enum class Mode { Off, Constant, Flashing };

  // The outline shows through the objects in front of it.
  bool seeThrough = false;

  void ConstantOn(const Color& color);
  void FlashingOn(const Color& from, const Color& to, float frequency);
  void Off() { mode_ = Mode::Off; }

  Mode mode() const { return mode_; }
  // On, and enabled on an active object.
  bool highlighted() const { return mode_ != Mode::Off && isActiveAndEnabled(); }
  const Color& color() const { return color_; }
  const Color& flashingEndColor() const { return flashEnd_; }
  float flashingFrequency() const { return frequency_; }
  // The colour shown at the given time in seconds; clear when off.
  Color ColorAt(float seconds) const;

 private:
  Mode mode_ = Mode::Off;
  Color color_ = Color::white;
  Color flashEnd_ = Color::white;
  float frequency_ = 0.0f;
};

}  // namespace plat
