/*
 * Turns a JSON material list into Material objects and registers them in MaterialLibrary.
 * AddPackageMaterials takes the text out of a package and hands it to AddMaterialsFromJson, which
 * checks the outer shape and the entry count before it builds the entries one by one. An entry is
 * either built whole or dropped with a logged reason, so a half-read material never reaches the
 * library.
 */
#include "platform/render/MaterialFile.h"

#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/res/Package.h"

namespace plat {

namespace {

std::optional<Color> colorOf(const nlohmann::json& value) {
  // Only lists of three or four values pass, which also keeps the loop below inside the four
  // channels.
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return std::nullopt;
  // The last default is the alpha that a three-number list keeps: [1, 0.5, 0] becomes (1, 0.5, 0,
  // 1).
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return std::nullopt;
    channels[i] = value[i].get<float>();
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

// The material of one entry, or none (with the reason) when the entry is malformed.
std::shared_ptr<Material> materialOf(const nlohmann::json& entry, std::string& problem) {
  // The order of these tests matters: get_ref throws on a value that is not a string, so the type
  // is checked first.
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
      entry["name"].get_ref<const std::string&>().empty()) {
    problem = "an entry without a name";
    return nullptr;
  }
  auto material = std::make_shared<Material>(entry["name"].get<std::string>());
  const std::string& name = material->name;
  if (entry.contains("shader")) {
    if (!entry["shader"].is_string()) {
      problem = "\"" + name + "\": the shader is not a text";
      return nullptr;
    }
    material->shader = entry["shader"].get<std::string>();
  }
  // Each group's properties; a setter answers false for a value of the wrong kind.
  const auto group = [&](const char* key, const char* kind, auto set) {
    // An absent group counts as read, so the chain below goes on to the next one.
    if (!entry.contains(key)) return true;
    const nlohmann::json& properties = entry[key];
    if (!properties.is_object()) {
      problem = "\"" + name + "\": " + key + " is not an object";
      return false;
    }
    for (auto it = properties.begin(); it != properties.end(); ++it) {
      if (!set(it.key(), it.value())) {
        problem = "\"" + name + "\": " + key + " \"" + it.key() + "\" is not " + kind;
        return false;
      }
    }
    return true;
  };
  // The && chain stops at the first group that fails, so problem describes the first fault met.
  // Properties set before it go away with the material, which nothing else holds yet.
  const bool read =
      group("colors", "[r, g, b] or [r, g, b, a]",
            [&](const std::string& property, const nlohmann::json& value) {
              std::optional<Color> colour = colorOf(value);
              if (colour) material->SetColor(property, *colour);
              return colour.has_value();
            }) &&
      group("floats", "a number",
            [&](const std::string& property, const nlohmann::json& value) {
              if (value.is_number()) material->SetFloat(property, value.get<float>());
              return value.is_number();
            }) &&
      group("textures", "a texture name", [&](const std::string& property, const nlohmann::json& value) {
        if (value.is_string()) material->SetTexture(property, value.get<std::string>());
        return value.is_string();
      });
  if (!read) return nullptr;
  return material;
}

}  // namespace

std::size_t AddMaterialsFromJson(std::string_view json, std::string_view origin) {
  // With exceptions turned off, a syntax error gives a discarded value. That is not an object, so
  // broken JSON ends in the same warning as a wrong outer shape.
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("materials") || !parsed["materials"].is_array()) {
    log::warning(fmt::format("Materials: '{}' is not an object with a list \"materials\"", origin));
    return 0;
  }
  const nlohmann::json& entries = parsed["materials"];
  // Checked before anything is added, so an oversized file leaves the library as it was: 4096
  // entries pass, 4097 do not.
  if (entries.size() > kMaxPackageMaterials) {
    log::warning(fmt::format("Materials: '{}' lists {} materials, more than {}", origin, entries.size(),
                             kMaxPackageMaterials));
    return 0;
  }
  std::size_t added = 0;
  for (const nlohmann::json& entry : entries) {
    std::string problem;
    std::shared_ptr<Material> material = materialOf(entry, problem);
    if (!material) {
      log::warning(fmt::format("Materials: '{}': {} is left out", origin, problem));
      continue;
    }
    MaterialLibrary::Add(std::move(material));
    // Counts additions, not distinct names: two entries called "a" count as 2 though the second
    // replaces the first.
    ++added;
  }
  return added;
}

std::size_t AddPackageMaterials(const Package& package, std::string_view name) {
  if (!package.contains(name)) {
    log::warning(fmt::format("Materials: the package has no material file '{}'", name));
    return 0;
  }
  std::optional<std::string> bytes = package.readBytes(name);
  // A listed file that cannot be read adds none, and no warning is logged here.
  if (!bytes) return 0;
  return AddMaterialsFromJson(*bytes, name);
}

}  // namespace plat
