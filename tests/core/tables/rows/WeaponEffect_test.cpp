/*
 * Checks how one effect row turns its comma-separated text fields into numbers by level, target
 * bits and remaining life.
 */
#include "core/tables/rows/WeaponEffect.h"

#include <gtest/gtest.h>

#include "core/tables/rows/Units.h"

namespace {

TEST(WeaponEffectRow, ParametersByLevelTargetsAndLifeBands) {
  WeaponEffect effect;
  effect.parm1 = "1.5,2.5";
  effect.level = 1;
  // Level 1 picks the second entry, 2.5, while level 5 runs past the two entries and falls back to
  // the first, 1.5.
  EXPECT_FLOAT_EQ(effect.GetParm1(), 2.5f);
  effect.level = 5;
  EXPECT_FLOAT_EQ(effect.GetParm1(), 1.5f);
  EXPECT_FLOAT_EQ(effect.GetParm1Float(), 0.0f);  // "1.5,2.5" is not one number
  effect.parm2 = "x";
  EXPECT_FLOAT_EQ(effect.GetParm2(), 0.0f);

  EXPECT_EQ(effect.targets(), 32);
  WeaponEffect ored;
  ored.targetType = "4,16";
  // The listed values combine as bits: 4 | 16 = 20.
  EXPECT_EQ(ored.targets(), 20);

  WeaponEffect flivver;
  flivver.path = "7001,7002";
  flivver.level = 1;
  EXPECT_EQ(flivver.GetFlivverSid(), 7002);
  flivver.path = "junk";
  EXPECT_EQ(flivver.GetFlivverSid(), 0);

  WeaponEffect bands;
  bands.parm1 = "80,50|1,2";
  Fightable unit;
  unit.life = 100;
  unit.setCurrentLife(90);
  // Life 90 of 100 is above both bounds and gives 0; 60 is under 80 only and gives 1; 40 is under
  // both and gives 2.
  EXPECT_EQ(bands.ParseLife(unit), 0);
  unit.setCurrentLife(60);
  EXPECT_EQ(bands.ParseLife(unit), 1);
  unit.setCurrentLife(40);
  EXPECT_EQ(bands.ParseLife(unit), 2);
  WeaponEffect timed;
  timed.parm1 = "3";
  EXPECT_FLOAT_EQ(timed.lastTime(), 3.0f);
  EXPECT_FLOAT_EQ(timed.GetParm1Percent(), 0.03f);
}

}  // namespace
