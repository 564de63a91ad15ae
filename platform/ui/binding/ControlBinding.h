#pragma once
// ControlBinding: two-way between a property and a control on the same object that has
// a value, a setValue and an onChange event (toggle, progress bar, text input): every
// change of the control is written back; every value of the property is shown.
#include <string>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/ui/Event.h"
#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

template <class Control, class T, T (*convert)(const bind::Value&)>
class ControlBinding : public ValueBinding {
 public:
  void Awake() override {
    if (Control* control = gameObject().template GetComponentIfAny<Control>()) {
      changed_ = control->onChange.connect([this](const T& value) { Write(value); });
    }
    ValueBinding::Awake();
  }

 protected:
  void OnValue(const bind::Value& value) override {
    // Unresolved: the control keeps its value.
    if (std::holds_alternative<std::monostate>(value)) return;
    if (Control* control = gameObject().template GetComponentIfAny<Control>()) control->setValue(convert(value));
  }

 private:
  Connection changed_;
};

}  // namespace plat::ui
