#pragma once
// Words, not keys: a text the tour's walks see shown that is a key of the localization
// table, either one whose text differs from it (the screen shows the key where it should
// show the words) or one the language has no text for. Main thread.
#include <set>
#include <string>

#include "platform/ui/Localization.h"

namespace client_road {

// Why the shown text is a key rather than words; empty when it is words.
inline std::string ShownKeyFault(const std::string& shown, const std::set<std::string, std::less<>>& missing) {
  if (missing.count(shown) != 0) return "shows the key \"" + shown + "\" without its text";
  if (plat::ui::Localization::Exists(shown) && plat::ui::Localization::Get(shown) != shown) {
    return "shows the key \"" + shown + "\" instead of its text \"" + plat::ui::Localization::Get(shown) + "\"";
  }
  return {};
}

// The text part of a ShownTexts line ("path: text").
inline std::string ShownText(const std::string& line) {
  const std::size_t colon = line.find(": ");
  return colon == std::string::npos ? line : line.substr(colon + 2);
}

}  // namespace client_road
