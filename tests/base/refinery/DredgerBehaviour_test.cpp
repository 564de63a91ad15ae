/*
 * Follows a dredger through its work: mining ore and flying home, repairing ships in battle,
 * towing in hulks, and going back to its pool. A stage supplies the home, the rocks, ships and
 * hulks, and moves the physics clock in fixed steps. Decisions are made in steps, so a test
 * changes something, steps once and then looks at the target, the lock or the mark. Objects that
 * may be destroyed on the way are held by a Ref, which turns null, rather than by a plain
 * reference.
 */
#include "base/refinery/DredgerBehaviour.h"

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "platform/phys/Rigidbody.h"
#include "tests/base/refinery/DredgerStage.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using testing_support::DredgerStage;

// Steps until the predicate holds; fails the test past the limit.
int stepUntil(DredgerStage& stage, const std::function<bool()>& done, int limit) {
  // The predicate is tried before the first step, so the result can be 0. Running past the limit
  // is a non-fatal failure: the caller gets the steps taken and goes on.
  int taken = 0;
  while (!done()) {
    if (taken >= limit) {
      ADD_FAILURE() << "not reached within " << limit << " steps";
      return taken;
    }
    stage.Steps(1);
    ++taken;
  }
  return taken;
}

TEST(DredgerTrip, MakesThirtyHitsOneASecondThenFliesHomeAndStartsAgain) {
  DredgerStage stage;
  // With 100 HP the rock outlasts a trip of 30 hits, so the trip ends because the dredger is full
  // and not because the rock is gone.
  Asteroid& rock = stage.AsteroidAt({0.0f, 0.0f, 1.2f}, 100);
  DredgerBehaviour& dredger = stage.Dredger();
  stage.Steps(1);
  ASSERT_EQ(dredger.airway->Target().get(), &rock.gameObject()) << "arrival at home sends it to the nearest ore";

  std::vector<int> hitSteps;
  int step = 0;
  // The step limit keeps a dredger that never arrives from hanging the test. Thirty hits at about
  // 51 steps take roughly 1530 steps, well below 6000.
  while (rock.HP > 70 && step < 6000) {
    const int before = rock.HP;
    stage.Steps(1);
    ++step;
    if (rock.HP != before) hitSteps.push_back(step);
  }
  ASSERT_EQ(rock.HP, 70);
  EXPECT_EQ(dredger.collect, 30);
  for (std::size_t i = 1; i < hitSteps.size(); ++i) {
    // The physics clock outside battle: 1 s is 50 or 51 steps as its floats round.
    EXPECT_GE(hitSteps[i] - hitSteps[i - 1], 50) << "at least hitCd (1 s) between hits " << i;
  }

  stage.Steps(1);
  EXPECT_EQ(dredger.airway->Target().get(), &stage.home()) << "a full trip goes home";
  EXPECT_FALSE(dredger.laser->enabled());
  // The target turning back to the rock is the sign of arrival at home, so the checks after this
  // line describe that very step.
  stepUntil(stage, [&] { return dredger.airway->Target().get() == &rock.gameObject(); }, 6000);
  EXPECT_EQ(rock.HP, 70) << "no mining on the way home";
  EXPECT_EQ(dredger.collect, 0) << "arrival at home resets the trip";
  EXPECT_LE(plat::Vector3::Distance(dredger.transform().position(), stage.home().transform().position()),
            DredgerBehaviour::BACKHOME_OFFSET);
  // The first hit of the second trip shows that the cycle goes on.
  stepUntil(stage, [&] { return rock.HP == 69; }, 6000);
}

// Without a rock there is nowhere to send the dredger on arrival, so home stays its target instead
// of becoming null.
TEST(DredgerTrip, KeepsItsCourseWithoutAnAsteroidField) {
  DredgerStage stage;
  DredgerBehaviour& dredger = stage.Dredger();
  stage.Steps(5);
  EXPECT_EQ(dredger.airway->Target().get(), &stage.home());
  EXPECT_EQ(dredger.asteroid.get(), nullptr);
}

struct RepairCase {
  const char* name;
  std::vector<std::pair<plat::Vector3, float>> ships;  // position, life share
  int expected;                                        // index, or -1 for none
};

// Life share decides, and distance only limits who is considered: 0.6 still counts and 0.61 does
// not. In the fifth case the ship at 0.1 lies 2.0 away, so the one at 0.8 is taken.
TEST(DredgerRepairChoice, PicksTheLowestLifeShareWithinReach) {
  const std::vector<RepairCase> cases = {
      {"lowest share wins", {{{0.3f, 0, 0}, 0.5f}, {{0, 0, 0.3f}, 0.3f}}, 1},
      {"ties go to the first", {{{0.3f, 0, 0}, 0.4f}, {{0, 0, 0.3f}, 0.4f}}, 0},
      {"exactly 0.6 away is within reach", {{{0.6f, 0, 0}, 0.9f}}, 0},
      {"beyond 0.6 is out of reach", {{{0.61f, 0, 0}, 0.1f}}, -1},
      {"a ship out of reach does not count", {{{2.0f, 0, 0}, 0.1f}, {{0.2f, 0, 0}, 0.8f}}, 1},
      {"full life is never picked", {{{0.2f, 0, 0}, 1.0f}}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DredgerStage stage;
    DredgerBehaviour& dredger = stage.Dredger();
    std::vector<ShipBehaviour*> ships;
    for (std::size_t i = 0; i < c.ships.size(); ++i) {
      ships.push_back(&stage.FightShip("s" + std::to_string(i), c.ships[i].first, c.ships[i].second));
    }
    // The index is used only when it is not negative, so -1 never reaches the vector.
    EXPECT_EQ(dredger.fixNearestFriendShip(), c.expected < 0 ? nullptr : ships[std::size_t(c.expected)]);
  }
}

// The turret and the parked ship are both nearer and more damaged than the expected one, so either
// would win if it were not skipped. Afterwards the same ships remain and only the defender is
// taken away.
TEST(DredgerRepairChoice, SkipsTurretsInactiveShipsAndABattleWithoutDefender) {
  DredgerStage stage;
  DredgerBehaviour& dredger = stage.Dredger();
  auto& turret = stage.FightShip("turret", {0.1f, 0, 0}, 0.1f);
  turret.m_FightBehaviorType = FightBehaviorType::turret;
  auto& parked = stage.FightShip("parked", {0.2f, 0, 0}, 0.2f);
  parked.gameObject().SetActive(false);
  auto& ship = stage.FightShip("ship", {0.3f, 0, 0}, 0.9f);
  EXPECT_EQ(dredger.fixNearestFriendShip(), &ship);
  stage.hasDefender = false;
  EXPECT_EQ(dredger.fixNearestFriendShip(), nullptr);
}

// The life of each ship after every battle step of a fixed repair scene.
std::vector<float> repairLog(double uptime) {
  // The uptime is where the stage's clock starts. A late start makes float times coarser, which is
  // what could shift the repairs.
  DredgerStage stage(uptime);
  stage.rig().Start();
  auto& low = stage.FightShip("low", {0.4f, 0, 0}, 0.3f);
  auto& other = stage.FightShip("other", {0, 0, 0.35f}, 0.5f);
  DredgerBehaviour& dredger = stage.Dredger();
  // The low ship lacks 70 life, which is ten repairs of 7, so it reaches 100 exactly and no rise
  // has to be shorter than 7.
  dredger.fixCountPerSec = 7;
  std::vector<float> log;
  for (int i = 0; i < 900; ++i) {
    // Each step adds two values, the low ship at even indexes and the other at odd ones. The
    // readers below rely on this order.
    stage.Steps(1);
    log.push_back(low.record->CurrentLife());
    log.push_back(other.record->CurrentLife());
  }
  return log;
}

TEST(DredgerRepair, RepairLogIsTheSameAtAnyUptime) {
  const std::vector<float> early = repairLog(0.0);
  const std::vector<float> late = repairLog(10000.0);
  ASSERT_EQ(early.size(), late.size());
  for (std::size_t i = 0; i < early.size(); ++i) {
    // The comparison is exact on purpose: a repair that came one step later would show as a
    // difference here.
    ASSERT_EQ(early[i], late[i]) << "step " << i / 2 << " ship " << i % 2;
  }
  EXPECT_GT(early[early.size() - 2], 30.0f) << "the lowest ship was repaired";
  // Repairs come one per second of battle clock: 7 life at most every 51 steps.
  int lastRise = -1000;
  // Moves by two to stay on the low ship, and starts at 2 because each value is compared with the
  // one a step earlier.
  for (std::size_t i = 2; i < early.size(); i += 2) {
    if (early[i] > early[i - 2]) {
      EXPECT_FLOAT_EQ(early[i] - early[i - 2], 7.0f);
      EXPECT_GT(int(i / 2) - lastRise, 50);
      lastRise = int(i / 2);
    }
  }
}

TEST(DredgerRepair, MarksItsShipAndLetsGoAtFullLifeOrWhenDestroyed) {
  DredgerStage stage;
  stage.rig().Start();
  auto& ship = stage.FightShip("ship", {0.3f, 0, 0}, 0.9f);
  DredgerBehaviour& dredger = stage.Dredger();
  dredger.fixCountPerSec = 4;
  stage.Steps(1);
  EXPECT_TRUE(RepairMarks::inFixing(ship));
  EXPECT_EQ(dredger.airway->Target().get(), &ship.gameObject());
  // From 90 life at 4 a second the third repair reaches or passes 100, hence the comparison by at
  // least.
  stepUntil(stage, [&] { return ship.record->CurrentLife() >= 100.0f; }, 2000);
  // Letting go and choosing anew take separate steps: the mark clears in this one, and the course
  // changes to home in the next.
  stage.Steps(1);
  EXPECT_FALSE(RepairMarks::inFixing(ship)) << "full life clears the mark";
  stage.Steps(1);
  EXPECT_EQ(dredger.airway->Target().get(), &stage.home()) << "nothing left to repair: home";

  // New damage makes the same ship a target again, so the dredger is holding a mark when it is
  // destroyed.
  ship.record->setCurrentLife(50.0f);
  stage.Steps(1);
  ASSERT_TRUE(RepairMarks::inFixing(ship));
  plat::Destroy(dredger.gameObject());
  stage.Steps(1);
  EXPECT_FALSE(RepairMarks::inFixing(ship)) << "a destroyed dredger lets go of its ship";
}

TEST(DredgerHulks, CollectsAHulkAtZeroThenTakesTheNextUnlockedOne) {
  DredgerStage stage;
  DebrisBehaviour& near = stage.HulkAt({0, 0, 0.8f}, 2);
  DebrisBehaviour& far = stage.HulkAt({0, 0, 1.6f}, 1);
  DredgerBehaviour& dredger = stage.Dredger();
  // Set after the dredger is handed out, because renting one resets the mode.
  dredger.CollectHulkMode = true;
  stage.Steps(1);
  EXPECT_EQ(dredger.targetHulk.get(), &near);
  EXPECT_TRUE(near.beLock);
  EXPECT_TRUE(dredger.targetLinker->enabled()) << "the tow line shows";

  // Collecting destroys the hulk, and the plain reference must not be used after that. The Ref
  // turns null and so tells when it happened.
  plat::Ref<DebrisBehaviour> first(near);
  stepUntil(stage, [&] { return !first.get(); }, 6000);
  ASSERT_EQ(stage.collected.size(), 1u);
  EXPECT_EQ(dredger.targetHulk.get(), nullptr);
  // The finished hulk leaves the target empty for the rest of its step, and the next one is chosen
  // a step later.
  stage.Steps(1);
  EXPECT_EQ(dredger.targetHulk.get(), &far);
}

// The package's hulk models drift for minutes before a run sends the dredger: each stays
// near where it was placed, and the dredger still reaches and mines it.
TEST(DredgerHulks, MinesAPackageHulkThatDriftedForMinutes) {
  for (const char* model : {"debris_s", "debris_m", "debris_l"}) {
    for (std::uint32_t seed : {1u, 4u}) {
      SCOPED_TRACE(std::string(model) + " seed " + std::to_string(seed));
      DredgerStage stage;
      const plat::Vector3 placed{0.5f, 0.2f, 1.0f};
      plat::Ref<DebrisBehaviour> hulk(stage.PackageHulkAt(model, placed, 2));
      DredgerBehaviour& dredger = stage.Dredger();
      dredger.CollectHulkMode = true;
      // Holds the dredger back, so the hulk drifts undisturbed for the five minutes before the
      // run.
      stage.collecting = false;
      plat::Random drift(seed);
      // The static pointer refers to a generator local to this round. It is cleared before the
      // round ends, because the generator is destroyed before the stage, which was declared
      // earlier.
      DebrisBehaviour::random = &drift;
      stage.harness().advance(300.0f);
      EXPECT_LT(plat::Vector3::Distance(hulk->transform().position(), placed), 2.0f) << "the hulk stays around the ship";

      stage.collecting = true;
      float waited = 0.0f;
      // Moves in half seconds, at most 120 times, and stops as soon as the hulk is gone.
      while (hulk.get() && waited < 60.0f) {
        stage.harness().advance(0.5f);
        waited += 0.5f;
      }
      DebrisBehaviour::random = nullptr;
      EXPECT_FALSE(hulk.get()) << "the dredger mined it within a minute";
      EXPECT_EQ(stage.collected.size(), 1u);
    }
  }
}

// Both choose within the same step, so the lock taken by the first must already be visible to the
// second.
TEST(DredgerHulks, ALockedHulkIsNeverPickedTwice) {
  DredgerStage stage;
  DebrisBehaviour& hulk = stage.HulkAt({0, 0, 0.8f}, 5);
  DredgerBehaviour& a = stage.Dredger("Dredger_1");
  DredgerBehaviour& b = stage.Dredger("Dredger_2");
  a.CollectHulkMode = true;
  b.CollectHulkMode = true;
  stage.Steps(1);
  EXPECT_EQ(a.targetHulk.get(), &hulk);
  EXPECT_EQ(b.targetHulk.get(), nullptr);
  EXPECT_FALSE(b.CollectHulkMode) << "nothing left: back to ore";
}

TEST(DredgerHulks, LeavingHulkModeOrGoingAwayUnlocksTheHulk) {
  // Each entry is one way to lose the hulk: the first leaves the dredger alive but takes it out of
  // hulk mode, the second removes it altogether.
  const std::vector<std::pair<const char*, std::function<void(DredgerStage&, DredgerBehaviour&)>>> ways = {
      {"the colonize ship panel closes", [](DredgerStage& stage, DredgerBehaviour&) { stage.panel = Corvane::UI::UiTag::MainScreen; }},
      {"the dredger is destroyed", [](DredgerStage&, DredgerBehaviour& dredger) { plat::Destroy(dredger.gameObject()); }},
  };
  for (const auto& [name, letGo] : ways) {
    SCOPED_TRACE(name);
    DredgerStage stage;
    DebrisBehaviour& hulk = stage.HulkAt({0, 0, 0.8f}, 5);
    // A Ref, because one of the two ways destroys the dredger. The check of its mode is then
    // skipped.
    plat::Ref<DredgerBehaviour> dredger(stage.Dredger());
    dredger->CollectHulkMode = true;
    stage.Steps(1);
    ASSERT_TRUE(hulk.beLock);
    letGo(stage, *dredger);
    stage.Steps(1);
    EXPECT_FALSE(hulk.beLock) << "another dredger may take it";
    if (DredgerBehaviour* kept = dredger.get()) {
      EXPECT_FALSE(kept->CollectHulkMode);
    }
  }
}

TEST(DredgerPool, EveryRentStartsAsANewDredger) {
  DredgerStage stage;
  stage.AsteroidAt({0, 0, 1.2f}, 100);
  DredgerBehaviour& first = stage.Dredger();
  // Enough steps to give it a rock as target and to set it moving, so that the later checks have
  // something to find reset.
  stage.Steps(200);
  first.collect = 12;
  first.CollectHulkMode = true;
  first.lastHitTime = 3.0f;
  first.transform().setEulerAngles({0, 40, 0});
  plat::Ref<plat::GameObject> copy(first.gameObject());
  ResourcesLoader::returnObjectByName(DredgerBehaviour::kTemplate, copy);
  DredgerBehaviour& again = stage.Dredger();
  // If the pool gave out another copy, the checks below would pass on a new object without showing
  // any reset.
  ASSERT_EQ(&again, &first) << "the pool hands the same copy back";
  EXPECT_EQ(again.collect, 0);
  EXPECT_FALSE(again.CollectHulkMode);
  EXPECT_EQ(again.asteroid.get(), nullptr);
  // A time this far back puts the last hit longer ago than any cooldown, so the first hit of a new
  // trip need not wait.
  EXPECT_LT(again.lastHitTime, -1e30f);
  EXPECT_EQ(again.airway->Target().get(), &stage.home());
  EXPECT_EQ(again.gameObject().GetComponent<plat::phys::Rigidbody>()->velocity(), plat::Vector3::zero);
  EXPECT_TRUE(again.transform().rotation() == plat::Quaternion::identity);
}

TEST(DredgerPool, ABattleDredgerIsANewCopyNeverAnIdleOneOfTheHomeScene) {
  DredgerStage stage;
  DredgerBehaviour& home = stage.Dredger("Dredger_home");
  home.collect = 7;
  plat::Ref<plat::GameObject> homeCopy(home.gameObject());
  ResourcesLoader::returnObjectByName(DredgerBehaviour::kTemplate, homeCopy);
  // The battle starts after the home copy went back, so an idle copy is there to be taken by
  // mistake when the next two are rented.
  stage.rig().Start();
  DredgerBehaviour& first = stage.Dredger("Dredger_a");
  DredgerBehaviour& second = stage.Dredger("Dredger_b");
  EXPECT_NE(&first.gameObject(), homeCopy.get());
  EXPECT_NE(&second.gameObject(), homeCopy.get());
  EXPECT_NE(&first, &second);
  EXPECT_EQ(ResourcesLoader::idleCount(DredgerBehaviour::kTemplate), 1u) << "the home copy still waits in its pool";
}

}  // namespace
