#pragma once
// The achievement animation of a cell or card: a ready tween (the goal met) and a
// complete tween (the reward taken), each a play tween the template sets, either
// optional. Playing one first switches off every tween found under either.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "platform/ui/tween/Tweener.h"

class AchieveAnim : public plat::Behaviour {
 public:
  plat::Ref<plat::ui::PlayTween> readyTween;
  plat::Ref<plat::ui::PlayTween> completeTween;
  // Every tween under the ready and the complete tween's objects, collected when the component wakes.
  std::vector<plat::Ref<plat::ui::Tweener>> tweeners;

  AchieveAnim() = default;
  // A copy keeps the template's two tweens; its own wake collects the tweens under them.
  AchieveAnim(const AchieveAnim& other)
      : plat::Behaviour(other), readyTween(other.readyTween), completeTween(other.completeTween) {}
  void RemapReferences(const plat::CloneMap& map) override;

  void Awake() override;
  // Switches every collected tween off.
  void StopAllTween();
  // StopAllTween, then the ready tween forward when there is one.
  void PlayReadyTween();
  // StopAllTween, then the complete tween forward when there is one.
  void PlayCompleteTween();
};
