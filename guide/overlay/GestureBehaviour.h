#pragma once
// The guide hand's motion (on the overlay's "Gesture" node): a drag hand's tween runs
// from the start anchor to the end anchor in world space; any other hand glides toward
// its anchor each physics step. Main thread only.
#include <cstdint>

#include "guide/trigger/OverlayActions.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/Tweens.h"

class GestureBehaviour : public plat::Behaviour {
 public:
  // Per physics step the hand moves this many step lengths of the way to its anchor.
  static constexpr float kBlendPerSecond = 10.0f;

  GestureBehaviour() = default;
  GestureBehaviour(const GestureBehaviour& other) : plat::Behaviour(other), gestureType(other.gestureType) {}

  ShowGesture::GestureTypes gestureType = ShowGesture::GestureTypes::none;
  plat::Ref<plat::GameObject> startAnchor;
  plat::Ref<plat::ui::TweenPosition> dragTween;

  const plat::Ref<plat::GameObject>& EndAnchor() const { return endAnchor_; }
  void EndAnchor(plat::GameObject* anchor) { endAnchor_ = plat::Ref<plat::GameObject>(anchor); }

  // Finds the "drag" child's position tween and works it in world space; logs an error without one.
  void Start() override;
  void FixedUpdate() override;

 private:
  plat::Ref<plat::GameObject> endAnchor_;
  // The anchor the hand last rested on and the transforms' write stamp then: while no
  // pose anywhere has been written since, the hand still rests there.
  const plat::GameObject* restAnchor_ = nullptr;
  std::uint64_t restStamp_ = 0;
};
