#include "strategy/colonize/SkinManager.h"

#include "player/GameRequests.h"

void SkinManager::SendAllSkin() { SendGameRequest(4010, 5, true); }
