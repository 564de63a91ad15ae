#pragma once
// Colour, transparency and shader changes on an object's own materials.
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace Corvane::Utils {

class MaterialKit {
 public:
  static constexpr std::string_view kColorProperty = "_Color";
  // Materials named with this prefix keep their colour under alphaEeffect and setColor.
  static constexpr std::string_view kKeepPrefix = "noholo";

  // The alpha of "_Color" on the materials of the object's renderer, "noholo" ones left out.
  static void alphaEeffect(plat::GameObject& object, float alpha);
  static void setColor(plat::GameObject& object, const plat::Color& color);
  // Every material of the object's renderer with another shader gets this one.
  static void shaderChange(plat::GameObject& object, std::string_view shader);
  // The alpha of "_Color" on every material of the renderer, without a name filter.
  static void Hide(plat::Renderer& renderer, float alpha);
};

}  // namespace Corvane::Utils
