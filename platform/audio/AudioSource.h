#pragma once
// AudioSource: plays a clip on its object. Headless it keeps the playing state: the
// play position advances at the frame's audio point (game time) and a clip that runs
// out stops (or starts over with `loop`). A source that is disabled, or whose object
// leaves the active hierarchy, stops. playOnAwake plays when it is first enabled.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace plat::audio {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  // Clamped to 0..1 (NaN counts as 0).
  void setVolume(float volume);
  // What one hears: 0 when muted, else volume times the listener's volume.
  float audibleVolume() const;

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return time_; }

  // From the start, or from the pause point after Pause. Nothing without a clip.
  void Play();
  void Pause();
  void UnPause();
  void Stop();

  void OnEnable() override;
  void OnDisable() override;

  // Advances every playing source (the audio point of the frame).
  static void AdvanceAll(float seconds);
  static std::vector<AudioSource*> playingSources();

  // The listener's volume, multiplied into every source (0..1).
  static float listenerVolume() { return listenerVolume_; }
  static void setListenerVolume(float volume);

 private:
  void advance(float seconds);

  float volume_ = 1.0f;
  float time_ = 0.0f;
  bool playing_ = false;
  bool paused_ = false;
  bool woke_ = false;
  static inline float listenerVolume_ = 1.0f;
};

}  // namespace plat::audio
