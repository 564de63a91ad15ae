/*
 * Applies template fields to rigidbodies, material slots and renderers through their setters and
 * the material library. A rigidbody's mass and gravity are set even when absent.
 */
#include "platform/ui/template/EngineFields.h"

#include <string>
#include <vector>

#include "platform/phys/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace plat::ui {

void ReadRigidbodyFields(phys::Rigidbody& body, FieldReader& fields) {
  // Not the body's present mass: without the field, a body of mass 5 becomes 1, whereas drag
  // starts from the body's own value.
  float mass = 1.0f;
  if (fields.has("mass")) fields.read("mass", mass);
  body.setMass(mass);
  bool gravity = false;
  if (fields.has("useGravity")) fields.read("useGravity", gravity);
  body.setUseGravity(gravity);
  float drag = body.drag();
  if (fields.has("drag")) fields.read("drag", drag);
  body.setDrag(drag);
}

void ReadMaterialField(FieldReader& fields, std::string_view key, std::shared_ptr<Material>& out) {
  if (!fields.has(key)) return;
  std::string name;
  fields.read(key, name);
  out = MaterialLibrary::Load(name);
}

void ReadRendererFields(Renderer& renderer, FieldReader& fields) {
  // An absent field keeps the materials, but an empty list replaces them with none.
  if (!fields.has("materials")) return;
  std::vector<std::string> names;
  fields.read("materials", names);
  MaterialList materials;
  for (const std::string& name : names) {
    if (auto material = MaterialLibrary::Load(name)) materials.push_back(std::move(material));
  }
  renderer.setSharedMaterials(std::move(materials));
}

}  // namespace plat::ui
