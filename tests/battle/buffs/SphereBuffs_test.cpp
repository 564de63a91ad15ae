/*
 * Builds small battles on a rig and checks two buffs through the state they leave on units. A
 * sphere ship bursts near its target, splits into up to twelve mosquitoes, leaves the field and
 * from then on takes its life from theirs. A mosquito jumps to a random spot after a set number of
 * shots. Each sphere test runs in the same order: place the units, start the rig, attach the buff,
 * then release it directly or let a target or a killing hit do so, and step. The mosquito tests
 * fire single shots and compare positions, effects and counts of random draws.
 */
#include "battle/buffs/SphereBuffs.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/DamageBuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"
#include "player/fleets/CombatUnit.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;
using testing_support::TestShip;
using testing_support::UnitSetup;
using unit_models::UnitStage;

// A sphere of full life 1000 at the life share given, its first weapon of attack 100, in a
// formation cell at the life rate given; its mosquitoes are of ship row 1003.
struct SphereStage {
  // rig is bound to stage.rig, so stage has to be declared before it. A copy of the struct would
  // keep referring to the first one's rig.
  UnitStage stage;
  BattleRig& rig = stage.rig;

  // The two rates do different work. lifeShare sets the ship's current life, from which the buff
  // picks the swarm size; cellRate goes to the formation cell and sets how much life the
  // mosquitoes get. A share of 0.2 with a rate of 0.15 gives three mosquitoes that together stand
  // for 150 life.
  TestShip& Sphere(float lifeShare, const plat::Vector3& position = {}, const plat::Vector3& box = {1, 1, 1},
                   float cellRate = 1.0f) {
    UnitSetup setup;
    setup.position = position;
    setup.box = box;
    TestShip& ship = rig.Ship("sphere", BattleCamp::Attacker, setup);
    auto weapon = std::make_shared<Weapon>();
    weapon->attackType = Weapon::CANNON;
    weapon->originAttack = 100.0f;
    // The burst takes its attack from this weapon: 100 x 2 = 200 before the falloff.
    ship.ship()->weapons.push_back(weapon);
    ship.record->setCurrentLife(1000.0f * lifeShare);
    ship.formationUnit = std::make_shared<CombatUnit>(1, std::int8_t{1}, plat::Vector3{});
    ship.formationUnit->curLifeRate = cellRate;
    return ship;
  }

  // Burst x2, falloff 0.5, the radius given, mosquitoes of row 1003.
  std::shared_ptr<BattleEffect> Row(float range = 10.0f) const {
    auto row = rig.Row(38);
    row->parm1 = "2";
    row->parm2 = "0.5";
    row->parm3 = "fx_one";
    row->path = "1003";
    row->effectRange = range;
    return row;
  }

  // Puts the buff straight into the ship's own list instead of going through AddBattleBuff. The
  // cast is unchecked, so the row has to be one from which create makes a SphereShipBuff, as Row()
  // does. The sphere's life must be set before this call, because the swarm size is fixed when the
  // buff is set up.
  SphereShipBuff& Give(TestShip& ship, std::shared_ptr<BattleEffect> row) const {
    ship.mSelfAttrib.push_back(BattleBuff::create(nullptr, std::move(row), &ship, &ship));
    return static_cast<SphereShipBuff&>(*ship.mSelfAttrib.back());
  }

  TestShip& Enemy(const std::string& name, const plat::Vector3& position, const plat::Vector3& box = {1, 1, 1}) {
    UnitSetup setup;
    setup.position = position;
    setup.box = box;
    return rig.Ship(name, BattleCamp::Defender, setup);
  }
};

float Life(const FightBehavior& unit) { return unit.record->CurrentLife(); }

TEST(SphereShipBuff, SwarmSizeFollowsTheLifeShareAtSetUp) {
  struct Case {
    float share;
    int count;
  };
  for (Case c : {Case{0.2f, 3}, Case{0.25f, 6}, Case{0.6f, 9}, Case{0.75f, 12}, Case{1.0f, 12}}) {
    // A new battle for each case, since the size is read only once from the life the sphere has at
    // that moment.
    SphereStage s;
    TestShip& sphere = s.Sphere(c.share);
    s.rig.Start();
    SphereShipBuff& buff = s.Give(sphere, s.Row());
    EXPECT_EQ(buff.maxShipCount, c.count) << c.share;
    EXPECT_FLOAT_EQ(sphere.ship()->range, 0.0f);
    EXPECT_FLOAT_EQ(buff.originRange, 10.0f);
  }
}

// Follows one split from the release to the mirrored life. The share of 0.6 gives nine mosquitoes,
// and the cell's rate of 0.6 gives each 1000 x 0.6 x 12 / 9 = 800 life. The mirror adds up the
// swarm and divides by twelve whatever its size: 9 x 800 / 12 = 600.
TEST(SphereShipBuff, ASixtyPercentSphereMakesNineMosquitoesOnePerStepThenParksAndMirrorsTheirLife) {
  SphereStage s;
  TestShip& sphere = s.Sphere(0.6f, {}, {1, 1, 1}, 0.6f);
  s.rig.Start();
  SphereShipBuff& buff = s.Give(sphere, s.Row());
  int ready = 0;
  std::int32_t building = -1;
  // An arbitrary number that has to come back unchanged in the message below.
  sphere.ship()->bindBldType = 5;
  // Declared after ready and building, so it is destroyed before the two locals its lambda refers
  // to.
  auto listener = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ChangeBlueMapState, Listener<std::int32_t, bool>(&ready, "test", [&](std::int32_t type, bool on) {
        building = type;
        // Only messages that switch the state on are counted.
        ready += on ? 1 : 0;
      })));
  // Called directly, so the split starts without any target in reach.
  buff.ReleaseSphereBuff();
  for (int step = 1; step <= 9; ++step) {
    s.rig.Steps(1);
    ASSERT_EQ(buff.mosquitoList.size(), std::size_t(step));
    // Compares both ways: the sphere must stay on the field through step 8 and be gone in step 9,
    // the step of the last mosquito.
    EXPECT_EQ(sphere.transform().position().y < -9999.0f, step == 9) << step;
  }
  // The counter ends one past the swarm size of nine.
  EXPECT_EQ(buff.creatMos, 10);
  for (const auto& mosquito : buff.mosquitoList) {
    // Full life x the cell's rate x 12 / 9 (a current life never passes the full life).
    EXPECT_NEAR(Life(*mosquito), 1000.0f * 0.6f * 12.0f / 9.0f, 1e-2f);
    EXPECT_TRUE(dynamic_cast<FlyState*>(mosquito->mAIState.get()));
    EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*mosquito));
  }
  // Nine mosquitoes and the parked sphere, which stays in the attackers' list.
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 10u);
  // The whole swarm at its starting life mirrors the sphere's full life x the cell's rate.
  EXPECT_NEAR(Life(sphere), 600.0f, 1e-2f);
  s.rig.Steps(3);
  EXPECT_EQ(ready, 0);  // every mosquito still flies out
  // One mosquito out of its flight is enough for the message. The three steps that follow also
  // show that it is not sent again in each step.
  s.rig.InStep([&] { buff.mosquitoList.front()->SwitchState(std::make_shared<IdleState>()); });
  s.rig.Steps(3);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(building, 5);
  // One mosquito at half life: the sphere follows.
  auto& first = *buff.mosquitoList.front();
  // 800 becomes 400, so the swarm's sum falls by 400 and the sphere's life by 400 / 12, about
  // 33.3, to 566.7.
  first.record->setCurrentLife(Life(first) / 2.0f);
  s.rig.Steps(1);
  EXPECT_NEAR(Life(sphere), 600.0f - 400.0f / 12.0f, 1e-2f);
}

// Here the split comes from the target in reach, not from a direct release. Twelve mosquitoes at
// one per step put eleven steps between the first and the last.
TEST(SphereShipBuff, TheTwelfthMosquitoComesElevenStepsAfterTheFirstAndTheSphereLeavesInThatStep) {
  SphereStage s;
  TestShip& sphere = s.Sphere(1.0f);
  // The target stands at 0.4 and the burst radius below is 0.3, so the burst does not touch it and
  // the target stays alive through the split.
  TestShip& target = s.Enemy("target", {0, 0, 0.4f}, {0.1f, 0.1f, 0.1f});
  sphere.m_target = target;
  s.rig.Start();
  SphereShipBuff& buff = s.Give(sphere, s.Row(0.3f));
  int first = -1;
  int last = -1;
  s.rig.StepsUntil([&] {
    // The -1 marks "not seen yet", so the step of the first mosquito is written once and not moved
    // by later ones.
    if (first < 0 && !buff.mosquitoList.empty()) first = int(s.rig.step());
    if (buff.mosquitoList.size() == 12) last = int(s.rig.step());
    return last >= 0;
  });
  EXPECT_TRUE(sphere.divided);
  EXPECT_EQ(last - first, 11);
  EXPECT_FLOAT_EQ(sphere.transform().position().y, -10000.0f);
  EXPECT_TRUE(dynamic_cast<IdleState*>(sphere.mAIState.get()));
}

// Either condition is enough, but both need a target. At 3 apart, boxes 4 deep reach 2 from each
// centre and overlap, while boxes of 0.1 do not. The last case is close and overlapping, and still
// does not split because m_target was never set.
TEST(SphereShipBuff, SplitsOnReachingItsTargetByDistanceOrTouchingBoxes) {
  struct Case {
    const char* name;
    float distance;
    plat::Vector3 box;
    bool target;
    bool split;
  };
  // Read from the tuning, so the first case stays exactly on the limit when the value changes. It
  // also shows that the limit itself counts as reached.
  const float near = CommonSetting::Tuning().球分裂距离;
  const Case cases[] = {
      {"at the split distance", near, {0.1f, 0.1f, 0.1f}, true, true},
      {"boxes touch", 3.0f, {4, 4, 4}, true, true},
      {"far, boxes apart", 3.0f, {0.1f, 0.1f, 0.1f}, true, false},
      {"no target", 0.1f, {4, 4, 4}, false, false},
  };
  for (const Case& c : cases) {
    SphereStage s;
    TestShip& sphere = s.Sphere(1.0f, {}, c.box);
    TestShip& target = s.Enemy("target", {0, 0, c.distance}, c.box);
    if (c.target) sphere.m_target = target;
    s.rig.Start();
    // A burst radius of 0.01 keeps the burst out of the cases at 0.1 and 3.
    s.Give(sphere, s.Row(0.01f));
    s.rig.Steps(1);
    EXPECT_EQ(sphere.divided, c.split) << c.name;
  }
}

// A hit that would kill is taken from the full life, not from the current one: at 400 life a hit
// of 700 leaves 1000 - 700 = 300. The result does not go below 1, as 1000 - 1500 shows. A hit that
// does not kill is an ordinary one, 1000 - 300 = 700, and causes no split.
TEST(SphereShipBuff, AKillingHitBeforeTheSplitSplitsAndLeavesFullLifeLessTheDamage) {
  struct Case {
    float life;
    float damage;
    float after;
    bool split;
  };
  for (Case c : {Case{1000, 1500, 1, true}, Case{400, 700, 300, true}, Case{1000, 300, 700, false}}) {
    SphereStage s;
    TestShip& sphere = s.Sphere(c.life / 1000.0f);
    // Only the source of the hit; at 50 it is outside the burst radius of 10.
    TestShip& enemy = s.Enemy("enemy", {0, 0, 50});
    s.rig.Start();
    s.Give(sphere, s.Row());
    s.rig.Hit(sphere, c.damage, &enemy);
    EXPECT_FLOAT_EQ(Life(sphere), c.after) << c.damage;
    EXPECT_EQ(sphere.divided, c.split) << c.damage;
    EXPECT_EQ(sphere.ai.count("Die"), 0);
  }
}

// Damage falls in a straight line with distance: at 2 it is 200 x 0.5 x 0.8 = 80, at 5 it is 200 x
// 0.5 x 0.5 = 50, and at 10 nothing. The unit with the shield of row 9 loses 50 of its shield of
// 100 and no life, while the one with row 22 takes the full 50 on its life.
TEST(SphereShipBuff, TheBurstHitsEnemiesStrictlyInsideItsRadiusWithFalloffAndOnlyNonFrontalShieldsTakeIt) {
  SphereStage s;
  TestShip& sphere = s.Sphere(1.0f);
  TestShip& close = s.Enemy("close", {0, 0, 2});
  TestShip& middle = s.Enemy("middle", {0, 0, 5});
  TestShip& edge = s.Enemy("edge", {0, 0, 10});
  TestShip& shielded = s.Enemy("shielded", {0, 5, 0});
  TestShip& frontal = s.Enemy("frontal", {5, 0, 0});
  TestShip& friendly = s.rig.Ship("friend", BattleCamp::Attacker);
  s.rig.Start();
  shielded.AddBattleBuff(s.rig.Row(9), &shielded);
  frontal.AddBattleBuff(s.rig.Row(22), &frontal);
  SphereShipBuff& buff = s.Give(sphere, s.Row(10.0f));
  // No step follows before the checks, so the burst's damage has to land within this call.
  buff.ReleaseSphereBuff();
  // attack 100 x 2 x (0.5 x (10 - d) / 10)
  EXPECT_FLOAT_EQ(1000.0f - Life(close), 80.0f);
  EXPECT_FLOAT_EQ(1000.0f - Life(middle), 50.0f);
  EXPECT_FLOAT_EQ(Life(edge), 1000.0f);
  EXPECT_FLOAT_EQ(Life(shielded), 1000.0f);
  EXPECT_FLOAT_EQ(shielded.getBuff<ShieldBuff>()->shieldValue, 100.0f - 50.0f);
  EXPECT_FLOAT_EQ(1000.0f - Life(frontal), 50.0f);
  EXPECT_FLOAT_EQ(Life(friendly), 1000.0f);
}

TEST(SphereShipBuff, TheMirrorDividesByAReductionOnlyWhenItIsAboveZero) {
  struct Case {
    const char* reduce;
    float after;
  };
  // A sphere at 200 whose swarm of three (600 each) mirrors 150: a hit of 50, divided by a
  // positive reduction that the reduction's own hook then takes back. A reduction of 0
  // leaves every mirror hit at nothing; one below 0 turns each into healing, so the sphere
  // climbs to its full life.
  for (Case c : {Case{nullptr, 150}, Case{"0.5", 150}, Case{"0", 200}, Case{"-1", 1000}}) {
    SphereStage s;
    // The share of 0.2 gives three mosquitoes and the rate of 0.15 gives each 1000 x 0.15 x 12 / 3
    // = 600 life, so the mirror is 3 x 600 / 12 = 150.
    TestShip& sphere = s.Sphere(0.2f, {}, {1, 1, 1}, 0.15f);
    s.rig.Start();
    if (c.reduce) {
      auto reduce = s.rig.Row(40);
      reduce->parm1 = c.reduce;
      ASSERT_TRUE(sphere.AddBattleBuff(reduce));
    }
    SphereShipBuff& buff = s.Give(sphere, s.Row());
    buff.ReleaseSphereBuff();
    s.rig.Steps(3);
    ASSERT_EQ(buff.mosquitoList.size(), 3u);
    s.rig.Steps(1);
    // Meant for the reduction of 0: dividing by it would make the life infinite or not a number.
    EXPECT_TRUE(std::isfinite(Life(sphere)));
    EXPECT_NEAR(Life(sphere), c.after, 1e-2f) << (c.reduce ? c.reduce : "none");
  }
}

// Each death takes one mosquito out of the buff's list, and the sphere lives on until the list is
// empty. The last death then removes the buff from its holder and kills the sphere, once.
TEST(SphereShipBuff, TheLastMosquitosDeathEndsTheBuffAndKillsTheSphere) {
  SphereStage s;
  TestShip& sphere = s.Sphere(0.2f);
  TestShip& enemy = s.Enemy("enemy", {0, 0, 50});
  s.rig.Start();
  SphereShipBuff& buff = s.Give(sphere, s.Row());
  buff.ReleaseSphereBuff();
  s.rig.Steps(3);
  ASSERT_EQ(buff.mosquitoList.size(), 3u);
  // A copy, because the buff's own list shrinks with each kill and walking it by index would skip
  // mosquitoes.
  std::vector<plat::Ref<ShipBehaviour>> swarm = buff.mosquitoList;
  for (std::size_t i = 0; i < swarm.size(); ++i) {
    s.rig.Hit(*swarm[i], 1e6f, &enemy);
    EXPECT_EQ(buff.mosquitoList.size(), swarm.size() - i - 1);
    EXPECT_EQ(sphere.ai.count("Die"), i + 1 == swarm.size() ? 1 : 0);
  }
  // What is left is the sphere's own entry.
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 1u);
  EXPECT_EQ(sphere.GetAttrib<SphereShipBuff>(), nullptr);
  EXPECT_FLOAT_EQ(Life(sphere), 0.0f);
  // A small craft of no swarm changes nothing.
  buff.Flivver_Die(nullptr);
  EXPECT_EQ(sphere.ai.count("Die"), 1);
}

// With no ship row no mosquito can be made, so the swarm's sum is 0 and the mirrored life is 0 /
// 12 = 0. The sphere dies of that instead of staying alive off the field with no mosquito whose
// death could end it.
TEST(SphereShipBuff, ASwarmWhoseShipRowIsMissingLeavesNoParkedSphere) {
  SphereStage s;
  TestShip& sphere = s.Sphere(0.2f);
  s.rig.Start();
  auto row = s.Row();
  row->path = "4040";  // no such ship row
  SphereShipBuff& buff = s.Give(sphere, row);
  buff.ReleaseSphereBuff();
  // The mirror of an empty swarm takes all the sphere's life in the first step.
  s.rig.Steps(1);
  EXPECT_TRUE(buff.mosquitoList.empty());
  EXPECT_EQ(sphere.ai.count("Die"), 1);
  EXPECT_FLOAT_EQ(Life(sphere), 0.0f);
}

// The target is 0.1 away, close enough to set off a sphere and inside the burst radius of 10.
// Without a ship the buff leaves m_shipb empty, so there is no burst and no swarm: the enemy keeps
// its 1000 life and the turret remains the only attacker.
TEST(SphereShipBuff, AHolderThatIsNoShipKeepsAnInertBuff) {
  SphereStage s;
  UnitSetup plain;
  plain.shipRecord = false;
  auto& turret = s.rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Attacker, plain);
  TestShip& enemy = s.Enemy("enemy", {0, 0, 0.1f});
  turret.m_target = enemy;
  s.rig.Start();
  turret.mSelfAttrib.push_back(BattleBuff::create(nullptr, s.Row(), &turret, &turret));
  auto& buff = static_cast<SphereShipBuff&>(*turret.mSelfAttrib.back());
  s.rig.Steps(3);
  EXPECT_FALSE(buff.m_shipb);
  EXPECT_TRUE(buff.mosquitoList.empty());
  EXPECT_FLOAT_EQ(Life(enemy), 1000.0f);
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 1u);
}

// --- Mosquito jumps ----------------------------------------------------------------------

struct JumpStage {
  // The two pointers below refer to objects of this battle, so they are good only as long as the
  // stage lives.
  BattleRig rig;
  TestShip* mosquito = nullptr;
  MosquitoShipBuff* buff = nullptr;

  // trigger is the number of shots per jump and jumps the jump time, both passed as the row's
  // text; range is the jump's reach. The blocker adds the walls that make the search turn down
  // spots.
  JumpStage(const char* trigger, const char* jumps, float range, bool blocker = false) {
    UnitSetup small;
    small.box = {0.4f, 0.2f, 0.6f};
    mosquito = &rig.Ship("mosquito", BattleCamp::Attacker, small);
    // Two walls leave a thin free band round z = 0.
    for (float z : {blocker ? 4.0f : 0.0f, -4.0f}) {
      if (!blocker) break;
      UnitSetup wall;
      wall.position = {0, 0, z};
      wall.box = {40, 40, 6};
      rig.Ship("wall", BattleCamp::Defender, wall);
    }
    rig.Start();
    auto row = rig.Row(39);
    row->parm1 = trigger;
    row->parm2 = jumps;
    // fx_one appears when a jump is triggered, fx_two only when the mosquito really moves.
    row->parm3 = "fx_one";
    row->parm4 = "fx_two";
    row->effectRange = range;
    mosquito->mSelfAttrib.push_back(BattleBuff::create(nullptr, row, mosquito, mosquito));
    buff = static_cast<MosquitoShipBuff*>(mosquito->mSelfAttrib.back().get());
  }

  // One shot of the first weapon inside a battle step.
  void Shoot() {
    rig.InStep([this] { mosquito->weapons.front()->OnShoot(); });
    // Gives the jump one more full step before the caller looks at the position and the effects.
    rig.Steps(1);
  }

  // Counts tracked entries under this path, and earlier effects are still among them, so callers
  // compare the count before and after a shot.
  static int Effects(const char* name) {
    int n = 0;
    for (const auto& [path, object] : BattleEffectManager::effectList()) n += path == name ? 1 : 0;
    return n;
  }
};

// With a trigger of 3, nine shots jump at 3, 6 and 9. A jump time of 0 still shows the first
// effect at those shots, but there is no move, no second effect and no AI reset.
TEST(MosquitoShipBuff, JumpsEveryTriggerTimeShotsAndOnlyMovesWithAJumpTime) {
  struct Case {
    const char* jumps;
    bool moves;
  };
  for (Case c : {Case{"1", true}, Case{"0", false}}) {
    JumpStage s("3", c.jumps, 10.0f);
    // The largest side of the mosquito's box of 0.4, 0.2 and 0.6.
    EXPECT_FLOAT_EQ(s.buff->maxRadius, 0.6f);
    std::vector<int> jumpsAt;
    std::vector<int> movesAt;
    for (int shot = 1; shot <= 9; ++shot) {
      const plat::Vector3 before = s.mosquito->transform().position();
      const int effects = JumpStage::Effects("fx_one");
      s.Shoot();
      if (JumpStage::Effects("fx_one") > effects) jumpsAt.push_back(shot);
      if (s.mosquito->transform().position() != before) movesAt.push_back(shot);
    }
    EXPECT_EQ(jumpsAt, (std::vector<int>{3, 6, 9})) << c.jumps;
    EXPECT_EQ(movesAt, c.moves ? jumpsAt : std::vector<int>{}) << c.jumps;
    EXPECT_EQ(JumpStage::Effects("fx_two"), c.moves ? 3 : 0);
    EXPECT_EQ(s.mosquito->ai.count("ResetAI"), c.moves ? 3 : 0);
    EXPECT_EQ(s.buff->draws % 3, 0);
  }
}

// The same seed has to give the same spots and also the same use of the generator. If a
// turned-down attempt drew fewer numbers, later users of the shared generator would get different
// values.
TEST(MosquitoShipBuff, JumpsFromOneSeedRepeatWithTheirDrawsAndRejections) {
  struct Run {
    std::vector<plat::Vector3> spots;
    int draws = 0;
    int rejected = 0;
    std::uint64_t steps = 0;
  };
  auto run = [] {
    JumpStage s("1", "1", 3.0f, true);
    // Seeded after the stage is built, so draws made while setting up the battle cannot shift the
    // sequence; the count starts from 0 for the same reason.
    RandomNew::seed(4242);
    RandomNew::ResetDrawCount();
    Run r;
    int moves = 0;
    for (int i = 0; i < 12; ++i) {
      const plat::Vector3 before = s.mosquito->transform().position();
      s.Shoot();
      r.spots.push_back(s.mosquito->transform().position());
      // With a trigger of 1 each shot searches once, so a changed position stands for exactly one
      // accepted attempt. Twelve moves and five rejections, for example, would mean 3 x 17 = 51
      // draws.
      moves += r.spots.back() != before ? 1 : 0;
    }
    r.draws = s.buff->draws;
    r.rejected = s.buff->rejected;
    r.steps = RandomNew::drawCount();
    // Every attempt draws three, the rejected ones included.
    EXPECT_EQ(r.draws, 3 * (moves + r.rejected));
    return r;
  };
  Run first = run();
  Run second = run();
  // Without at least one rejection the two runs would agree without ever using the path that turns
  // spots down.
  EXPECT_GT(first.rejected, 0);
  EXPECT_EQ(first.spots, second.spots);
  EXPECT_EQ(first.draws, second.draws);
  EXPECT_EQ(first.rejected, second.rejected);
  EXPECT_EQ(first.steps, second.steps);
}

// The search has a limit on attempts, so it ends even when no spot can be accepted. The first
// effect has already been shown by then; the arrival effect, the AI reset and the message about
// the target belong to a successful jump and do not come.
TEST(MosquitoShipBuff, WithARangeOfZeroTheSearchStopsAfterFortyEightDrawsAndTheMosquitoStays) {
  JumpStage s("1", "1", 0.0f);
  const plat::Vector3 before = s.mosquito->transform().position();
  int resets = 0;
  auto listener = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ResetTarget, Listener<FightBehavior*>(&resets, "test", [&](FightBehavior*) { ++resets; })));
  s.Shoot();
  EXPECT_EQ(s.buff->lastJumpDraws, 3 * MosquitoShipBuff::kMaxJumpAttempts);
  EXPECT_EQ(s.buff->rejected, MosquitoShipBuff::kMaxJumpAttempts);
  EXPECT_EQ(s.mosquito->transform().position(), before);
  EXPECT_EQ(JumpStage::Effects("fx_one"), 1);
  EXPECT_EQ(JumpStage::Effects("fx_two"), 0);
  EXPECT_EQ(s.mosquito->ai.count("ResetAI"), 0);
  EXPECT_EQ(resets, 0);
  // The next shot searches again from the start.
  s.Shoot();
  // draws adds up over both searches, 2 x 3 x kMaxJumpAttempts, while lastJumpDraws covers a
  // single search.
  EXPECT_EQ(s.buff->draws, 6 * MosquitoShipBuff::kMaxJumpAttempts);
}

}  // namespace
