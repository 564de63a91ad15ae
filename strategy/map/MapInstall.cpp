#include "strategy/map/MapInstall.h"

#include "battle/session/BattleManager.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "player/map/FowManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgGridMath.h"
#include "strategy/war/GalaxyBattleManager.h"

namespace {

constexpr float kWindowRayLength = 1000.0f;

// The cell under a viewport point of the main camera: the first hit within
// 1000 units, else the world origin.
GridPostion cellAtViewport(float x, float y) {
  const Slg& slg = Slg::instance();
  const plat::Vector3 origin = SlgGridMath::Origin(slg.MaxX(), slg.MaxY);
  plat::Vector3 point{0.0f, 0.0f, 0.0f};
  if (const plat::Camera* camera = plat::Camera::main()) {
    plat::phys::RaycastHit hit;
    if (plat::phys::Physics::Raycast(camera->ViewportPointToRay({x, y, 0.0f}), hit, kWindowRayLength)) point = hit.point;
  }
  return SlgGridMath::GetCell(point, origin, slg.MaxX(), slg.MaxY);
}

}  // namespace

void InstallMap() {
  InstallSlgManager();
  SlgManager::Hooks& hooks = SlgManager::hooks;
  hooks.resetBattleMode = [] { BattleManager::battleMode = BattleType::NONE; };
  hooks.galaxyNextOpenTime = [](std::int32_t seconds) { GalaxyBattleManager::nextOpenTime = seconds; };
  hooks.gridAtViewport = cellAtViewport;
  Slg::hooks.shutdownFow = [] { FowManager::Instance().ShutdowFow(); };
  Slg::hooks.cleanBoard = [] {
    if (SlgGrid* board = SlgGrid::instance()) board->CleanView();
  };
}
