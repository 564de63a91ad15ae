/*
 * Writes the toggle's changes into the bound property and shows the property's values on the
 * toggle; writes made while a value is being shown are dropped by Write.
 */
#include "platform/ui/binding/ToggleBinding.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"

namespace plat::ui {

void ToggleBinding::Awake() {
  if (Toggle* toggle = gameObject().GetComponent<Toggle>()) {
    changed_ = toggle->onChange.connect([this](bool on) { Write(on); });
  }
  ValueBinding::Awake();
}

void ToggleBinding::OnValue(const bind::Value& value) {
  // An unresolved path leaves the toggle as it is.
  if (std::holds_alternative<std::monostate>(value)) return;
  if (Toggle* toggle = gameObject().GetComponent<Toggle>()) toggle->setValue(bind::toBool(value));
}

}  // namespace plat::ui
