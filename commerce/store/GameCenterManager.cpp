#include "commerce/store/GameCenterManager.h"

#include "player/PlayerServices.h"

void GameCenterManager::Verify(bool bind) {
  if (const auto& call = playerServices().callHost) call("GameCenterVerify", bind ? "1" : "0");
}
