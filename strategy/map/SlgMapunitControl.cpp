#include "strategy/map/SlgMapunitControl.h"

#include "platform/math/Quaternion.h"
#include "player/map/FowManager.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgLight.h"
#include "ui/services/ResourcesLoader.h"

namespace {

constexpr std::string_view kRadarEffect = "radar";

plat::Ref<SlgMapunitControl>& liveRoot() {
  static plat::Ref<SlgMapunitControl> root;
  return root;
}

}  // namespace

SlgMapunitControl* SlgMapunitControl::instance() { return liveRoot().get(); }

void SlgMapunitControl::Awake() { liveRoot() = *this; }
void SlgMapunitControl::OnEnable() { liveRoot() = *this; }

void SlgMapunitControl::OnDestroy() {
  if (liveRoot().get() == this) liveRoot().reset();
}

void SlgMapunitControl::CheckLight(std::int32_t key) { SlgLight::CheckLight(key); }

void SlgMapunitControl::ShowRaderEffect(std::int32_t x, std::int32_t y) {
  SlgGrid* board = SlgGrid::instance();
  if (!board) return;
  const plat::Vector3 centre = board->GetCellCenter(x, y);
  radarEffect = ResourcesLoader::rentObject(kRadarEffect, centre, plat::Quaternion::identity);
  StopRoutine("RevealFog");
  StartRoutine("RevealFog", RevealFog(centre));
}

plat::Routine SlgMapunitControl::RevealFog(plat::Vector3 position) {
  co_await plat::WaitForSeconds{kScanRevealSeconds};
  // Covered first, then checked: a cell that is lit for its own sake (own, a radar, a
  // march start) stays lit.
  FowManager::Instance().HideGrid(position);
  if (SlgGrid* board = SlgGrid::instance()) CheckLight(board->GetCell(position).key());
  if (radarEffect) {
    ResourcesLoader::returnObjectByName(kRadarEffect, radarEffect);
    radarEffect = nullptr;
  }
}
