#pragma once
// The end of the panel walk: each template of the package's "ui" folder that no look of
// the census has taken is built under a holder of the panel manager, taken as it stands
// (its own models, woken by its own views, or none), and destroyed. A template that is a
// cell, a label or a pop-up no road opens is looked at this way too, so a member its
// model offers and it leaves unbound is found. The census names them as probed, apart
// from the panels a look took. Main thread.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/res/Package.h"
#include "tools/BindingCensus.h"
#include "ui/services/TemplateFiles.h"

namespace client_road {

// The names of the package's "ui" templates, sorted; none without a package.
inline std::vector<std::string> PackageUiTemplates() {
  std::vector<std::string> names;
  const auto& package = processServices().package;
  if (!package) return names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(package->root() / "ui", error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Builds, takes and destroys every ui template the census has not taken; the names it
// built, in order.
inline std::vector<std::string> ProbeUntakenTemplates(plat::Engine& engine, plat::GameObject& parent,
                                                      BindingCensus& census) {
  std::vector<std::string> probed;
  plat::GameObject& holder = engine.CreateObject("TemplateProbe", &parent);
  for (const std::string& name : PackageUiTemplates()) {
    if (census.Took(name)) continue;
    const auto made = LoadTemplateFromPackage("ui/" + name);
    if (!made) continue;
    plat::GameObject& root = made->Instantiate(engine, &holder);
    census.TakeProbed(name, root);
    engine.DestroyImmediate(root);
    probed.push_back(name);
  }
  engine.DestroyImmediate(holder);
  return probed;
}

}  // namespace client_road
