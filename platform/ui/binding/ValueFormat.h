#pragma once
// How bound texts and sprite names are made from a value: "$key$" keys of the format
// localised first, then the format filled with the value.
#include <string>
#include <string_view>

#include "platform/bind/Value.h"

namespace plat::ui {

// The format with its "$key$" keys replaced through the localisation table.
std::string LocalizeKeys(std::string_view format);
// The localised format filled with the value ("{0}" and its alignment and number
// forms); an empty format gives the value's text. Throws text::FormatError when the
// format does not apply.
std::string FormatValue(std::string_view format, const bind::Value& value);

}  // namespace plat::ui
