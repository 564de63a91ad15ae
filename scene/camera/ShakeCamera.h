#pragma once
// Shakes its object (the camera) with a decaying sine for a number of cycles, then puts
// it back and, with autoDisable, switches itself off and the orbit camera on.
#include "scene/camera/CameraOrder.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

class ShakeCamera : public plat::Behaviour {
 public:
  static constexpr int executionOrder = Corvane::Camera::order::kShake;

  plat::Vector3 positionShake;
  plat::Vector3 angleShake;
  float cycleTime = 0.2f;
  int cycleCount = 6;
  bool fixShake = false;
  bool unscaleTime = false;
  bool bothDir = true;
  float fCycleCount = 0.0f;
  bool autoDisable = true;
  float currentTime = 0.0f;
  int curCycle = 0;
  plat::Vector3 curPositonShake;
  plat::Vector3 curAngleShake;
  plat::Vector3 startPosition;
  plat::Vector3 startAngles;

  // Starts the shake again (switching it on when it is off).
  void Restart();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void BeginCycles();
  void ReturnToStart();
};
