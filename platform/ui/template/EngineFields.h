#pragma once
// The template fields of engine components and values that several features' readers
// share: one reader each, so that every registration of a name reads the same fields.
#include <memory>
#include <string_view>

#include "platform/ui/template/FieldReader.h"

namespace plat {
class Material;
class Renderer;
namespace phys {
class Rigidbody;
}
}  // namespace plat

namespace plat::ui {

// "mass" (1 when absent), "useGravity" (off when absent: units and props float unless
// the template says otherwise) and "drag" (kept when absent).
void ReadRigidbodyFields(phys::Rigidbody& body, FieldReader& fields);
// The library's material named by the field; out is left alone when the field is absent,
// and null (with the library's warning) when no material has that name.
void ReadMaterialField(FieldReader& fields, std::string_view key, std::shared_ptr<Material>& out);
// "materials": the renderer's own shared materials, the library's of those names in
// order (a name the library lacks is left out, with its warning); kept when absent.
void ReadRendererFields(Renderer& renderer, FieldReader& fields);

}  // namespace plat::ui
