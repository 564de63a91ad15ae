#pragma once
// VisibilityBinding: shows or hides its object's subtree (Visibility.h) as a property
// reads true or false, or, with `equals` set, as its text is one of those or not (one mark
// per state of an int: "0", "1", "2"; a page shown on several: "2", "3", "7"); `invert`
// turns it the other way.
#include <string>
#include <vector>

#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class VisibilityBinding : public ValueBinding {
 public:
  bool invert = false;
  // Empty: the property is read as a bool.
  std::vector<std::string> equals;

  // What the binding says now: the property read as a bool, or compared with `equals`
  // (false while unresolved), inverted when asked.
  bool ObjectVisible() const;
  // Applies the current visibility again (after something else changed the subtree).
  void Invalidate();

 protected:
  void OnValue(const bind::Value& value) override;
  virtual void Show(bool visible);
};

}  // namespace plat::ui
