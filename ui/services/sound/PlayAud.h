#pragma once
// PlayAud: starts or stops its object's sound and particle effects as its state is
// set by the template or an animation (0 stopped, 1 start requested, 2 started).
#include <cstdint>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

class PlayAud : public plat::Behaviour {
 public:
  static constexpr std::int32_t kStopped = 0;
  static constexpr std::int32_t kStartRequested = 1;
  static constexpr std::int32_t kStarted = 2;

  plat::Ref<plat::audio::AudioSource> a;
  std::vector<plat::Ref<plat::ParticleSystem>> p;
  std::int32_t state = kStopped;

  void Start() override;
  void Update() override;
};
