/*
 * Reads the grid cell, corps fortress and solo segment tables from XML and compares their columns
 * with known values. One template loads a file into a table of the wanted row type, so each test
 * names only the type and the file. No tables are published and no state is shared between the
 * tests.
 */
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/tables/TableXml.h"
#include "core/tables/rows/MapRows.h"
#include "platform/sys/FileIo.h"

namespace {

// The row type cannot be deduced from the file name, so the caller has to name it. The table is
// returned by value and no longer needs the document.
template <class Row>
SampleContext<Row> readTable(const std::string& file) {
  std::string text = plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/tables/" + file, 1 << 16).bytes;
  pugi::xml_document document;
  tablexml::parse(document, text);
  SampleContext<Row> table;
  tablexml::readRows(document, table);
  return table;
}

// A cell without a model name is a valid row: it loads like the others and leaves modelName empty.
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

TEST(SlgMapRows, SegmentsLoadEveryColumn) {
  const auto segments = readTable<SoloSlgSegment>("sample.soloslgsegment.xml");
  ASSERT_EQ(segments.Count(), 3u);
  const auto silver = segments.get(4);
  EXPECT_EQ(silver->name, "seg_silver");
  EXPECT_EQ(silver->path, "seg_2");
  EXPECT_EQ(silver->level, 2);
  EXPECT_EQ(silver->nextLevelSid, 5);
  EXPECT_EQ(silver->minScore, 100);
  EXPECT_EQ(silver->needScore, 300);
  EXPECT_EQ(silver->winK, 25);
  EXPECT_EQ(silver->failK, 25);
  // Colours stay as written, with neither a prefix nor a change of case, so code that uses them
  // has to accept both lower and upper case digits.
  EXPECT_EQ(silver->color, "c0c0c0");
  EXPECT_EQ(silver->gearId, "g2");
  EXPECT_EQ(segments.get(5)->color, "FFD700");
  EXPECT_TRUE(segments.get(5)->gearId.empty());
}

}  // namespace
