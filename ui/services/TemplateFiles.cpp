#include "ui/services/TemplateFiles.h"

#include <mutex>
#include <set>
#include <string>

#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "ui/services/ServiceComponents.h"

namespace {

// Template files of a package that were refused: read and warned about once,
// however often a panel asks for them again.
struct Refused {
  std::mutex lock;
  std::set<std::string> files;
};

Refused& refused() {
  static Refused r;
  return r;
}

}  // namespace

std::shared_ptr<const plat::ui::Template> LoadTemplateFromPackage(std::string_view path) {
  const auto& package = processServices().package;
  if (!package || path.empty()) return nullptr;
  RegisterServiceComponents();
  for (const std::string& name : {std::string(path), "ui/" + std::string(path)}) {
    if (!package->contains(name)) continue;
    const std::string file = (package->root() / name).string();
    Refused& r = refused();
    {
      std::lock_guard guard(r.lock);
      if (r.files.count(file) != 0) return nullptr;
    }
    std::shared_ptr<const plat::ui::Template> made = plat::ui::Template::Load(*package, name);
    if (!made) {
      std::lock_guard guard(r.lock);
      r.files.insert(file);
    }
    return made;
  }
  return nullptr;
}
