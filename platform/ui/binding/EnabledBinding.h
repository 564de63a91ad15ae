#pragma once
// EnabledBinding: enables or disables the control of its object as a property reads
// true or false (the opposite with `invert`): a button's isEnabled, else its collider.
#include "platform/ui/binding/ValueBinding.h"

namespace plat {
class GameObject;
}

namespace plat::ui {

class EnabledBinding : public ValueBinding {
 public:
  bool invert = false;

  // What the property last said (enabled until it has said anything): showing the
  // object again keeps a control the binding disabled disabled.
  bool enables() const { return enables_; }

 protected:
  void OnValue(const bind::Value& value) override;

 private:
  bool enables_ = true;
};

// Whether a collider of the object may take taps once the object is shown: not while
// an enabled binding of the object holds it disabled.
bool ColliderEnabledWhenShown(const GameObject& object);

}  // namespace plat::ui
