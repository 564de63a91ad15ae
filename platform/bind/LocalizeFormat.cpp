/*
 * Copies plain stretches and replaces "$" pairs in one pass from left to right; inserted text is
 * not scanned again, so a "$" in a localised text stays as it is.
 */
#include "platform/bind/LocalizeFormat.h"

namespace plat::bind {

std::string LocalizeFormat(std::string_view text, const Localizer& localize) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    std::size_t open = text.find('$');
    if (open == std::string_view::npos) {
      result += text;
      break;
    }
    result += text.substr(0, open);
    std::size_t close = text.find('$', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view key = text.substr(open + 1, close - open - 1);
    if (key.empty()) {
      result += '$';
    } else {
      std::optional<std::string> localized = localize ? localize(key) : std::nullopt;
      result += localized ? std::string_view(*localized) : key;
    }
    // With "a$$b" open is 1 and close 2, which leaves "b" for the next round.
    text.remove_prefix(close + 1);
  }
  return result;
}

}  // namespace plat::bind
