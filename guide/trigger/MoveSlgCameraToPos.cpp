/*
 * Carries out the guide step that centres the strategy map on a cell, lets the guide continue and
 * announces the cell, and also describes the step's fields and registers the map's two guide
 * actions.
 */
#include "guide/trigger/MoveSlgCameraToPos.h"

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/scene/SceneReference.h"
#include "guide/trigger/GetSoloOurView.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/SlgGrid.h"

void MoveSlgCameraToPos::action() {
  SceneReference* references = SceneReference::Instance();
  plat::GameObject* camera = references ? references->FindReference("slgCamera") : nullptr;
  Orvelle::Dravicam* touch = camera ? camera->GetComponent<Orvelle::Dravicam>() : nullptr;
  SlgGrid* board = SlgGrid::instance();
  // Without the map the camera stays, but the guide goes on: a chain that stopped here
  // would wait for ever.
  if (touch && board) touch->MoveTargetPosition(board->GetCellCenter(slg_m_x, slg_m_y), true);
  Action::action();
  // The cell goes out as column then row, the order WhenMoveSlgCamare tests. With slg_m_x 3 and
  // slg_m_y 5, that event passes only if its m_x is 3 and its m_y is 5, and it fires 0.1 s later.
  Messenger::Broadcast(EGameEvent::E_SLG_MOVE_CAMERA, slg_m_x, slg_m_y);
}

std::string MoveSlgCameraToPos::ToString() const { return fmt::format("MoveSlgCameraToPos({},{})", slg_m_x, slg_m_y); }

const plat::refl::Fields<MoveSlgCameraToPos>& MoveSlgCameraToPos::fields() {
  static const auto f = plat::refl::Fields<MoveSlgCameraToPos>("MoveSlgCameraToPos")
                            .base<Corvane::Trigger::Action>()
                            .field("slg_m_x", &MoveSlgCameraToPos::slg_m_x)
                            .field("slg_m_y", &MoveSlgCameraToPos::slg_m_y);
  return f;
}

void RegisterMapGuideActions() {
  Corvane::Trigger::ActionFactory::Register<MoveSlgCameraToPos>(MoveSlgCameraToPos::kTag);
  Corvane::Trigger::ActionFactory::Register<GetSoloOurView>(GetSoloOurView::kTag);
}
