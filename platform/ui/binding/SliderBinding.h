#pragma once
// SliderBinding: two-way between a float property and the progress bar or slider of its
// object (values 0..1).
#include "platform/ui/ProgressBar.h"
#include "platform/ui/binding/ControlBinding.h"

namespace plat::ui {

class SliderBinding : public ControlBinding<ProgressBar, float, &bind::toFloat> {};

}  // namespace plat::ui
