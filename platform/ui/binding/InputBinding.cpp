/*
 * Writes edits of the text input to the property and shows the property's values in the input.
 */
#include "platform/ui/binding/InputBinding.h"

#include "platform/core/GameObject.h"
#include "platform/ui/TextInput.h"

namespace plat::ui {

void InputBinding::Awake() {
  if (TextInput* input = gameObject().GetComponent<TextInput>()) {
    changed_ = input->onChange.connect([this](const std::string& text) { Write(text); });
  }
  ValueBinding::Awake();
}

void InputBinding::OnValue(const bind::Value& value) {
  // An unresolved value is skipped, so it does not wipe what the input holds.
  if (std::holds_alternative<std::monostate>(value)) return;
  if (TextInput* input = gameObject().GetComponent<TextInput>()) input->setValue(bind::toText(value));
}

}  // namespace plat::ui
