#pragma once
// The item fixture rows of tests/data/tables added to a table set: the equipment
// line 10701 to 10703 with the defence, population and ship items, materials 3001
// to 3004, buff items 909 and 910 (merged into the props table), hourglasses 51
// and 52 and the material-shop goods 40 to 43.
#include <memory>

#include "core/tables/SampleFactory.h"
#include "tests/support/DefenceTables.h"
#include "tests/support/MaterialShopRows.h"

namespace testing_support {

inline void addItemTables(SampleFactory& t) {
  for (const Equipment& r : readFixtureRows<Equipment>("sample.equipment.xml")) {
    t.equipmentSample.Add(std::make_shared<Equipment>(r));
  }
  for (const Props& r : readFixtureRows<Props>("sample.props.xml")) t.propsSample.Add(std::make_shared<Props>(r));
  for (const Gear& r : readFixtureRows<Gear>("sample.gear.xml")) t.propsSample.Add(std::make_shared<Gear>(r));
  for (const TimeHourglass& r : readFixtureRows<TimeHourglass>("sample.timehourglass.xml")) {
    t.timeHourglassSample.Add(std::make_shared<TimeHourglass>(r));
  }
  addMaterialShopGoods(t);
}

}  // namespace testing_support
