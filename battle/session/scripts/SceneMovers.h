#pragma once
// Scene-template components that move decorative objects along simple paths:
// on the fixed step (Move) or per rendered frame (MoveDistance, MoveShip).
// None takes part in the battle's course.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

// Goes to `start` whenever enabled; each physics step moves forward by speed x
// step, except that within 1 unit of `mid` it first waits `interval` seconds in
// all (the wait is never reset); within 1 unit of `end` it destroys its object.
class Move : public plat::Behaviour {
 public:
  float speed = 0.0f;
  plat::Vector3 start;
  plat::Vector3 mid;
  plat::Vector3 end;
  float interval = 0.0f;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  float waited_ = 0.0f;
};

// After `delayTime` seconds, each frame moves its object the fraction
// frame time x speed of the way to `targetPos`; done once closer than 0.1.
class MoveDistance : public plat::Behaviour {
 public:
  plat::Vector3 targetPos;
  float speed = 0.0f;
  float delayTime = 0.0f;

  bool arrived() const { return arrived_; }
  void Update() override;

 private:
  bool arrived_ = false;
};

// Moves `target` (its own object when unset) forward through stages, each
// with an acceleration towards its final speed, ended by time or, with
// isDistance, by the distance covered since the stage began.
class MoveShip : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> target;
  std::vector<float> accelerate;
  std::vector<float> initialSpeed;
  std::vector<float> finalSpeed;
  std::vector<float> lastTimes;
  std::vector<float> distances;
  float delayTime = 0.0f;
  bool isDistance = false;

  bool finished() const { return finished_; }
  int stage() const { return stage_; }
  float speed() const { return speed_; }

  void Awake() override;
  void Update() override;

 private:
  plat::Transform& moved();
  // Stage i, or finished when i is outside the stages.
  void Select(int i);
  bool reachedDistance();
  static float at(const std::vector<float>& values, int i) {
    return i >= 0 && std::size_t(i) < values.size() ? values[std::size_t(i)] : 0.0f;
  }

  int stage_ = 0;
  float stageClock_ = 0.0f;
  float speed_ = 0.0f;
  plat::Vector3 stageStart_;
  bool finished_ = false;
};
