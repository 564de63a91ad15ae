#include "battle/flagship/pilot/DriveShipStates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/FlagshipRig.h"
#include "tests/support/VectorExpect.h"

namespace {

using testing_support::FlagshipRig;
using Mode = DriveShip::DriveMode;

using testing_support::expectNear;

bool finiteVector(const plat::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Flying tangentially at 10 from the centre, rolled 10 degrees left: the first arc is the
// circle about the centre, 45 degrees from A = (10, 0, 0) to B = 10 (cos 45, 0, sin 45);
// the plane halfway between A and B holds D and E.
//   U = f x (-v) = (0, -10, 0); v x f = (0, -10, 0), against the up: IsRightRotate -1.
//   D: A + t (U x f) = A + t (-10, 0, 0) on the plane: t = 1, D = C.
//   E: B + t (U x -v') = B + t (70.711, 0, -70.711): t = 0.041421, E = (10, 0, 4.1421).
//   ADB: 45 (f and B - A 22.5 degrees apart); AEB: 360 - 135 = 225.
TEST(DriveShipTurnRoundState, ThePlanOfAGivenPoseMatchesTheHandComputedArcs) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn({10, 0, 0}, {0, 0, 350});
  DriveShipTurnRoundState& turn = ship.TurnRoundState();
  turn.Plan(ship.transform().position(), ship.transform().rotation(), plat::Vector3::zero);
  expectNear(turn.PointA, {10, 0, 0}, 1e-3f);
  expectNear(turn.VecU, {0, -10, 0}, 1e-3f);
  expectNear(turn.PointD, {0, 0, 0}, 1e-3f);
  expectNear(turn.PointE, {10, 0, 4.14214f}, 1e-3f);
  EXPECT_NEAR(turn.AngleADB, 45.0f, 1e-2f);
  EXPECT_NEAR(turn.AngleAEB, 225.0f, 1e-2f);
  EXPECT_EQ(turn.IsRightRotate, -1);
  EXPECT_NEAR(turn.PointAZ, -10.0f, 1e-3f);
}

TEST(DriveShipTurnRoundState, TheTurnBanks60DegreesAtTwoSecondsEndsAtBFacingTheCentreAndHandsBack) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn({10, 0, 0}, {0, 0, 350});
  ship.SwitchDriveState(Mode::Manual);
  ship.SwitchDriveState(Mode::TurnRound);
  EXPECT_FALSE(ship.boxCollider()->enabled());
  EXPECT_EQ(f.cockpit->uiStates.back(), false);

  // The step applying m_Timer = 2 s (the 101st) banks to the deepest, to the right side.
  f.rig.Steps(101);
  EXPECT_NEAR(ship.transform().eulerAngles().z, 60.0f, 1e-3f);
  // The turn runs until the first step after m_Timer passed 4 s.
  f.rig.Steps(100);
  EXPECT_EQ(ship.Mode(), Mode::TurnRound);
  const float b = 10.0f * std::sqrt(0.5f);
  expectNear(ship.transform().position(), {b, 0, b}, 1e-2f);
  expectNear(ship.transform().forward(), {-std::sqrt(0.5f), 0, -std::sqrt(0.5f)}, 1e-3f);
  f.rig.Steps(1);
  EXPECT_EQ(ship.Mode(), Mode::Manual);
  EXPECT_TRUE(ship.boxCollider()->enabled());
  EXPECT_EQ(f.cockpit->uiStates.back(), true);
}

// Straight out from the centre the flight has no plane: the turn is about the flagship's
// up, starts along its nose and ends facing the centre, so it does not turn again at once.
TEST(DriveShipTurnRoundState, FlyingStraightOutFromTheCentreTurnsAboutTheFlagshipsUp) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn({0, 0, 20}, {});
  DriveShipTurnRoundState& turn = ship.TurnRoundState();
  turn.Plan(ship.transform().position(), ship.transform().rotation(), plat::Vector3::zero);
  expectNear(turn.VecU.normalized(), {0, 1, 0}, 1e-3f);
  expectNear(turn.PointD, {8.28427f, 0, 20}, 1e-3f);
  expectNear(turn.PointE, {8.28427f, 0, 20}, 1e-3f);

  ship.SwitchDriveState(Mode::Manual);
  ship.SwitchDriveState(Mode::TurnRound);
  f.rig.Steps(1);
  expectNear(ship.transform().forward(), {0, 0, 1}, 1e-3f);
  for (int i = 0; i < 200; ++i) {
    f.rig.Steps(1);
    ASSERT_TRUE(finiteVector(ship.transform().position()));
    ASSERT_TRUE(finiteVector(ship.transform().forward()));
  }
  const float b = 20.0f * std::sqrt(0.5f);
  expectNear(ship.transform().position(), {b, 0, b}, 1e-2f);
  f.rig.Steps(2);
  EXPECT_EQ(ship.Mode(), Mode::Manual);
  EXPECT_GT(plat::Vector3::Dot(ship.transform().forward(), -ship.transform().position()), 0.0f);
}

}  // namespace
