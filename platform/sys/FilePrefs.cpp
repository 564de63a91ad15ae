/*
 * Settings held in memory are loaded from one JSON file on construction and written back when they
 * have changed. Loading decodes entry by entry, so one bad value costs only itself, and the
 * survivors go into the base class store. Saving encodes that store again and relies on the base
 * class's dirty flag, which is cleared only after a successful write.
 */
#include "platform/sys/FilePrefs.h"

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/sys/JsonFile.h"
#include "platform/sys/Hex.h"

namespace plat {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kPrefsFormatVersion = 1;
constexpr const char* kPrefsWhat = "Settings";

// One value as {"int": n}, {"float": x} or {"string": s}. Floats that JSON
// cannot hold (NaN, infinities) go as their bit pattern under "floatBits".
json encode(const MemoryPrefs::Value& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return json{{"int", *i}};
  if (const auto* f = std::get_if<float>(&value)) {
    // JSON has no NaN or infinity: the library would write null, which decode refuses.
    if (std::isfinite(*f)) return json{{"float", *f}};
    return json{{"floatBits", std::bit_cast<std::uint32_t>(*f)}};
  }
  const auto& text = std::get<std::string>(value);
  try {
    // The dump is the test: with its default strict handling the library throws on text that is
    // not valid UTF-8.
    json probe = text;
    (void)probe.dump();
    return json{{"string", text}};
  } catch (const json::exception&) {
    // Not UTF-8: kept byte for byte as hex rather than altered.
    return json{{"stringHex", toHex(text)}};
  }
}

std::optional<MemoryPrefs::Value> decode(const json& entry) {
  // Exactly one member, so begin() below is valid and the kind is unambiguous.
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const auto first = entry.begin();
  const std::string& kind = first.key();
  const json& v = first.value();
  if (kind == "int" && v.is_number_integer()) {
    // Checked before the signed read, which would wrap: 18446744073709551615 would become -1 and
    // pass the range check below.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int32_t>::max()})
      return std::nullopt;
    auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return MemoryPrefs::Value(static_cast<std::int32_t>(n));
  }
  // Whole numbers are accepted too, so {"float": 1} reads as 1.0.
  if (kind == "float" && v.is_number()) return MemoryPrefs::Value(v.get<float>());
  if (kind == "floatBits" && v.is_number_unsigned() && v.get<std::uint64_t>() <= 0xffffffffu)
    return MemoryPrefs::Value(std::bit_cast<float>(static_cast<std::uint32_t>(v.get<std::uint64_t>())));
  if (kind == "string" && v.is_string()) return MemoryPrefs::Value(v.get<std::string>());
  if (kind == "stringHex" && v.is_string()) {
    if (auto bytes = fromHex(v.get_ref<const std::string&>())) return MemoryPrefs::Value(std::move(*bytes));
  }
  return std::nullopt;
}

// Sets recovered when the file was damaged and the values read from it must be
// written anew (the damaged file has been moved away).
MemoryPrefs::Values load(const fs::path& file, bool& recovered) {
  recovered = false;
  std::optional<json> doc = jsonfile::read(file, kMaxPrefsFileBytes, kPrefsWhat);
  if (!doc) return {};
  if (!doc->is_object() || !doc->contains("values") || !(*doc)["values"].is_object()) {
    jsonfile::setAsideDamaged(file, kPrefsWhat, "no settings object", "nothing");
    return {};
  }
  MemoryPrefs::Values values;
  int bad = 0;
  for (auto it = (*doc)["values"].begin(); it != (*doc)["values"].end(); ++it) {
    std::optional<MemoryPrefs::Value> value;
    // A throw while decoding leaves value empty, so it costs this entry and not the whole load.
    try {
      value = decode(it.value());
    } catch (const json::exception&) {
      // Counted as unreadable below.
    }
    if (value) values.emplace(it.key(), std::move(*value));
    else ++bad;
  }
  if (bad > 0) {
    jsonfile::setAsideDamaged(file, kPrefsWhat, fmt::format("{} unreadable value(s)", bad),
                              fmt::format("{} value(s)", values.size()));
    // With no survivors there is nothing to rewrite. With 5 entries of which 2 are bad, the
    // warning says 3 value(s) and the caller must save those.
    recovered = !values.empty();
  }
  return values;
}

}  // namespace

FilePrefs::FilePrefs(const fs::path& folder) : file_(folder / kFileName) {
  bool recovered = false;
  resetValues(load(file_, recovered));
  // resetValues leaves the dirty flag alone, so without this the survivors would stay in memory
  // only until some value changed.
  if (recovered) markDirty();
}

FilePrefs::~FilePrefs() {
  // Inside the destructor this call resolves to this class's Save, and the base class holding the
  // values is still alive.
  if (dirty()) Save();
}

bool FilePrefs::Save() {
  // Counts the request even when nothing needs writing.
  MemoryPrefs::Save();
  if (!dirty()) return true;
  json values = json::object();
  for (const auto& [key, value] : this->values()) values[key] = encode(value);
  // On failure the dirty flag stays set, so a later Save or the destructor tries again.
  if (!jsonfile::write(file_, json{{"version", kPrefsFormatVersion}, {"values", std::move(values)}}, 0600, kPrefsWhat))
    return false;
  clearDirty();
  return true;
}

}  // namespace plat
