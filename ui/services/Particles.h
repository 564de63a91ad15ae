#pragma once
// Particle systems and trail renderers as state: headless, nothing is emitted or
// drawn; the game and its tests read whether an effect plays and how often it was
// cleared. The template cache, the UI effects and the scene behaviours drive them.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "ui/services/SceneWalk.h"

class ParticleSystem : public plat::Behaviour {
 public:
  // Starts emitting when its object becomes active (set with the template).
  bool playOnAwake = true;

  bool isPlaying() const { return playing_; }
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  void Clear() { ++clears_; }
  std::int32_t clearCount() const { return clears_; }

  void Awake() override {
    if (playOnAwake) playing_ = true;
  }

 private:
  bool playing_ = false;
  std::int32_t clears_ = 0;
};

class TrailRenderer : public plat::Behaviour {
 public:
  void Clear() { ++clears_; }
  std::int32_t clearCount() const { return clears_; }

 private:
  std::int32_t clears_ = 0;
};
