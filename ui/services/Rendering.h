#pragma once
// Renderers and their materials as state: headless, nothing is drawn; the game sets
// colours, transparency and shaders and reads bounds. A renderer's materials are its
// own instances, so a change never reaches another object made from the same template.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

struct Material {
  std::string name;
  std::string shader;
  // Colour properties by name ("_Color").
  std::map<std::string, plat::Color, std::less<>> colors;

  bool HasProperty(std::string_view property) const { return colors.find(property) != colors.end(); }
  std::optional<plat::Color> GetColor(std::string_view property) const {
    auto it = colors.find(property);
    return it == colors.end() ? std::nullopt : std::optional<plat::Color>(it->second);
  }
  void SetColor(std::string_view property, const plat::Color& color) { colors.insert_or_assign(std::string(property), color); }
};

class Renderer : public plat::Behaviour {
 public:
  // World-space box the renderer covers.
  plat::Bounds bounds;
  std::vector<Material> materials;
};

// A perspective camera of the 3D scene, known by its field of view.
class Camera3D : public plat::Behaviour {
 public:
  float fieldOfView = 60.0f;
};
