#pragma once
// Localization: the table of visible texts by key for the selected language. A key
// without a text gives the key itself. Texts of a language come from a loader; the
// package loader reads "<folder>/<LANG>" as a JSON object of key -> text.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/bind/Signal.h"

namespace plat {
class Package;
}

namespace plat::ui {

// A language file larger than this is refused.
inline constexpr std::size_t kMaxLocalizationEntries = 200000;
// At most this many keys without a text are kept.
inline constexpr std::size_t kMaxMissingKeys = 1000;

class Localization {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;
  // The texts of a language, or nothing when there are none.
  using Loader = std::function<std::optional<Table>(std::string_view language)>;

  // The text of the key, or the key when the selected language has none.
  static std::string Get(std::string_view key);
  static bool Exists(std::string_view key);
  // The keys Get was asked for that the selected language has no text for (the first
  // kMaxMissingKeys of them); selecting a language or replacing its texts forgets them.
  static std::set<std::string, std::less<>> MissingKeys();
  // How many times Get gave back a key for want of its text (every miss counted, also
  // past kMaxMissingKeys keys); forgotten with the keys.
  static std::size_t MissCount();

  // The selected language; when none is selected yet, the default language provider
  // is asked, its answer selected and its texts loaded.
  static std::string language();
  // Loads the language's texts (a language the loader has no texts for keeps an empty
  // table, with a warning) and tells the listeners.
  static void setLanguage(std::string language);
  static void SetLoader(Loader loader);
  static void SetDefaultLanguageProvider(std::function<std::string()> provider);
  // Replaces the selected language's texts directly (tests, tools).
  static void SetTable(std::string language, Table table);
  // Adds texts to the selected language's, replacing those of the same keys (tests, tools).
  static void AddTexts(Table texts);
  // Forgets language, texts, loader and provider.
  static void Reset();

  // Called after the language or its texts changed.
  [[nodiscard]] static bind::Subscription onChanged(std::function<void()> listener);

  // While one lives, a key without a text is neither kept among MissingKeys nor counted:
  // for checks that make objects from blank data, whose keys no screen asks for. Nests.
  class UnrecordedMisses {
   public:
    UnrecordedMisses();
    ~UnrecordedMisses();
    UnrecordedMisses(const UnrecordedMisses&) = delete;
    UnrecordedMisses& operator=(const UnrecordedMisses&) = delete;
  };

  // A loader over "<folder>/<LANG>" in the package; the package must outlive the loader.
  static Loader PackageLoader(std::shared_ptr<const Package> package, std::string folder = "localization");
  // Parses a JSON object of key -> text; nothing, with a warning naming origin, when malformed.
  static std::optional<Table> ParseTable(std::string_view json, std::string_view origin);
};

}  // namespace plat::ui
