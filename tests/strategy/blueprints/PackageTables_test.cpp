#include <gtest/gtest.h>

#include <memory>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Display.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "strategy/blueprints/BlueMapProperty.h"
#include "tests/support/FixtureRows.h"

namespace {

using testing_support::readFixtureRows;

// Every attribute row of a blueprint finds the colour row of its ship's first level:
// without one the row shows no value and cannot be chosen for a re-roll.
TEST(PackageTables, EveryShipHasAColourRow) {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  tables->shipSample = readFixtureRows<Ship>("sample.ship.xml", "package");
  tables->propertycolor = readFixtureRows<PropertyColor>("sample.propertycolor.xml", "package");
  SampleFactoryComponent::setTables(tables);
  const Blueprint blueprint;
  ASSERT_FALSE(tables->shipSample.empty());
  for (const auto& ship : tables->shipSample) {
    EXPECT_NE(tables->propertycolor.get(static_cast<std::int16_t>(ship.sid - ship.level + 1)), nullptr) << ship.sid;
    for (std::int16_t key : {11, 12, 13, 15, 16}) {
      BlueMapProperty row(key, 1.0f, &ship, 2, blueprint);
      EXPECT_NE(row.PropertyLable(), "") << ship.sid << " key " << key;
      EXPECT_EQ(row.ChooseIndex(), std::to_string(key)) << ship.sid;
    }
  }
  SampleFactoryComponent::setTables(nullptr);
}

}  // namespace
