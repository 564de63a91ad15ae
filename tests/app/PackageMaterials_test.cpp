// The sample package's material list holds every material its templates, its rows and
// the code name, and the templates of the components that wear materials name them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "battle/buffs/BlueMapSelfBuffs.h"
#include "platform/render/Material.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackageMaterials.h"
#include "tests/support/PackageTemplates.h"

namespace {

namespace fs = std::filesystem;

// The material fields each component reads from its template, which every template of
// the component gives.
const std::map<std::string, std::vector<std::string>> kMaterialFields = {
    {"SpaceStationBehaviour", {"holo"}},
    {"BuildingBehaviour", {"holo"}},
    {"ShipBehaviour", {"blueMaterial", "redMaterial", "hideMaterial", "track_red"}},
    {"StarShipBehavior", {"blueMaterial", "redMaterial", "hideMaterial", "track_red"}},
    {"GuardBehaviour", {"hideMaterial"}},
};

// One use of a material: its name and the place that names it, for the failure text. For templates
// the part of where after the last space is also read by the test, so it must stay a label without
// spaces.
struct Named {
  std::string name;
  std::string where;
};

// Walks a template's objects depth first and appends to out. The path grows by one name per level,
// as in "ui/a.json/Root/Child", with "?" for an object without a name.
void collect(const nlohmann::json& node, const std::string& where, std::vector<Named>& out) {
  if (!node.is_object()) return;
  const std::string at = where + "/" + node.value("name", std::string("?"));
  for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
    const std::string type = component.value("type", std::string());
    // A renderer may go without a material list, unlike the fields below, whose absence is a
    // failure.
    if (type == "Renderer" && component.contains("materials")) {
      for (const nlohmann::json& name : component["materials"]) out.push_back({name.get<std::string>(), at + " Renderer"});
    }
    const auto fields = kMaterialFields.find(type);
    if (fields == kMaterialFields.end()) continue;
    for (const std::string& field : fields->second) {
      // Reports the missing field and goes on, so one run shows all gaps.
      if (!component.contains(field) || !component[field].is_string()) {
        ADD_FAILURE() << at << ": " << type << " names no material in \"" << field << "\"";
        continue;
      }
      out.push_back({component[field].get<std::string>(), at + " " + type + "." + field});
    }
  }
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) collect(child, at, out);
}

std::vector<Named> templateMaterials() {
  std::vector<Named> named;
  const fs::path root = testing_support::PackageRoot();
  // The empty name stands for the package's root itself. The iterator does not descend, so
  // templates in deeper folders are not read.
  for (const char* folder : {"", "ui", "SceneObj"}) {
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      if (entry.path().extension() != ".json" || entry.path().filename() == "materials.json") continue;
      std::ifstream in(entry.path());
      collect(nlohmann::json::parse(in), fs::relative(entry.path(), root).generic_string(), named);
    }
  }
  return named;
}

// Skins name their hull material by "path"; vulnerability effects (type 37) list their
// looks after the '|' of "parm3".
std::vector<Named> rowMaterials() {
  std::vector<Named> named;
  const fs::path root = testing_support::PackageRoot();
  pugi::xml_document skins;
  EXPECT_TRUE(skins.load_file((root / "sample.skin.xml").c_str()));
  for (const pugi::xml_node row : skins.document_element().children()) {
    const std::string path = row.attribute("path").as_string();
    if (!path.empty()) named.push_back({path, std::string("skin ") + row.attribute("sid").as_string()});
  }
  pugi::xml_document effects;
  EXPECT_TRUE(effects.load_file((root / "sample.battleeffect.xml").c_str()));
  for (const pugi::xml_node row : effects.document_element().children()) {
    if (row.attribute("type").as_int() != 37) continue;
    const std::string parm = row.attribute("parm3").as_string();
    const std::size_t bar = parm.find('|');
    if (bar == std::string::npos) continue;
    // The added comma ends the last name too, so the loop needs no special case after it. "x|a,,b"
    // becomes "a,,b,", which yields a and b; the empty piece between the commas is dropped.
    std::string names = parm.substr(bar + 1) + ",";
    for (std::size_t start = 0, comma; (comma = names.find(',', start)) != std::string::npos; start = comma + 1) {
      if (comma > start) named.push_back({names.substr(start, comma - start), std::string("effect ") + row.attribute("sid").as_string()});
    }
  }
  return named;
}

TEST(PackageMaterials, TheListHoldsEveryMaterialTheTemplatesRowsAndCodeName) {
  // Declared before the materials, so that warnings logged while they are set up count as well.
  testing_support::LogCapture log;
  testing_support::PackageMaterials materials;
  std::vector<Named> named = templateMaterials();
  std::set<std::string> types;
  // Keeps what follows the last space: "ui/a.json/Root ShipBehaviour.blueMaterial" gives
  // "ShipBehaviour.blueMaterial", even if an object's name contains spaces. It runs before the row
  // materials join, whose labels end in a sid instead.
  for (const Named& n : named) types.insert(n.where.substr(n.where.rfind(' ') + 1));
  for (const char* field : {"SpaceStationBehaviour.holo", "ShipBehaviour.blueMaterial", "StarShipBehavior.hideMaterial",
                            "GuardBehaviour.hideMaterial", "Renderer"}) {
    // Guards against a walk that found nothing, for example after a component type was renamed;
    // the loads below would then pass without having tested those templates.
    EXPECT_TRUE(types.contains(field)) << "no package template names a material in " << field;
  }
  for (Named& n : rowMaterials()) named.push_back(std::move(n));
  // This name stands only in code, so neither walk can find it.
  named.push_back({BlueMapCloneBuff::kCloneMaterial, "the clone buff's look"});
  for (const Named& n : named) EXPECT_NE(plat::MaterialLibrary::Load(n.name), nullptr) << n.where << " names \"" << n.name << "\"";
  // Checked after all loads, so a warning logged during any of them fails the test even when each
  // returned a material.
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

}  // namespace
