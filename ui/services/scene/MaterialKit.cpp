#include "ui/services/scene/MaterialKit.h"

namespace Corvane::Utils {

namespace {

template <class F>
void forColoredMaterials(Renderer& renderer, bool keepNoholo, F&& change) {
  for (Material& material : renderer.materials) {
    if (keepNoholo && material.name.starts_with(MaterialKit::kKeepPrefix)) continue;
    if (std::optional<plat::Color> color = material.GetColor(MaterialKit::kColorProperty)) {
      material.SetColor(MaterialKit::kColorProperty, change(*color));
    }
  }
}

}  // namespace

void MaterialKit::alphaEeffect(plat::GameObject& object, float alpha) {
  if (Renderer* renderer = object.GetComponent<Renderer>()) {
    forColoredMaterials(*renderer, true, [alpha](plat::Color color) {
      color.a = alpha;
      return color;
    });
  }
}

void MaterialKit::setColor(plat::GameObject& object, const plat::Color& color) {
  if (Renderer* renderer = object.GetComponent<Renderer>()) {
    forColoredMaterials(*renderer, true, [&color](const plat::Color&) { return color; });
  }
}

void MaterialKit::shaderChange(plat::GameObject& object, std::string_view shader) {
  Renderer* renderer = object.GetComponent<Renderer>();
  if (!renderer) return;
  for (Material& material : renderer->materials) {
    if (material.shader != shader) material.shader = std::string(shader);
  }
}

void MaterialKit::Hide(Renderer& renderer, float alpha) {
  forColoredMaterials(renderer, false, [alpha](plat::Color color) {
    color.a = alpha;
    return color;
  });
}

}  // namespace Corvane::Utils
