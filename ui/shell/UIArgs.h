#pragma once
// The argument list a panel's show takes: untyped values whose count and types
// are a contract between the caller and that view. Values keep their exact
// type (an 8-bit building kind stays std::int8_t, a text is std::string).
#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::UI {

using UIArgs = std::vector<std::any>;

// The value at the index when it holds exactly a T; null when it is missing or
// of another type.
template <class T>
const T* ArgAt(const UIArgs& args, std::size_t index) {
  return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

// The value as text, as a bound label prints it: a text itself,
// booleans "True"/"False", integers and floats in decimal; nothing for an empty
// value or one of any other type.
std::optional<std::string> ArgText(const std::any& value);

// "True" or "False" in any letter case, blanks around allowed; nothing for
// any other text.
std::optional<bool> ParseBoolText(std::string_view text);

// The value read as a boolean from its text ("True"/"False" in any letter
// case, blanks around allowed); nothing when it does not read as one.
std::optional<bool> ArgBool(const std::any& value);

}  // namespace Corvane::UI
