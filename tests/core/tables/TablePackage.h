#pragma once
// A package of text assets for loader tests: fixtures from tests/data/tables
// (kept as plain XML, scrambled here as the packaged tables are) and texts
// given inline.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/tables/TableScramble.h"
#include "core/tables/TableSettings.h"
#include "core/tables/TextAssets.h"

namespace testing_support {

inline std::string tableFixture(const std::string& file) {
  std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/tables/" + file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class TablePackage {
 public:
  explicit TablePackage(TableSettings settings = {}) : settings_(settings) {}

  const TableSettings& settings() const { return settings_; }

  // The asset of a table file ("sample.ammo.xml" is the asset "sample.ammo"), scrambled.
  void addTable(const std::string& file, const std::string& xml) {
    assets_[assetName(file)] = scramble(xml, tableKey(settings_.seed));
  }
  void addFixtureTable(const std::string& file) { addTable(file, tableFixture(file)); }
  void addPlain(const std::string& file, const std::string& text) { assets_[assetName(file)] = text; }

  TextAssetReader reader() const {
    return [assets = assets_](std::string_view name) -> std::optional<std::string> {
      auto it = assets.find(std::string(name));
      if (it == assets.end()) return std::nullopt;
      return it->second;
    };
  }

 private:
  static std::string assetName(std::string file) { return file.substr(0, file.rfind(".xml")); }

  TableSettings settings_;
  std::map<std::string, std::string> assets_;
};

}  // namespace testing_support
