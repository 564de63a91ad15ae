#include "platform/ui/binding/ValueBinding.h"

#include <utility>

namespace plat::ui {

bind::Value ValueBinding::value() const { return last_; }

bool ValueBinding::resolved() const { return binding_ && binding_->resolved(); }

bool ValueBinding::Write(const bind::Value& value) {
  if (showing_ || !binding_) return false;
  return binding_->set(value);
}

void ValueBinding::Bind(bind::Context& context, std::string_view cleanPath) {
  binding_ = std::make_unique<bind::PropertyBinding>(&context, cleanPath, [this](const bind::Value& value) {
    // The widget echoes what it is shown through its own change events; that echo is
    // not written back.
    last_ = value;
    const bool before = std::exchange(showing_, true);
    OnValue(value);
    showing_ = before;
  });
}

bool ValueBinding::Follow(bind::Context& context) {
  if (!binding_) return false;
  binding_->follow(&context);
  return true;
}

void ValueBinding::Release() {
  binding_.reset();
  last_ = bind::Value{};
}

}  // namespace plat::ui
