#pragma once
// Panel templates of the test package (tests/data/package/ui) as JSON, and the
// variants a test makes of one without writing the tree again: a sub-tree taken out
// as a template of its own, or sub-panels the test does not exercise stood in for by
// one small component each (their objects keep their names and places, their own
// components and children give way).
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/template/Template.h"

namespace testing_support {

// The package's panel template "ui/<name>.json"; throws when it is missing or malformed.
inline nlohmann::json PackageTemplateJson(std::string_view name) {
  const std::filesystem::path file =
      std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package" / "ui" / (std::string(name) + ".json");
  std::ifstream in(file);
  if (!in) throw std::runtime_error("no package template " + file.string());
  return nlohmann::json::parse(in);
}

// The object of the tree at the path of child names ("Layout/DrivePanel"); throws when
// there is none.
inline nlohmann::json& TemplateNodeAt(nlohmann::json& node, std::string_view path) {
  nlohmann::json* at = &node;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    nlohmann::json* next = nullptr;
    for (nlohmann::json& child : (*at)["children"]) {
      if (child["name"] == name) {
        next = &child;
        break;
      }
    }
    if (!next) throw std::runtime_error("no template object " + std::string(name));
    at = next;
  }
  return *at;
}

// The sub-tree at the path of the package's template, as a template of its own.
inline std::shared_ptr<const plat::ui::Template> PackageSubTemplate(std::string_view name, std::string_view path) {
  nlohmann::json tree = PackageTemplateJson(name);
  return plat::ui::Template::FromJson(TemplateNodeAt(tree, path), std::string(name) + "/" + std::string(path));
}

// A sub-panel stood in for: the object at the path gets a data context, the component
// and its visibility bound to the sub-panel's "UIState".
struct StandIn {
  std::string path;
  std::string component;
};

// The package's template with the stand-ins in place.
inline std::shared_ptr<const plat::ui::Template> PackageTemplateWithStandIns(std::string_view name,
                                                                             const std::vector<StandIn>& standIns) {
  nlohmann::json tree = PackageTemplateJson(name);
  for (const StandIn& standIn : standIns) {
    nlohmann::json& node = TemplateNodeAt(tree, standIn.path);
    node["components"] = nlohmann::json::array(
        {{{"type", "DataContext"}}, {{"type", standIn.component}}, {{"type", "VisibilityBinding"}, {"path", "UIState"}}});
    node.erase("children");
  }
  return plat::ui::Template::FromJson(tree, std::string(name));
}

// The package's battle screen with the component registered as "TestDrivePanel" (each
// test program registers its own) standing in for the piloting panel, which would
// take a flagship into every battle.
inline std::shared_ptr<const plat::ui::Template> BattleScreenTemplate() {
  return PackageTemplateWithStandIns("Battle", {{"Layout/DrivePanel", "TestDrivePanel"}});
}

}  // namespace testing_support
