#pragma once
// One physics step of the battle's countdown, as the network pump runs it: while the
// battle services say the clock runs, time is left and the battle scene is not paused,
// the remaining time goes down by the step's length. Main thread.
#include "net/pump/ClientHooks.h"

namespace Corvane::Net {

void CountDownBattle(const BattleHooks& battle, float stepSeconds);

}  // namespace Corvane::Net
