#pragma once
// VisibilityBinding: shows or hides its object's subtree (Visibility.h) as a property
// reads true or false (the opposite with `invert`).
#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class VisibilityBinding : public ValueBinding {
 public:
  bool invert = false;

  // What the binding says now: the property read as a bool (false while unresolved),
  // inverted when asked.
  bool ObjectVisible() const;
  // Applies the current visibility again (after something else changed the subtree).
  void Invalidate();

 protected:
  void OnValue(const bind::Value& value) override;
  virtual void Show(bool visible);
};

}  // namespace plat::ui
