#pragma once
// Switches the main camera between its controllers: the orbit camera, a battle pan
// camera with its pinch zoom, and a follow camera behind a star ship. The three add-on
// controllers are switches here: their motion is not built.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class TBOrbit;

// A touch pan camera over the battle field; FlyTo records where it was sent.
class TBPan : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> target;
  plat::Vector3 flightGoal;
  void FlyTo(const plat::Vector3& position) { flightGoal = position; }
};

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
  static inline plat::Ref<TBPan> battleTBPan;
  static inline plat::Ref<TBPinchZoom> battlePitch;
  static inline plat::Ref<StarShipFollow> starShipFollow;
  static inline plat::Vector3 panCameraEuler{60, 130, 0};

  static void switchViewMode(CameraMode mode);

  void Start() override;
};
