#pragma once
// AudioListener: the ear of the scene, as state only (nothing is mixed headless). The
// listeners on active objects are counted so code can tell whether the scene has one.
#include <cstddef>

#include "platform/core/Behaviour.h"

namespace plat::audio {

class AudioListener : public Behaviour {
 public:
  void OnEnable() override { ++enabled_; }
  void OnDisable() override { --enabled_; }
  // Listeners enabled on objects active in the hierarchy.
  static std::size_t enabledCount() { return enabled_; }

 private:
  static inline std::size_t enabled_ = 0;
};

}  // namespace plat::audio
