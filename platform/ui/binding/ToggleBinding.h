#pragma once
// ToggleBinding: two-way between a bool property and the toggle of its object.
#include "platform/ui/Event.h"
#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class ToggleBinding : public ValueBinding {
 public:
  void Awake() override;

 protected:
  void OnValue(const bind::Value& value) override;

 private:
  Connection changed_;
};

}  // namespace plat::ui
