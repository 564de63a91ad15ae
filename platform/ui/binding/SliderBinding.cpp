/*
 * Writes changes of the progress bar to the property as floats and shows the property's values on
 * the bar.
 */
#include "platform/ui/binding/SliderBinding.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ProgressBar.h"

namespace plat::ui {

void SliderBinding::Awake() {
  if (ProgressBar* bar = gameObject().GetComponent<ProgressBar>()) {
    changed_ = bar->onChange.connect([this](float v) { Write(v); });
  }
  ValueBinding::Awake();
}

void SliderBinding::OnValue(const bind::Value& value) {
  // An unresolved value is skipped, so the bar stays where it is.
  if (std::holds_alternative<std::monostate>(value)) return;
  if (ProgressBar* bar = gameObject().GetComponent<ProgressBar>()) bar->setValue(bind::toFloat(value));
}

}  // namespace plat::ui
