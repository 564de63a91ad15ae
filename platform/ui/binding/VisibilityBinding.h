#pragma once
// VisibilityBinding: shows or hides its object's subtree (Visibility.h) as a property
// reads true or false, or, with `equals` set, as its text is that one or not (one mark
// per state of an int: "0", "1", "2"); `invert` turns it the other way.
#include <optional>
#include <string>

#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class VisibilityBinding : public ValueBinding {
 public:
  bool invert = false;
  std::optional<std::string> equals;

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
