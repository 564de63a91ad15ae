// A worker slot's jump to a turret or guard satellite upgrade goes only while that
// unit is owned, idle or installed in a station.
#include "hub/statusbar/WorkerJobUnits.h"

#include <gtest/gtest.h>

#include "tests/base/turrets/DefenceRig.h"

namespace {

TEST(WorkerJobUnits, TheLinkedTurretOrGuardMustBeOwnedIdleOrInstalled) {
  base_tests::DefenceRig rig;
  rig.turrets().addTurret(base_tests::DefenceRig::fort(3001, 13));
  auto installed = base_tests::DefenceRig::fort(3001, 14);
  rig.stationOf(11)->forts->insert_or_assign(1, installed);
  rig.guards().AddGuard(base_tests::DefenceRig::guard(4001, 21));
  rig.stationOf(12)->guards.push_back(base_tests::DefenceRig::guard(4001, 22));

  struct Case {
    SCVEventType kind;
    std::int32_t uid;
    bool owned;
  };
  const Case cases[] = {
      {SCVEventType::TURRET_UP, 13, true},  {SCVEventType::TURRET_UP, 14, true},
      {SCVEventType::TURRET_UP, 21, false}, {SCVEventType::GUARD_UP, 21, true},
      {SCVEventType::GUARD_UP, 22, true},   {SCVEventType::GUARD_UP, 13, false},
      {SCVEventType::TECH_RESEARCH, 13, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorkerJobUnitOwned(c.kind, c.uid), c.owned) << static_cast<int>(c.kind) << " uid " << c.uid;
  }
}

}  // namespace
