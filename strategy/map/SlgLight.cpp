/*
 * Turns the model's state into a light level for a cell and passes that level to the fog at the
 * cell's centre. CheckLight asks NeedLight, which reads the model afresh and keeps nothing between
 * calls, so the check has to be repeated after ownership, radars or marches change.
 */
#include "strategy/map/SlgLight.h"

#include "player/map/FowManager.h"
#include "player/map/Slg.h"
#include "strategy/map/SlgGrid.h"

namespace SlgLight {

namespace {

bool startsAt(const Slg::MarchMap& marches, std::int32_t key) {
  for (const auto& [uid, march] : marches) {
    if (march && march->startKey() == key) return true;
  }
  return false;
}

}  // namespace

std::int32_t NeedLight(std::int32_t key) {
  const Slg& model = Slg::instance();
  const std::int32_t near = model.InSoloWar() ? 1 : 2;
  if (model.GridIsSelf(key)) return near;
  // The order decides: a radar cell that is also a march start gets 1, even outside a solo war.
  if (model.SlgRadar.contains(key)) return 1;
  if (startsAt(model.slgAtkMarth, key) || startsAt(model.slgColonMarth, key)) return near;
  return key == model.basePosition.key() ? 1 : 0;
}

void CheckLight(std::int32_t key) {
  SlgGrid* board = SlgGrid::instance();
  const GridPostion cell(key);
  if (!board || !Slg::instance().OnBoard(cell.m_x, cell.m_y)) return;
  const plat::Vector3 centre = board->GetCellCenter(cell);
  FowManager& fow = FowManager::Instance();
  switch (NeedLight(key)) {
    case 2:
      fow.RevealGrid(centre, false);
      break;
    case 1:
      fow.RevealGrid(centre, true);
      break;
    default:
      fow.HideGrid(centre);
      break;
  }
}

}  // namespace SlgLight
