#pragma once
// The chase camera of the piloting panel, on the main camera while the panel is open:
// it eases behind and above the flagship and turns with it, without its roll.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class DriveShipCameraFollow : public plat::Behaviour {
 public:
  enum class UpdateMode { FIXED_UPDATE = 0, UPDATE = 1 };

  float ChaseDistance = 0.8f;
  float ChaseHeight = 0.3f;
  float FollowDamping = 10.0f;
  float LookAtDamping = 6.0f;
  plat::Ref<plat::GameObject> Target;
  UpdateMode Mode = UpdateMode::FIXED_UPDATE;

  void FixedUpdate() override;
  void Update() override;

  // One move of the camera by dt seconds; nothing without a target.
  void Follow(float dt);
};
