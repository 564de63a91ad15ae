/*
 * Applies a true or false property to the object's button or collider and remembers the result for
 * code that shows the object later.
 */
#include "platform/ui/binding/EnabledBinding.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

void EnabledBinding::OnValue(const bind::Value& value) {
  const bool enabled = bind::toBool(value) != invert;
  enables_ = enabled;
  if (Button* button = gameObject().GetComponentIfAny<Button>()) {
    button->setIsEnabled(enabled);
  } else if (Collider* collider = gameObject().GetComponentIfAny<Collider>()) {
    // A hidden object takes no taps, whatever the property says.
    const Widget* widget = gameObject().GetComponentIfAny<Widget>();
    collider->setEnabled(enabled && (!widget || widget->enabled()));
  }
}

bool ColliderEnabledWhenShown(const GameObject& object) {
  const EnabledBinding* binding = object.GetComponentIfAny<EnabledBinding>();
  // With a button present the answer is true even when the binding says disabled, because OnValue
  // puts that state on the button and not on the collider.
  return !binding || object.GetComponentIfAny<Button>() || binding->enables();
}

}  // namespace plat::ui
