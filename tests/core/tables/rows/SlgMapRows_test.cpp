#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/tables/TableXml.h"
#include "core/tables/rows/MapRows.h"
#include "platform/sys/FileIo.h"

namespace {

template <class Row>
SampleContext<Row> readTable(const std::string& file) {
  std::string text = plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/tables/" + file, 1 << 16).bytes;
  pugi::xml_document document;
  tablexml::parse(document, text);
  SampleContext<Row> table;
  tablexml::readRows(document, table);
  return table;
}

TEST(SlgMapRows, CellKindsWithAndWithoutAViewAndTheFortressKind) {
  const auto cells = readTable<SlgGridConfig>("sample.slggridconfig.xml");
  ASSERT_EQ(cells.Count(), 2u);
  const auto fortress = cells.get(10);
  EXPECT_EQ(fortress->level, 4);
  EXPECT_EQ(fortress->Type, 10);
  EXPECT_EQ(fortress->resource, 2500);
  EXPECT_EQ(fortress->modelName, "SLG_Fortress_01");
  EXPECT_EQ(fortress->conversion, 12000);
  EXPECT_TRUE(cells.get(11)->modelName.empty()) << "no neutral view";

  const auto forts = readTable<SlgCorpsFortress>("sample.slgcorpsfortress.xml");
  ASSERT_EQ(forts.Count(), 1u);
  EXPECT_EQ(forts.get(1)->baseLevel, 2);
  EXPECT_FLOAT_EQ(forts.get(1)->speed, 1.5f);
  EXPECT_EQ(forts.get(1)->height, 400);
  EXPECT_EQ(forts.get(1)->crystal, 9000);
}

}  // namespace
