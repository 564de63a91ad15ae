// The sample package's language file has a text for every key its table rows and its
// templates name, so a row or a template added without its words fails here; the
// materials its goods and lucky boxes hand out are rows of its props table; the
// templates its rows name, or the client builds from their fields, are in it; and the
// package carries the intro movie's scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "login/package/PackageDownload.h"
#include "platform/bind/LocalizeFormat.h"
#include "platform/res/Package.h"
#include "platform/ui/template/Template.h"
#include "tests/support/PackageTemplates.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPackage = fs::path(CORVANE_TEST_DATA_DIR) / "package";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string, std::less<>> englishKeys() {
  std::set<std::string, std::less<>> keys;
  const nlohmann::json table = nlohmann::json::parse(readFile(kPackage / "localization" / "EN.json"));
  for (const auto& [key, text] : table.items()) {
    if (text.is_string() && !text.get<std::string>().empty()) keys.insert(key);
  }
  return keys;
}

// The row fields the screens show as words, by table file and row element.
struct RowTexts {
  const char* table;
  const char* row;
  std::vector<const char*> fields;
};
const RowTexts kRowTexts[] = {
    {"achievement", "Achievement", {"name", "info"}},
    {"ammo", "Ammo", {"name", "info"}},
    {"ammotech", "AmmoTech", {"name"}},
    {"battleeffect", "BattleEffect", {"name"}},
    {"centerbuilding", "CenterBuilding", {"name", "bldInfo"}},
    {"chapter", "Chapter", {"name"}},
    {"character", "Character", {"name", "describe"}},
    {"colonizestation", "ColonizeStation", {"name"}},
    {"corps", "Corps", {"name"}},
    {"corpsboss", "CorpsBoss", {"name", "tips"}},
    {"corpsbossmonster", "CorpsBossMonster", {"tips"}},
    {"corpsposition", "CorpsPosition", {"name", "info"}},
    {"corpsship", "CorpsShip", {"name"}},
    {"corpstech", "CorpsTech", {"name"}},
    {"fieldstar", "FieldStar", {"name", "info"}},
    {"fort", "Fort", {"name", "tips"}},
    {"goods", "Goods", {"name", "tip2"}},
    {"guardSatellite", "GuardSatellite", {"name", "skillTip1"}},
    {"luckybox", "LuckyBox", {"name"}},
    {"militaryrank", "MilitaryRank", {"name"}},
    {"mission", "Mission", {"name", "info"}},
    {"monthcard", "MonthCard", {"name"}},
    {"props", "Props", {"name"}},
    {"refinebuilding", "RefineBuilding", {"name", "bldInfo"}},
    {"refineship", "RefineShip", {"name"}},
    {"ship", "Ship", {"name"}},
    {"tipInfo", "TipInfo", {"name", "tip"}},
};

// "$key$" keys in every text of a template.
void collectDollarKeys(const nlohmann::json& node, std::vector<std::string>& keys) {
  if (node.is_string()) {
    plat::bind::LocalizeFormat(node.get<std::string>(), [&keys](std::string_view key) -> std::optional<std::string> {
      keys.emplace_back(key);
      return std::nullopt;
    });
  } else if (node.is_object() || node.is_array()) {
    for (const auto& child : node) collectDollarKeys(child, keys);
  }
}

// Calls each(where, value) for every value the fields of the tables' rows give that is not
// empty ("sample.T.xml row SID FIELD" where); the number of them.
template <class Each>
std::size_t forEachRowValue(const std::vector<RowTexts>& tables, Each each) {
  std::size_t values = 0;
  for (const RowTexts& texts : tables) {
    const fs::path file = kPackage / (std::string("sample.") + texts.table + ".xml");
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(file.c_str())) << file;
    for (pugi::xml_node row : document.child("objects").children(texts.row)) {
      for (const char* field : texts.fields) {
        const std::string value = row.attribute(field).as_string();
        if (value.empty()) continue;
        ++values;
        each(file.filename().string() + " row " + row.attribute("sid").as_string() + " " + field, value);
      }
    }
  }
  return values;
}

TEST(SamplePackage, EveryRowKeyHasItsText) {
  const auto english = englishKeys();
  const std::size_t checked = forEachRowValue({std::begin(kRowTexts), std::end(kRowTexts)},
                                              [&](const std::string& where, const std::string& key) {
                                                EXPECT_TRUE(english.contains(key)) << where << " \"" << key << "\" has no text";
                                              });
  EXPECT_GT(checked, 50u) << "the tables' rows were read";
}

// The package update's stage lines and warnings are keys the code names, not rows or
// templates: each has its text.
TEST(SamplePackage, ThePackageUpdatesKeysHaveTheirTexts) {
  const auto english = englishKeys();
  for (const char* key : {kPackageDownloadKey, kPackageInstallPreKey, kPackageDownloadFailedKey, kPackageInstallFailedKey})
    EXPECT_TRUE(english.contains(key)) << "\"" << key << "\" has no text";
}

TEST(SamplePackage, EveryTemplateKeyHasItsText) {
  const auto english = englishKeys();
  std::size_t checked = 0;
  for (const fs::path& folder : {kPackage, kPackage / "ui", kPackage / "SceneObj"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      std::vector<std::string> keys;
      collectDollarKeys(nlohmann::json::parse(readFile(entry.path())), keys);
      for (const std::string& key : keys) {
        ++checked;
        EXPECT_TRUE(english.contains(key)) << entry.path().filename() << " names \"$" << key << "$\", which has no text";
      }
    }
  }
  EXPECT_GT(checked, 5u) << "the templates' keys were read";
}

// The non-empty pieces of a text between any of the separators.
std::vector<std::string> pieces(std::string_view text, std::string_view separators) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A goods row's contents ("id:count,...") and a lucky box's shown materials
// ("id,id|id") name props rows; a missing row leaves the gift's cell out.
TEST(SamplePackage, EveryMaterialGoodsAndLuckyBoxesNameIsAPropsRow) {
  const auto rows = [](const char* table, const char* row, const char* contents) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file((kPackage / (std::string("sample.") + table + ".xml")).c_str())) << table;
    std::vector<std::pair<std::string, std::string>> out;  // sid, then the row's attributes as one text
    for (pugi::xml_node node : document.child("objects").children(row)) {
      out.emplace_back(node.attribute("sid").as_string(), std::string(node.attribute(contents).as_string()) + "|" +
                                                              node.attribute("showMaterial").as_string());
    }
    return out;
  };
  std::set<std::string, std::less<>> props;
  for (const auto& [sid, unused] : rows("props", "Props", "gearId")) props.insert(sid);
  std::size_t checked = 0;
  // The goods table writes its contents under "gearid", the lucky boxes under "gearId".
  for (const auto& [table, row, contents] : {std::tuple{"goods", "Goods", "gearid"}, std::tuple{"luckybox", "LuckyBox", "gearId"}}) {
    for (const auto& [sid, named] : rows(table, row, contents)) {
      for (const std::string& entry : pieces(named, ",|")) {
        const std::string material = entry.substr(0, entry.find(':'));
        ++checked;
        EXPECT_TRUE(props.contains(material)) << table << " row " << sid << " names material " << material
                                              << ", which the props table lacks";
      }
    }
  }
  EXPECT_GT(checked, 3u) << "the goods' and boxes' materials were read";
}

// The rows whose field the client hands the template cache as it stands (a template path):
// every value the package's rows give is a template of the package, or the model, effect
// or building it names is never made. Names built from a row and something else (a ship's
// "{path}_0{level}") are the next test's.
TEST(SamplePackage, EveryTemplateARowNamesIsInThePackage) {
  const std::vector<RowTexts> named = {
      {"colonizestation", "ColonizeStation", {"path"}},  // the colonize ship's model
      {"ammo", "Ammo", {"path"}},                        // the weapon factory's model
      {"weapon", "Weapon", {"ammoType"}},                // the shot a weapon fires
      // A buff's effect on its holder, its releaser's, a station skill's effect.
      {"battleeffect", "BattleEffect", {"path", "releaserPath", "parm4"}},
      // The building's model on its base.
      {"factorybuilding", "FactoryBuilding", {"path"}},
      {"storebuilding", "StoreBuilding", {"path"}},
      {"techbuilding", "TechBuilding", {"path"}},
      {"tacticsweaponbuilding", "TacticsWeaponBuilding", {"path"}},
      {"ammunitionbuilding", "AmmunitionBuilding", {"path"}},
      {"refinebuilding", "RefineBuilding", {"path"}},  // the refinery's model on its station
      {"fort", "Fort", {"path"}},            // the turret factory's model
      {"guardSatellite", "GuardSatellite", {"path"}},  // the guard's model (its kind is not 1)
      {"corpsship", "CorpsShip", {"path"}},  // the corps ship stage's model
      // A blueprint's flames on its ship; the sounds a unit jumps in, dies and fires with.
      {"ship", "Ship", {"blueprintEffectPath", "jumpSound", "destroySound"}},
      {"fort", "Fort", {"destroySound"}},
      {"guardSatellite", "GuardSatellite", {"destroySound"}},
      {"weapon", "Weapon", {"fireSound", "hitSound"}},
  };
  const std::size_t checked = forEachRowValue(named, [](const std::string& where, const std::string& name) {
    EXPECT_TRUE(testing_support::PackageHoldsTemplate(name))
        << where << " names the template \"" << name << "\", which the package lacks";
  });
  EXPECT_GT(checked, 10u) << "the tables' rows were read";
}

// The first of the row's fields that is not empty ("" when all are).
std::string firstOf(const pugi::xml_node& row, std::initializer_list<const char*> fields) {
  for (const char* field : fields) {
    if (const std::string value = row.attribute(field).as_string(); !value.empty()) return value;
  }
  return {};
}

bool kindIn(const pugi::xml_node& row, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), row.attribute("kind").as_int()) != kinds.end();
}

// "{stem}_0{n}" for each model stage from first to last: a ship stage model's name.
std::vector<std::string> staged(const std::string& stem, int first, int last) {
  std::vector<std::string> out;
  if (stem.empty()) return out;
  for (int n = first; n <= last; ++n) out.push_back(stem + "_0" + std::to_string(n));
  return out;
}

// A ship's model stages: 1 to 5 by its equipment, 6 on the modification page.
constexpr int kLastShipStage = 6;

// The value of a component's field in a package template ("" when the template, the
// component or the field is not there).
std::string templateField(const std::string& name, const char* component, const char* field) {
  if (!testing_support::PackageHoldsTemplate(name)) return {};
  const nlohmann::json tree = testing_support::PackageTemplateJson(name);
  for (const nlohmann::json& c : tree.value("components", nlohmann::json::array())) {
    if (c.value("type", "") == component && c.contains(field)) return c[field].dump();
  }
  return {};
}

// A family of template names the client builds from a row's fields and something else: the
// names a row gives (none for a row outside the family). A family built from a range alone
// has no table and is asked once with an empty row.
struct BuiltNames {
  const char* family;
  const char* table;
  const char* row;
  std::function<std::vector<std::string>(const pugi::xml_node&)> names;
};

const BuiltNames kBuiltNames[] = {
    // The battle factory's ship, also the model of a map fleet's ships: kinds 1, 7 and 8 take
    // their stage, every other kind its path as it stands.
    {"a ship's model, {path}_0{stage}", "ship", "Ship",
     [](const pugi::xml_node& row) {
       const std::string path = row.attribute("path").as_string();
       if (!kindIn(row, {1, 7, 8})) return path.empty() ? std::vector<std::string>{} : std::vector<std::string>{path};
       return staged(path, 1, kLastShipStage);
     }},
    // The shipyard lists kinds 1 and 8: its stage shows the chosen ship at its stage, and the
    // equipment page the stage below and above it, up to the modification's.
    {"a ship on the shipyard's stage, {shipYardShowPath or path}_0{stage} and {displayPah or path}_0{stage}", "ship",
     "Ship",
     [](const pugi::xml_node& row) {
       if (!kindIn(row, {1, 8})) return std::vector<std::string>{};
       std::vector<std::string> out = staged(firstOf(row, {"shipYardShowPath", "path"}), 1, kLastShipStage);
       const std::vector<std::string> equipped = staged(firstOf(row, {"displayPah", "path"}), 1, kLastShipStage);
       out.insert(out.end(), equipped.begin(), equipped.end());
       return out;
     }},
    {"a guard of kind 1, {path}_0{modelLevel}", "guardSatellite", "GuardSatellite",
     [](const pugi::xml_node& row) {
       if (!kindIn(row, {1})) return std::vector<std::string>{};
       const int level = std::max(row.attribute("modelLevel").as_int(), 1);  // 0 keeps the first stage
       return staged(row.attribute("path").as_string(), level, level);
     }},
    // The chest model names its effects after its chest's index.
    {"a lucky box's chest, Box_{quality}, and its effects Box_normal_{index}, Box_open_{index}, Box_fall_{1 or 2}",
     "luckybox", "LuckyBox",
     [](const pugi::xml_node& row) {
       std::vector<std::string> out{"Box_" + std::to_string(row.attribute("quality").as_int())};
       const std::string index = templateField(out.front(), "ChestBehavior", "index");
       if (!index.empty()) {
         out.push_back("Box_normal_" + index);
         out.push_back("Box_open_" + index);
         out.push_back(index == "1" ? "Box_fall_1" : "Box_fall_2");
       }
       return out;
     }},
    {"a colonize march's model, ColonizeShip_low_{icon}", "colonizestation", "ColonizeStation",
     [](const pugi::xml_node& row) {
       const std::string icon = row.attribute("icon").as_string();
       return icon.empty() ? std::vector<std::string>{} : std::vector<std::string>{"ColonizeShip_low_" + icon};
     }},
    // Any other type logs an error and plays nothing.
    {"a colonize ship's shape-switch sounds, {yz|tq|hm by type}_AttackToDefend and _DefendToAttack",
     "colonizestation", "ColonizeStation",
     [](const pugi::xml_node& row) {
       static constexpr const char* kPrefix[] = {"yz", "tq", "hm"};
       const int type = row.attribute("type").as_int();
       if (type < 1 || type > 3) return std::vector<std::string>{};
       const std::string prefix = kPrefix[type - 1];
       return std::vector<std::string>{prefix + "_AttackToDefend", prefix + "_DefendToAttack"};
     }},
    // The station shows the centre's level, and the next level's model while it upgrades.
    {"the centre's model, Hatchery_core_{level} and Hatchery_core_{level + 1}", "centerbuilding", "CenterBuilding",
     [](const pugi::xml_node& row) {
       const int level = row.attribute("level").as_int();
       return std::vector<std::string>{"Hatchery_core_" + std::to_string(level), "Hatchery_core_" + std::to_string(level + 1)};
     }},
    // Worn on a station's slot; a quality outside 1 to 4 shows no effect.
    {"an equipment's wear effect, UI_Eff_Equip_{white|blue|purple|orange by quality}", "equipment", "Equipment",
     [](const pugi::xml_node& row) {
       static constexpr const char* kColour[] = {"white", "blue", "purple", "orange"};
       const int quality = row.attribute("quality").as_int();
       if (quality < 1 || quality > 4) return std::vector<std::string>{};
       return std::vector<std::string>{std::string("UI_Eff_Equip_") + kColour[quality - 1]};
     }},
    {"a map march line's spare fleet models, SLG_CS_0{1 to 3}", nullptr, nullptr,
     [](const pugi::xml_node&) { return staged("SLG_CS", 1, 3); }},
};

// The names the client builds from the rows' fields, over every row of the sample tables:
// each is a template of the package, or the model, chest or sound it names is never made.
TEST(SamplePackage, EveryTemplateNameBuiltFromARowIsInThePackage) {
  std::size_t checked = 0;
  for (const BuiltNames& built : kBuiltNames) {
    std::vector<std::pair<std::string, std::string>> names;  // where, then the name
    if (!built.table) {
      for (const std::string& name : built.names(pugi::xml_node())) names.emplace_back("its range", name);
    } else {
      const fs::path file = kPackage / (std::string("sample.") + built.table + ".xml");
      pugi::xml_document document;
      ASSERT_TRUE(document.load_file(file.c_str())) << file;
      for (pugi::xml_node row : document.child("objects").children(built.row)) {
        const std::string where = file.filename().string() + " row " + row.attribute("sid").as_string();
        for (const std::string& name : built.names(row)) names.emplace_back(where, name);
      }
    }
    for (const auto& [where, name] : names) {
      ++checked;
      EXPECT_TRUE(testing_support::PackageHoldsTemplate(name))
          << built.family << ": " << where << " gives \"" << name << "\", which the package lacks";
    }
  }
  EXPECT_GT(checked, 30u) << "the tables' rows were read";
}

// The intro movie shows "Scene1" to "Scene4" in turn; a missing one ends it early.
TEST(SamplePackage, TheIntroMovieHasItsFourScenesEachWithItsCamera) {
  const plat::Package package(kPackage);
  for (int scene = 1; scene <= 4; ++scene) {
    const std::string name = "Scene" + std::to_string(scene);
    const auto pattern = plat::ui::Template::Load(package, name);
    ASSERT_NE(pattern, nullptr) << name;
    EXPECT_EQ(pattern->root().name, name);
    const auto& children = pattern->root().children;
    const bool filmed = std::any_of(children.begin(), children.end(), [](const plat::ui::TemplateNode& child) {
      return std::any_of(child.components.begin(), child.components.end(),
                         [](const plat::ui::TemplateComponent& c) { return c.type == "Camera"; });
    });
    EXPECT_TRUE(filmed) << name << " has no camera";
  }
}

}  // namespace
