#pragma once
// Words, not keys: a text the tour's walks see shown that is a key of the localization
// table, either one whose text differs from it (the screen shows the key where it should
// show the words) or one the language has no text for; and any key a screen asks for that
// the language has no text for, shown where the walk reads or not (a label beside the
// panel, as the map cell HUD's). Main thread.
#include <set>
#include <string>
#include <vector>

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

// The keys without a text that the screens asked for, each told once, by the walk step
// that first asked for it.
class UntextedKeys {
 public:
  // A key a shown text already named (ShownKeyFault) is not told again.
  void told(const std::string& key) { told_.insert(key); }

  // One fault for each key without a text asked for since the last call.
  std::vector<std::string> faults() {
    std::vector<std::string> found;
    for (const std::string& key : plat::ui::Localization::MissingKeys()) {
      if (key.empty() || !told_.insert(key).second) continue;
      found.push_back("asks for the key \"" + key + "\", which has no text");
    }
    return found;
  }

 private:
  std::set<std::string, std::less<>> told_;
};

}  // namespace client_road
