/*
 * Tracks which sources are playing and how far into their clips they are, without producing sound.
 * Enabling puts a source in a shared list of raw pointers and disabling takes it out; AdvanceAll
 * and playingSources work from that list. Playing and paused are never both set, and Stop clears
 * both along with the position.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace plat::audio {

namespace {

// Enabled sources, in the order they were enabled.
std::vector<AudioSource*>& enabledSources() {
  static std::vector<AudioSource*> sources;
  return sources;
}

float clamp01(float value) {
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void AudioSource::setVolume(float volume) { volume_ = clamp01(volume); }

float AudioSource::audibleVolume() const { return mute ? 0.0f : volume_ * listenerVolume_; }

// Calling this on a source that already plays starts it over from 0; a paused one keeps its
// position.
void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  if (paused_) {
    paused_ = false;
  } else {
    time_ = 0.0f;
  }
  playing_ = true;
}

void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_ || !isActiveAndEnabled()) return;
  paused_ = false;
  playing_ = true;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::OnEnable() {
  enabledSources().push_back(this);
  // Set once and not reset, so enabling the source again does not replay it.
  if (!woke_) {
    woke_ = true;
    if (playOnAwake) Play();
  }
}

void AudioSource::OnDisable() {
  auto& list = enabledSources();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  Stop();
}

void AudioSource::advance(float seconds) {
  if (!playing_ || !clip) return;
  time_ += seconds;
  const float length = clip->length;
  if (time_ < length) return;
  // With a length of 2, a position of 2.5 wraps to 0.5. A clip of length 0 stops even when
  // looping, since fmod by 0 gives NaN.
  if (loop && length > 0.0f) {
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

void AudioSource::AdvanceAll(float seconds) {
  if (!(seconds > 0.0f)) return;
  // A copy: nothing changes the list while sources advance, but stay safe.
  const std::vector<AudioSource*> sources = enabledSources();
  for (AudioSource* source : sources) source->advance(seconds);
}

std::vector<AudioSource*> AudioSource::playingSources() {
  std::vector<AudioSource*> playing;
  for (AudioSource* source : enabledSources()) {
    if (source->playing_) playing.push_back(source);
  }
  return playing;
}

void AudioSource::setListenerVolume(float volume) { listenerVolume_ = clamp01(volume); }

}  // namespace plat::audio
