#include "core/tables/rows/MapRows.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/tables/TableXml.h"
#include "platform/sys/FileIo.h"

namespace {

TEST(FieldStarRow, TheStarsFlagshipRowIsReadAndAbsentMeansNone) {
  std::string text =
      plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/tables/sample.fieldstar.xml", 1 << 16).bytes;
  pugi::xml_document document;
  tablexml::parse(document, text);
  SampleContext<FieldStar> table;
  tablexml::readRows(document, table);
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table.get(7)->starShipID, 900);
  EXPECT_EQ(table.get(7)->name, "star_7");
  EXPECT_EQ(table.get(8)->starShipID, 0);
}

}  // namespace
