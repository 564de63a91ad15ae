#include "ui/services/TemplateFiles.h"

#include <string>

#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "ui/services/ServiceComponents.h"

std::shared_ptr<const plat::ui::Template> LoadTemplateFromPackage(std::string_view path) {
  const auto& package = processServices().package;
  if (!package || path.empty()) return nullptr;
  RegisterServiceComponents();
  for (const std::string& name : {std::string(path), "ui/" + std::string(path)}) {
    if (package->contains(name)) return plat::ui::Template::Load(*package, name);
  }
  return nullptr;
}
