#pragma once
// Animates the intensity of the light on its object: a base plus a curve of
// the time since the object started (both scene data).
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

// The light of an object, known by its intensity.
class Light : public plat::Behaviour {
 public:
  float intensity = 1.0f;
};

class LightingControl : public plat::Behaviour {
 public:
  // The curve of time to intensity offset; none reads 0.
  std::function<float(float seconds)> curve;
  float baseValue = 30.0f;
  float curTime = 0.0f;

  void Start() override;
  void Update() override;

 private:
  plat::Ref<Light> mlight_;
};

// A curve through (seconds, value) keys in time order: straight between two keys, the
// first and last values before and after them. Needs at least one key.
std::function<float(float seconds)> KeyedCurve(std::vector<plat::Vector2> keys);
