#include "commerce/battlepass/BattlePassManager.h"

#include "player/GameRequests.h"

void BattlePassManager::SendRefreshBattlePass() { SendGameRequest(3060, 20, true); }
