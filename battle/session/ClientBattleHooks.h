#pragma once
// Points the network pump's battle countdown at the battle session: the manager's
// clock flag and remaining time, and the battle scene's pause. Main thread, at boot.
#include "net/pump/ClientHooks.h"

void WireClientBattleHooks(Corvane::Net::BattleHooks& hooks);
