#pragma once
// Animates the intensity of the light on its object: a base plus a curve of
// the time since the object started (both scene data).
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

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
