#pragma once
// ValueBinding: a binding that follows one property: the widget shows every value the
// property reports, and two-way widgets write theirs back with Write. A write made while
// a value is being shown (the widget echoing it) is not sent back.
#include <memory>
#include <string_view>

#include "platform/bind/Binding.h"
#include "platform/ui/binding/BindingComponent.h"

namespace plat::ui {

class ValueBinding : public BindingComponent {
 public:
  // The value last shown, empty while the path does not resolve.
  bind::Value value() const;
  bool resolved() const;

 protected:
  ValueBinding() = default;
  ValueBinding(const ValueBinding& other) : BindingComponent(other) {}

  // Shows a value (empty while the path does not resolve).
  virtual void OnValue(const bind::Value& value) = 0;
  // Writes the widget's value into the property; false when unresolved, echoing or refused.
  bool Write(const bind::Value& value);

  void Bind(bind::Context& context, std::string_view cleanPath) override;
  void Release() override;
  bool Follow(bind::Context& context) override;

 private:
  std::unique_ptr<bind::PropertyBinding> binding_;
  bind::Value last_;
  bool showing_ = false;
};

}  // namespace plat::ui
