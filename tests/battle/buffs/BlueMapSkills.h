#pragma once
// A battle rig for the blueprint-skill tests: skill rows with their parameters, skills
// given to ships as self attributes, the battle's mode, station shape and auto-combat,
// and a record that the recorded releases go to.
#include <memory>
#include <string>

#include "battle/buffs/BlueMapSelfBuffs.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/Messenger.h"
#include "core/tables/rows/Units.h"
#include "tests/support/BattleRig.h"

namespace blue_map_skills {

using testing_support::BattleRig;
using testing_support::TestShip;
using testing_support::UnitSetup;

class SkillStage {
 public:
  explicit SkillStage(double uptime = 0.0) : rig(uptime) {
    BattleManager::battleMode = BattleType::NONE;
    BattleManager::colonizeState = ColonizeAttackState::None;
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
  }
  ~SkillStage() {
    BattleSceneBehaviour::inReplayMode = false;
    BattleManager::ResetForTests();
  }

  // The fixture row of the class with the parameters.
  std::shared_ptr<BattleEffect> SkillRow(std::int16_t type, std::string parm1, std::string parm2 = {},
                                         std::string parm3 = {}, float effectRange = 0.0f) const {
    auto row = rig.Row(type);
    row->parm1 = std::move(parm1);
    row->parm2 = std::move(parm2);
    row->parm3 = std::move(parm3);
    row->effectRange = effectRange;
    return row;
  }

  // A ship of the side on that build track.
  TestShip& Ship(const std::string& name, BattleCamp camp, std::int32_t bindBldType = 6, UnitSetup setup = {}) {
    TestShip& ship = rig.Ship(name, camp, setup);
    static_cast<::Ship&>(*ship.record).bindBldType = bindBldType;
    return ship;
  }

  // The skill set up on the ship and held among its self attributes.
  template <class T>
  T& Give(TestShip& ship, std::shared_ptr<BattleEffect> row) {
    auto buff = BattleBuff::create(ship.mBuffMgr.get(), std::move(row), &ship, &ship);
    ship.mSelfAttrib.push_back(buff);
    return dynamic_cast<T&>(*buff);
  }

  // The auto-combat switch, with a manager made on first use.
  void Automatic(bool on) {
    if (!AutomaticCombatStateManager::Instance) {
      auto& boot = rig.harness().engine().CreateObject("boot");
      boot.AddComponent<AutomaticCombatStateManager>();
    }
    AutomaticCombatStateManager::Instance->isAutomaticCombat(on);
  }

  static float Life(const FightBehavior& unit) { return unit.record->CurrentLife(); }
  static ::Ship& Record(const FightBehavior& unit) { return static_cast<::Ship&>(*unit.record); }
  // Whether the skill still waits among the ship's self attributes.
  template <class T>
  static bool Holds(const FightBehavior& ship) {
    return ship.GetAttrib<T>() != nullptr;
  }

  BattleRig rig;
};

}  // namespace blue_map_skills
