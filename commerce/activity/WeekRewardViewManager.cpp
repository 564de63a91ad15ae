#include "commerce/activity/WeekRewardViewManager.h"

#include "player/GameRequests.h"

void WeekRewardViewManager::SendRefreshTime() { SendGameRequest(3015, 10, true); }
