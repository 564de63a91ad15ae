// The alert ladder and the hold while a side's colonize ship charges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "core/RandomNew.h"
#include "battle/units/ColonizeShipBehaviour.h"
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
    // The target search passes over units the distance part rules out before looking
    // at them, so that part must let through every unit in range.
    if (c.detected) {
      EXPECT_TRUE(unit.CurrentAlertRule().reaches(c.distance)) << c.what;
    }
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

  // Armed units of no listed kind (a flagship), a turret, and a ship that has stopped
  // moving (every ship outside a colonize battle).
  struct Case {
    const char* what;
    BattleCamp camp;
    FightBehaviorType kind;
    bool held;
  };
  const Case cases[] = {
      {"attacker", BattleCamp::Attacker, FightBehaviorType::none, true},
      {"attacking turret", BattleCamp::Attacker, FightBehaviorType::turret, false},
      {"stopped attacking ship", BattleCamp::Attacker, FightBehaviorType::ship, false},
      {"reinforcement", BattleCamp::Reinforcement, FightBehaviorType::none, false},
      {"defender", BattleCamp::Defender, FightBehaviorType::none, false},
  };
  int n = 0;
  std::vector<ArmerBehavior*> units;
  for (const Case& c : cases) {
    std::string name = "unit" + std::to_string(n++);
    units.push_back(c.kind == FightBehaviorType::ship ? static_cast<ArmerBehavior*>(&rig.Ship(name, c.camp))
                                                      : &rig.Unit(name, c.kind, c.camp));
  }
  rig.Start();
  // Every unit enters a state whose every step asks for a new one; the battle step then
  // runs each unit's AI: every state built draws once, held or not.
  auto enterAll = [&] {
    std::vector<std::shared_ptr<AIState>> firsts(units.size());
    rig.InStep([&] {
      for (std::size_t i = 0; i < units.size(); ++i) {
        auto state = std::make_shared<TestState>("first", journal);
        state->next = [&journal] { return std::make_shared<TestState>("next", journal); };
        firsts[i] = units[i]->SwitchState(state);
      }
    });
    std::uint64_t before = RandomNew::drawCount();
    rig.Steps(1);
    EXPECT_EQ(RandomNew::drawCount() - before, 2 * units.size());
    return firsts;
  };
  std::vector<std::shared_ptr<AIState>> firsts = enterAll();
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(units[i]->mAIState == firsts[i], cases[i].held) << cases[i].what;
  }

  // Once the colonize ship stops, the change goes through; the defender waits for its own.
  attacking.isMove = false;
  defending.isMove = true;
  firsts = enterAll();
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(units[i]->mAIState == firsts[i], cases[i].camp == BattleCamp::Defender) << cases[i].what;
  }
}

}  // namespace
