#pragma once
// SliderBinding: two-way between a float property and the progress bar or slider of its
// object (values 0..1).
#include "platform/ui/Event.h"
#include "platform/ui/binding/ValueBinding.h"

namespace plat::ui {

class SliderBinding : public ValueBinding {
 public:
  void Awake() override;

 protected:
  void OnValue(const bind::Value& value) override;

 private:
  Connection changed_;
};

}  // namespace plat::ui
