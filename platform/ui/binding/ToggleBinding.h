#pragma once
// ToggleBinding: two-way between a bool property and the toggle of its object.
#include "platform/ui/Toggle.h"
#include "platform/ui/binding/ControlBinding.h"

namespace plat::ui {

class ToggleBinding : public ControlBinding<Toggle, bool, &bind::toBool> {};

}  // namespace plat::ui
