/*
 * Holds the sprite names of an atlas and loads them from a JSON file in a package. Load checks
 * presence, shape and size in turn, and builds the atlas only when all three pass.
 */
#include "platform/ui/Atlas.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/res/Package.h"

namespace plat::ui {

Atlas::Atlas(std::string name, std::vector<std::string> spriteNames)
    : name_(std::move(name)), spriteNames_(std::move(spriteNames)) {}

bool Atlas::Has(std::string_view spriteName) const {
  return std::find(spriteNames_.begin(), spriteNames_.end(), spriteName) != spriteNames_.end();
}

std::shared_ptr<const Atlas> Atlas::Load(const Package& package, std::string_view path, std::string name) {
  if (!package.contains(path)) return nullptr;
  std::optional<std::string> bytes = package.readBytes(path);
  if (!bytes) return nullptr;
  // With exceptions turned off, broken JSON gives a discarded value; that is no object, so it ends
  // in the warning below.
  nlohmann::json json = nlohmann::json::parse(*bytes, nullptr, false);
  const nlohmann::json* sprites = json.is_object() && json.contains("sprites") ? &json["sprites"] : nullptr;
  if (!sprites || !sprites->is_array()) {
    log::warning(fmt::format("Atlas '{}': not an object with a \"sprites\" list", name));
    return nullptr;
  }
  // Tested before any name is copied; a list of exactly kMaxAtlasSprites passes.
  if (sprites->size() > kMaxAtlasSprites) {
    log::warning(fmt::format("Atlas '{}': {} sprites, more than {}", name, sprites->size(), kMaxAtlasSprites));
    return nullptr;
  }
  std::vector<std::string> names;
  names.reserve(sprites->size());
  for (const nlohmann::json& entry : *sprites) {
    // Other entries are skipped silently, so positions in spriteNames may differ from those in the
    // file.
    if (entry.is_string()) names.push_back(entry.get<std::string>());
  }
  return std::make_shared<Atlas>(std::move(name), std::move(names));
}

}  // namespace plat::ui
