/*
 * Changes the materials of one renderer in place. The colour and alpha calls share a loop that
 * reads the colour property, passes it through a small function and writes the result back; the
 * shader change walks the materials itself. An object without a renderer is left as it is.
 */
#include "ui/services/scene/MaterialKit.h"

namespace Corvane::Utils {

namespace {

// Skips empty slots and materials for which GetColor yields nothing, so change always receives an
// existing colour.
template <class F>
void forColoredMaterials(plat::Renderer& renderer, bool keepNoholo, F&& change) {
  for (const std::shared_ptr<plat::Material>& material : renderer.materials()) {
    if (!material || (keepNoholo && material->baseName().starts_with(MaterialKit::kKeepPrefix))) continue;
    if (std::optional<plat::Color> color = material->GetColor(MaterialKit::kColorProperty)) {
      material->SetColor(MaterialKit::kColorProperty, change(*color));
    }
  }
}

}  // namespace

void MaterialKit::alphaEeffect(plat::GameObject& object, float alpha) {
  if (plat::Renderer* renderer = object.GetComponent<plat::Renderer>()) {
    forColoredMaterials(*renderer, true, [alpha](plat::Color color) {
      color.a = alpha;
      return color;
    });
  }
}

void MaterialKit::setColor(plat::GameObject& object, const plat::Color& color) {
  if (plat::Renderer* renderer = object.GetComponent<plat::Renderer>()) {
    // Replaces the whole colour, alpha included, so a transparency set earlier through
    // alphaEeffect is overwritten.
    forColoredMaterials(*renderer, true, [&color](const plat::Color&) { return color; });
  }
}

void MaterialKit::shaderChange(plat::GameObject& object, std::string_view shader) {
  plat::Renderer* renderer = object.GetComponent<plat::Renderer>();
  if (!renderer) return;
  for (const std::shared_ptr<plat::Material>& material : renderer->materials()) {
    if (material && material->shader != shader) material->shader = std::string(shader);
  }
}

void MaterialKit::Hide(plat::Renderer& renderer, float alpha) {
  forColoredMaterials(renderer, false, [alpha](plat::Color color) {
    color.a = alpha;
    return color;
  });
}

}  // namespace Corvane::Utils
