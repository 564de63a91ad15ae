/*
 * Answers text lookups from one process-wide state that holds the selected language, its texts,
 * the record of missing keys and the listeners. A lookup first makes sure a language is selected,
 * which may ask the provider and run the loader. Setting or adding texts replaces the table,
 * forgets the recorded misses and only then emits the change signal, so listeners that look up
 * texts again read the new ones.
 */
#include "platform/ui/Localization.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/res/Package.h"

namespace plat::ui {

namespace {

struct State {
  std::string language;
  bool selected = false;
  Localization::Table table;
  std::set<std::string, std::less<>> missing;
  std::size_t misses = 0;
  int unrecorded = 0;
  Localization::Loader loader;
  std::function<std::string()> defaultLanguage;
  bind::Signal<> changed;
};

State& state() {
  static State s;
  return s;
}

// Selects the provider's language the first time a text is asked for.
void ensureLanguage() {
  // With no provider set, nothing is selected, so a provider set later is still asked at the next
  // lookup.
  State& s = state();
  if (s.selected || !s.defaultLanguage) return;
  // The copy keeps the callable alive while it runs, even if it replaces the provider or calls
  // Reset.
  std::function<std::string()> provider = s.defaultLanguage;
  Localization::setLanguage(provider());
}

}  // namespace

std::string Localization::Get(std::string_view key) {
  ensureLanguage();
  State& s = state();
  auto found = s.table.find(key);
  if (found != s.table.end()) return found->second;
  if (s.unrecorded > 0) return std::string(key);
  ++s.misses;
  // The set drops repeats while the counter does not: one absent key asked for three times gives
  // MissCount 3 and one missing key.
  if (s.missing.size() < kMaxMissingKeys) s.missing.emplace(key);
  return std::string(key);
}

Localization::UnrecordedMisses::UnrecordedMisses() { ++state().unrecorded; }
Localization::UnrecordedMisses::~UnrecordedMisses() { --state().unrecorded; }

std::set<std::string, std::less<>> Localization::MissingKeys() { return state().missing; }

std::size_t Localization::MissCount() { return state().misses; }

bool Localization::Exists(std::string_view key) {
  ensureLanguage();
  return state().table.find(key) != state().table.end();
}

std::string Localization::language() {
  ensureLanguage();
  return state().language;
}

void Localization::setLanguage(std::string language) {
  State& s = state();
  s.language = std::move(language);
  // Set before the loader and listeners run; otherwise a Get made inside them would come back here
  // through ensureLanguage.
  s.selected = true;
  s.table.clear();
  s.missing.clear();
  s.misses = 0;
  if (s.loader) {
    Loader loader = s.loader;
    if (std::optional<Table> table = loader(s.language)) {
      s.table = std::move(*table);
    } else {
      log::warning(fmt::format("Localization: no texts for language '{}'", s.language));
    }
  }
  s.changed.emit();
}

void Localization::SetLoader(Loader loader) { state().loader = std::move(loader); }

void Localization::SetDefaultLanguageProvider(std::function<std::string()> provider) {
  state().defaultLanguage = std::move(provider);
}

void Localization::SetTable(std::string language, Table table) {
  State& s = state();
  s.language = std::move(language);
  s.selected = true;
  s.table = std::move(table);
  s.missing.clear();
  s.misses = 0;
  s.changed.emit();
}

void Localization::AddTexts(Table texts) {
  ensureLanguage();
  State& s = state();
  // merge takes over only the entries whose keys texts lacks, so the new ones win: a table {a:1,
  // b:2} with added {b:3} ends as {a:1, b:3}.
  texts.merge(s.table);
  s.table = std::move(texts);
  s.missing.clear();
  s.misses = 0;
  s.changed.emit();
}

// Emits nothing and keeps the listeners connected. The unrecorded count stays too, because living
// UnrecordedMisses objects will still decrement it.
void Localization::Reset() {
  State& s = state();
  s.language.clear();
  s.selected = false;
  s.table.clear();
  s.missing.clear();
  s.misses = 0;
  s.loader = nullptr;
  s.defaultLanguage = nullptr;
}

bind::Subscription Localization::onChanged(std::function<void()> listener) {
  return state().changed.connect(std::move(listener));
}

std::optional<Localization::Table> Localization::ParseTable(std::string_view json, std::string_view origin) {
  // With exceptions off, malformed input gives a discarded value, which is no object, so the check
  // below catches bad syntax and wrong types alike.
  nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_object()) {
    log::warning(fmt::format("Localization: '{}' is not a JSON object of texts", origin));
    return std::nullopt;
  }
  if (parsed.size() > kMaxLocalizationEntries) {
    log::warning(fmt::format("Localization: '{}' holds {} texts, more than {}", origin, parsed.size(),
                             kMaxLocalizationEntries));
    return std::nullopt;
  }
  Table table;
  std::size_t skipped = 0;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    if (it.value().is_string()) {
      table.emplace(it.key(), it.value().get<std::string>());
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) log::warning(fmt::format("Localization: '{}': {} entries are not texts", origin, skipped));
  return table;
}

Localization::Loader Localization::PackageLoader(std::shared_ptr<const Package> package, std::string folder) {
  // The entry is read and parsed anew at each call. An absent or unreadable one gives nothing,
  // which setLanguage reports as a language without texts.
  return [package = std::move(package), folder = std::move(folder)](std::string_view language) -> std::optional<Table> {
    const std::string path = folder + "/" + std::string(language);
    if (!package->contains(path)) return std::nullopt;
    std::optional<std::string> bytes = package->readBytes(path);
    if (!bytes) return std::nullopt;
    return ParseTable(*bytes, path);
  };
}

}  // namespace plat::ui
