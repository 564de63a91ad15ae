#pragma once
// Whether a cell's achievement animation is playing its complete tween: the cell's
// widget carries an AchieveAnim whose complete tween the template sets, and a tween
// under it runs.
#include "platform/core/GameObject.h"
#include "platform/ui/tween/Tweener.h"
#include "ui/services/widgets/AchieveAnim.h"

namespace testing_support {

inline bool CompleteTweenPlaying(const plat::GameObject* widget) {
  const AchieveAnim* anim = widget ? widget->GetComponent<AchieveAnim>() : nullptr;
  const plat::ui::PlayTween* complete = anim ? anim->completeTween.get() : nullptr;
  if (!complete) return false;
  for (plat::ui::Tweener* tween : complete->gameObject().GetComponentsInChildren<plat::ui::Tweener>(true)) {
    if (tween->enabled()) return true;
  }
  return false;
}

}  // namespace testing_support
