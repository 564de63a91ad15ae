#pragma once
// The scene component that counts the seconds waited in solo matching: while
// the manager counts (startTime), each whole second of frame time raises
// waitTimer by one. The time past a counted second is kept for the next one,
// so a count comes every second at any frame rate; a pause keeps it too.
#include "platform/core/Behaviour.h"

class Timer : public plat::Behaviour {
 public:
  // Seconds gathered since the last counted second.
  float soloMatTime = 0.0f;

  void Update() override;
};
