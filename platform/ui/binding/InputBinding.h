#pragma once
// InputBinding: two-way between a text property and the text input of its object: every
// change of the input's text is written back.
#include "platform/ui/TextInput.h"
#include "platform/ui/binding/ControlBinding.h"

namespace plat::ui {

class InputBinding : public ControlBinding<TextInput, std::string, &bind::toText> {};

}  // namespace plat::ui
