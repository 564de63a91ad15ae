// The alert ladder and the hold while a side's colonize ship charges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "core/RandomNew.h"
#include "strategy/colonize/ColonizeShipBehaviour.h"
#include "tests/battle/units/TestStates.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;
using testing_support::Journal;
using testing_support::TestState;

// The battle scene's colonize ship of a side (none clears it); false while the scene
// keeps none.
template <class Scene = BattleSceneBehaviour>
bool placeColonizeShip(bool attacking, ColonizeShipBehaviour* ship) {
  if constexpr (requires { Scene::attackColonizeShip = plat::Ref<ColonizeShipBehaviour>(); }) {
    (attacking ? Scene::attackColonizeShip : Scene::defenderColonizeShip) = plat::Ref<ColonizeShipBehaviour>(ship);
    return true;
  } else {
    return false;
  }
}

template <class Manager = BattleManager>
bool setColonizeState(int state) {
  if constexpr (requires { Manager::colonizeState; }) {
    Manager::colonizeState = decltype(Manager::colonizeState)(state);
    return true;
  } else {
    return false;
  }
}

ColonizeShipBehaviour& colonizeShip(BattleRig& rig, const std::string& name, float life) {
  auto& ship = rig.harness().engine().CreateObject(name).AddComponent<ColonizeShipBehaviour>();
  ship.colonizeStation = std::make_shared<ColonizeStation>();
  ship.colonizeStation->life = 1000.0f;
  ship.colonizeStation->setCurrentLife(life);
  return ship;
}

struct SceneReset {
  ~SceneReset() {
    placeColonizeShip(true, nullptr);
    placeColonizeShip(false, nullptr);
    setColonizeState(0);
  }
};

TEST(ArmerBehavior, AlertLadder) {
  BattleRig rig;
  SceneReset reset;
  if (!placeColonizeShip(false, nullptr) || !setColonizeState(0)) GTEST_SKIP() << "the scene keeps no colonize ships";
  auto& healthy = colonizeShip(rig, "healthy", 800.0f);  // 80 % is not low
  auto& low = colonizeShip(rig, "low", 799.0f);
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  struct Case {
    const char* what;
    ColonizeShipBehaviour* defending;
    bool lockTarget;
    BattleCamp camp;
    bool turret;
    int colonizeState;
    float distance;
    bool detected;
  };
  const Case cases[] = {
      {"no colonize ship, no lock", nullptr, false, BattleCamp::Defender, false, 0, 100.0f, true},
      {"no colonize ship, lock, far", nullptr, true, BattleCamp::Defender, false, 0, 100.0f, false},
      {"no colonize ship, lock, inside", nullptr, true, BattleCamp::Defender, false, 0, 9.99f, true},
      {"no colonize ship, lock, at alert", nullptr, true, BattleCamp::Defender, false, 0, 10.0f, false},
      {"colonize state", &healthy, true, BattleCamp::Defender, false, 1, 100.0f, true},
      {"attacker without lock", &healthy, false, BattleCamp::Attacker, false, 0, 100.0f, true},
      {"defender far", &healthy, false, BattleCamp::Defender, false, 0, 100.0f, false},
      {"defender inside", &healthy, true, BattleCamp::Defender, false, 0, 5.0f, true},
      {"station low", &low, false, BattleCamp::Defender, false, 0, 100.0f, true},
      {"station low, turret", &low, false, BattleCamp::Defender, true, 0, 100.0f, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string name = "unit" + std::to_string(n++);
    ArmerBehavior& unit = c.turret ? static_cast<ArmerBehavior&>(rig.Unit(name, FightBehaviorType::turret, c.camp))
                                   : rig.Ship(name, c.camp);
    unit.ship()->lockTarget = c.lockTarget;
    placeColonizeShip(false, c.defending);
    setColonizeState(c.colonizeState);
    EXPECT_EQ(unit.InAlertRange(c.distance, &enemy), c.detected) << c.what;
    EXPECT_EQ(unit.InAlertRange(c.distance, nullptr), c.detected) << c.what;
  }
}

TEST(ArmerBehavior, AStateChangeWaitsWhileTheSidesColonizeShipChargesAndItsDrawIsStillTaken) {
  Journal journal;
  BattleRig rig;
  SceneReset reset;
  if (!placeColonizeShip(true, nullptr)) GTEST_SKIP() << "the scene keeps no colonize ships";
  auto& attacking = colonizeShip(rig, "attacking", 1000.0f);
  auto& defending = colonizeShip(rig, "defending", 1000.0f);
  placeColonizeShip(true, &attacking);
  placeColonizeShip(false, &defending);
  attacking.isMove = true;

  struct Case {
    const char* what;
    BattleCamp camp;
    bool turret;
    bool held;
  };
  const Case cases[] = {
      {"attacker", BattleCamp::Attacker, false, true},
      {"attacking turret", BattleCamp::Attacker, true, false},
      {"reinforcement", BattleCamp::Reinforcement, false, false},
      {"defender", BattleCamp::Defender, false, false},
  };
  int n = 0;
  std::vector<ArmerBehavior*> units;
  for (const Case& c : cases) {
    std::string name = "unit" + std::to_string(n++);
    units.push_back(c.turret ? static_cast<ArmerBehavior*>(&rig.Unit(name, FightBehaviorType::turret, c.camp))
                             : &rig.Ship(name, c.camp));
  }
  rig.Start();
  // Puts the unit in a state whose every step asks for a new one (built in a step, as
  // every state is).
  auto enter = [&](ArmerBehavior& unit) {
    std::shared_ptr<AIState> first;
    rig.InStep([&] {
      auto state = std::make_shared<TestState>("first", journal);
      state->next = [&journal] { return std::make_shared<TestState>("next", journal); };
      first = unit.SwitchState(state);
    });
    rig.Steps(1);
    return first;
  };
  for (std::size_t i = 0; i < units.size(); ++i) {
    ArmerBehavior& unit = *units[i];
    std::shared_ptr<AIState> first = enter(unit);
    std::uint64_t draws = 0;
    rig.InStep([&] {
      draws = RandomNew::drawCount();
      unit.RunAI();
      draws = RandomNew::drawCount() - draws;
    });
    rig.Steps(1);
    EXPECT_EQ(draws, 1u) << cases[i].what;  // the new state was built either way
    EXPECT_EQ(unit.mAIState == first, cases[i].held) << cases[i].what;
  }

  // Once the colonize ship stops, the change goes through; the defender waits for its own.
  attacking.isMove = false;
  defending.isMove = true;
  for (std::size_t i = 0; i < units.size(); ++i) {
    ArmerBehavior& unit = *units[i];
    std::shared_ptr<AIState> first = enter(unit);
    rig.InStep([&] { unit.RunAI(); });
    rig.Steps(1);
    EXPECT_EQ(unit.mAIState == first, cases[i].camp == BattleCamp::Defender) << cases[i].what;
  }
}

}  // namespace
