#pragma once
// The fly-by of the introduction screen, on the root of its template: the
// root's children but the last are ships, released one by one at startPos
// every `interval` seconds; each flies forward, slowing by `acceleration` a
// physics step, and leaves once slower than 8. While the last ship is near
// endPos the show is announced as over; when it leaves, the fly-by goes.
#include <cstddef>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// The main camera's lens-flare layer, off during the fly-by.
class FlareLayer : public plat::Behaviour {};

class Controller : public plat::Behaviour {
 public:
  static constexpr float kLeaveSpeed = 8.0f;
  static constexpr float kArrivalDistance = 10.0f;

  // Registers "Controller" and "FlareLayer" for templates. Idempotent.
  static void Register();

  plat::Vector3 startPos;
  plat::Vector3 endPos;
  float startSpeed = 0.0f;
  float acceleration = 0.0f;
  float interval = 0.0f;

  std::vector<float> speedList;
  float m_time = 0.0f;
  int curIndex = 0;
  plat::Ref<FlareLayer> f;

  void Start() override;
  void FixedUpdate() override;

  // Restarts the release clock at the first ship.
  void StartPlayShow();
  void StopPlayShow() {}

  std::size_t shipCount() const;
  plat::GameObject* ship(std::size_t index) const;
};
