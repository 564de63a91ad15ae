#pragma once
// The corps tables of tests/data/tables (levels, positions, techs and corps ships,
// the ships merged into the ship table), installed as the process's tables. Call
// SampleFactoryComponent::setTables(nullptr) after.
#include <memory>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "tests/support/FixtureRows.h"

namespace testing_support {

inline std::shared_ptr<SampleFactory> installCorpsTables() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  tables->corpsSample = readFixtureRows<Corps>("sample.corps.xml");
  tables->corpsPositionSample = readFixtureRows<CorpsPosition>("sample.corpsposition.xml");
  tables->corpsTechSample = readFixtureRows<CorpsTech>("sample.corpstech.xml");
  tables->shipSample.Combine(readFixtureRows<CorpsShip>("sample.corpsship.xml"));
  SampleFactoryComponent::setTables(tables);
  return tables;
}

}  // namespace testing_support
