/*
 * Gives the battle generator a draw hook that reports to DrawCheck, and uses a non-owning pointer
 * to choose between that generator and the global one.
 */
#include "platform/sim/BattleRandom.h"

#include "platform/sim/DrawCheck.h"

namespace plat::sim {

BattleRandom::BattleRandom(std::uint32_t battleSeed) : Random(battleSeed) {
  setDrawHook([] { DrawCheck::Note("the battle-only generator"); });
}

namespace {
BattleRandom* running = nullptr;
}  // namespace

Random& EngineRandom() { return running ? static_cast<Random&>(*running) : Random::global(); }
void SetRunningBattleRandom(BattleRandom* generator) { running = generator; }
BattleRandom* RunningBattleRandom() { return running; }

}  // namespace plat::sim
