#pragma once
// The least of the orbit camera that the main screen drives: the one camera
// (mainOrbit), its target, its lock and its smooth look-at, and whether the
// viewpoint table is loaded. The orbit motion itself comes with the camera.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class TBOrbit : public plat::Behaviour {
 public:
  static inline plat::Ref<TBOrbit> mainOrbit;
  // The viewpoint table is loaded.
  static inline bool locations = false;

  plat::Ref<plat::GameObject> target;
  bool IsLockCamera = false;
  bool smoothLookAt = true;
  // The current view: distance from the target, turn and tilt in degrees.
  float distance = 10.0f;
  float yaw = 0.0f;
  float pitch = 0.0f;
  // The camera's viewport rectangle (x, y, width, height), screen fractions.
  float viewport[4] = {0, 0, 1, 1};

  void Awake() override { mainOrbit = plat::Ref<TBOrbit>(this); }
};
