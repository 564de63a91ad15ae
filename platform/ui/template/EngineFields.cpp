#include "platform/ui/template/EngineFields.h"

#include <string>

#include "platform/render/Material.h"

namespace plat::ui {

void ReadMaterialField(FieldReader& fields, std::string_view key, std::shared_ptr<Material>& out) {
  if (!fields.has(key)) return;
  std::string name;
  fields.read(key, name);
  out = MaterialLibrary::Load(name);
}

}  // namespace plat::ui
