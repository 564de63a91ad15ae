/*
 * Looks up localised texts and puts numbers into them.
 */
#include "base/shipyard/screen/ShipyardTexts.h"

#include "platform/ui/Localization.h"

std::string ShipyardText(std::string_view key) { return plat::ui::Localization::Get(key); }

std::string ReplaceFirstArgument(std::string text, std::string_view value) {
  constexpr std::string_view mark = "{0}";
  // The search goes on behind the inserted value, so a value that itself contains "{0}" is not
  // replaced again without end.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

std::string ShipyardArgText(std::string_view key, std::int64_t value) {
  return ReplaceFirstArgument(ShipyardText(key), std::to_string(value));
}
