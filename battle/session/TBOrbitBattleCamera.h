#pragma once
// The battle's view of the main orbit camera: the driver and the battle commands aim and
// read the camera through it, unless another camera is installed. It follows whichever
// orbit camera is the main one, and reads as no camera while there is none.
#include "battle/session/BattleCamera.h"

class TBOrbit;

class TBOrbitBattleCamera : public BattleOrbitCamera {
 public:
  plat::GameObject* Target() const override;
  void Target(plat::GameObject* object) override;
  float Distance() const override;
  float maxDistance() const override;
  void IdealDistance(float value) override;
  float Pitch() const override;
  void IdealPitch(float value) override;
  void IdealYaw(float value) override;
  void PitchLimits(float minPitch, float maxPitch) override;
  plat::Vector3 position() const override;
  void Enabled(bool on) override;
  bool Present() const override;
  bool Active() const override;
};
