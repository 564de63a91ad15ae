#pragma once
// The "selfdestruct" scenario of buff_demo: a ram at full life waits until hits take it
// below half, then charges (speed bonus, range 0, AI type 1) at its target and explodes on
// contact: the target and a neighbour with a shield (which takes the hit) are inside the
// radius, a neighbour with a frontal defence shield is hit itself, a far one is not.
// The demo moves the ram towards its target at its speed each step.
// steps 0: until a few steps after the explosion, at most 200.
#include <cstdio>

#include "battle/buffs/SelfDestruction.h"
#include "battle/units/ShipBehaviour.h"
#include "tests/support/BattleRig.h"
#include "tools/buff_demo_units.h"

namespace buff_demo {

inline int RunSelfDestructDemo(double uptime, long steps) {
  testing_support::BattleRig rig(uptime);
  testing_support::UnitSetup setup;
  setup.box = {1, 1, 1};
  auto& ram = rig.Ship("ram", BattleCamp::Attacker, setup);
  setup.position = {0, 0, 6};
  auto& target = rig.Ship("target", BattleCamp::Defender, setup);
  setup.position = {1.5f, 0, 6};
  auto& shielded = rig.Ship("shielded", BattleCamp::Defender, setup);
  setup.position = {-1.5f, 0, 6};
  auto& frontal = rig.Ship("frontal", BattleCamp::Defender, setup);
  setup.position = {0, 0, 20};
  rig.Ship("far", BattleCamp::Defender, setup);
  ram.m_target = target;
  rig.Start();
  RandomNew::seed(20240612);
  RandomNew::ResetDrawCount();
  shielded.AddBattleBuff(rig.Row(9), &shielded);
  frontal.AddBattleBuff(rig.Row(22), &frontal);
  auto row = rig.Row(15);
  row->parm1 = "0.5";
  row->parm2 = "0.3";
  row->parm3 = "200";
  row->parm4 = "4";
  row->effectRange = 5.0f;
  ram.mSelfAttrib.push_back(BattleBuff::create(nullptr, row, &ram, &ram));
  const std::weak_ptr<BattleBuff> charge = ram.mSelfAttrib.back();
  const plat::Ref<ShipBehaviour> ramRef(ram);

  long after = -1;
  for (long step = 1; step <= (steps > 0 ? steps : 200) && after != 0; ++step) {
    if (after > 0) --after;
    if (ramRef && step % 5 == 0 && step <= 20) rig.InStep([&rig, &ram, &target] { rig.Hit(ram, 150.0f, &target); });
    if (auto buff = charge.lock(); ramRef && buff && buff->IsActive()) {
      rig.InStep([&ram, &target] {
        const plat::Vector3 from = ram.transform().position();
        const plat::Vector3 to = target.transform().position();
        const float reach = ram.ship()->Speed() * float(BattleSceneBehaviour::clock().stepSeconds());
        const float left = plat::Vector3::Distance(from, to);
        ram.transform().setPosition(left <= reach ? to : from + (to - from) * (reach / left));
      });
    }
    rig.Steps(1);
    PrintStep(step);
    if (after < 0 && (!ramRef || ramRef->IsDead())) {
      std::printf("step %ld the ram explodes\n", step);
      after = 3;
    }
  }
  return 0;
}

}  // namespace buff_demo
