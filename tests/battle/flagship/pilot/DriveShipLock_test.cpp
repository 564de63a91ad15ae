/*
 * Checks which units the flagship's lock system picks up, how it keeps one marker per locked unit,
 * and which of them counts as closest to the sight. Units are placed by hand in front of a fixed
 * camera, an update is run, and the locked names and active markers are compared. Most tests call
 * the update directly; the last one lets manual flight do it and checks that leaving that mode
 * clears target and markers.
 */
#include "battle/flagship/pilot/DriveShipLock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/support/FlagshipRig.h"

namespace {

using testing_support::FlagshipRig;
using Mode = DriveShip::DriveMode;

// The camera sits at z = -40 looking along +z; the sweep reaches about z = -25.
struct LockStage {
  // The order of these members matters: the ship is spawned from the rig, and the lock system and
  // the screen point are taken from it as well, so the rig must be built first.
  FlagshipRig f;
  DriveShip& ship;
  DriveShipLock& locks;
  plat::Vector3 centre;

  explicit LockStage(const plat::Vector3& shipAt = {0, 0, -38}, const plat::Vector3& euler = {})
      : ship(f.Spawn(shipAt, euler)), locks(f.cockpit->locks), centre(f.ScreenPoint({0, 0, -30})) {}

  void Update() { locks.UpdateLockTarget(ship, centre); }
  // Returns the names in the order of the lock list, which the tests compare too, since it decides
  // ties.
  std::vector<std::string> Locked() const {
    std::vector<std::string> names;
    for (const auto& object : locks.GetLockTargetList()) names.push_back(object->name());
    return names;
  }
  // The marker following the unit, or none.
  plat::GameObject* MarkerOf(const FightBehavior& unit) const {
    for (const auto& marker : locks.ActiveSights()) {
      auto* sight = marker->GetComponent<DriveShipTargetSight>();
      if (sight && sight->LockTarget.get() == &unit.gameObject()) return marker.get();
    }
    return nullptr;
  }
};

// Gives the next smaller float for a positive value, as it steps towards zero.
float nextDown(float value) { return std::nextafter(value, 0.0f); }

TEST(DriveShipLock, OnlyLiveFindableUnitsOfTheLockLayerAheadAndMoreThanOneAwayAreLocked) {
  LockStage s;
  s.f.Enemy("ahead", {0, 0, -30});
  s.f.Enemy("close", {0, 0, -37});  // exactly 1 from the flagship
  FightBehavior& dead = s.f.Enemy("dead", {0, 0, -32});
  dead.GetFightable()->setCurrentLife(0.0f);
  FightBehavior& plain = s.f.Enemy("plain", {0, 0, -28});
  plain.gameObject().setLayer(0);
  testing_support::UnitSetup box;
  box.position = {0, 0, -29};
  box.box = {1, 1, 1};
  // It stands straight ahead with a box and the lock layer, so its colonizeShip type is what has
  // to keep it out.
  s.f.rig.Unit("colonize", FightBehaviorType::colonizeShip, BattleCamp::Defender, box)
      .gameObject()
      .setLayer(FlagshipRig::kLockLayer);
  s.f.Enemy("aside", {6, 0, -30});  // off the sweep
  s.Update();
  EXPECT_EQ(s.Locked(), (std::vector<std::string>{"ahead"}));
  EXPECT_EQ(s.locks.ActiveSights().size(), 1u);
}

// The cone's edge: a unit whose direction from the flagship has a dot product with the
// nose of exactly 0.25881907 (75 degrees) is locked, one a float below it is not.
TEST(DriveShipLock, TheConeIncludesItsEdgeAt75Degrees) {
  const float edge = 0.25881907f;
  const plat::Vector3 unitAt{0, 0, -30};
  // Flagships 3 units from the unit, 75 degrees off their nose (+z); nudged along x until
  // the dot product lands on the edge, or just below it.
  auto dotFrom = [&unitAt](const plat::Vector3& shipAt) {
    return plat::Vector3::Dot((unitAt - shipAt).normalized(), plat::Vector3::forward);
  };
  const float angle = 75.0f * 3.14159265f / 180.0f;
  auto find = [&](float wanted) {
    // Starts about 2.898 to the left of the unit and 0.776 behind it. The trigonometry is rounded,
    // so the loop then moves x one float at a time: away from the unit when the dot product is too
    // large, back when it is too small.
    plat::Vector3 at{unitAt.x - 3.0f * std::sin(angle), 0, unitAt.z - 3.0f * std::cos(angle)};
    for (int i = 0; i < 20000 && dotFrom(at) != wanted; ++i) {
      at.x = dotFrom(at) > wanted ? std::nextafter(at.x, -10.0f) : std::nextafter(at.x, 10.0f);
    }
    return at;
  };
  for (float wanted : {edge, nextDown(edge)}) {
    plat::Vector3 shipAt = find(wanted);
    // The search gives up after 20000 nudges, so this makes sure it really hit the value before
    // anything is concluded from it.
    ASSERT_EQ(dotFrom(shipAt), wanted);
    LockStage s(shipAt);
    s.f.Enemy("edge", unitAt);
    s.Update();
    EXPECT_EQ(s.Locked().size(), wanted == edge ? 1u : 0u) << "dot " << wanted;
  }
}

TEST(DriveShipLock, AUnitThatStaysKeepsItsMarkerAndOneThatLeavesLosesItInTheSameUpdate) {
  LockStage s;
  FightBehavior& stays = s.f.Enemy("stays", {0, 0, -30});
  FightBehavior& leaves = s.f.Enemy("leaves", {0, 0.5f, -28});
  s.Update();
  ASSERT_EQ(s.Locked(), (std::vector<std::string>{"stays", "leaves"}));
  // Both markers are held by reference, so that later updates can be checked against the very same
  // objects. The one that loses its unit is switched off.
  plat::Ref<plat::GameObject> kept = s.MarkerOf(stays);
  plat::Ref<plat::GameObject> gone = s.MarkerOf(leaves);
  ASSERT_TRUE(kept && gone);
  EXPECT_NE(kept.get(), gone.get());
  // A marker shown plays its tween from the start.
  auto* tween = kept->GetComponent<plat::ui::PlayTween>();
  ASSERT_NE(tween, nullptr);
  EXPECT_TRUE(tween->resetOnPlay);
  EXPECT_TRUE(tween->playing());

  // Eight units to the side is outside the sweep, while the other unit stays put and must keep its
  // marker.
  leaves.transform().setPosition({8, 0, -28});
  s.Update();
  EXPECT_EQ(s.Locked(), (std::vector<std::string>{"stays"}));
  EXPECT_EQ(s.MarkerOf(stays), kept.get());
  EXPECT_EQ(s.locks.ActiveSights().size(), 1u);
  EXPECT_FALSE(gone->activeSelf());

  // Repeated updates with nothing changed must not add markers or swap the existing one.
  for (int i = 0; i < 3; ++i) s.Update();
  EXPECT_EQ(s.MarkerOf(stays), kept.get());
  EXPECT_EQ(s.locks.ActiveSights().size(), 1u);

  leaves.transform().setPosition({0, 0.5f, -28});
  s.Update();
  EXPECT_EQ(s.locks.ActiveSights().size(), 2u);
  EXPECT_NE(s.MarkerOf(leaves), nullptr);
  EXPECT_EQ(s.MarkerOf(stays), kept.get());

  s.locks.ClearLockTarget();
  EXPECT_TRUE(s.locks.ActiveSights().empty());
  EXPECT_TRUE(s.Locked().empty());
  EXPECT_FALSE(kept->activeSelf());
}

TEST(DriveShipLock, TheLockedUnitNearestTheSightOnScreenIsChosenAndTiesKeepTheEarlier) {
  LockStage s;
  EXPECT_EQ(s.locks.GetClosestTarget(s.centre), nullptr);
  // "near" and "far" both project onto the screen centre; the sweep meets "near" first.
  FightBehavior& far = s.f.Enemy("far", {0, 0, -27});
  FightBehavior& near = s.f.Enemy("near", {0, 0, -30});
  FightBehavior& side = s.f.Enemy("side", {0.6f, 0, -30});
  s.Update();
  ASSERT_EQ(s.Locked(), (std::vector<std::string>{"near", "side", "far"}));
  EXPECT_EQ(s.locks.GetClosestTarget(s.centre), &near.gameObject());
  // From a sight at x = 0.5, "side" is 0.1 away and "near" 0.5, so the choice changes although the
  // list order doesn't.
  EXPECT_EQ(s.locks.GetClosestTarget(s.f.ScreenPoint({0.5f, 0, -30})), &side.gameObject());
  EXPECT_NE(s.locks.GetClosestTarget(s.centre), &far.gameObject());
}

TEST(DriveShipLock, WhileFlyingTheTargetFollowsTheSightAndLeavingManualClearsEveryMarker) {
  LockStage s;
  s.f.Sight({0, 0, -30});
  FightBehavior& enemy = s.f.Enemy("enemy", {0, 0, -30});
  s.ship.SwitchDriveState(Mode::Manual);
  // No direct update call here: the step in Manual mode has to find the unit under the sight and
  // make it the ship's target.
  s.f.rig.Steps(1);
  EXPECT_EQ(s.ship.m_target.get(), &enemy);
  EXPECT_EQ(s.locks.ActiveSights().size(), 1u);
  s.ship.SwitchDriveState(Mode::Auto);
  EXPECT_EQ(s.ship.m_target.get(), nullptr);
  EXPECT_TRUE(s.locks.ActiveSights().empty());
}

}  // namespace
