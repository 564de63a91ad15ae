/*
 * Takes one step off the battle clock through the hooks; 0.01 left less 0.02 passes on -0.01.
 */
#include "net/pump/BattleCountdown.h"

namespace Corvane::Net {

void CountDownBattle(const BattleHooks& battle, float stepSeconds) {
  if (!battle.startRemainTime()) return;
  const float remain = battle.battleRemainTime();
  if (remain > 0.0f && !battle.pauseTime()) battle.setBattleRemainTime(remain - stepSeconds);
}

}  // namespace Corvane::Net
