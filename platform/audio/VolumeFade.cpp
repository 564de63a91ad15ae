/*
 * Steps a source's volume toward a clamped target as Tick adds up time, reading the current volume
 * at each step, so a change made elsewhere shifts the fade.
 */
#include "platform/audio/VolumeFade.h"

#include <cmath>

namespace plat::audio {

VolumeFade::VolumeFade(AudioSource& source, float startVolume, float target, float step, float interval)
    : source_(source), step_(step), interval_(interval > 0.0f ? interval : 0.0f), running_(true) {
  source.setVolume(startVolume);
  // Volumes live in 0..1: a target outside would never be reached.
  target_ = std::isnan(target) ? 0.0f : std::fmin(std::fmax(target, 0.0f), 1.0f);
}

bool VolumeFade::Tick(float seconds) {
  if (!running_) return false;
  AudioSource* source = source_.get();
  if (!source) {
    running_ = false;
    return false;
  }
  waited_ += seconds;
  if (waited_ < interval_) return false;
  // Keeps the remainder but drops extra steps: 0.25 seconds at an interval of 0.1 makes one step
  // and leaves 0.05.
  waited_ = interval_ > 0.0f ? std::fmod(waited_, interval_) : 0.0f;
  const float now = source->volume();
  float next = target_;
  if (step_ > 0.0f) next = now < target_ ? std::fmin(now + step_, target_) : std::fmax(now - step_, target_);
  source->setVolume(next);
  // Exact comparison works because fmin and fmax land on target_ itself.
  if (source->volume() != target_) return false;
  running_ = false;
  return true;
}

}  // namespace plat::audio
