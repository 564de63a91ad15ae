#pragma once
// Localisation keys inside the format of a bound text (or sprite name):
// "$key$" stands for the key's localised text, "$$" for one "$".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat::bind {

// The localised text of a key, or empty when the table has none.
using Localizer = std::function<std::optional<std::string>(std::string_view key)>;

// "Lv $level$: $$5" gives "Lv ", the text of "level", ": $5". A key the localizer
// does not know (or any key, without a localizer) stands for itself. A "$" without
// a closing one ends the result: it and the rest of the text are dropped.
std::string LocalizeFormat(std::string_view text, const Localizer& localize);

}  // namespace plat::bind
