#pragma once
// InputBinding: two-way between a text property and the text input of its object: every
// change of the input's text is written back.
#include "platform/ui/Event.h"
#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class InputBinding : public ValueBinding {
 public:
  void Awake() override;

 protected:
  void OnValue(const bind::Value& value) override;

 private:
  Connection changed_;
};

}  // namespace plat::ui
