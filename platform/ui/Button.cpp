/*
 * Passes UI clicks on to onClick while the button is enabled, and keeps the collider's state in
 * step.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Collider.h"

namespace plat::ui {

void Button::setIsEnabled(bool enabled) {
  isEnabled_ = enabled;
  if (Collider* collider = gameObject().GetComponentIfAny<Collider>()) collider->setEnabled(enabled);
}

void Button::OnUiClick() {
  if (isEnabled_) onClick.emit();
}

}  // namespace plat::ui
