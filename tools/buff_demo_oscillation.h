#pragma once
// The "oscillation" scenario of buff_demo: an attacker holds a space oscillation of 0.5 s
// added at frame 30, so its pulses fall on whole multiples of 0.5 s of battle time. Both
// sides fire bullets every 10 steps; each pulse detonates the defenders' bullets in flight
// wherever they are, leaves the attackers' own flying, and hands the defending ships (not
// the turret) a taunt towards the holder. Each step also prints the bullets in flight.
// steps 0: 200.
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "battle/ammo/AmmoAble.h"
#include "battle/buffs/ShotCycleBuffs.h"
#include "tests/support/BattleRig.h"
#include "tests/support/ShotTemplates.h"
#include "tools/buff_demo_units.h"

namespace buff_demo {

inline void PrintShotsInFlight() {
  int ours = 0;
  int theirs = 0;
  for (const auto& entry : BattleSceneBehaviour::fightInfo()) {
    auto* shot = dynamic_cast<AmmoAble*>(entry.owner.get());
    if (!shot || !entry.tick || !shot->isActive()) continue;
    (shot->gameObject().name() == "0" ? ours : theirs) += 1;
  }
  std::fputs(fmt::format("  bullets in flight: attackers {} defenders {}\n", ours, theirs).c_str(), stdout);
}

inline int RunOscillationDemo(double uptime, long steps) {
  testing_support::BattleRig rig(uptime);
  testing_support::UseShotTemplates();
  testing_support::UnitSetup setup;
  setup.box = {2, 2, 2};
  auto& holder = rig.Ship("holder", BattleCamp::Attacker, setup);
  setup.position = {0, 0, 60};
  auto& mate = rig.Ship("mate", BattleCamp::Attacker, setup);
  setup.position = {40, 0, 0};
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender, setup);
  setup.position = {-40, 0, 30};
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender, setup);
  rig.Start();
  RandomNew::seed(20240613);
  RandomNew::ResetDrawCount();
  const auto bullet = testing_support::ShotWeapon(testing_support::ShotFamily::Bullet);
  auto fire = [&bullet](FightBehavior& shooter, FightBehavior& at) {
    AmmoAble::Create(bullet, shooter.gameObject(), shooter.battleCamp(), 1, &at.gameObject(), &shooter, false);
  };

  std::weak_ptr<BattleBuff> pulse;
  int pulses = 0;
  for (long step = 1; step <= (steps > 0 ? steps : 200); ++step) {
    if (step == 30) {
      rig.InStep([&rig, &holder, &pulse] {
        auto row = rig.Row(47);
        row->parm1 = "0.5";
        row->parm2 = "11";  // taunt, ships only
        row->releaserPath = "fx_one";
        holder.mSelfAttrib.push_back(BattleBuff::create(nullptr, row, &holder, &holder));
        pulse = holder.mSelfAttrib.back();
      });
    }
    if (step % 10 == 1) {
      rig.InStep([&fire, &holder, &mate, &enemy, &turret] {
        fire(enemy, mate);
        fire(turret, holder);
        fire(mate, enemy);
      });
    }
    rig.Steps(1);
    if (auto buff = std::static_pointer_cast<SpaceOscillationBuf>(pulse.lock()); buff && buff->pulses != pulses) {
      pulses = buff->pulses;
      std::printf("step %ld pulse %d at %.2f s of battle time\n", step, pulses,
                  double(BattleSceneBehaviour::battleFrame) * BattleSceneBehaviour::clock().stepSeconds());
    }
    PrintStep(step);
    PrintShotsInFlight();
  }
  return 0;
}

}  // namespace buff_demo
