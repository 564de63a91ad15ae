#pragma once
// The component on each chest model of the chest stage: its animation state
// (the animator's int "state"), its normal, fall and open effects with their
// sounds, and the extra downward pull while it falls. The open clip's events call
// PlayOpenEff and OnOpened by name. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/phys/Rigidbody.h"

class ChestBehavior : public plat::Behaviour {
 public:
  static constexpr std::int32_t STATE_NORMAL = 0, STATE_OPEN = 1, STATE_OPENED = 2;
  static constexpr std::int32_t layer = 11;
  // Units per second squared, whatever the mass.
  static constexpr float kExtraFall = -30.0f;

  ChestBehavior() = default;
  ChestBehavior(const ChestBehavior& other) : plat::Behaviour(other), index(other.index) {}

  // The chest's effect series, set in its template.
  std::int32_t index = 1;
  std::string normalEffect, openEffect, fallEfeect;
  plat::Ref<plat::Animator> mAnim;
  plat::Ref<plat::phys::Rigidbody> mrigidBody;
  plat::Ref<plat::GameObject> effectNormal, effectOpen, effectDrop;
  std::function<void()> openCallback;

  std::int32_t State() const { return state_; }
  void State(std::int32_t value);
  void SetAnim(std::int32_t value) { State(value); }
  void SetNormalEffect(bool show);
  void PlayNormalEff();
  void PlayFallEff();
  void PlayOpenEff();
  // Hides the normal effect and calls the open callback once.
  void OnOpened();
  void DisableParticle();
  // Parks the chest: effects gone, hidden, kinematic, no open callback kept.
  void DisableChest();

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  bool ReceiveMessage(std::string_view method, const std::string& text) override;

 private:
  // Places a new effect on the chest (attached) or beside it, raised by the offset.
  plat::Ref<plat::GameObject> InitEffect(const std::string& name, bool attached, float offset);

  std::int32_t state_ = STATE_NORMAL;
};
