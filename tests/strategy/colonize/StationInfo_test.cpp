/*
 * Checks the four lines getInfo builds for a station row, each setting the current value against
 * the row that nextLevelSid leads to. The fixture fills a fresh table set with two levels, one
 * refinery and one ship, and the test reads the lines by position, so their order matters.
 */
#include "strategy/colonize/StationInfo.h"

#include <gtest/gtest.h>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "tests/support/TableRows.h"

namespace {

using testing_support::row;

// Level 1 (row 101) offers one refinery of 2 ships, level 2 (row 102) two; each ship yields 40.
class ColonizeStationInfo : public ::testing::Test {
 protected:
  ColonizeStationInfo() {
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    SampleFactoryComponent::setTables(tables);
    auto ship = row<RefineShip>(ColonizeStation::REFINE_SHIP_INIT_SID);
    ship->proResource = 40;
    tables->refineShipSample.Add(ship);
    auto refinery = row<RefineBuilding>(1501);
    refinery->shipCount = 2;
    tables->buildingSample.Add(refinery);
    auto first = row<ColonizeStation>(101);
    first->nextLevelSid = 102;
    first->life = 40000.0f;
    first->_popNum = 80;
    first->resourceProduce = 50;
    first->unlockAmm = "0,1";
    first->unlockRefineStr = "1501";
    auto second = row<ColonizeStation>(102);
    second->life = 60000.5f;
    second->_popNum = 160;
    second->unlockAmm = "0,1,2";
    second->unlockRefineStr = "1501,1501";
    tables->colonizeStation.Add(first);
    tables->colonizeStation.Add(second);
  }
  // Detaches the global table pointer so that a later test cannot read this fixture's rows.
  ~ColonizeStationInfo() override { SampleFactoryComponent::setTables(nullptr); }

  std::shared_ptr<SampleFactory> tables;
};

TEST_F(ColonizeStationInfo, FourLinesAgainstTheNextLevelAndFlatOnesAtTheTop) {
  auto s = tables->colonizeStation.getInstance(101);
  const auto lines = getInfo(*s);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].m_name, "LifeValue");
  EXPECT_FLOAT_EQ(lines[0].m_percent, 0.2f);
  // The offset is whole: 60000.5 - 40000 is 20000.5, and the half does not appear.
  EXPECT_EQ(lines[0].m_offset, 20000.0f);
  EXPECT_EQ(lines[1].m_value, 80);
  EXPECT_FLOAT_EQ(lines[1].m_nextPercent, 0.2f);
  // One refinery of 2 ships at 40 each gives 80, and the next level's two give 160;
  // resourceProduce, 50, plays no part.
  EXPECT_EQ(lines[2].m_value, 80);
  EXPECT_EQ(lines[2].m_offset, 80.0f);
  // The next level's share of both levels together: 160 of 80 + 160.
  EXPECT_FLOAT_EQ(lines[2].m_nextPercent, 160.0f / 240.0f);
  EXPECT_FLOAT_EQ(lines[2].m_percent, 0.5f);
  // The value counts the entries of unlockAmm: "0,1" has two, "0,1,2" three.
  EXPECT_EQ(lines[3].m_value, 2);
  EXPECT_EQ(lines[3].m_offset, 1.0f);
  EXPECT_EQ(lines[3].m_index, AttributeEnum::TURRET);

  auto top = tables->colonizeStation.getInstance(102);
  // With no refineries the current and next yields are both 0, so a share of their sum would be 0
  // / 0; the line must give 0 instead.
  top->unlockRefineStr.clear();
  for (const BuildingInfo& l : getInfo(*top)) {
    SCOPED_TRACE(l.m_name);
    EXPECT_EQ(l.m_offset, 0.0f);
  }
  EXPECT_EQ(getInfo(*top)[2].m_nextPercent, 0.0f) << "no refinery on either side";
}

}  // namespace
