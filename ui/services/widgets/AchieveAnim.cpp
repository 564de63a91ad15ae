/*
 * Gathers the tweens under both animation sets on Awake, so that starting one set can first halt
 * whatever the other left running.
 */
#include "ui/services/widgets/AchieveAnim.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

void AchieveAnim::RemapReferences(const plat::CloneMap& map) {
  map.Remap(readyTween);
  map.Remap(completeTween);
}

void AchieveAnim::Awake() {
  tweeners.clear();
  for (plat::ui::PlayTween* set : {readyTween.get(), completeTween.get()}) {
    if (!set) continue;
    for (plat::ui::Tweener* tween : set->gameObject().GetComponentsInChildren<plat::ui::Tweener>(true))
      tweeners.emplace_back(tween);
  }
}

void AchieveAnim::StopAllTween() {
  for (const auto& tween : tweeners) {
    // A tween may have been destroyed since Awake, so its reference is checked again.
    if (plat::ui::Tweener* alive = tween.get()) alive->setEnabled(false);
  }
}

void AchieveAnim::PlayReadyTween() {
  // Stopping comes first, because the list also holds this set's own tweens and would switch them
  // off again.
  StopAllTween();
  if (plat::ui::PlayTween* set = readyTween.get()) set->Play(true);
}

void AchieveAnim::PlayCompleteTween() {
  StopAllTween();
  if (plat::ui::PlayTween* set = completeTween.get()) set->Play(true);
}
