#pragma once
// One box of the blueprint stage: its opening animation, its two effect objects and the
// timed steps of an opening that end with the drawn card shown. The steps belong to the
// box: destroying it cancels them, hiding the stage does not (the card step still runs
// while another screen is shown). Main thread only.
#include <cstdint>
#include <string>

#include "core/timer/PendingDelay.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BoxBehaviour : public plat::Behaviour {
 public:
  static constexpr float kSoundSeconds = 0.3f;
  static constexpr float kEffectSeconds = 2.2f;
  static constexpr float kCardSeconds = 2.5f;

  plat::Ref<plat::GameObject> effectOnce;
  plat::Ref<plat::GameObject> effectTence;

  BoxBehaviour() = default;
  BoxBehaviour(const BoxBehaviour& other) : plat::Behaviour(other) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the box for a draw of count blueprints.
  void StartEffect(std::int32_t count);
  void StopEffect();
  // Count 10 or 1: that effect becomes the child "<name>(Clone)"; other counts change nothing.
  void InitEffect(std::int32_t count, const std::string& name);

 private:
  PendingDelay sound_, effect_, card_;
};
