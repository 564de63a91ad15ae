#pragma once
// The "sphere" scenario of buff_demo: a sphere ship at 60 % of its life closes on an enemy
// line, bursts and lets out its 9 mosquitoes one per step, then parks with its life
// mirroring theirs. Each mosquito shoots every 10 steps and jumps at every 3rd shot; each
// jump prints its draws and rejected spots. From step 40 the enemies wear the swarm down.
// steps 0: until the sphere dies, at most 200.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/buffs/SphereBuffs.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/WeaponBehaviour.h"
#include "player/fleets/CombatUnit.h"
#include "tests/battle/factories/UnitModels.h"
#include "tools/buff_demo_units.h"

namespace buff_demo {

inline int RunSphereDemo(double uptime, long steps) {
  unit_models::UnitStage stage(uptime);
  testing_support::BattleRig& rig = stage.rig;
  testing_support::UnitSetup setup;
  setup.box = {1, 1, 1};
  auto& sphere = rig.Ship("sphere", BattleCamp::Attacker, setup);
  auto weapon = std::make_shared<Weapon>();
  weapon->attackType = Weapon::CANNON;
  weapon->originAttack = 100.0f;
  sphere.ship()->weapons.push_back(weapon);
  sphere.record->setCurrentLife(600.0f);
  // A formation cell at full rate: the mosquitoes' life is the sphere's full life x its rate.
  sphere.formationUnit = std::make_shared<CombatUnit>(1, std::int8_t{1}, plat::Vector3{});
  sphere.formationUnit->curLifeRate = 1.0f;
  std::vector<FightBehavior*> enemies;
  for (int i = 0; i < 3; ++i) {
    setup.position = {float(i - 1) * 2.0f, 0.0f, 4.0f};
    enemies.push_back(&rig.Ship(fmt::format("enemy{}", i + 1), BattleCamp::Defender, setup));
  }
  sphere.m_target = *enemies[1];
  rig.Start();
  RandomNew::seed(20240611);
  RandomNew::ResetDrawCount();

  auto row = rig.Row(38);
  row->parm1 = "2";
  row->parm2 = "0.5";
  row->parm3 = "fx_one";
  row->path = "1003";
  row->effectRange = 6.0f;
  sphere.mSelfAttrib.push_back(BattleBuff::create(nullptr, row, &sphere, &sphere));
  std::printf("sphere of 60 %% life: %d mosquitoes\n",
              int(static_cast<SphereShipBuff&>(*sphere.mSelfAttrib.back()).maxShipCount));

  const std::weak_ptr<BattleBuff> swarmRef = sphere.mSelfAttrib.back();
  const plat::Ref<ShipBehaviour> sphereRef(sphere);
  std::vector<plat::Ref<ShipBehaviour>> mosquitoes;
  std::vector<std::weak_ptr<BattleBuff>> jumps;
  for (long step = 1; step <= (steps > 0 ? steps : 200); ++step) {
    // The sphere flies in until it touches its target.
    if (!sphere.divided) {
      rig.InStep([&sphere] { sphere.transform().setPosition(sphere.transform().position() + plat::Vector3{0, 0, 0.2f}); });
    }
    for (std::size_t i = 0; i < mosquitoes.size(); ++i) {
      if ((step + long(i)) % 10 != 0) continue;
      rig.InStep([mosquito = mosquitoes[i], jump = jumps[i]] {
        auto hop = std::static_pointer_cast<MosquitoShipBuff>(jump.lock());
        if (!mosquito || !hop || mosquito->weapons.empty() || !mosquito->weapons.front()) return;
        const int rejected = hop->rejected;
        hop->lastJumpDraws = 0;
        mosquito->weapons.front()->OnShoot();
        if (hop->lastJumpDraws == 0) return;
        std::printf("  %s jumps: %d draws, %d rejected\n", mosquito->gameObject().name().c_str(), hop->lastJumpDraws,
                    hop->rejected - rejected);
      });
    }
    // From step 40 the enemies hit the first living mosquito every 5 steps.
    if (step >= 40 && step % 5 == 0) {
      rig.InStep([&rig, &mosquitoes, shooter = plat::Ref<FightBehavior>(*enemies.front())] {
        for (const auto& mosquito : mosquitoes) {
          if (ShipBehaviour* m = mosquito.get(); m && !m->IsDead()) {
            rig.Hit(*m, 700.0f, shooter.get());
            return;
          }
        }
      });
    }
    rig.Steps(1);
    // A new mosquito gets its name and its jump.
    if (auto buff = std::static_pointer_cast<SphereShipBuff>(swarmRef.lock())) {
      for (const auto& made : buff->mosquitoList) {
        if (std::find(mosquitoes.begin(), mosquitoes.end(), made) != mosquitoes.end()) continue;
        made->gameObject().setName(fmt::format("mosquito{}", mosquitoes.size() + 1));
        auto jumpRow = rig.Row(39);
        jumpRow->parm1 = "3";
        jumpRow->parm2 = "1";
        jumpRow->effectRange = 3.0f;
        made->mSelfAttrib.push_back(BattleBuff::create(nullptr, jumpRow, made.get(), made.get()));
        jumps.push_back(made->mSelfAttrib.back());
        mosquitoes.push_back(made);
      }
    }
    PrintStep(step);
    if (!sphereRef || sphereRef->IsDead()) {
      std::printf("step %ld the sphere dies with its last mosquito\n", step);
      break;
    }
  }
  return 0;
}

}  // namespace buff_demo
