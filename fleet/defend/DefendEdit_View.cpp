#include "fleet/defend/DefendEdit_View.h"

#include <fmt/format.h>

#include "battle/session/BattleManager.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/StationDefence.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "strategy/colonize/ColonizeShipBehaviour.h"

using Corvane::UI::ArgAt;
using Corvane::UI::UIArgs;

void DefendEdit_View::ResetStatics() {
  current.reset();
  inDefendEditMode = false;
  hooks = {};
}

void DefendEdit_View::Awake() {
  current = this;
  model = std::make_shared<DefendEdit_Model>(this);
  model->backAction = [] {
    inDefendEditMode = false;
    if (hooks.back) hooks.back();
  };
  initContext(model);
  DefendEditBehaviour::hooks.isSLG = [] {
    DefendEdit_View* view = current.get();
    return view && view->model && view->model->isSLG;
  };
  DefendEditBehaviour::hooks.incrShipCount = [](const std::shared_ptr<Ship>& s) {
    if (DefendEdit_View* view = current.get()) view->incrShipCount(s);
  };
  DefendEditBehaviour::hooks.incrGuardCount = [](const std::shared_ptr<OwnedGuard>& g) {
    if (DefendEdit_View* view = current.get()) view->incrGuardCount(g);
  };
  DefendEditBehaviour::hooks.incrRefineCount = [](const std::shared_ptr<RefineBuilding>& r) {
    if (DefendEdit_View* view = current.get()) view->IncrRefineCount(r);
  };
}

void DefendEdit_View::OnDestroy() {
  // The model leaves the population action with its view.
  model.reset();
  context.reset();
}

void DefendEdit_View::Clear() {
  if (model) model->shipButtons.clear();
}

std::shared_ptr<ColonizeStation> DefendEdit_View::StationOf(const UIArgs& args) {
  Player* player = Player::player.get();
  if (!player) return nullptr;
  if (args.empty()) {
    for (const auto& s : player->ColonizeStationList()) {
      if (s && s->state == Player::CS_DEFEND_HOME) return s;
    }
    plat::log::warning("defence editor opened without a station and no station defends home");
    return nullptr;
  }
  if (const auto* s = ArgAt<std::shared_ptr<ColonizeStation>>(args, 0)) {
    if (*s && BattleManager::battleMode == BattleType::RANK_COLONIZE_ATK_COLONIZE) {
      return player->getColonizeStationByUID((*s)->uid);
    }
    return *s;
  }
  if (const auto* uid = ArgAt<std::int32_t>(args, 0)) {
    auto s = player->getColonizeStationByUID(*uid);
    if (!s) plat::log::warning(fmt::format("defence editor opened for station {}, which the player does not hold", *uid));
    return s;
  }
  plat::log::warning("defence editor opened with an argument it does not read");
  return nullptr;
}

void DefendEdit_View::show(const UIArgs& args) {
  station = StationOf(args);
  if (!station) return;
  recordFormation = false;
  inDefendEditMode = true;
  if (ArgAt<std::int32_t>(args, 0) && args.size() >= 2) {
    if (const auto* second = ArgAt<std::int32_t>(args, 1)) {
      if (BattleManager::isDrill) {
        (*second == 1 ? DefendManager::attackStation : DefendManager::defendStation) = station;
      } else if (BattleManager::isSlg) {
        Defence(*station).colonizeState = *second;
      }
    }
    if (const auto* locked = ArgAt<bool>(args, 2)) model->isSLG = *locked;
  }
  if (hooks.createForDefendEdit) hooks.createForDefendEdit(station);
  DefendEdit_Model::sliderchange = true;
  model->ShipStateBtn(Defence(*station).colonizeState == 0);
  model->initButtons();
  model->refreshDefendPopnum(Defence(*station).currentPopNum);
  model->refresh();
  model->ShipEdit();
  model->RefreshColFormationList(0);
  if (args.size() == 2 || args.size() == 4) model->GuardEdit();
  UIInterface::show(args);
}

void DefendEdit_View::hide() {
  const bool locked = model->isSLG || (hooks.in3V3 && hooks.in3V3());
  const bool drillOrWar = BattleManager::isDrill || BattleManager::isSlg;
  if (!drillOrWar) {
    if (DefendEditBehaviour* editor = DefendEditBehaviour::Current()) {
      auto s = DefendManager::CurrentStation();
      editor->EditEnd(!locked, s ? Defence(*s).colonizeState : 0);
    }
  }
  model->ShowShareProperty.set(false);
  UIInterface::hide();
}

void DefendEdit_View::back() {
  if (BattleManager::isDrill) {
    ColonizeShipBehaviour* stationModel = ColonizeShipBehaviour::current.get();
    if (DefendEditBehaviour* editor = DefendEditBehaviour::Current(); editor && stationModel) {
      editor->SendFormation(*stationModel);
    }
  }
  model->BackOtherPage();
}

void DefendEdit_View::incrShipCount(const std::shared_ptr<Ship>& ship) { model->incrShipCount(ship); }

void DefendEdit_View::incrGuardCount(const std::shared_ptr<OwnedGuard>& guard) { model->incrGuardCount(guard); }

void DefendEdit_View::IncrRefineCount(const std::shared_ptr<RefineBuilding>& refine) { model->IncrRefineCount(refine); }
