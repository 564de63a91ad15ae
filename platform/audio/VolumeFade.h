#pragma once
// VolumeFade: a source's volume moved toward a target in equal steps at a fixed interval
// of game time (music cross-fades), kept as plain state and advanced by Tick. It holds
// its source by Ref: a source that is gone ends the fade.
#include <functional>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace plat::audio {

class VolumeFade {
 public:
  VolumeFade() = default;
  // Starts at startVolume (set on the source now) and steps `step` toward target every
  // `interval` seconds; a step of 0 or less jumps to the target at the first tick.
  VolumeFade(AudioSource& source, float startVolume, float target, float step, float interval);

  bool running() const { return running_; }
  float target() const { return target_; }
  // Advances by game seconds; at most one step per interval passed. Answers true on the
  // tick that reaches the target (the fade then stops running).
  bool Tick(float seconds);
  void Stop() { running_ = false; }

 private:
  Ref<AudioSource> source_;
  float target_ = 0.0f;
  float step_ = 0.0f;
  float interval_ = 0.1f;
  float waited_ = 0.0f;
  bool running_ = false;
};

}  // namespace plat::audio
