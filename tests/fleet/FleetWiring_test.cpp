#include "fleet/FleetWiring.h"

#include <gtest/gtest.h>

#include "battle/units/FleetServices.h"
#include "tests/fleet/formation/FleetRig.h"

namespace {

using namespace fleet_tests;

struct Wired : ::testing::Test {
  Wired() { InstallFleet(); }
  ~Wired() override { fleetServices() = {}; }
  FleetRig rig;
};

TEST_F(Wired, TheBattleEmptiesCellsOfSavedFormations) {
  ByteBuffer out;
  writeFormationList(out, {FormationRecord::filled(53, 1, 2)});
  ByteBuffer in = readable(out);
  rig.manager->bytesReadFleets(in, 0);
  FleetServices& s = fleetServices();
  EXPECT_TRUE(s.emptyFormationCell({53, 0, 0, 1}));
  EXPECT_EQ(rig.manager->GetFormation(53)->getUnitCount(), 1);
  EXPECT_FALSE(s.emptyFormationCell({53, 3, 0, 0})) << "outside the grid";
  EXPECT_FALSE(s.emptyFormationCell({54, 0, 0, 0})) << "no formation of that track";
}

}  // namespace
