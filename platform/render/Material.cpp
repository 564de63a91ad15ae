/*
 * Stores shader properties by name and kind, and keeps a process-wide table of shared materials.
 * The getters go through lookup, which tells an unset property from one set to zero.
 * MaterialLibrary::Load hands out the shared object itself, so a caller that wants private changes
 * takes Instance() of it first.
 */
#include "platform/render/Material.h"

#include "platform/log/Log.h"

namespace plat {

namespace {

// Returns a copy of the value, so the result stays valid when the property is later changed.
template <class Map>
auto lookup(const Map& map, std::string_view property) -> std::optional<typename Map::mapped_type> {
  auto it = map.find(property);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

std::map<std::string, std::shared_ptr<Material>, std::less<>>& library() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
  return materials;
}

}  // namespace

// The view points into name, so it must not be used after name changes or the material is gone.
// "Rock (Instance) (Instance)" gives "Rock".
std::string_view Material::baseName() const {
  std::string_view base = name;
  while (base.ends_with(kInstanceSuffix)) base.remove_suffix(kInstanceSuffix.size());
  return base;
}

std::shared_ptr<Material> Material::Instance() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name += kInstanceSuffix;
  return copy;
}

// Offsets and scales are not consulted: setting just a texture's offset does not make the property
// exist.
bool Material::HasProperty(std::string_view property) const {
  return colors_.contains(property) || floats_.contains(property) || vectors_.contains(property) ||
         textures_.contains(property);
}

std::optional<Color> Material::GetColor(std::string_view property) const { return lookup(colors_, property); }
std::optional<float> Material::GetFloat(std::string_view property) const { return lookup(floats_, property); }
std::optional<Vector4> Material::GetVector(std::string_view property) const { return lookup(vectors_, property); }
std::optional<std::string> Material::GetTexture(std::string_view property) const { return lookup(textures_, property); }
Vector2 Material::GetTextureOffset(std::string_view property) const { return lookup(offsets_, property).value_or(Vector2{}); }
Vector2 Material::GetTextureScale(std::string_view property) const { return lookup(scales_, property).value_or(Vector2::one); }

void Material::DisableKeyword(std::string_view keyword) {
  // Found first and erased by iterator, because a string_view does not convert implicitly to the
  // set's key type.
  auto it = keywords_.find(keyword);
  if (it != keywords_.end()) keywords_.erase(it);
}

void MaterialLibrary::Add(std::shared_ptr<Material> material) {
  if (!material) return;
  // The key is a copy, so the material keeps its name. Renaming it later does not move its entry.
  std::string name = material->name;
  library().insert_or_assign(std::move(name), std::move(material));
}

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view name) {
  auto it = library().find(name);
  if (it != library().end()) return it->second;
  log::warning("Material " + std::string(name) + " not found");
  return nullptr;
}

void MaterialLibrary::Clear() { library().clear(); }

}  // namespace plat
