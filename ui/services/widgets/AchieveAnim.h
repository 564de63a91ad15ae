#pragma once
// The achievement animation of a cell or card. Least form: the complete tween that a
// confirmed equip or a finished mission plays; the missions complete the rest.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/Tweener.h"

class AchieveAnim : public plat::Behaviour {
 public:
  plat::Ref<plat::ui::Tweener> completeTween;

  AchieveAnim() = default;
  AchieveAnim(const AchieveAnim& other) : plat::Behaviour(other), completeTween(other.completeTween) {}
  void RemapReferences(const plat::CloneMap& map) override;

  // Stops the tweens running on the object and below, then plays the complete tween
  // forward when there is one.
  void PlayCompleteTween();
};
