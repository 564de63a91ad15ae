#include "ui/services/widgets/AchieveAnim.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

void AchieveAnim::RemapReferences(const plat::CloneMap& map) { map.Remap(completeTween); }

void AchieveAnim::PlayCompleteTween() {
  for (plat::ui::Tweener* tween : gameObject().GetComponentsInChildren<plat::ui::Tweener>(true)) tween->setEnabled(false);
  if (plat::ui::Tweener* tween = completeTween.get()) {
    tween->PlayForward();
  }
}
