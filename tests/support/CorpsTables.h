#pragma once
// The corps tables of tests/data/tables (levels, positions, techs and corps ships,
// the ships merged into the ship table), installed as the process's tables (call
// SampleFactoryComponent::setTables(nullptr) after), or added to other tables from
// another folder of tests/data, such as the sample package's.
#include <memory>
#include <string>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "tests/support/FixtureRows.h"

namespace testing_support {

// The four corps tables of the folder into the tables given.
inline void addCorpsTables(SampleFactory& tables, const std::string& folder = "tables") {
  tables.corpsSample = readFixtureRows<Corps>("sample.corps.xml", folder);
  tables.corpsPositionSample = readFixtureRows<CorpsPosition>("sample.corpsposition.xml", folder);
  tables.corpsTechSample = readFixtureRows<CorpsTech>("sample.corpstech.xml", folder);
  tables.shipSample.Combine(readFixtureRows<CorpsShip>("sample.corpsship.xml", folder));
}

inline std::shared_ptr<SampleFactory> installCorpsTables() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  addCorpsTables(*tables);
  SampleFactoryComponent::setTables(tables);
  return tables;
}

}  // namespace testing_support
