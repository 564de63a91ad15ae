#pragma once
// The boss raid's rows from its fixture package (tests/data/bossraid) added to loaded
// tables: the bosses, their monsters, the boss stations and the award props. A row
// whose id the tables already hold keeps the tables' own. Header-only: it needs the
// core library, which only the test executables and tools that include it link.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "core/tables/SampleFactory.h"
#include "core/tables/TableXml.h"
#include "platform/res/Package.h"

namespace testing_support {

inline std::filesystem::path bossRaidPackageDir() { return std::filesystem::path(CORVANE_TEST_DATA_DIR) / "bossraid"; }

template <class Row>
void addMissingRows(const plat::Package& package, const std::string& file, SampleContext<Row>& table) {
  // The document points into the text it parsed: both live until the rows are read.
  std::string text = package.readText(file);
  pugi::xml_document document;
  if (!document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
    throw std::runtime_error("boss raid fixtures: " + file + " does not parse");
  }
  pugi::xml_node root = tablexml::tableRoot(document);
  for (pugi::xml_node element = root.first_child(); element;) {
    const pugi::xml_node next = element.next_sibling();
    if (table.get(static_cast<std::int16_t>(element.attribute("sid").as_int()))) root.remove_child(element);
    element = next;
  }
  tablexml::readRows(document, table);
}

inline void addBossRaidRows(SampleFactory& tables) {
  const plat::Package package(bossRaidPackageDir());
  addMissingRows(package, "sample.corpsboss.xml", tables.corpsBossSample);
  addMissingRows(package, "sample.corpsbossmonster.xml", tables.corpsBossMonsterSample);
  addMissingRows(package, "sample.colonizestation.xml", tables.colonizeStation);
  addMissingRows(package, "sample.props.xml", tables.propsSample);
}

}  // namespace testing_support
