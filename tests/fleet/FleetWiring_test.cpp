#include "fleet/FleetWiring.h"

#include <gtest/gtest.h>

#include "battle/session/mapwar/MapWarFleets.h"
#include "battle/units/FleetServices.h"
#include "tests/fleet/formation/FleetRig.h"

namespace {

using namespace fleet_tests;

struct Wired : ::testing::Test {
  Wired() { InstallFleet(); }
  ~Wired() override {
    fleetServices() = {};
    mapWarFleets() = {};
  }
  FleetRig rig;
};

TEST_F(Wired, TheBattleEmptiesCellsOfSavedAndMarchingFormations) {
  ByteBuffer out;
  writeFormationList(out, {FormationRecord::filled(53, 1, 2)});
  ByteBuffer in = readable(out);
  rig.manager->bytesReadFleets(in, 0);
  FleetServices& s = fleetServices();
  EXPECT_TRUE(s.emptyFormationCell({53, 0, 0, 1}));
  EXPECT_EQ(rig.manager->GetFormation(53)->getUnitCount(), 1);
  EXPECT_FALSE(s.emptyFormationCell({53, 3, 0, 0})) << "outside the grid";
  EXPECT_FALSE(s.emptyFormationCell({54, 0, 0, 0})) << "no formation of that track";

  auto march = std::make_shared<FleetMarch>();
  march->slgATK = std::make_shared<AtkFleet>();
  ByteBuffer fleet;
  writeFleetWithUid(fleet, 8, {FormationRecord::filled(52, 1, 2)}, 0);
  ByteBuffer fleetIn = readable(fleet);
  march->slgATK->newAttackFleetBytesRead(fleetIn);
  Slg::instance().slgAtkMarth[8] = march;
  EXPECT_EQ(mapWarFleets().emptyAtkFleetCell(9, {52, 0, 0, 0}), MapWarFleets::FleetCell::NoFleet);
  EXPECT_EQ(mapWarFleets().emptyAtkFleetCell(8, {52, 0, 0, 0}), MapWarFleets::FleetCell::Emptied);
  EXPECT_EQ(mapWarFleets().emptyAtkFleetCell(8, {52, 0, 0, 1}), MapWarFleets::FleetCell::FleetEmpty);
}

}  // namespace
