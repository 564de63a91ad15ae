#pragma once
// ColorBinding: colours the widget of its object from a property holding six or eight
// hexadecimal digits ("F2B61B", "#4cf483ff"). Six digits keep the widget's alpha. A
// text that is no colour is reported once and changes nothing; an empty one (not set
// yet) changes nothing silently.
#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class ColorBinding : public ValueBinding {
 protected:
  void OnValue(const bind::Value& value) override;

 private:
  bool reported_ = false;
};

}  // namespace plat::ui
