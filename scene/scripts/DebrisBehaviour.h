#pragma once
// The drift of a wreck hulk's model: a torque and a push renewed at random times.
// Its draws only change what is seen, so they come from the visual generator.
#include "platform/core/Behaviour.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "player/OwnedRecords.h"

class DebrisBehaviour : public plat::Behaviour {
 public:
  SpaceHulk hulk;
  bool beLock = false;
  float refreshCD = 5.0f;
  bool isMove = true;
  plat::Vector3 rotationalAxis = plat::Vector3::up;
  float rotationSpeed = 0.0f;
  plat::Vector3 driftAxis = plat::Vector3::up;
  float driftSpeed = 1.0f;
  float nextRefreshTime = 0.0f;

  // The generator of the drift (tests and the bench give their own). Default: the visual one.
  static inline plat::Random* random = nullptr;

  void Start() override;
  void Update() override;
  // Draws refreshCD, then rotationalAxis x, y, z, then driftAxis x, y, z.
  void renewDrift();
};
