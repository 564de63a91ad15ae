#pragma once
// AudioAdapter: drives the audio source of a sound or music object: plays it when
// its sound class is switched on, fades it in and out on the game clock (steps of
// 0.1 s), and lets a rented sound copy expire once its clip has run out (destroyed
// outside battles, handed back to its battle pool inside them).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class AudioAdapter : public plat::Behaviour {
 public:
  static constexpr std::int32_t Type_FxSound = 1;
  static constexpr std::int32_t Type_BGSound = 2;
  // Seconds of game time between two fade steps.
  static constexpr float kFadeInterval = 0.1f;
  // The volume a fade-in starts from.
  static constexpr float kFadeInStart = 0.2f;
  // A fade-out ends once the volume is this low.
  static constexpr float kSilence = 0.001f;

  // What the adapter takes from the battle (empty hooks: no battle running).
  struct Hooks {
    // The battle manager's InBattle.
    std::function<bool()> inBattle;
    // Adds the copy, rented under the sound id, to the battle effect manager's list,
    // which returns or destroys it when the battle ends.
    std::function<void(const std::string& id, plat::GameObject& copy)> addBattleEffect;
  };
  static void SetHooks(Hooks hooks);

  AudioAdapter() = default;
  // A copy starts without the original's running fades.
  AudioAdapter(const AudioAdapter& other);

  plat::Ref<plat::audio::AudioSource> audioSrc;
  float Volume = 1.0f;
  bool isMusic = false;
  float fadeInTime = 0.0f;
  float fadeOutTime = 0.0f;
  float fadeOutStep = 0.0f;
  bool autoDestroy = false;
  // Real time since start-up at which the clip runs out.
  float destroyTime = 0.0f;
  // The sound id the copy was rented under; empty for objects placed in a scene.
  std::string mName;
  plat::RoutineHandle fadeoutRoutine;

  // Plays when the class's switch allows it: class 2 needs the music switch, class 1
  // the effect switch, any other class always plays.
  void playAudio(bool useFadeIn, std::int32_t soundType);
  // Nothing without a source or while the object is not active in the scene.
  void pauseAudio(bool useFadeOut);
  // Nothing without a source; on an inactive object the source stops at once.
  void stopAudio(bool useFadeOut);
  // Replays the clip from the start and renews the expiry.
  void ResetTime();

  void Start_fadeIn();
  void Stop_fadeIn();
  void Start_fadeOut(bool isPause);
  void Stop_fadeOut();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  plat::Routine fadeIn();
  plat::Routine fadeOut(bool isPause);
  bool findSource();
  float now() const;

  plat::RoutineHandle fadeinRoutine_;
};
