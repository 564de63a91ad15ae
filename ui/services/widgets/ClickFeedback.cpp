/*
 * Plays a fade and a scale tween together when the object is clicked. Start loads both tweens with
 * the settings and hides the sprite; a click shows the sprite and plays them, and the end of the
 * fade calls Reset, which hides it again. The controller collects the effects once in Awake and
 * resets them on each enable.
 */
#include "ui/services/widgets/ClickFeedback.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "ui/services/SceneWalk.h"

void UIClickEffect::RemapReferences(const plat::CloneMap& map) {
  map.Remap(tweenTarget);
  map.Remap(ta);
  map.Remap(ts);
  map.Remap(msprite);
}

void UIClickEffect::Start() {
  if (!ta || !ts || !tweenTarget) return;
  ta->from = fromAlpha;
  ta->to = toAlpha;
  ta->duration = alphaDuration;
  ts->from = fromScale;
  ts->to = toScale;
  ts->duration = scaleDuration;
  ta->ResetToBeginning();
  ts->ResetToBeginning();
  // A sprite already set is kept; only an empty msprite is looked up on the target.
  if (!msprite) msprite = tweenTarget->GetComponent<plat::ui::Sprite>();
  if (msprite) msprite->setEnabled(false);
}

void UIClickEffect::OnUiClick() {
  if (!tweenTarget) {
    plat::log::info("target is null");
    return;
  }
  if (ta) {
    if (msprite) msprite->setEnabled(true);
    ta->PlayForward();
    isShow = true;
  }
  if (ts) {
    ts->PlayForward();
    // The flash may be gone before its tween ends.
    if (ta) {
      // The flash ends with the fade, so a scaleDuration longer than alphaDuration is cut short.
      ta->AddOnFinishedOnce([self = plat::Ref<UIClickEffect>(this)] {
        if (UIClickEffect* effect = self.get()) effect->OnFinished();
      });
    }
  }
}

void UIClickEffect::Reset() {
  // Only a click that starts the fade sets isShow, so an idle effect's tweens are left alone.
  if (!isShow) return;
  isShow = false;
  if (msprite) msprite->setEnabled(false);
  if (ta) ta->ResetToBeginning();
  if (ts) ts->ResetToBeginning();
}

void UIClickEffectController::Awake() {
  clickEffects.clear();
  for (UIClickEffect* effect : ComponentsInActiveTree<UIClickEffect>(gameObject())) clickEffects.emplace_back(effect);
}

void UIClickEffectController::OnEnable() {
  for (const auto& effect : clickEffects) {
    if (effect) effect->Reset();
  }
}
