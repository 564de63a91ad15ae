/*
 * Checks the single cells of the warehouse's turret and guard tabs: what they show for a unit,
 * what they keep when emptied and how a cancelled upgrade is dropped. Server replies go through
 * the rig to the registered handlers, so that an upgrade timer sits in the turret or guard service
 * before a cell reads it. The worker count, a static that the rig sets to 4, shows whether a job
 * was started or given up.
 */
#include "base/turrets/tabs/StorageCells.h"

#include <gtest/gtest.h>

#include "tests/base/turrets/tabs/TabsRig.h"
#include "ui/services/widgets/Animations.h"

namespace {

using tabs_testing::TabsRig;
using testing_support::Bytes;

TEST(StorageCellsTest, FillingShowsTheUnitAndEmptyingKeepsItsUidStationAndTimer) {
  TabsRig rig;
  auto f = MakeOwnedFort(3002);
  f->uid = 300;
  f->isNew = true;
  rig.stationOf(11)->forts->insert_or_assign(std::int8_t{1}, f);
  rig.turrets().GetForts();  // stamps colonizeUid
  // The upgrade record names station 11 and uid 300, with 60 seconds left of 60. It has to come
  // before SetTurret, as the checks expect the cell to hold the timer right after it is filled.
  TabsRig::reply(TurretManager::TURRET_UPGRADE_RSP, Bytes().b(true).i32(11).i32(900).i32(300).i32(60).i32(60));

  TurretStorageButton cell;
  EXPECT_FALSE(cell.HasItem());
  cell.SetTurret(f);
  EXPECT_TRUE(cell.HasItem());
  EXPECT_TRUE(cell.IsNew());
  EXPECT_EQ(cell.uid, 300);
  EXPECT_EQ(cell.turretColonizeUid(), 11);
  EXPECT_EQ(cell.TurretLevel(), "LV" + std::to_string(f->level));
  EXPECT_EQ(cell.Icon(), f->buildIconPath());
  EXPECT_TRUE(cell.InUpdate());
  EXPECT_EQ(cell.UpEvent(), rig.turrets().GetTurretUpgradeEvent(300));
  EXPECT_EQ(cell.InstallStatus(), "Outpost-H11");

  cell.SetTurret(nullptr);
  EXPECT_FALSE(cell.HasItem());
  EXPECT_EQ(cell.m_turret(), nullptr);
  EXPECT_EQ(cell.uid, 300);
  EXPECT_EQ(cell.turretColonizeUid(), 11);
  ASSERT_NE(cell.UpEvent(), nullptr);
  EXPECT_EQ(SCVManager::AvaliableCount(), 3);
  cell.UpgradeCancel();
  EXPECT_EQ(rig.turrets().GetTurretUpgradeEvent(300), nullptr) << "acts on the kept uid";
  EXPECT_FALSE(cell.InUpdate());
  EXPECT_EQ(cell.TurretState(), TurretStorageButton::STATE_PROCESSING);
  EXPECT_EQ(SCVManager::AvaliableCount(), 4);
}

TEST(StorageCellsTest, StationNamesShowAsTheyStandForTurretsAndGuardsAndIdleIsLocalised) {
  TabsRig rig;
  struct Case {
    std::int32_t station;
    // The rig's text table turns "Outpost-H11" into "looked up", so a cell that localised a
    // finished station name would fail here.
    const char* shown;
  } cases[] = {{0, "Idle!"}, {11, "Outpost-H11"}, {12, "Refinery-R12"}, {77, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station);
    auto f = MakeOwnedFort(3001);
    f->colonizeUid = c.station;
    auto g = MakeOwnedGuard(4001);
    g->colonizeUid = c.station;
    TurretStorageButton turret;
    GuardStorageButton guard;
    turret.SetTurret(f);
    guard.SetGuard(g);
    EXPECT_EQ(turret.InstallStatus(), c.shown);
    EXPECT_EQ(guard.InstallStatus(), c.shown) << "never looked up as a key";
  }
}

TEST(StorageCellsTest, AGuardCellWithoutWidgetOrTimerStoresItsStateAndStillDropsTheJob) {
  TabsRig rig;
  auto g = MakeOwnedGuard(4001);
  g->uid = 500;
  GuardStorageButton cell;
  cell.SetGuard(g);
  EXPECT_EQ(cell.UpEvent(), nullptr);
  EXPECT_FALSE(cell.InUpdate());
  EXPECT_EQ(cell.TurretState(), GuardStorageButton::STATE_PROCESSING) << "a cleared timer sets 1 too";
  cell.TurretState(GuardStorageButton::STATE_UPGRADE);
  EXPECT_EQ(cell.TurretState(), GuardStorageButton::STATE_UPGRADE);
  // This cell was made by hand and not by the tab's template, so it has no animation and the state
  // is just stored.
  EXPECT_EQ(cell.upgradeAnim.get(), nullptr);

  TabsRig::reply(GuardManager::GUARD_UPGRADE_RSP, Bytes().b(true).i32(0).i32(900).i32(500).i32(60).i32(60));
  EXPECT_EQ(SCVManager::AvaliableCount(), 3);
  cell.UpgradeCancel();
  EXPECT_EQ(rig.guards().GetGuardtUpgradeEvent(500), nullptr);
  EXPECT_EQ(SCVManager::AvaliableCount(), 4);
}

TEST(StorageCellsTest, TheUpgradeAnimationOfAShownCellPlaysWhileTheStateIsOne) {
  TabsRig rig;
  rig.idleTurrets(1);
  rig.open({std::int32_t{2}});
  // With no timer the cell's state is 1, STATE_PROCESSING, and that is the state the animation
  // plays in. A cell from the opened panel has the animation widget.
  const auto cell = rig.turretTab().cellAt(0);
  ASSERT_NE(cell->upgradeAnim.get(), nullptr);
  EXPECT_TRUE(cell->upgradeAnim->m_isPlay);
  EXPECT_TRUE(cell->upgradeAnim->m_isLoop);
  cell->TurretState(TurretStorageButton::STATE_UPGRADE);
  EXPECT_FALSE(cell->upgradeAnim->m_isPlay);
  EXPECT_FALSE(cell->upgradeAnim->enabled());
}

}  // namespace
