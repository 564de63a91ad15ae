#pragma once
// Whether a tween on the object was played forward. The package leaves a panel's opening
// tweens disabled, so one runs (or has moved) only once a play starts it.
#include "platform/core/GameObject.h"
#include "platform/ui/tween/Tweener.h"

namespace testing_support {

inline bool tweenPlayedForward(const plat::GameObject& object) {
  for (const plat::ui::Tweener* tween : object.GetComponents<plat::ui::Tweener>()) {
    if (tween->playingForward() && (tween->enabled() || tween->tweenFactor() > 0.0f)) return true;
  }
  return false;
}

}  // namespace testing_support
