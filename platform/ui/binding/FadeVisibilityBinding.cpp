/*
 * Fades an object in or out by moving its alpha a little in each Update. Show sets the target,
 * Update steps towards it, and finish hides the subtree if needed and raises the event.
 */
#include "platform/ui/binding/FadeVisibilityBinding.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/Visibility.h"

namespace plat::ui {

float FadeVisibilityBinding::alpha() const {
  if (const Panel* panel = gameObject().GetComponentIfAny<Panel>()) return panel->alpha;
  if (const Widget* widget = gameObject().GetComponentIfAny<Widget>()) return widget->alpha();
  return 1.0f;
}

void FadeVisibilityBinding::setAlpha(float value) {
  if (Panel* panel = gameObject().GetComponentIfAny<Panel>()) {
    panel->alpha = value;
  } else if (Widget* widget = gameObject().GetComponentIfAny<Widget>()) {
    widget->setAlpha(value);
  }
}

void FadeVisibilityBinding::Show(bool visible) {
  // The first value (when the binding resolves) is applied at once.
  if (!started_ || duration <= 0.0f) {
    started_ = true;
    setAlpha(visible ? 1.0f : 0.0f);
    ApplyVisibility(gameObject(), visible);
    return;
  }
  // Made visible before the fade starts, or the rising alpha would not be seen; hiding waits for
  // finish.
  if (visible) ApplyVisibility(gameObject(), true);
  target_ = visible;
  fading_ = true;
}

void FadeVisibilityBinding::Update() {
  if (!fading_) return;
  const float step = engine().time().deltaTime() / duration;
  // Steps from the present alpha, so a fade turned round midway does not jump. With duration 0.25
  // and frames of 0.1 s the step is 0.4: 0, 0.4, 0.8, then clamped to 1.
  const float next = target_ ? std::min(1.0f, alpha() + step) : std::max(0.0f, alpha() - step);
  setAlpha(next);
  if ((target_ && next >= 1.0f) || (!target_ && next <= 0.0f)) finish();
}

void FadeVisibilityBinding::finish() {
  fading_ = false;
  if (!target_) ApplyVisibility(gameObject(), false);
  onFadeFinished.emit(target_);
}

}  // namespace plat::ui
