#pragma once
// ParticleSystem as state: headless, nothing is emitted or drawn; the game and its
// tests read whether an effect plays, for how long, and how often it was cleared.
// A system plays from Play (or from becoming active with playOnAwake) and advances with
// the frame's game time; a non-looping one ends after its duration plus its particles'
// start lifetime. Play, Stop and Clear act on the systems of active descendants too
// unless withChildren is false.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace plat {

class ParticleSystem : public Behaviour {
 public:
  struct Emission {
    bool enabled = true;
    // Particles per second.
    float rateOverTime = 10.0f;
  };

  // Seconds of one emission cycle.
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  // The system's size follows the scale of its parents (hierarchy scaling) rather than
  // its own object's alone.
  bool scaleWithHierarchy = false;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  // Degrees.
  float startRotation = 0.0f;
  Color startColor = Color::white;
  float simulationSpeed = 1.0f;
  Emission emission;

  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_; }
  // Playing and still inside its emission time.
  bool isEmitting() const;
  // Seconds since it began playing.
  float time() const { return time_; }

  // Starts from the beginning when stopped; a playing system goes on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // Drops the particles alive now.
  void Clear(bool withChildren = true);
  std::int32_t clearCount() const { return clears_; }

  void OnEnable() override;
  // Leaving the active hierarchy stops it.
  void OnDisable() override { playing_ = false; }
  void Update() override;

 private:
  template <class F>
  void forSystems(bool withChildren, F&& act);

  bool playing_ = false;
  float time_ = 0.0f;
  std::int32_t clears_ = 0;
};

}  // namespace plat
