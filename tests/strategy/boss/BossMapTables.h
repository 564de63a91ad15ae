#pragma once
// The fixture package's boss monsters and their stations, plus monster 202 whose
// station row (9999) is missing: the tables the boss map's cells and list rows read.
#include <filesystem>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/tables/SampleFactory.h"
#include "core/tables/TableXml.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Corps.h"
#include "platform/res/Package.h"
#include "tests/support/TableRows.h"

namespace boss_raid_tests {

namespace detail {
template <class Row>
void readBossRaidTable(const std::string& file, SampleContext<Row>& table) {
  std::string text = plat::Package(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "bossraid").readText(file);
  pugi::xml_document document;
  tablexml::parse(document, text);
  tablexml::readRows(document, table);
}
}  // namespace detail

inline std::shared_ptr<SampleFactory> bossMapTables() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  detail::readBossRaidTable("sample.corpsbossmonster.xml", tables->corpsBossMonsterSample);
  detail::readBossRaidTable("sample.colonizestation.xml", tables->colonizeStation);
  auto stationless = testing_support::row<CorpsBossMonster>(202);
  stationless->coloSid = 9999;
  tables->corpsBossMonsterSample.Add(stationless);
  return tables;
}

}  // namespace boss_raid_tests
