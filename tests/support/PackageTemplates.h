#pragma once
// Panel templates of the test package (tests/data/package/ui) as JSON, and the
// variants a test makes of one without writing the tree again: a sub-tree taken out
// as a template of its own, or sub-panels the test does not exercise stood in for by
// one small component each (their objects keep their names and places, their own
// components and children give way).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/ui/template/Template.h"

namespace testing_support {

inline std::filesystem::path PackageRoot() { return std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package"; }

// True when the test package holds a template file for the path, where the loader
// looks for one: at the package's root or in its "ui" folder.
inline bool PackageHoldsTemplate(std::string_view path) {
  if (path.empty()) return false;
  const std::filesystem::path root = PackageRoot();
  const std::string file = std::string(path) + ".json";
  std::error_code error;
  return std::filesystem::is_regular_file(root / file, error) || std::filesystem::is_regular_file(root / "ui" / file, error);
}

// The names of the templates the package holds in one of its folders ("" for its root,
// "ui" for the panels), in order: what PackageHoldsTemplate answers true for there.
inline std::vector<std::string> PackageTemplateNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(PackageRoot() / folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".json") names.push_back(it->path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Fails the running test when a template a test writes takes a name the package holds:
// the package's is the one definition of that template, and a fixture carries a name
// of its own.
inline void ExpectFixtureName(std::string_view path) {
  if (PackageHoldsTemplate(path)) {
    ADD_FAILURE() << "a test writes the template \"" << path
                  << "\", which the package holds: load the package's, or name the fixture after the fault it shows";
  }
}

// The package's template "<name>.json", at its root or else in its "ui" folder as the
// loader finds it; throws when it is missing or malformed.
inline nlohmann::json PackageTemplateJson(std::string_view name) {
  const std::filesystem::path root = PackageRoot();
  const std::string file = std::string(name) + ".json";
  std::error_code error;
  const std::filesystem::path path =
      std::filesystem::is_regular_file(root / file, error) ? root / file : root / "ui" / file;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("no package template " + path.string());
  return nlohmann::json::parse(in);
}

// The package's template of the path, or none when the package holds no template of
// that name: a rig's template source asks it first, so that what the rig writes
// itself never takes a name the package holds.
inline std::shared_ptr<const plat::ui::Template> PackageTemplateOrNone(std::string_view path) {
  if (!PackageHoldsTemplate(path)) return nullptr;
  return plat::ui::Template::FromJson(PackageTemplateJson(path), std::string(path));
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

// The package's template of the name stood in for: its root object with the
// components given in place of its own, and no children. For a panel or object a test
// does not exercise (or one whose view a test shows missing).
inline std::shared_ptr<const plat::ui::Template> PackageStandIn(std::string_view name, nlohmann::json components) {
  nlohmann::json root = PackageTemplateJson(name);
  root["components"] = std::move(components);
  root.erase("children");
  return plat::ui::Template::FromJson(root, std::string(name));
}

// The same, keeping the objects at the paths of child names ("MenuBG/Station") with their
// components, and the objects above them with their places only.
inline std::shared_ptr<const plat::ui::Template> PackageStandInKeeping(std::string_view name, nlohmann::json components,
                                                                       const std::vector<std::string>& keptPaths) {
  nlohmann::json root = PackageTemplateJson(name);
  root["components"] = std::move(components);
  struct Prune {
    const std::vector<std::string>& kept;
    void operator()(nlohmann::json& node, const std::string& at) const {
      if (!node.contains("children")) return;
      nlohmann::json children = nlohmann::json::array();
      for (nlohmann::json& child : node["children"]) {
        const std::string path = at.empty() ? child.value("name", "") : at + "/" + child.value("name", "");
        bool exact = false, above = false;
        for (const std::string& k : kept) {
          exact = exact || k == path;
          above = above || k.starts_with(path + "/");
        }
        if (!exact && !above) continue;
        if (!exact) child["components"] = nlohmann::json::array();
        (*this)(child, path);
        children.push_back(std::move(child));
      }
      node["children"] = std::move(children);
    }
  };
  Prune{keptPaths}(root, "");
  return plat::ui::Template::FromJson(root, std::string(name));
}

// A panel the test does not open, stood in for by a probe component under a data context.
inline std::shared_ptr<const plat::ui::Template> PackageStandInPanel(std::string_view name, std::string_view probeComponent) {
  return PackageStandIn(name, nlohmann::json::array({{{"type", "DataContext"}}, {{"type", std::string(probeComponent)}}}));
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
