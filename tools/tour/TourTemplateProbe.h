#pragma once
// The end of the panel walk: each template of the package's "ui" folder that no look of
// the census has taken is built under a holder of the panel manager, taken as it stands
// (its own models, woken by its own views, or none), and destroyed. A template that is a
// cell, a label or a pop-up no road opens is looked at this way too, so a member its
// model offers and it leaves unbound is found. The census names them as probed, apart
// from the panels a look took. Main thread.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/boot/ProcessServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/res/Package.h"
#include "platform/ui/template/Template.h"
#include "tools/tour/BindingCensus.h"
#include "ui/services/TemplateFiles.h"

namespace client_road {

// The names of the package's templates in a folder ("ui", or "" for the root), sorted:
// only the files that are templates (an object with a "name"), as the root folder also
// holds the atlases and the materials file, which the loader would refuse with a warning;
// none without a package.
inline std::vector<std::string> PackageTemplates(const std::string& folder) {
  std::vector<std::string> names;
  const auto& package = processServices().package;
  if (!package) return names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(package->root() / folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() != ".json") continue;
    std::ifstream in(it->path());
    const nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_object() && parsed.contains("name")) names.push_back(it->path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Whether a template's tree carries a view or a model (a data context).
inline bool CarriesViewOrModel(const plat::ui::TemplateNode& node) {
  for (const plat::ui::TemplateComponent& component : node.components) {
    if (component.type == "DataContext" || component.type.ends_with("_View") || component.type.ends_with("_Model")) {
      return true;
    }
  }
  return std::any_of(node.children.begin(), node.children.end(),
                     [](const plat::ui::TemplateNode& child) { return CarriesViewOrModel(child); });
}

// Builds, takes and destroys every ui template the census has not taken; the names it
// built, in order.
inline std::vector<std::string> ProbeUntakenTemplates(plat::Engine& engine, plat::GameObject& parent,
                                                      BindingCensus& census) {
  std::vector<std::string> probed;
  plat::GameObject& holder = engine.CreateObject("TemplateProbe", &parent);
  for (const std::string& name : PackageTemplates("ui")) {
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

// The package's root and "SceneObj" templates that carry a view or a model, each taken
// under its name as the client made it: the scene root of that name the client built
// (the home scene, its root active), else a copy built under a holder of the panel manager, taken as
// probed and destroyed. The names taken, in order.
inline std::vector<std::string> TakeSceneTemplates(plat::Engine& engine, plat::GameObject& parent,
                                                   BindingCensus& census) {
  std::vector<std::string> taken;
  plat::GameObject* holder = nullptr;
  for (const std::string folder : {"", "SceneObj"}) {
    for (const std::string& name : PackageTemplates(folder)) {
      const std::string path = folder.empty() ? name : folder + "/" + name;
      if (census.Took(name)) continue;
      const auto made = LoadTemplateFromPackage(path);
      if (!made || !CarriesViewOrModel(made->root())) continue;
      // The client's loader names its copies "NAME(Clone)".
      const plat::GameObject* live = engine.Find("/" + made->root().name + "(Clone)");
      if (!live) live = engine.Find("/" + made->root().name);
      if (live) {
        census.TakePanel(name, *live);
      } else {
        if (!holder) holder = &engine.CreateObject("TemplateProbe", &parent);
        plat::GameObject& root = made->Instantiate(engine, holder);
        census.TakeProbed(name, root);
        engine.DestroyImmediate(root);
      }
      taken.push_back(name);
    }
  }
  if (holder) engine.DestroyImmediate(*holder);
  return taken;
}

}  // namespace client_road
