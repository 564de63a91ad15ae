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

}  // namespace plat::sim
