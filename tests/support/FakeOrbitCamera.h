#pragma once
// A battle orbit camera that keeps what it was told: its target, distances and pitch limits.
#include "battle/session/BattleCamera.h"

namespace testing_support {

// A camera that keeps what it was told.
class FakeOrbitCamera : public BattleOrbitCamera {
 public:
  plat::GameObject* target = nullptr;
  float distance = 20.0f;
  float ideal = -1.0f;
  float pitch = 0.0f;
  float idealPitch = -1.0f;
  float minPitch = -1.0f;
  float maxPitch = -1.0f;
  plat::GameObject* Target() const override { return target; }
  void Target(plat::GameObject* object) override { target = object; }
  float Distance() const override { return distance; }
  float maxDistance() const override { return 30.0f; }
  void IdealDistance(float value) override { ideal = value; }
  float Pitch() const override { return pitch; }
  void IdealPitch(float value) override { idealPitch = value; }
  void IdealYaw(float) override {}
  void PitchLimits(float low, float high) override {
    minPitch = low;
    maxPitch = high;
  }
  plat::Vector3 position() const override { return {}; }
};

}  // namespace testing_support
