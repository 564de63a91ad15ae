#pragma once
// A running battle with the shot templates: units placed by position, shots launched from
// a unit's own object at its target, and the units' lives read back.
#include <memory>
#include <string>

#include "battle/ammo/AmmoAble.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/flagship/DriveShip.h"
#include "battle/units/ArmerBehavior.h"
#include "platform/phys/Collider.h"
#include "platform/sim/DrawCheck.h"
#include "tests/support/BattleRig.h"
#include "tests/support/ShotTemplates.h"

namespace shot_tests {

using testing_support::ShotFamily;
using testing_support::ShotWeapon;

struct ShotRig {
  ShotRig() {
    testing_support::UseShotTemplates();
    rig.Start();
  }

  // A ship of the side at the position, facing +z, with a 2 x 2 x 2 box.
  testing_support::TestShip& Ship(const std::string& name, BattleCamp camp, const plat::Vector3& position,
                                  float life = 1000.0f) {
    testing_support::UnitSetup setup;
    setup.position = position;
    setup.box = {2.0f, 2.0f, 2.0f};
    setup.life = life;
    return rig.Ship(name, camp, setup);
  }

  // The piloted flagship (ship kind 2) at the position, facing +z; box 0 gives it no collider.
  DriveShip& Flagship(BattleCamp camp, const plat::Vector3& position, const plat::Vector3& box = {2, 2, 2}) {
    auto& object = rig.harness().engine().CreateObject("flagship");
    object.transform().setPosition(position);
    if (box.x > 0) object.AddComponent<plat::phys::BoxCollider>().setSize(box);
    auto& flagship = object.AddComponent<DriveShip>();
    flagship.m_FightBehaviorType = FightBehaviorType::none;
    flagship.m_colider = object.GetComponent<plat::phys::Collider>();
    auto record = std::make_shared<::Ship>();
    record->kind = ::Ship::KIND_FLAG;
    record->armorArgs = {1.0f, 1.0f, 1.0f};
    record->life = 1000.0f;
    record->setCurrentLife(1000.0f);
    flagship.record = record;
    flagship.setBattleCamp(camp);
    (flagship.IsAttacker() ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders).emplace_back(flagship);
    return flagship;
  }

  // Launched from the shooter's object at the target with the shooter's side, as the
  // shooter's fire check would inside a battle step (the launch's draws are the step's).
  AmmoAble* Fire(const std::shared_ptr<Weapon>& weapon, FightBehavior& shooter, FightBehavior* target,
                 std::int32_t kind = 1) {
    if (auto* armed = dynamic_cast<ArmerBehavior*>(&shooter)) {
      armed->m_target = target ? plat::Ref<FightBehavior>(*target) : plat::Ref<FightBehavior>();
    }
    bool running = plat::sim::DrawCheck::battleRunning();
    plat::sim::DrawCheck::setBattleRunning(false);
    AmmoAble* shot = AmmoAble::Create(weapon, shooter.gameObject(), shooter.battleCamp(), kind,
                                      target ? &target->gameObject() : nullptr, &shooter, false);
    plat::sim::DrawCheck::setBattleRunning(running);
    return shot;
  }

  // The battle clock's reading after that many steps less its reading now, as shots measure it.
  static float ClockSpan(int steps) {
    const auto& clock = BattleSceneBehaviour::clock();
    return float(plat::sim::BattleClock::kEpoch + double(clock.steps() + steps) * double(clock.stepSeconds())) -
           clock.time();
  }

  static float Life(const FightBehavior& unit) { return unit.record->CurrentLife(); }
  static float Lost(const FightBehavior& unit) { return unit.record->life - unit.record->CurrentLife(); }

  testing_support::BattleRig rig;
};

}  // namespace shot_tests
