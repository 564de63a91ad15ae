/*
 * Checks how two formation rows turn position texts into vectors. They treat a malformed text
 * differently: one leaves it out and closes the gap, the other keeps its place as a zero vector
 * and logs the row.
 */
#include <gtest/gtest.h>

#include "core/tables/rows/Combat.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(FormationShipPoint, MalformedPositionsAreSkippedAndLaterOnesMoveUp) {
  FormationShipPoint row;
  row.pos1 = "1,0,2";
  row.pos2 = "";
  row.pos3 = "3,0,4";
  row.pos4 = "5,6";
  row.pos5 = "7, 8 ,-9.5";
  EXPECT_EQ(row.GetPos(0), (plat::Vector3{1, 0, 2}));
  EXPECT_EQ(row.GetPos(1), (plat::Vector3{3, 0, 4}));
  // The empty pos2 and the two-number pos4 are left out, so pos3 has index 1 and pos5 index 2.
  // Index 3 is then past the end and gives the zero vector, as a negative index does.
  EXPECT_EQ(row.GetPos(2), (plat::Vector3{7, 8, -9.5f}));
  EXPECT_EQ(row.GetPos(3), (plat::Vector3{}));
  EXPECT_EQ(row.GetPos(-1), (plat::Vector3{}));
}

TEST(FormationList, SlotsParseOnceAndAMalformedSlotLogsItsRow) {
  testing_support::LogCapture log;
  FormationList row;
  row.sid = 12;
  row.formation_1 = "10,0,-20";
  row.formation_2 = "1,2";
  row.formation_3 = "a,b,c";
  EXPECT_EQ(row.Formation1(), (plat::Vector3{10, 0, -20}));
  row.formation_1 = "0,0,0";
  EXPECT_EQ(row.Formation1(), (plat::Vector3{10, 0, -20})) << "cached";
  EXPECT_EQ(row.Formation2(), (plat::Vector3{}));
  EXPECT_TRUE(log.contains(" 阵型配置错误，sid:12"));
  EXPECT_EQ(row.Formation3(), (plat::Vector3{}));
  // The malformed second and third slots keep their places here, so the index still matches the
  // slot number less one.
  const auto& all = row.Formations();
  EXPECT_EQ(all[0], (plat::Vector3{10, 0, -20}));
  EXPECT_EQ(all[5], (plat::Vector3{})) << "an empty slot is malformed";
}

}  // namespace
