#pragma once
// The flight of an orbit change: the ship leaving the home planet's orbit flies off
// while the new one flies in from behind the planet, each frame a fixed share of the way
// left; the main orbit camera stays locked and off until the new ship is in orbit, when
// the leaving one goes back to its pool and the camera targets the new one. It lives on
// an object of its own in the scene, so a scene load ends it.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class ColonizeShipBehaviour;

class ColonizeOrbitChange : public plat::Behaviour {
 public:
  // Where the arriving ship starts, where the leaving one flies to, and the orbit point.
  static constexpr plat::Vector3 waitPos{605.0f, 350.0f, -1539.0f};
  static constexpr plat::Vector3 vanishPos{605.0f, 350.0f, -1100.0f};
  static constexpr plat::Vector3 targetPos{605.0f, 350.0f, -1127.0f};
  // Shares of the way left per frame: the arriving and the leaving ship.
  static constexpr float speed = 0.19f;
  static constexpr float oldSpeed = 0.033f;

  // No orbit change is under way.
  static bool changeFinshed() { return running_ == nullptr; }

  // Starts the flight of the two models (the leaving one may be none).
  void Begin(const plat::Ref<plat::GameObject>& leaving, ColonizeShipBehaviour& arriving);
  void Update() override;
  void OnDestroy() override;

 private:
  // The leaving ship is released, the model in focus settles in orbit with the camera
  // on it, E_Translating_Over.
  void OnShipFinish();

  // The flight under way, or none.
  static inline const ColonizeOrbitChange* running_ = nullptr;
  plat::Ref<plat::GameObject> _cacheModel_1;
  plat::Ref<ColonizeShipBehaviour> _cacheModel_2;
};
