#include "platform/sim/BattleRandom.h"

#include "platform/sim/DrawCheck.h"

namespace plat::sim {

BattleRandom::BattleRandom(std::uint32_t battleSeed) : Random(battleSeed) {
  setDrawHook([] { DrawCheck::Note("the battle-only generator"); });
}

}  // namespace plat::sim
