/*
 * Finds a template file in the process's package, loads it and remembers the files that turned out
 * unusable. A request ends in one of three ways: loaded and recorded as found, refused and kept in
 * a locked set for the rest of the process, or absent and recorded as a miss. The reporting
 * functions at the end read those recorded misses back, so refused files do not appear in them.
 */
#include "ui/services/TemplateFiles.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "platform/core/LookupMisses.h"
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

// The package's file name for the template path; empty when it holds none.
std::string packageFile(const plat::Package& package, std::string_view path) {
  // The root is tried before the folder, so a root file hides one of the same name under "ui/".
  // For "POP_Warning" the names tried are "POP_Warning" and then "ui/POP_Warning".
  for (const std::string& name : {std::string(path), "ui/" + std::string(path)}) {
    if (package.contains(name)) return name;
  }
  return {};
}

// The package root is part of the key, so a refusal in one package does not block a file of the
// same name in a package with another root.
std::string refusalKey(const plat::Package& package, const std::string& name) {
  return (package.root() / name).string();
}

}  // namespace

std::shared_ptr<const plat::ui::Template> LoadTemplateFromPackage(std::string_view path) {
  const auto& package = processServices().package;
  if (!package || path.empty()) return nullptr;
  // The component types must be registered before the first template is read, since templates
  // refer to them by name.
  RegisterServiceComponents();
  if (const std::string name = packageFile(*package, path); !name.empty()) {
    const std::string file = refusalKey(*package, name);
    Refused& r = refused();
    {
      // The lock covers only the lookup and is released before the load. A std::mutex can't be
      // locked twice by one thread, so holding it across Load would block a template load started
      // from within this one.
      std::lock_guard guard(r.lock);
      if (r.files.count(file) != 0) return nullptr;
    }
    std::shared_ptr<const plat::ui::Template> made = plat::ui::Template::Load(*package, name);
    if (made) plat::lookups::RecordFound(plat::lookups::Kind::Template, path);
    if (!made) {
      std::lock_guard guard(r.lock);
      r.files.insert(file);
    }
    return made;
  }
  plat::lookups::Record(plat::lookups::Kind::Template, path, "-");
  return nullptr;
}

// Answers from the remembered refusals without reading the file, so a malformed template that has
// not been asked for yet gives false.
bool TemplateFileRefused(std::string_view path) {
  const auto& package = processServices().package;
  if (!package || path.empty()) return false;
  const std::string name = packageFile(*package, path);
  if (name.empty()) return false;
  Refused& r = refused();
  std::lock_guard guard(r.lock);
  return r.files.count(refusalKey(*package, name)) != 0;
}

std::vector<std::string> TemplatesAskedForAndAbsent() {
  std::vector<std::string> names;
  for (const plat::lookups::Miss& miss : plat::lookups::Misses()) {
    if (miss.kind != plat::lookups::Kind::Template) continue;
    // The tally can hold the same name in several misses, so repeats are dropped here, before the
    // sort.
    if (std::find(names.begin(), names.end(), miss.name) == names.end()) names.push_back(miss.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string AbsentTemplatesLine() {
  const std::vector<std::string> names = TemplatesAskedForAndAbsent();
  std::string line = "templates asked for and absent: " + std::to_string(names.size());
  // The first name is led by a colon and the others by a space: for a and b the line ends in
  // absent: 2: "a" "b", and with no names it stops after the 0.
  for (std::size_t i = 0; i < names.size(); ++i) line += (i == 0 ? ": \"" : " \"") + names[i] + "\"";
  return line;
}
