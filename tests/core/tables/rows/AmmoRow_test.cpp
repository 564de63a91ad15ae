/*
 * Checks what an ammo row derives from its columns: weapon numbers and display kind from
 * weaponDps, build time under buffs, and the carried count capped by its limit. Rows come from a
 * fixture table or are filled by hand, and the buff percentage arrives through a callback on the
 * shared unitServices().
 */
#include <gtest/gtest.h>

#include "core/tables/rows/Combat.h"
#include "core/tables/rows/UnitServices.h"
#include "tests/support/DefenceTables.h"

namespace {

using Show = Ammo::WeaponShowType;

TEST(AmmoRowTest, WeaponValuesAndTheirDisplayKindComeFromWeaponDps) {
  const SampleContext<Ammo> rows = testing_support::readFixtureRows<Ammo>("sample.ammo.xml");
  struct Case {
    std::int16_t sid;
    std::array<float, 4> args;
    Show show;
  };
  const Case cases[] = {
      {101, {0, 0, 0, 0}, Show::END},     {102, {0, 12.5f, 0, 0}, Show::LASER},  {103, {0, 0, 7, 0}, Show::MISSILE},
      {104, {3, 1, 0, 0}, Show::HEAL},    {105, {-1, 0, 0, 2}, Show::CONTROL}, {106, {0, 0, 0, 0}, Show::END},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sid);
    const auto row = rows.get(c.sid);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->weaponArgs, c.args);
    EXPECT_EQ(row->GetWeaponShowType(), c.show);
  }
  EXPECT_EQ(rows.get(108), nullptr) << "a piece that is no number keeps the row out";
  EXPECT_EQ(rows.get(102)->sortId, 2);
  EXPECT_EQ(rows.get(101)->useCrystal, 40);

  Ammo five;
  // One piece more than weaponArgs has room for: init throws instead of dropping it.
  five.weaponDps = "1,2,3,4,5";
  EXPECT_THROW(five.init(), std::invalid_argument);
}

TEST(AmmoRowTest, BuildTimeIsShortenedByWeaponProductionBuffsOnly) {
  Ammo row;
  row.buildTime = 100;
  float percent = 0.0f;
  std::int32_t askedType = 0;
  unitServices().activeBuffPercent = [&](std::int32_t type) {
    askedType = type;
    return percent;
  };
  EXPECT_EQ(row.GetBuildTime(), 100);
  EXPECT_EQ(askedType, 22);
  percent = 0.25f;
  // The buff divides the time, 100 / 1.25 = 80; below, 100 / 1.5 = 66.67 is cut to 66.
  EXPECT_EQ(row.GetBuildTime(), 80);
  percent = 0.5f;
  EXPECT_EQ(row.GetBuildTime(), 66);
  // The callback captures locals by reference, so it must be gone before the test returns. Without
  // one the time is unbuffed.
  unitServices().activeBuffPercent = {};
  EXPECT_EQ(row.GetBuildTime(), 100);

  row.carryLimit = 5;
  row.Count = 7;
  EXPECT_EQ(row.CurCarryCount(), 5);
  row.Count = 2;
  EXPECT_EQ(row.CurCarryCount(), 2);
}

}  // namespace
