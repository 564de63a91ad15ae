/*
 * Checks the icon path looked up for a blueprint record that has only its row id set. The ship
 * type comes from the table row, so 207 leads to the type 2 ship, while an unknown row or type
 * gives no value.
 */
#include "base/blueprints/BlueprintShipIcon.h"

#include <gtest/gtest.h>

#include "core/tables/rows/Items.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/support/TableRows.h"

namespace {

TEST(BlueprintShipIcon, TheYardShipOfTheRowsType) {
  blueprint_tests::BlueprintRig rig;
  auto typeless = testing_support::row<Blueprint>(150);  // a row for ship type 0
  rig.tables->blueMapsSample.Add(typeless);
  struct Case {
    std::int16_t sid;
    std::optional<std::string> icon;
  };
  for (const Case& c : {Case{103, "IC_build_1_01"}, Case{207, "IC_build_2_01"}, Case{999, std::nullopt}, Case{150, std::nullopt}}) {
    Blueprint record;
    record.sid = c.sid;
    EXPECT_EQ(GetShipIconPathBySid(record), c.icon) << c.sid;
  }
}

}  // namespace
