#pragma once
// SpriteBinding: sets the sprite name of its object's sprite from a property; the
// format ("icon_{0}", may hold "$key$" keys) builds the name, without one the value's
// text is the name.
#include <string>

#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class SpriteBinding : public ValueBinding {
 public:
  std::string format;

 protected:
  void OnValue(const bind::Value& value) override;

 private:
  bool reported_ = false;
};

}  // namespace plat::ui
