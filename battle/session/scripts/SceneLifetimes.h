#pragma once
// Scene-template components that end or reveal decorative objects. None takes
// part in the battle's course or draws from its generators.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
}

// Destroys its object once more than `time` seconds of game time have passed
// since it started.
class AutoDestroy : public plat::Behaviour {
 public:
  float time = 2.0f;

  void Start() override;
  void Update() override;

 private:
  float startTime_ = 0.0f;
};

// Destroys its object when the followed object is gone, inactive, or parked
// at the dead units' local position (0, -10000, 0); idle until followObj is set.
class FollowDestroy : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> followObj;

  // Sets the object to follow; from then on a missing one destroys this object.
  void Follow(plat::GameObject& object);
  void Update() override;

 private:
  bool following_ = false;
};

// Deactivates its objects at start, then activates each once its delay has
// passed (frame times summed) and it is not already active in the scene.
// Missing objects are skipped.
class DelayObject : public plat::Behaviour {
 public:
  std::vector<plat::Ref<plat::GameObject>> objs;
  std::vector<float> delayTime;

  void Start() override;
  void Update() override;

 private:
  float clock_ = 0.0f;
  std::size_t activations_ = 0;
};
