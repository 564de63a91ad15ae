// The worker refresh with the turret and guard services installed: every
// timer the body would replace stays as it was when the body is cut short.
#include <gtest/gtest.h>

#include "base/workers/SCVManager.h"
#include "core/timer/TimeEventManager.h"
#include "tests/base/turrets/DefenceRig.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using base_tests::DefenceRig;
using testing_support::Bytes;

// Total 4; one turret production (uid 77), research 302, an upgrade of station
// 11, one metal conversion, no guard jobs; then the given tail.
Bytes refreshUpToStations() {
  Bytes body;
  body.u8(4);
  body.i8(1).i16(3001).i32(77).timer(30, 60).i8(0);  // turret production, upgrades
  body.u8(1).i16(302).timer(40, 90);                 // research
  body.u8(0).u8(0);                                  // colonize production, repair
  body.u8(1).i32(11).timer(50, 90);                  // colonize upgrade
  body.u8(1).u8(1).i32(5).i32(0).timer(20, 40);      // metal conversion
  return body;
}

TEST(WorkerRefresh, AShortBodyLeavesEveryTimerAsItWas) {
  DefenceRig rig;
  Player& p = rig.p();
  // What runs before: a turret production, research 301, an upgrade of station 11
  // and a crystal conversion, each holding its worker where it takes one.
  Bytes before;
  before.i8(1).i16(3001).i32(66).timer(10, 20).i8(0);
  auto read = [](Bytes bytes, auto&& reader) {
    auto buffer = DefenceRig::buffer(bytes);
    reader(buffer);
  };
  read(before, [&](auto& b) { rig.turrets().bytesReadTurretProduceEvents(b); });
  read(Bytes().i16(301).timer(15, 30), [&](auto& b) { p.bytesReadTechUpgradeEvent(b); });
  auto upgrade = std::make_shared<ColonizeShipUpgradeEvent>();
  upgrade->InitEvent(25, 30);
  rig.stationOf(11)->colonizeUpgradeEvent = upgrade;
  read(Bytes().u8(1).u8(2).i32(0).i32(5).timer(12, 24), [&](auto& b) { p.ByteReadMineEvent(b); });

  const auto timers = TimeEventManager::Instance().listed();
  const auto jobs = SCVManager::workingSCVs().size();
  const auto freeWorkers = SCVManager::AvaliableCount();
  const struct {
    const char* name;
    Bytes body;
  } cases[] = {
      {"guard timers cut", refreshUpToStations().i8(0)},
      {"station list cut", refreshUpToStations().i8(0).i8(0).i8(1).i16(601)},
      {"building list cut", refreshUpToStations().i8(0).i8(0).i8(0).i8(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_ANY_THROW(rig.reply(1307, c.body));
    EXPECT_EQ(TimeEventManager::Instance().listed(), timers);
    ASSERT_EQ(rig.turrets().TurretProduceEvents().size(), 1u);
    EXPECT_TRUE(rig.turrets().TurretProduceEvents().contains(66));
    ASSERT_EQ(p.TechUpgradeEvents().size(), 1u);
    EXPECT_TRUE(p.TechUpgradeEvents().count(301));
    EXPECT_EQ(rig.stationOf(11)->colonizeUpgradeEvent, upgrade);
    EXPECT_TRUE(p.MetalConvertEvents().empty());
    EXPECT_EQ(p.CrystalConvertEvents().size(), 1u);
    EXPECT_EQ(SCVManager::workingSCVs().size(), jobs);
    EXPECT_EQ(SCVManager::AvaliableCount(), freeWorkers);
  }
  // The whole body replaces them all.
  rig.reply(1307, refreshUpToStations().i8(0).i8(0).i8(0).i8(0));
  EXPECT_TRUE(rig.turrets().TurretProduceEvents().contains(77));
  EXPECT_TRUE(p.TechUpgradeEvents().count(302));
  EXPECT_FALSE(TimeEventManager::Instance().contains(*upgrade));
  EXPECT_EQ(p.MetalConvertEvents().size(), 1u);
  EXPECT_TRUE(p.CrystalConvertEvents().empty());
}

}  // namespace
