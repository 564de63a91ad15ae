/*
 * Binds two flags of the main scene to its widgets; the colonize flag is worked out when the model
 * is built and again at each show.
 */
#include "hub/scene/DynMainScene.h"

#include "platform/log/Log.h"
#include "player/Player.h"

DynMainScene_Model::DynMainScene_Model() {
  registerProperty("NeedCollect", NeedCollectProperty);
  registerProperty("IsColonize", IsColonizeProperty);
  refreshIsColonize();
}

void DynMainScene_Model::refreshIsColonize() {
  const auto& p = Player::player;
  // False without a player as well as without a station in the CS_DEFEND_HOME state.
  IsColonizeProperty.set(p && p->getColonizeStationByState(Player::CS_DEFEND_HOME) != nullptr);
}

void DynMainScene_Model::show(const Corvane::UI::UIArgs&) {
  refreshIsColonize();
  UIModel::show({});
}

void DynMainScene_View::Awake() {
  model = std::make_shared<DynMainScene_Model>();
  initContext(model);
}

void DynMainScene_View::back() { plat::log::warning("DynMainScene_View has no back"); }
