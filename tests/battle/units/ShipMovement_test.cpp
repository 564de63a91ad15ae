/*
 * Runs ships on a physics stage and checks the velocities, turns and positions that steering,
 * pulls and pushes, soft contact, the colonize charge and the jump brake give them. A test usually
 * creates its ships, runs one frame so that they start, and starts the battle where it needs
 * steps; it then calls a movement method directly or lets Steps() run the fixed step. Whether a
 * ship is carried by its side's charge or moves freely is decided at its start from
 * BattleManager::colonizeState, so that state must be set before the first frame. This and other
 * shared battle state is put back after each fixture test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/buffs/GuardReleaseBuffs.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "core/RandomNew.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "platform/sim/DrawCheck.h"
#include "battle/session/BattleManager.h"
#include "battle/units/AIState.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/support/ShipStage.h"

namespace {

using plat::Vector3;
using testing_support::ShipStage;

// Compares each component within 1e-4, so a small error on one axis is not hidden by the length of
// the whole vector.
void expectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

plat::phys::Rigidbody& body(ShipBehaviour& ship) { return *ship.m_rig; }

testing_support::UnitSetup setupAt(const Vector3& position, const Vector3& box = {2, 4, 6}) {
  testing_support::UnitSetup setup;
  setup.position = position;
  setup.box = box;
  return setup;
}

class ShipMovementTest : public ::testing::Test {
 protected:
  // Runs even when an assert ends a test early. The colonize ship pointers refer to objects of a
  // stage that was local to the test body and is gone by now, so they must not reach the next
  // test.
  void TearDown() override {
    BattleSceneBehaviour::PauseTime(false);
    BattleManager::colonizeState = ColonizeAttackState::None;
    BattleSceneBehaviour::attackColonizeShip = nullptr;
    BattleSceneBehaviour::defenderColonizeShip = nullptr;
  }
  // A colonize ship stand-in for a side.
  static ColonizeShipBehaviour& colonizeShip(ShipStage& stage, const char* name) {
    // A bare object with the component is enough here: the tests use its isMove flag or its mere
    // presence as the side's colonize ship.
    return stage.rig.harness().engine().CreateObject(name).AddComponent<ColonizeShipBehaviour>();
  }
};

TEST_F(ShipMovementTest, KeepMoveFollowsTheNosePullsAndPushes) {
  ShipStage stage;
  auto& ship = stage.Ship("ship", BattleCamp::Attacker, {0, 0, 0});
  auto& puller = stage.rig.Unit("puller", FightBehaviorType::guard, BattleCamp::Defender, setupAt({10, 0, 0}));
  auto& gone = stage.rig.Unit("gone", FightBehaviorType::guard, BattleCamp::Defender, setupAt({0, 10, 0}));
  stage.rig.Start();
  stage.rig.harness().frames(1);
  const float move = ship.MoveSpeed();
  ASSERT_GT(move, 0.0f);

  ship.KeepMove(true, false);
  expectNear(body(ship).velocity(), {0, 0, move}, "immediately: the nose at MoveSpeed");
  // StopMove clears the velocity so that the gradual form can be read off: from 0 it covers a
  // tenth of the gap to the nose velocity, 0 + (move - 0) * 0.1.
  ship.StopMove(true);
  ship.KeepMove(false, false);
  expectNear(body(ship).velocity(), {0, 0, move * 0.1f}, "a tenth of the way");
  // With the ship's own speed left out and no pull acting yet, nothing remains to move it.
  ship.KeepMove(true, true);
  expectNear(body(ship).velocity(), Vector3::zero, "origin speed ignored");

  auto pullRow = stage.rig.Row(34);
  pullRow->sameHanle = 2;  // both pulls stay and count
  auto* pull = dynamic_cast<GuardTractionBuff*>(ship.AddBattleBuff(pullRow, &puller));
  auto* lost = dynamic_cast<GuardTractionBuff*>(ship.AddBattleBuff(pullRow, &gone));
  ASSERT_TRUE(pull && lost);
  // The two pulls lie on different axes, so each can be seen alone: the puller at x = 10 adds (2,
  // 0, 0), while the lost unit at y = 10 would add (0, 5, 0).
  pull->m_speed = 2.0f;
  lost->m_speed = 5.0f;
  plat::Destroy(gone.gameObject());
  // The frame lets the destruction take effect before the pulls are summed.
  stage.rig.harness().frames(1);
  ship.KeepMove(true, false);
  expectNear(body(ship).velocity(), {2, 0, move}, "the lost releaser's pull is skipped, the other counts");

  auto* push = dynamic_cast<ConcussiveBuff*>(ship.AddBattleBuff(stage.rig.Row(42), &puller));
  ASSERT_TRUE(push);
  // The push gives (0, 1, 0) * 3 = (0, 3, 0). The pull is still on the ship, so an x of 0 shows
  // that it is dropped along with the nose speed, and the full 3 shows that no gradual blend is
  // applied.
  push->dir = {0, 1, 0};
  push->curSpeed = 3.0f;
  ship.KeepMove(false, false);
  expectNear(body(ship).velocity(), {0, 3, 0}, "the push replaces everything, immediately or not");

  // The pause comes while both pull and push are active, so it has to win over either of them.
  BattleSceneBehaviour::PauseTime(true);
  ship.KeepMove(true, false);
  expectNear(body(ship).velocity(), Vector3::zero, "a pause zeroes the velocity, push or not");
}

TEST_F(ShipMovementTest, RotateTurnsWithoutBanking) {
  ShipStage stage;
  // The ship starts rolled by 30 degrees so that the removal of the roll can be seen.
  auto& ship = stage.Ship("ship", BattleCamp::Attacker, {0, 0, 0}, {0, 0, 30});
  stage.rig.harness().frames(1);
  ship.RotateToTarget({5, 0, 0}, false);
  // forward × direction to the point, scaled by the turn speed; the roll is gone.
  EXPECT_NEAR(ship.transform().eulerAngles().z, 0.0f, 1e-3f);
  // The nose (0, 0, 1) crossed with the direction (1, 0, 0) is (0, 1, 0), a turn about the
  // vertical axis at RotateSpeed. The direction has length 1, so the 5 units to the point do not
  // speed up the turn.
  expectNear(body(ship).angularVelocity(), Vector3::Cross({0, 0, 1}, {1, 0, 0}) * ship.RotateSpeed(), "turn rate");
  // A point straight behind makes the cross product zero, so a turn rate alone would not bring the
  // ship round; the immediate form has to set the pose itself.
  ship.RotateToTarget({0, 0, -5}, true);
  expectNear(ship.transform().forward(), {0, 0, -1}, "immediately: looks at the point");
  expectNear(body(ship).angularVelocity(), Vector3::zero, "and stops turning");
  ship.StopMove(false);
  ship.StopRotate();
  expectNear(body(ship).angularVelocity(), Vector3::zero, "stopped");
}

TEST_F(ShipMovementTest, CoincidentShipsPartAlongTwoDraws) {
  // Two ships at one point have no direction between them, so it has to be drawn at random. The
  // scene is run twice from the same seed to show that the result repeats.
  Vector3 parted[2];
  for (int run = 0; run < 2; ++run) {
    ShipStage local;
    auto& a = local.Ship("a", BattleCamp::Attacker, {1, 2, 3});
    auto& b = local.Ship("b", BattleCamp::Attacker, {1, 2, 3});
    local.rig.harness().frames(1);
    // Seeding after the ships have started keeps draws made during their creation from shifting
    // the sequence.
    RandomNew::seed(777);
    local.rig.Start();
    std::uint64_t draws = 0;
    // The touch is called from inside the step, because a draw made outside it would be counted by
    // offStepDraws().
    local.rig.InStep([&] {
      // The difference in the draw count covers this call alone, so draws made elsewhere in the
      // step do not disturb the expected 2.
      std::uint64_t before = RandomNew::drawCount();
      a.HandleSoftTouch(b, 1.0f);
      draws = RandomNew::drawCount() - before;
    });
    local.rig.Steps(1);
    EXPECT_EQ(draws, 2u);
    EXPECT_EQ(plat::sim::DrawCheck::offStepDraws(), 0u) << "drawn inside the step";
    parted[run] = body(a).velocity();
    EXPECT_FLOAT_EQ(parted[run].y, 0.0f) << "horizontal";
    EXPECT_GT(parted[run].magnitude(), 0.0f);
  }
  // The comparison is exact, not within a tolerance, as a replay must give the same values.
  EXPECT_EQ(parted[0], parted[1]) << "a replay parts them the same way";
}

TEST_F(ShipMovementTest, SoftTouchPushesShipsSidewaysAndOthersFully) {
  struct Case {
    const char* name;
    Vector3 self;
    bool otherIsShip;
    bool selfDestructing;
    Vector3 expectedDirection;  // zero: no push
  };
  const Vector3 offset{0.1f, 0.1f, 0.1f};
  // The other unit sits at (0.1, 0.1, 0.1), so straight away from it is (-1, -1, -1). Against a
  // ship the y part is cut to 0.3 and the z part to 0.1 before the vector is brought to length 1.
  const Vector3 sideways = Vector3(-1, -0.3f, -0.1f).normalized();
  const Case cases[] = {
      {"against a ship: mostly sideways", {0, 0, 0}, true, false, sideways},
      {"against a turret: the full offset", {0, 0, 0}, false, false, Vector3(-1, -1, -1).normalized()},
      {"12.5 from the origin: none", {12.5f, 0, 0}, true, false, Vector3::zero},
      {"while blowing up: none", {0, 0, 0}, true, true, Vector3::zero},
  };
  for (const Case& c : cases) {
    ShipStage local;
    auto& self = local.Ship("self", BattleCamp::Attacker, c.self);
    // The box sets the strength of the push: its diagonal is sqrt(0.16 + 0.04 + 0.36), about 0.75.
    // That is under the cap of 1, so the expected speed change is about 0.75 * 0.05 = 0.037.
    plat::Vector3 otherBox{0.4f, 0.2f, 0.6f};
    if (c.otherIsShip) {
      local.Ship("other", BattleCamp::Defender, c.self + offset);
    } else {
      local.rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender,
                              setupAt(c.self + offset, otherBox));
    }
    local.rig.Start();
    local.rig.harness().frames(1);
    if (c.selfDestructing) self.AddBattleBuff(local.rig.Row(15))->IsActive(true);  // charging
    // Only a ship that is not carried is of interest here; a carried one would have its position
    // moved by the charge.
    ASSERT_TRUE(self.isStopMove) << c.name;
    // The push is taken as the change over exactly one step, so any velocity the ship had before
    // does not count.
    Vector3 before = body(self).velocity();
    local.rig.Steps(1);
    Vector3 push = body(self).velocity() - before;
    float s = std::fmin(otherBox.magnitude(), 1.0f);
    expectNear(push, c.expectedDirection * s * 0.05f, c.name);
  }
}

TEST_F(ShipMovementTest, TheChargeCarriesEachSideTowardTheOther) {
  ShipStage stage;
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  auto& attacker = stage.Ship("attacker", BattleCamp::Attacker, {0, 0, 20});
  auto& defender = stage.Ship("defender", BattleCamp::Defender, {0, 0, -20});
  stage.rig.Start();
  stage.rig.harness().frames(1);
  ASSERT_FALSE(attacker.isStopMove);
  ASSERT_FALSE(defender.isStopMove);
  // The value is the distance covered by one StartMove call, not a speed per second: each call
  // shifts z by exactly c.
  const float c = CommonSetting::Tuning().殖民舰对冲飞行速度;
  attacker.StartMove();
  defender.StartMove();
  EXPECT_FLOAT_EQ(attacker.transform().position().z, 20 - c);
  EXPECT_FLOAT_EQ(defender.transform().position().z, -20 + c);
  EXPECT_TRUE(attacker.colonizeFly);

  // An enemy inside the alert range: this step still moves, then the ship is free.
  defender.transform().setPosition({0, 0, 15});
  attacker.StartMove();
  EXPECT_FLOAT_EQ(attacker.transform().position().z, 20 - 2 * c);
  EXPECT_TRUE(attacker.isStopMove);
  EXPECT_FALSE(attacker.colonizeFly);
  attacker.StartMove();
  EXPECT_FLOAT_EQ(attacker.transform().position().z, 20 - 2 * c) << "free ships are not carried";
}

// Counts its steps; keeps itself.
class CountingState : public AIState {
 public:
  int steps = 0;
  std::shared_ptr<AIState> OnStep() override {
    ++steps;
    return nullptr;
  }
};

TEST_F(ShipMovementTest, ACarriedShipRunsNoAIUntilItsColonizeShipStops) {
  ShipStage stage;
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  auto& colonize = colonizeShip(stage, "attacking colonize ship");
  colonize.isMove = true;
  // The colonize ship is in place and moving before the carried ship is created, so the ship finds
  // it from its first frame on.
  BattleSceneBehaviour::attackColonizeShip = &colonize;
  auto& ship = stage.Ship("carried", BattleCamp::Attacker, {0, 0, 6});
  stage.rig.harness().frames(1);
  // The typed pointer is kept because the ship holds the state as a plain AIState, and the count
  // has to be read afterwards.
  auto state = std::make_shared<CountingState>();
  ship.mAIState = state;
  stage.rig.Start();
  stage.rig.Steps(5);
  EXPECT_EQ(state->steps, 0) << "the battle runs, the ship is carried";
  EXPECT_EQ(ship.transform().position(), Vector3(0, 0, 6)) << "only StartMove moves it";

  // The colonize ship stops: the ship glides to the centre, facing the far side.
  colonize.isMove = false;
  // Clearing the flag by hand ends the charge for this ship. The step that follows moves it by c
  // toward the centre, from 6 to 6 - c, and the AI still does not run.
  ship.colonizeFly = false;
  stage.rig.Steps(1);
  const float c = CommonSetting::Tuning().殖民舰对冲飞行速度;
  EXPECT_NEAR(ship.transform().position().z, 6 - c, 1e-5f);
  expectNear(ship.transform().forward(), {0, 0, -1}, "faces (0, 0, -D)");
  EXPECT_EQ(state->steps, 0);
}

TEST_F(ShipMovementTest, WhoIsCarriedFromTheStart) {
  struct Case {
    ColonizeAttackState state;
    BattleCamp camp;
    bool flivver;
    // The value expected of isStopMove after the first frame: true for a ship that steers itself,
    // false for one carried by the charge.
    bool free;
  };
  // A one-sided attack carries attackers alone and a double attack carries both sides. Defending
  // carries no attacker, and temporary units and reinforcements stay free even where their state
  // would carry others.
  const Case cases[] = {
      {ColonizeAttackState::None, BattleCamp::Attacker, false, true},
      {ColonizeAttackState::ColonizeAttack, BattleCamp::Attacker, false, false},
      {ColonizeAttackState::ColonizeAttack, BattleCamp::Defender, false, true},
      {ColonizeAttackState::DoubleColonizeAttack, BattleCamp::Defender, false, false},
      // A temporary unit never flies with its colonize ship.
      {ColonizeAttackState::DoubleColonizeAttack, BattleCamp::Attacker, true, true},
      {ColonizeAttackState::ColonizeDefend, BattleCamp::Attacker, false, true},
      // Nor does a reinforcement, which no colonize ship brought.
      {ColonizeAttackState::ColonizeAttack, BattleCamp::Reinforcement, false, true},
      {ColonizeAttackState::DoubleColonizeAttack, BattleCamp::Reinforcement, false, true},
  };
  for (const Case& c : cases) {
    ShipStage local;
    BattleManager::colonizeState = c.state;
    auto& ship = local.Ship("ship", c.camp, {0, 0, 0});
    // The flag must be set before the frame, because the ship decides at its start whether it is
    // carried.
    ship.isFlivver = c.flivver;
    local.rig.harness().frames(1);
    EXPECT_EQ(ship.isStopMove, c.free) << int(c.state) << " camp " << int(c.camp);
  }
}

TEST_F(ShipMovementTest, TheBrakeStopsTheJumpOnTheSphere) {
  ShipStage stage;
  BattleSceneBehaviour::defenderColonizeShip = &colonizeShip(stage, "defending colonize ship");
  auto& ship = stage.Ship("ship", BattleCamp::Attacker, {0, 0, -30});
  stage.rig.Start();
  stage.rig.harness().frames(1);
  ship.jump(29.9f);
  expectNear(body(ship).velocity(), {0, 0, ShipBehaviour::JumpSpeed()}, "jumps along its nose");
  // At 12 a step of 0.02 covers 0.24, so from 30 out the ship would end at 29.76, already past the
  // sphere of 29.9. The brake has to catch it at the surface instead of waiting until it is
  // inside.
  body(ship).setVelocity({0, 0, 12});
  EXPECT_FALSE(ship.JumpFinished());
  ship.CheckStopJump();
  // The ship is put 0.001 inside the sphere, 29.9 - 0.001 = 29.899, which lets JumpFinished()
  // report true afterwards.
  EXPECT_NEAR(body(ship).position().magnitude(), 29.899f, 1e-4f);
  expectNear(body(ship).velocity(), {0, 0, ship.MoveSpeed()}, "then at MoveSpeed toward the origin");
  EXPECT_TRUE(ship.JumpFinished());
  stage.rig.Steps(1);
  // One ordinary step at MoveSpeed adds MoveSpeed * 0.02. If the brake acted again, the ship would
  // be put back at 29.899.
  EXPECT_NEAR(body(ship).position().z, -29.899f + ship.MoveSpeed() * 0.02f, 1e-4f) << "the brake stays idle";

  // Without a defending colonize ship the brake never acts.
  BattleSceneBehaviour::defenderColonizeShip = nullptr;
  auto& slg = stage.Ship("slg", BattleCamp::Attacker, {0, 0, -30});
  stage.rig.harness().frames(1);
  slg.jump(29.9f);
  // The same call that stopped the first ship must leave this one untouched, with both its place
  // and its jump speed unchanged.
  slg.CheckStopJump();
  EXPECT_FLOAT_EQ(body(slg).position().z, -30.0f);
  EXPECT_FLOAT_EQ(body(slg).velocity().z, ShipBehaviour::JumpSpeed());
}

TEST_F(ShipMovementTest, TheBrakeAtTheOriginKeepsThePose) {
  ShipStage stage;
  BattleSceneBehaviour::defenderColonizeShip = &colonizeShip(stage, "defending colonize ship");
  // At the origin the direction to the centre has length zero, and dividing by that length would
  // fill the pose and velocity with values that are not numbers. The checks for finite values
  // cover this case.
  auto& ship = stage.Ship("ship", BattleCamp::Attacker, {0, 0, 0});
  stage.rig.harness().frames(1);
  ship.setJumpDistance(0.0f);  // never jumped: the origin is not inside a sphere of radius 0
  body(ship).setVelocity({0, 0, 12});
  ship.CheckStopJump();
  Vector3 p = body(ship).position();
  Vector3 v = body(ship).velocity();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  expectNear(p, Vector3::zero, "pose kept");
}

}  // namespace

namespace {

TEST(ShipStartTest, StartMakesTriggersFreesTheBodyAndFollowsOwnedShipsOutsideBattle) {
  ShipStage stage;
  auto& ship = stage.Ship("preview", BattleCamp::Attacker, {});
  // The drag is raised before the first frame so that the later 0 must come from the ship's start
  // and not from a default.
  stage.model(0).body().setAngularDrag(3.0f);
  auto& fighting = stage.Ship("fighting", BattleCamp::Attacker, {3, 0, 0});
  stage.rig.harness().frames(1);
  EXPECT_EQ(ship.m_FightBehaviorType, FightBehaviorType::ship);
  EXPECT_TRUE(stage.model(0).box().isTrigger());
  EXPECT_TRUE(stage.model(0).shield().GetComponent<plat::phys::Collider>()->isTrigger()) << "children included";
  EXPECT_EQ(stage.model(0).body().angularDrag(), 0.0f);

  auto owned = std::make_shared<::Ship>();
  owned->type = ship.ship()->type;
  // The list is a map keyed by ship type, and a ship takes the entry of its own type as its
  // record. Its type is taken from OwnedShips so that the broadcast matches what the ships listen
  // for.
  auto ships = std::make_shared<ShipBehaviour::OwnedShips::element_type>();
  (*ships)[owned->type] = owned;
  stage.rig.Start();
  Messenger::Broadcast(EGameEvent::E_AllShipChange, ships);
  EXPECT_NE(ship.record, owned) << "ignored while a battle runs";
  // The same message is sent again with just the battle state changed, so that state alone decides
  // whether the record is replaced.
  BattleManager::sceneState = BattleState::BATTLE_END;
  Messenger::Broadcast(EGameEvent::E_AllShipChange, ships);
  EXPECT_EQ(ship.record, owned);
  EXPECT_EQ(fighting.record, owned) << "both started outside a battle";

  // The count is compared with its earlier value because the second ship is still listening;
  // destroying one ship must remove exactly one listener.
  std::size_t listening = Messenger::ListenerCount(EGameEvent::E_AllShipChange);
  plat::Destroy(ship.gameObject());
  stage.rig.harness().frames(1);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_AllShipChange), listening - 1) << "unsubscribed when destroyed";
}

}  // namespace
