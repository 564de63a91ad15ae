#include "platform/ui/binding/EnabledBinding.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider.h"

namespace plat::ui {

void EnabledBinding::OnValue(const bind::Value& value) {
  const bool enabled = bind::toBool(value) != invert;
  if (Button* button = gameObject().GetComponent<Button>()) {
    button->setIsEnabled(enabled);
  } else if (Collider* collider = gameObject().GetComponent<Collider>()) {
    collider->setEnabled(enabled);
  }
}

}  // namespace plat::ui
