#pragma once
// Material: a shader with named properties and keywords, as state (nothing is drawn).
// Renderers share materials; Renderer::materials() hands out per-renderer instances
// named "<name> (Instance)". baseName() strips those suffixes for name tests.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace plat {

class Material {
 public:
  static constexpr std::string_view kInstanceSuffix = " (Instance)";

  Material() = default;
  explicit Material(std::string name, std::string shader = {}) : name(std::move(name)), shader(std::move(shader)) {}

  std::string name;
  std::string shader;

  // The name without any " (Instance)" suffixes.
  std::string_view baseName() const;
  // A copy for one renderer, named "<name> (Instance)".
  std::shared_ptr<Material> Instance() const;

  // Property names of any kind ("_Color", "_MainTex", "_Glossiness").
  bool HasProperty(std::string_view property) const;
  // None when the material has no such property of that kind.
  std::optional<Color> GetColor(std::string_view property) const;
  std::optional<float> GetFloat(std::string_view property) const;
  std::optional<Vector4> GetVector(std::string_view property) const;
  // The texture's name.
  std::optional<std::string> GetTexture(std::string_view property) const;
  void SetColor(std::string_view property, const Color& color) { colors_.insert_or_assign(std::string(property), color); }
  void SetFloat(std::string_view property, float value) { floats_.insert_or_assign(std::string(property), value); }
  void SetVector(std::string_view property, const Vector4& value) { vectors_.insert_or_assign(std::string(property), value); }
  void SetTexture(std::string_view property, std::string texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
  }
  // The offset of a texture's coordinates ("_MainTex"); zero until set.
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, const Vector2& offset) {
    offsets_.insert_or_assign(std::string(property), offset);
  }
  // The tiling of a texture's coordinates (repeats across the mesh); one until set.
  Vector2 GetTextureScale(std::string_view property) const;
  void SetTextureScale(std::string_view property, const Vector2& scale) {
    scales_.insert_or_assign(std::string(property), scale);
  }
  // "_Color", the main colour.
  std::optional<Color> color() const { return GetColor("_Color"); }
  void setColor(const Color& color) { SetColor("_Color", color); }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, std::string, std::less<>> textures_;
  std::map<std::string, Vector2, std::less<>> offsets_;
  std::map<std::string, Vector2, std::less<>> scales_;
  std::set<std::string, std::less<>> keywords_;
};

// Materials loaded by name: the scene's and the package's, registered at load time.
class MaterialLibrary {
 public:
  // Replaces a material of the same name.
  static void Add(std::shared_ptr<Material> material);
  // The shared material of that name; null and a warning when there is none.
  static std::shared_ptr<Material> Load(std::string_view name);
  static void Clear();
};

}  // namespace plat
