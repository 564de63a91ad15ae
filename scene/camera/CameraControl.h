#pragma once
// Switches the main camera between its controllers: the orbit camera, a battle pan
// camera (plat::PanCamera) with its pinch zoom, and a follow camera behind a star ship.
// The pinch zoom and the follow camera are switches here: their motion is not built.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/gesture/PanCamera.h"
#include "platform/math/Vector3.h"

class TBOrbit;

// The pan camera's pinch zoom.
class TBPinchZoom : public plat::Behaviour {};

// A follow camera behind a star ship.
class StarShipFollow : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> target;
};

class CameraControl : public plat::Behaviour {
 public:
  enum class CameraMode : std::int32_t { ORBIT_VIEW = 0, BATTLE_PAN_VIEW = 1, BATTLE_STARSHIP_VIEW = 2 };

  static inline plat::Ref<TBOrbit> mainOrbit;
  static inline plat::Ref<plat::PanCamera> battleTBPan;
  static inline plat::Ref<TBPinchZoom> battlePitch;
  static inline plat::Ref<StarShipFollow> starShipFollow;
  static inline plat::Vector3 panCameraEuler{60, 130, 0};

  static void switchViewMode(CameraMode mode);

  void Start() override;
};
