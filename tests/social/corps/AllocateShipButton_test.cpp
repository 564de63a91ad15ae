// The ship allocation items: what an item shows of its corps ship, and the
// choosing of ships against the ship's count and the total over all types.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ResourceDefine.h"
#include "core/tables/rows/Units.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/AllocateShipButton.h"
#include "tests/social/corps/CorpsMainRig.h"

// A named namespace: the fixture bears the name of the class it tests.
namespace ship_item_tests {

using ShipItem = ::AllocateShipButton;

std::shared_ptr<CorpsShip> allocationShip(std::int8_t type, std::int16_t count) {
  auto ship = std::make_shared<CorpsShip>();
  ship->type = type;
  ship->Count(count);
  ship->buildIconPath("Icon_Ship_" + std::to_string(type));
  return ship;
}

// The chosen ships live in static members of CorpsManager, so they are reset on both sides of a
// test; otherwise one test's choices would use up the next one's total of six.
class AllocateShipButton : public ::testing::Test {
 protected:
  AllocateShipButton() { CorpsManager::ResetAllocate(); }
  ~AllocateShipButton() override { CorpsManager::ResetAllocate(); }

  // The total over all types, then this type's own number; a type without an entry reads as 0.
  std::vector<std::int32_t> chosen(std::int8_t type) const {
    const std::int32_t* n = CorpsManager::allocateDic.find(type);
    return {CorpsManager::allocateShipNumber, n ? *n : 0};
  }

  corps_screen_tests::CorpsMainRig rig;
};

TEST_F(AllocateShipButton, ShowsTheShipAndARedZero) {
  ShipItem some(allocationShip(2, 14));
  EXPECT_EQ(some.IconProperty.get(), some.ship->buildIconPath());
  EXPECT_EQ(some.ShipCountProperty.get(), "14");
  EXPECT_EQ(some.AllocateCountProperty.get(), 0);
  // One ship is chosen first, so that the 0 after the refresh shows a reset and not an untouched
  // count.
  some.Plus();
  some.Refresh(allocationShip(3, 0));
  EXPECT_EQ(some.ShipCountProperty.get(), ResourceDefine::GetRedWords(0));
  EXPECT_EQ(some.AllocateCountProperty.get(), 0) << "a refresh chooses nothing";
}

TEST_F(AllocateShipButton, PlusAndMinusKeepToTheShipsCountAndSixInAll) {
  ShipItem none(allocationShip(1, 0));
  testing_support::takeBannerWarning();
  none.Plus();
  EXPECT_EQ(testing_support::takeBannerWarning(), "No_CorpsShip");
  EXPECT_EQ(none.AllocateCountProperty.get(), 0);
  EXPECT_EQ(chosen(1), (std::vector<std::int32_t>{0, 0}));

  ShipItem two(allocationShip(2, 2));
  ShipItem many(allocationShip(3, 9));
  // Two stops at the ship's own count of 2 although three are asked for. That leaves 6 - 2 = 4 for
  // the other type, which has 9, so its last two presses change nothing.
  for (int i = 0; i < 3; ++i) two.Plus();
  EXPECT_EQ(two.AllocateCountProperty.get(), 2) << "no more than the corps has";
  for (int i = 0; i < 6; ++i) many.Plus();
  EXPECT_EQ(many.AllocateCountProperty.get(), 4) << "six over all types";
  EXPECT_EQ(chosen(3), (std::vector<std::int32_t>{6, 4}));
  // Giving one back lowers the total to 5 and this type to 1, which is what lets the next Plus
  // through.
  two.Minus();
  EXPECT_EQ(chosen(2), (std::vector<std::int32_t>{5, 1}));
  many.Plus();
  EXPECT_EQ(chosen(3), (std::vector<std::int32_t>{6, 5})) << "room again after a Minus";

  ShipItem idle(allocationShip(4, 5));
  idle.Minus();
  EXPECT_EQ(idle.AllocateCountProperty.get(), 0);
  EXPECT_EQ(CorpsManager::allocateShipNumber, 6) << "Minus at 0 tells the manager nothing";
  // Looked up directly for a null result, since chosen() could not tell a missing entry from a 0.
  EXPECT_EQ(CorpsManager::allocateDic.find(4), nullptr);
}

}  // namespace ship_item_tests
