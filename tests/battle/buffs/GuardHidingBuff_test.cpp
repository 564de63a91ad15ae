/*
 * Tests a satellite's buff that hides friendly units around it and, depending on its row, the
 * satellite itself. The satellite holds the source buff and a routine run on battle steps hands
 * copies to friends in the radius; a friend's copy ends when it leaves or the satellite fails. An
 * attacker within the alert range reveals the satellite. Units are placed along the x axis so that
 * their distances can be read from their coordinates, and the buff is added after the rig has
 * started.
 */
#include "battle/buffs/GuardHidingBuff.h"

#include <gtest/gtest.h>

#include "battle/buffs/OnHitDebuffs.h"
#include "battle/session/BattleStepRoutines.h"
#include "tests/support/BattleRig.h"
#include "tests/support/StationStandIn.h"

namespace {

using testing_support::BattleRig;
using testing_support::PlacedAt;
using testing_support::TestGuard;

// The hiding row: radius 10, parm1 all.
std::shared_ptr<BattleEffect> HidingRow(BattleRig& rig, const char* all) {
  auto row = rig.Row(13);
  row->parm1 = all;
  row->effectRange = 10.0f;
  return row;
}

TestGuard& Satellite(BattleRig& rig, const std::string& name, BattleCamp camp, std::int8_t type, float x = 0.0f) {
  // The 20 put into the satellite's record is its alert range, twice the hiding radius of 10. The
  // type decides which other satellites it may hide.
  TestGuard& guard = rig.Guard(name, camp, PlacedAt(x));
  guard.m_guard = testing_support::SatelliteRecord(type, 20.0f);
  return guard;
}

GuardsHidingBuff* Hide(TestGuard& guard, const std::shared_ptr<BattleEffect>& row) {
  // The satellite is both holder and releaser, which marks this as the source buff. If none is
  // added the cast keeps the null, so the tests check the result before using it.
  return static_cast<GuardsHidingBuff*>(guard.AddGuardBuff(row, &guard));
}

TEST(GuardsHidingBuff, HidesFriendsInItsRadiusAndItselfOnlyWhenAllIsOne) {
  struct Case {
    const char* all;
    bool satelliteFound;
  };
  // The "2" case shows that parm1 is compared with one: another non-zero value leaves the
  // satellite visible, just as "0" does.
  for (const Case& c : {Case{"1", false}, Case{"0", true}, Case{"2", true}}) {
    BattleRig rig;
    auto& satellite = Satellite(rig, "satellite", BattleCamp::Defender, 1);
    auto& near = rig.Ship("near", BattleCamp::Defender, PlacedAt(10));
    auto& far = rig.Ship("far", BattleCamp::Defender, PlacedAt(10.5f));
    auto& enemy = rig.Ship("enemy", BattleCamp::Attacker, PlacedAt(-5, 60));
    rig.Start();
    GuardsHidingBuff* own = Hide(satellite, HidingRow(rig, c.all));
    ASSERT_TRUE(own) << c.all;
    EXPECT_FLOAT_EQ(own->alert, 20.0f);
    // The hand-out's first pass runs at its start: the friend at exactly the radius is hidden.
    EXPECT_EQ(satellite.CanBeFind(), c.satelliteFound) << c.all;
    EXPECT_FALSE(satellite.hiddenLook) << "the own side sees the satellite unfaded";
    EXPECT_FALSE(near.CanBeFind()) << c.all;
    EXPECT_TRUE(near.hiddenLook);
    EXPECT_TRUE(far.CanBeFind()) << c.all;
    EXPECT_TRUE(enemy.CanBeFind());
    rig.Steps(10);
    // Ten more steps of the hand-out must not stack copies on a friend that is already hidden.
    EXPECT_EQ(near.mBuffMgr->GetGuardBuffList<GuardsHidingBuff>().size(), 1u) << "handed out once";
    EXPECT_FALSE(near.CanBeFind());
  }
}

TEST(GuardsHidingBuff, RevealsTheSatelliteOnAnyAttackerAtTheAlertRangeWhateverItsSide) {
  struct Case {
    const char* name;
    BattleCamp camp;
    float attackerX;
    bool revealed;
  };
  // The cases sit on both sides of the alert range of 20: an attacker at 20.5 goes unnoticed, one
  // at exactly 20 reveals the satellite. The last case puts the satellite on the attacking side.
  const Case cases[] = {{"attacker beyond alert", BattleCamp::Defender, 20.5f, false},
                        {"attacker at alert", BattleCamp::Defender, 20.0f, true},
                        {"own side of an attacking satellite", BattleCamp::Attacker, 20.0f, true}};
  for (const Case& c : cases) {
    BattleRig rig;
    auto& satellite = Satellite(rig, "satellite", c.camp, 1, 0.0f);
    auto& attacker = rig.Ship("attacker", BattleCamp::Attacker, PlacedAt(60));
    rig.Start();
    GuardsHidingBuff* own = Hide(satellite, HidingRow(rig, "1"));
    ASSERT_TRUE(own) << c.name;
    if (c.camp == BattleCamp::Attacker) {
      // The satellite stands on the attacking side's list itself: it is revealed by its
      // own side, itself included, in its first step.
      rig.Steps(1);
      EXPECT_TRUE(satellite.CanBeFind()) << c.name;
      continue;
    }
    // With the attacker still at 60 the satellite stays hidden over several steps, so the change
    // after the move comes from the distance alone.
    rig.Steps(5);
    EXPECT_FALSE(satellite.CanBeFind()) << c.name;
    attacker.transform().setPosition({c.attackerX, 0, 0});
    rig.Steps(1);
    EXPECT_EQ(satellite.CanBeFind(), c.revealed) << c.name;
    // Nothing hides it again.
    attacker.transform().setPosition({60, 0, 0});
    // The attacker is far away again, but a satellite once revealed stays visible. The reveal is
    // not undone by the distance growing.
    rig.Steps(5);
    EXPECT_EQ(satellite.CanBeFind(), c.revealed) << c.name;
  }
}

TEST(GuardsHidingBuff, SatellitesOfOneTypeDoNotHideEachOtherAndFiringKeepsTheHiding) {
  BattleRig rig;
  auto& satellite = Satellite(rig, "satellite", BattleCamp::Defender, 4);
  auto& sameType = Satellite(rig, "sameType", BattleCamp::Defender, 4, 3.0f);
  auto& otherType = Satellite(rig, "otherType", BattleCamp::Defender, 2, 4.0f);
  auto& ship = rig.Ship("ship", BattleCamp::Defender, PlacedAt(5));
  rig.Start();
  // parm1 "0" keeps the satellite itself out of the hiding. Both other satellites are inside the
  // radius, at 3 and 4, so the type is what keeps the first of them visible.
  ASSERT_TRUE(Hide(satellite, HidingRow(rig, "0")));
  EXPECT_FALSE(sameType.HasBuff<GuardsHidingBuff>());
  EXPECT_TRUE(otherType.HasBuff<GuardsHidingBuff>());
  ASSERT_TRUE(ship.HasBuff<GuardsHidingBuff>());
  // Unlike the ship's own hiding buff, which the first weapon's shot ends, this one must outlast
  // the shot and the step after it.
  ship.weapons[0]->OnShoot();
  rig.Steps(1);
  EXPECT_TRUE(ship.HasBuff<GuardsHidingBuff>());
  EXPECT_FALSE(ship.CanBeFind());
}

TEST(GuardsHidingBuff, AFriendLeavingOrAFailingSatelliteEndsTheHidingAndTheRoutineEndsWithTheBuff) {
  BattleRig rig;
  auto& satellite = Satellite(rig, "satellite", BattleCamp::Defender, 1);
  auto& ship = rig.Ship("ship", BattleCamp::Defender, PlacedAt(5));
  rig.Start();
  // Other routines may be running already, so the count is compared with this starting value
  // rather than with zero.
  const std::size_t routines = BattleStepRoutines::Count();
  GuardsHidingBuff* own = Hide(satellite, HidingRow(rig, "1"));
  ASSERT_TRUE(own);
  EXPECT_EQ(BattleStepRoutines::Count(), routines + 1);

  // Out of the radius: the friend shows in the step it leaves; back in, the next
  // hand-out hides it again.
  ship.transform().setPosition({12, 0, 0});
  // At 12 the ship is outside the radius of 10, and one step is enough to end its hiding. The move
  // back to 8 is picked up just as fast.
  rig.Steps(1);
  EXPECT_FALSE(ship.HasBuff<GuardsHidingBuff>());
  EXPECT_TRUE(ship.CanBeFind());
  ship.transform().setPosition({8, 0, 0});
  rig.Steps(1);
  EXPECT_FALSE(ship.CanBeFind());

  // A guard failure on the satellite shows it and ends the friend's hiding.
  GuardsHidingBuff* friendHiding = ship.getBuff<GuardsHidingBuff>();
  ASSERT_TRUE(friendHiding);
  satellite.AddBattleBuff(rig.Row(32), &satellite);
  rig.Steps(1);
  EXPECT_TRUE(satellite.CanBeFind());
  EXPECT_NE(ship.getBuff<GuardsHidingBuff>(), friendHiding);

  // Removing the source buff must stop its hand-out routine as well, which brings the count back
  // to where it began.
  satellite.RemoveBattleBuff(own);
  EXPECT_EQ(BattleStepRoutines::Count(), routines);
}

TEST(GuardsHidingBuff, TheHandOutFollowsBattleStepsNotFrames) {
  // A friend moved 0.05 per battle step flies into the radius; at 30 and at 60 displayed
  // frames a second it is hidden in the same battle step.
  std::int64_t hiddenAt[2] = {-1, -1};
  const float frames[2] = {1.0f / 30.0f, 1.0f / 60.0f};
  for (int i = 0; i < 2; ++i) {
    BattleRig rig;
    rig.harness().setFrameSeconds(frames[i]);
    auto& satellite = Satellite(rig, "satellite", BattleCamp::Defender, 1);
    auto& ship = rig.Ship("ship", BattleCamp::Defender, PlacedAt(20));
    rig.Start();
    BattleStepRoutine mover = BattleStepRoutines::StartRepeating([&ship] {
      // The ship has to cover 10 units to come from 20 to the radius, which takes about 200 steps
      // of 0.05. The 5 s run below holds about 250 steps, so it enters with time to spare.
      const plat::Vector3 at = ship.transform().position();
      ship.transform().setPosition({at.x - 0.05f, at.y, at.z});
    });
    ASSERT_TRUE(Hide(satellite, HidingRow(rig, "0")));
    std::int64_t& hidden = hiddenAt[i];
    BattleStepRoutine watch = BattleStepRoutines::StartRepeating([&] {
      // Records just the first step in which the ship cannot be found; later steps leave the value
      // alone.
      if (hidden < 0 && !ship.CanBeFind()) hidden = rig.step();
    });
    rig.harness().advance(5.0f);
  }
  EXPECT_GT(hiddenAt[0], 100);
  EXPECT_EQ(hiddenAt[0], hiddenAt[1]);
}

}  // namespace
