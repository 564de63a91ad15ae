// The station defending home, once the colonize feature is installed, raises every
// refinery by its line-2 equipment and takes ship population for its fleet; a free
// station adds neither.
#include <gtest/gtest.h>

#include <memory>

#include "base/refinery/RefineRules.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Items.h"
#include "player/Player.h"
#include "player/fleets/CombatUnit.h"
#include "strategy/colonize/InstallColonize.h"

namespace {

std::shared_ptr<ColonizeStation> Station(std::int32_t uid, ColonizeStation::State state, std::uint8_t equipLine, int ships) {
  auto s = std::make_shared<ColonizeStation>();
  s->uid = uid;
  s->state = state;
  auto equip = std::make_shared<Equipment>();
  equip->uniqueType = equipLine;
  equip->percent = 0.25f;
  s->equipments.insert_or_assign(1, equip);
  auto other = std::make_shared<Equipment>();
  other->uniqueType = 3;
  other->percent = 0.75f;
  s->equipments.insert_or_assign(2, other);
  for (int i = 0; i < ships; ++i) s->fleets.push_back(std::make_shared<CombatUnit>(i + 1, 1, plat::Vector3{}));
  return s;
}

TEST(DefendHomeStation, RefineriesAndShipCapCountOnlyTheStationDefendingHome) {
  Player::player = std::make_shared<Player>();
  // Every unit counts as 5 population, so the three ships of the defending station make 15 and the
  // four of the free one would make 20.
  ColonizeStation::fleetCellPop = [](const CombatUnit&) { return 5; };
  InstallColonize();
  ShipFactoryManager yard;
  // The cap is taken before any station exists, so the later checks measure the stations' share
  // and do not depend on the base value.
  const std::int32_t bare = yard.getCurrentShipCap();

  Player::player->ColonizeStationList().push_back(Station(1, ColonizeStation::FREE, 2, 4));
  EXPECT_EQ(RefineRules::LegionAddition(400, -1, -1), 400) << "a free station adds no share";
  EXPECT_EQ(yard.getCurrentShipCap(), bare) << "nor population";

  Player::player->ColonizeStationList().push_back(Station(2, ColonizeStation::DEFEND_HOME, 2, 3));
  // 400 + 400 * 0.25 = 500. Counting the line-3 piece as well would give 800, and counting the
  // free station's line-2 piece 600.
  EXPECT_EQ(RefineRules::LegionAddition(400, -1, -1), 500) << "only the line-2 equipment's 25 %";
  EXPECT_EQ(yard.getCurrentShipCap(), bare + 15);

  // Only the state changes here, while the fleet stays. The cap must fall back at once, so it has
  // to follow the station's present state.
  Player::player->ColonizeStationList().back()->state = ColonizeStation::FREE;
  EXPECT_EQ(yard.getCurrentShipCap(), bare);

  // These hooks and the player are static and would outlive the test, so they are cleared by hand.
  RefineRules::defendStationBonus = nullptr;
  ShipFactoryManager::stationFleetPopulation = nullptr;
  ColonizeStation::fleetCellPop = {};
  Player::player.reset();
}

}  // namespace
