#pragma once
// VoiceAdapter: gives a voice object one of its clips, chosen at random, and plays it
// as an effect on its first frame.
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/services/sound/AudioAdapter.h"

class VoiceAdapter : public plat::Behaviour {
 public:
  // A uniform index in [0, count); the engine's general generator, replaceable for tests.
  using Pick = std::function<std::size_t(std::size_t count)>;
  static void SetPick(Pick pick);

  plat::Ref<AudioAdapter> adapter;
  std::vector<std::shared_ptr<const plat::audio::AudioClip>> voiceClip;

  // Puts a random clip into the adapter's source; nothing with no clips.
  void refreshVoice();

  void Awake() override;
  void Start() override;
};
