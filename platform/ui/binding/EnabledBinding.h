#pragma once
// EnabledBinding: enables or disables the control of its object as a property reads
// true or false (the opposite with `invert`): a button's isEnabled, else its collider.
#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class EnabledBinding : public ValueBinding {
 public:
  bool invert = false;

 protected:
  void OnValue(const bind::Value& value) override;
};

}  // namespace plat::ui
