// The weapon cell from a ship (with and without a blueprint), from a tactical weapon,
// and from a shared fleet's ship, whose skill icon goes through the weapon row to its
// battle effect.
#include "social/friends/WeaponItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Items.h"
#include "fleet/formation/FormatManager.h"
#include "tests/social/friends/ProfileRig.h"

namespace {

using profile_tests::ProfileRig;

// Holds the seven properties the tests compare together, so one mismatch prints the complete cell.
// The weapon level line is not among them and is checked on its own.
struct WeaponCell {
  std::int32_t type;
  std::string icon;
  std::int32_t star;
  bool blue, gold;
  std::string skill, color;
  bool operator==(const WeaponCell&) const = default;
};

// GoogleTest prints a failed comparison through this operator. The quotes round skill and colour
// make an empty string visible in the message.
std::ostream& operator<<(std::ostream& out, const WeaponCell& c) {
  return out << c.type << " " << c.icon << " star " << c.star << " blue " << c.blue << " gold " << c.gold << " skill '"
             << c.skill << "' colour '" << c.color << "'";
}

// Fills the struct by position, so the order here must follow the member order. Swapping the two
// neighbouring bools would still compile and would mix up blue and gold.
WeaponCell weaponCellOf(const WeaponItem& item) {
  return {item.WeaponTypeProperty.get(),   item.WeaponIconProperty.get(),   item.StarLevelProperty.get(),
          item.HasBlueProperty.get(),      item.HasGoldMapProperty.get(),   item.ShipTypeIconProperty.get(),
          item.BlueMapColorProperty.get()};
}

// Takes a ship from the rig's sample table and then sets its stage. Sid 11 with stage 3 is what
// later reads as icon "Ship_11_03" and star 3.
std::shared_ptr<Ship> weaponShip(ProfileRig& rig, std::int16_t sid, std::uint8_t stage) {
  auto ship = rig.tables->shipSample.getInstance(sid);
  ship->modelLevel(stage);
  return ship;
}

TEST(WeaponItem, AShipCellShowsItsStageAndBlueprintAndARefreshClearsAnOldBlueprint) {
  ProfileRig rig;
  auto ship = weaponShip(rig, 11, 3);
  auto blueprint = std::make_shared<Blueprint>();
  blueprint->level = 7;
  blueprint->researchLevel = 1;  // real level 8: gold
  ship->EquipedBPData = blueprint;
  // The constructor alone must fill the cell, so the blueprint is put on the ship first.
  WeaponItem cell(*ship);
  EXPECT_EQ(weaponCellOf(cell), (WeaponCell{WeaponItem::Type_Ship, "Ship_11_03", 3, true, true, "", "FFF498"}));

  cell.Refresh(*weaponShip(rig, 12, 1));
  EXPECT_EQ(weaponCellOf(cell), (WeaponCell{WeaponItem::Type_Ship, "Ship_12_01", 1, false, false, "", "FFF498"}))
      << "the skill icon and colour keep their values";

  // A weapon refresh leaves the ship-only values.
  cell.Refresh(*rig.tables->ammoSample.getInstance(22));
  // Type and icon now come from the weapon, while star 1 is still the value left by ship 12.
  EXPECT_EQ(weaponCellOf(cell), (WeaponCell{WeaponItem::Type_Ammo, "Ammo_22", 1, false, false, "", "FFF498"}));
  EXPECT_EQ(cell.WeaponLevelProperty.get(), "LV4");
  cell.Refresh(*weaponShip(rig, 13, 2));
  EXPECT_EQ(cell.WeaponLevelProperty.get(), "") << "a ship has no level line";
}

TEST(WeaponItem, ASharedShipTakesTheOwnShipsIconAndTheSkillThroughWeaponAndEffect) {
  ProfileRig rig;
  // The factory is registered before InitManager runs, and the ships are put in place before the
  // first cell is built.
  GeneralManager::SetFactory("ShipFactoryManager", [] { return std::make_unique<ShipFactoryManager>(); });
  GeneralManager::InitManager();
  auto owned = std::make_shared<ShipFactoryManager::ShipMap>();
  (*owned)[2] = weaponShip(rig, 12, 4);
  // The ship held under type 2 is sid 12 at stage 4, which gives "Ship_12_04" in the cases below.
  // The star comes from the shared item's own stage instead, so the first case shows 5 stars
  // beside a stage 4 icon.
  ShipFactoryManager::Find()->ReplaceShips(owned);

  struct Case {
    const char* what;
    ShareShipItem item;
    WeaponCell expected;
  };
  // A blueprint counts as present when the effect sid is not 0: level 8 with sid 0 gives no flags
  // and no colour. With a sid, the level picks the colour: 8 is gold with "FFF498", 3 gives
  // "45c0ff" and 1 gives "dcdcdc".
  const std::vector<Case> cases{
      {"gold skill", {.shipType = 2, .blueprintWeaponEffectSid = 301, .blueprintLevel = 8, .shipStage = 5},
       {1, "Ship_12_04", 5, true, true, "Skill_401", "FFF498"}},
      {"grade 3", {.shipType = 2, .blueprintWeaponEffectSid = 301, .blueprintLevel = 3, .shipStage = 2},
       {1, "Ship_12_04", 2, true, false, "Skill_401", "45c0ff"}},
      {"two effects name no icon", {.shipType = 2, .blueprintWeaponEffectSid = 302, .blueprintLevel = 3, .shipStage = 2},
       {1, "Ship_12_04", 2, true, false, "", "45c0ff"}},
      {"unknown weapon", {.shipType = 2, .blueprintWeaponEffectSid = 999, .blueprintLevel = 1, .shipStage = 1},
       {1, "Ship_12_04", 1, true, false, "", "dcdcdc"}},
      {"no blueprint", {.shipType = 2, .blueprintWeaponEffectSid = 0, .blueprintLevel = 8, .shipStage = 1},
       {1, "Ship_12_04", 1, false, false, "", ""}},
      {"a type not held", {.shipType = 9, .blueprintWeaponEffectSid = 0, .shipStage = 1}, {1, "", 1, false, false, "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new cell for each case keeps an icon or colour from the case before out of the comparison.
    EXPECT_EQ(weaponCellOf(WeaponItem(c.item)), c.expected);
  }
}

}  // namespace
