#pragma once
// The scene component that counts the seconds waited in solo matching: while
// the manager counts (startTime), each whole second of frame time raises
// waitTimer by one. The time past a counted second is kept for the next one,
// so a count comes every second at any frame rate; a pause keeps it too.
#include "platform/core/Behaviour.h"

namespace plat {
class GameObject;
}

class Timer : public plat::Behaviour {
 public:
  // Seconds gathered since the last counted second.
  float soloMatTime = 0.0f;

  void Update() override;

  // Puts the counter on the object unless it has one: the main job gives it the
  // boot object, which lives for the whole process, so it counts on every scene.
  static Timer& AttachTo(plat::GameObject& object);
};
