#pragma once
// ZanduExtender: a hidden host object that runs routines for code that has no
// component of its own. It is not kept across scene changes: after one, the next use
// makes a new host.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class ZanduExtender : public plat::Behaviour {
 public:
  // The live host, made on first use in the current engine.
  static ZanduExtender& Instance();
  // Eases a progress from 0 to 1 over seconds (smoothstep), calling step once a frame;
  // the last call gets 1. A duration of 0 or less calls it once with 1.
  static plat::Routine Step(float seconds, std::function<void(float)> step);

 private:
  static inline plat::Ref<ZanduExtender> _instance;
};
