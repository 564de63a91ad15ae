// Whole battle steps of the 400-unit skirmish (200 ships a side) with 8 guard satellites,
// run twice in one process: BM_SpecialRows/0 without special rows, BM_SpecialRows/1 with
// them: 4 satellites hiding their friends, 4 slowing and pulling their enemies, 2 ships
// with the space oscillation and 20 ships whose weapons knock back the units around each
// hit. Counter "steps_per_s"; the goal is a /1 under 1.5 times as slow as /0.
// "knocked_per_step": units under a knock-back, counted after the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/buffs/OnHitDebuffs.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/WeaponBehaviour.h"
#include "tests/support/Skirmish.h"

namespace {

constexpr int kPerSide = 200;
constexpr int kWarmUpSteps = 150;
constexpr int kKnockBackHitters = 20;
constexpr int kOscillationHolders = 2;
// Rows of the fixture table: hiding, slow, traction, oscillation, the knock-back release.
constexpr std::int16_t kHidingRow = 13, kSlowRow = 24, kTractionRow = 33, kOscillationRow = 47,
                       kKnockBackRow = 4101;

// Four satellites a side near the defenders' ring; with the rows, two hide, one slows and
// one pulls.
void addSatellites(testing_support::BattleRig& rig, bool special) {
  const std::int16_t rows[] = {kHidingRow, kHidingRow, kSlowRow, kTractionRow};
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 4; ++i) {
      testing_support::UnitSetup setup;
      setup.position = {float(i * 8 - 12), 0.0f, side == 0 ? 30.0f : -10.0f};
      auto& guard = rig.Guard("satellite", side == 0 ? BattleCamp::Attacker : BattleCamp::Defender, setup);
      if (special) guard.AddBattleBuff(rig.Row(rows[i]));
    }
  }
}

// Every weapon of the ship knocks back around its hits: the ship's own weapon rows, each
// with the release added to its hit rows.
void knockBack(testing_support::BattleRig& rig, ShipBehaviour& ship) {
  for (const auto& weapon : ship.weapons) {
    WeaponBehaviour* live = weapon.get();
    if (!live || !live->m_weapon) continue;
    auto own = std::make_shared<Weapon>(*live->m_weapon);
    own->HitBuff.push_back(rig.Row(kKnockBackRow));
    live->m_weapon = own;
  }
}

// Units holding a knock-back, on average over the steps after the timed ones: shows that
// the rows act.
double knockedPerStep(testing_support::Skirmish& skirmish) {
  constexpr int kSteps = 100;
  double held = 0.0;
  for (int i = 0; i < kSteps; ++i) {
    skirmish.Step();
    for (const auto* side : {&BattleSceneBehaviour::Attackers, &BattleSceneBehaviour::Defenders}) {
      for (const auto& unit : *side) {
        if (FightBehavior* live = unit.get(); live && live->HasBuff<ConcussiveBuff>()) held += 1.0;
      }
    }
  }
  return held / kSteps;
}

void BM_SpecialRows(benchmark::State& state) {
  const bool special = state.range(0) != 0;
  BattleStepHashes::SetEnabled(false);
  {
    testing_support::BattleRig rig;
    testing_support::Skirmish skirmish(rig);
    skirmish.Build({7, kPerSide});
    addSatellites(rig, special);
    if (special) {
      const auto& ships = skirmish.ships();
      for (int i = 0; i < kKnockBackHitters && i < int(ships.size()); ++i) {
        // Alternate sides: the attackers come first in the list, the defenders after.
        const int index = i % 2 == 0 ? i / 2 : int(ships.size()) - 1 - i / 2;
        if (ShipBehaviour* ship = ships[std::size_t(index)].get()) knockBack(rig, *ship);
      }
      for (int i = 0; i < kOscillationHolders; ++i) {
        if (ShipBehaviour* ship = ships[std::size_t(kKnockBackHitters + i)].get()) {
          ship->AddBattleBuff(rig.Row(kOscillationRow));
        }
      }
    }
    for (int i = 0; i < kWarmUpSteps; ++i) skirmish.Step();
    for (auto _ : state) skirmish.Step();
    state.counters["steps_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["knocked_per_step"] = knockedPerStep(skirmish);
    state.counters["units_left"] =
        double(BattleSceneBehaviour::Attackers.size() + BattleSceneBehaviour::Defenders.size());
    skirmish.Clear();
  }
  BattleStepHashes::SetEnabled(true);
}

BENCHMARK(BM_SpecialRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
