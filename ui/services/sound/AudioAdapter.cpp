/*
 * Plays, pauses and stops one audio source, either at once or through a routine that moves the
 * volume step by step. Starting a fade first stops both routines, so two fades never work on the
 * volume together. Expiry is separate and runs on real time: OnEnable and ResetTime set
 * destroyTime, and Update compares the clock with it, drops the SoundKit entry for the id and then
 * gives the object up. The battle hooks are shared by all adapters.
 */
#include "ui/services/sound/AudioAdapter.h"

#include "core/WiringInventory.h"
#include "core/boot/GameComponent.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

// The table is built on first use, so SetHooks works however early it is called.
AudioAdapter::Hooks& audioHooks() {
  static AudioAdapter::Hooks h;
  return h;
}

bool inBattle() { return audioHooks().inBattle && audioHooks().inBattle(); }

bool switchAllows(std::int32_t soundType) {
  if (soundType == AudioAdapter::Type_BGSound) return GameComponent::IsBGSoundOpen();
  if (soundType == AudioAdapter::Type_FxSound) return GameComponent::IsFXSoundOpen();
  return true;
}

}  // namespace

void AudioAdapter::SetHooks(Hooks h) { audioHooks() = std::move(h); }

// Routine handles, fadeOutStep and destroyTime keep their defaults, so a copy cannot stop the
// original's fade. A new field has to be added to this list if copies are to carry it.
AudioAdapter::AudioAdapter(const AudioAdapter& other)
    : plat::Behaviour(other),
      audioSrc(other.audioSrc),
      Volume(other.Volume),
      isMusic(other.isMusic),
      fadeInTime(other.fadeInTime),
      fadeOutTime(other.fadeOutTime),
      autoDestroy(other.autoDestroy),
      mName(other.mName) {}

float AudioAdapter::now() const { return engine().time().realtimeSinceStartup(); }

bool AudioAdapter::findSource() {
  if (audioSrc) return true;
  if (auto* found = gameObject().GetComponentInChildren<plat::audio::AudioSource>(true)) audioSrc = found;
  return static_cast<bool>(audioSrc);
}

void AudioAdapter::OnEnable() {
  if (!findSource()) {
    plat::log::warning("no audioSrc bind");
    return;
  }
  // With a 3 s clip enabled at 100, the copy expires after 103. Without a clip the old destroyTime
  // stays.
  if (audioSrc->clip) destroyTime = now() + audioSrc->clip->length;
}

void AudioAdapter::Start() {
  // The id is read here because SoundKit::GetAudio fills mName only after the rent call has
  // returned the copy.
  if (inBattle() && !mName.empty() && audioHooks().addBattleEffect) audioHooks().addBattleEffect(mName, gameObject());
}

void AudioAdapter::Update() {
  if (!autoDestroy || now() <= destroyTime) return;
  const std::string id = mName;
  SoundKit::finishCallback(id);
  if (!inBattle()) {
    plat::Destroy(gameObject());
    return;
  }
  ResourcesLoader::ReturnBattleObjectByName(id, &gameObject());
  // Keeps Update from handing the same copy back again each frame; SoundKit::playSound with a
  // position enables it again.
  setEnabled(false);
}

void AudioAdapter::OnDestroy() {
  if (!mName.empty()) ResourcesLoader::ClearBattleSrc(mName);
}

void AudioAdapter::RemapReferences(const plat::CloneMap& map) { map.Remap(audioSrc); }

void AudioAdapter::playAudio(bool useFadeIn, std::int32_t soundType) {
  if (!switchAllows(soundType) || !audioSrc) return;
  // Without a fade the source plays at the volume it already has; only fadeIn applies Volume.
  if (!useFadeIn || fadeInTime == 0.0f) {
    audioSrc->Play();
    return;
  }
  plat::GameObject& sourceObject = audioSrc->gameObject();
  if (!sourceObject.activeSelf()) sourceObject.SetActive(true);
  if (!audioSrc->isPlaying()) audioSrc->Play();
  Start_fadeIn();
}

void AudioAdapter::pauseAudio(bool useFadeOut) {
  if (!audioSrc || !gameObject().activeInHierarchy()) return;
  if (!useFadeOut || fadeOutTime == 0.0f) {
    audioSrc->Pause();
    return;
  }
  // Ten steps run per second at kFadeInterval, so the factor 10 and that constant must change
  // together. A volume of 0.8 and a fade time of 2 give 0.04 a step, about 20 steps. The step must
  // be set before the routine starts, which reads it each time round.
  fadeOutStep = audioSrc->volume() / (fadeOutTime * 10.0f);
  Start_fadeOut(true);
}

void AudioAdapter::stopAudio(bool useFadeOut) {
  if (!audioSrc) return;
  // A fade needs the object active to run; an inactive one ends where the fade would.
  if (!useFadeOut || !gameObject().activeInHierarchy()) {
    audioSrc->Stop();
    return;
  }
  // A fade-out time of 0 reaches silence in the first step.
  fadeOutStep = fadeOutTime > 0.0f ? audioSrc->volume() / (fadeOutTime * 10.0f) : audioSrc->volume();
  Start_fadeOut(false);
}

void AudioAdapter::ResetTime() {
  if (!audioSrc || !audioSrc->clip) return;
  plat::GameObject& sourceObject = audioSrc->gameObject();
  if (!sourceObject.activeInHierarchy()) sourceObject.SetActive(true);
  // Activating an object has no effect below an inactive parent, so a source that is still not
  // active and enabled is moved to the top level, where Play can work.
  if (!audioSrc->isActiveAndEnabled()) sourceObject.SetParent(nullptr);
  audioSrc->setEnabled(true);
  audioSrc->mute = false;
  audioSrc->Play();
  destroyTime = now() + audioSrc->clip->length;
}

void AudioAdapter::Start_fadeIn() {
  Stop_fadeOut();
  Stop_fadeIn();
  // Tested after the stops: on an inactive object the old fades still end, but no new one begins.
  if (!gameObject().activeInHierarchy()) return;
  fadeinRoutine_ = StartRoutine(fadeIn());
}

void AudioAdapter::Stop_fadeIn() {
  StopRoutine(fadeinRoutine_);
  fadeinRoutine_ = {};
}

void AudioAdapter::Start_fadeOut(bool isPause) {
  Stop_fadeIn();
  Stop_fadeOut();
  if (!gameObject().activeInHierarchy()) return;
  fadeoutRoutine = StartRoutine(fadeOut(isPause));
}

void AudioAdapter::Stop_fadeOut() {
  StopRoutine(fadeoutRoutine);
  fadeoutRoutine = {};
}

plat::Routine AudioAdapter::fadeIn() {
  if (!audioSrc) co_await plat::NextFrame{};
  if (!audioSrc) co_return;
  // A source's volume stays within 0..1, so a target outside it would never be reached;
  // the step is positive so that every fade ends (a silent target fades from the start
  // volume down), and with no fade time one step of the whole range arrives at once.
  const float target = plat::Mathf::Clamp01(Volume);
  const float span = target > 0.0f ? target : kFadeInStart;
  // The step is sized for the range from 0, while the fade starts at kFadeInStart. With a target
  // of 1 and a fade time of 2 it is 0.05, so the way from 0.2 takes about 16 steps, or 1.6 s.
  const float step = fadeInTime > 0.0f ? span / (fadeInTime * 10.0f) : 1.0f;
  audioSrc->setVolume(kFadeInStart);
  // The exact comparison can end the loop because MoveTowards returns the target itself once it is
  // within one step. The source is tested again after each wait, as it may be gone by then.
  while (audioSrc && audioSrc->volume() != target) {
    audioSrc->setVolume(plat::Mathf::MoveTowards(audioSrc->volume(), target, step));
    co_await plat::WaitForSeconds{kFadeInterval};
  }
}

plat::Routine AudioAdapter::fadeOut(bool isPause) {
  if (!audioSrc) co_await plat::NextFrame{};
  while (audioSrc && audioSrc->volume() > 0.0f) {
    audioSrc->setVolume(plat::Mathf::MoveTowards(audioSrc->volume(), 0.0f, fadeOutStep));
    // The small threshold absorbs rounding left over from the repeated subtraction.
    if (audioSrc->volume() <= kSilence) {
      if (isPause) {
        audioSrc->Pause();
      } else {
        audioSrc->Stop();
      }
      // The object goes inactive after a pause as well as a stop, so a track must be activated
      // before it can fade in again.
      gameObject().SetActive(false);
      co_return;
    }
    co_await plat::WaitForSeconds{kFadeInterval};
  }
}

CORVANE_HOOK_TABLE(AudioAdapter::Hooks, "AudioAdapter::Hooks", audioHooks(), inBattle, addBattleEffect);
