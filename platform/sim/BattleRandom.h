#pragma once
// The battle-only engine generator, seeded from the battle seed: draws that decide the
// battle's course and are not the battle's RandomNew (missile scatter, hulk hit points).
#include <cstdint>

#include "platform/math/Random.h"

namespace plat::sim {

class BattleRandom : public Random {
 public:
  explicit BattleRandom(std::uint32_t battleSeed = 0);
};

// The engine's general random source: the battle-only generator made running by the
// battle session while a battle runs, Random::global() (the visual one) otherwise.
// Draws that only change what is seen take Random::global() directly.
Random& EngineRandom();
// The battle session's generator while its battle runs; null when none runs. The
// generator must outlive the run (the session clears it when the battle ends).
void SetRunningBattleRandom(BattleRandom* generator);
BattleRandom* RunningBattleRandom();

}  // namespace plat::sim
