#pragma once
// The battle's orbit camera as a fixed stand: no target, distance 10 of at most 30, pitch
// 0, at the origin; every setter does nothing. Tests override what they watch.
#include "battle/session/BattleCamera.h"

namespace testing_support {

class FixedOrbitCamera : public BattleOrbitCamera {
 public:
  plat::GameObject* Target() const override { return nullptr; }
  void Target(plat::GameObject*) override {}
  float Distance() const override { return 10.0f; }
  float maxDistance() const override { return 30.0f; }
  void IdealDistance(float) override {}
  float Pitch() const override { return 0.0f; }
  void IdealPitch(float) override {}
  void IdealYaw(float) override {}
  void PitchLimits(float, float) override {}
  plat::Vector3 position() const override { return {}; }
};

}  // namespace testing_support
