/*
 * Checks the fill shares shown for life, energy and weapon cooldown. They all end in a part
 * divided by a whole, and a whole that is not positive must give an empty bar, not an infinite or
 * NaN fill.
 */
#include "battle/flagship/DriveShipFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "battle/units/ArmerBehavior.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"

namespace {

TEST(DriveShipFill, AWholeOfZeroOrLessFillsNothingInsteadOfDividing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float part, whole, fill;
  };
  // NaN fails every ordered comparison, so a guard written as whole <= 0 would let it through to
  // the division; the test has to be that whole is greater than 0.
  for (const Case& c : {Case{5, 10, 0.5f}, Case{10, 10, 1.0f}, Case{3, 0, 0.0f}, Case{0, 0, 0.0f},
                        Case{3, -2, 0.0f}, Case{3, nan, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << c.part << " / " << c.whole);
    float fill = drive_ship_fill::Share(c.part, c.whole);
    EXPECT_TRUE(std::isfinite(fill));
    EXPECT_FLOAT_EQ(fill, c.fill);
  }
}

TEST(DriveShipFill, LifeEnergyAndCooldownOfRowsWithoutAWholeAreEmpty) {
  auto ship = std::make_shared<Ship>();
  ship->life = 0.0f;
  ship->energy = 0.0f;
  EXPECT_FLOAT_EQ(drive_ship_fill::Life(ship.get()), 0.0f);
  EXPECT_FLOAT_EQ(drive_ship_fill::Energy(ship.get()), 0.0f);
  EXPECT_FLOAT_EQ(drive_ship_fill::Life(nullptr), 0.0f);
  EXPECT_FLOAT_EQ(drive_ship_fill::Energy(nullptr), 0.0f);
  ship->life = 200.0f;
  ship->setCurrentLife(50.0f);
  ship->energy = 40.0f;
  ship->CurrentEnergy(10.0f);
  EXPECT_FLOAT_EQ(drive_ship_fill::Life(ship.get()), 0.25f);
  EXPECT_FLOAT_EQ(drive_ship_fill::Energy(ship.get()), 0.25f);

  WeaponBehaviour weapon;  // not on an object: only its fields are read
  // A weapon without a row counts as ready, so its fill is 0.
  EXPECT_FLOAT_EQ(drive_ship_fill::Cooldown(weapon), 0.0f);
  weapon.m_weapon = std::make_shared<Weapon>();
  weapon.m_weapon->attackcd = 0.0f;
  weapon.AttackCD = 2.0f;
  weapon.m_timepass = 0.5f;
  EXPECT_FLOAT_EQ(drive_ship_fill::Cooldown(weapon), 0.0f);
  weapon.m_weapon->attackcd = 2.0f;
  // With 0.5 s of a 2 s cooldown passed, 1.5 s remain: 1.5 / 2 = 0.75. The fill shows what is left
  // and shrinks to 0.
  EXPECT_FLOAT_EQ(drive_ship_fill::Cooldown(weapon), 0.75f);
}

}  // namespace
