#pragma once
// The colonize ship screen on the defence editor's rig: the player's station 42 defends
// home (both refineries unplaced unless placed), the home planet's ship in orbit is the
// stage's model of the station the hooks were last asked for, the player levels 1 to 20
// exist, and the view sits on a panel object with its template's children.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/tables/rows/Refinery.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ColonizeShipScene.h"
#include "strategy/colonize/ColonizeShip_View.h"
#include "strategy/colonize/ColonizeShip_Model.h"
#include "strategy/colonize/SkinManager.h"
#include "tests/support/DefendScreenRig.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/ShellServices.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/support/ProbeView.h"
#include "tests/support/TableRows.h"

namespace colonize_tests {

class ShipScreenRig : public fleet_testing::DefendScreenRig {
 public:
  ShipScreenRig() {
    for (std::int16_t level = 1; level <= 20; ++level) {
      auto row = testing_support::row<PlayerLevel>(level);
      row->level = level;
      tables->playerLevelSample.Add(row);
    }
    level(10);
    InstallColonize();
    Player::player->UserId("u7");
    ColonizeShipScene& scene = ColonizeShipScene::hooks();
    scene = ColonizeShipScene{};
    scene.orbitShip = [this] { return orbit.get(); };
    scene.replaceColonialShip = [this](const std::shared_ptr<ColonizeStation>& s) {
      replaced.push_back(s ? s->uid : 0);
      return putInOrbit(s);
    };
    scene.logoutColonialShip = [this] { ++logouts; };
    plat::GameObject& root = h.engine().CreateObject("ColonizeShip", &ui.root());
    plat::GameObject& layout = h.engine().CreateObject("Layout", &root);
    plat::GameObject& bottom = h.engine().CreateObject("Bottom", &layout);
    plat::GameObject& hulk = h.engine().CreateObject("Hulk", &bottom);
    h.engine().CreateObject("HulkCollect", &hulk);
    view = &root.AddComponent<ColonizeShip_View>();
    addProbePanel("POP_StepUpProduction", "Probe_View");
    PopupOpenerHooks popups;
    popups.panelRoot = [this] { return &ui.root(); };
    PopupOpeners::SetHooks(std::move(popups));
  }
  ~ShipScreenRig() {
    ColonizeShipScene::hooks() = ColonizeShipScene{};
    PopupOpeners::SetHooks({});
    SkinManager::Skins.clear();
    ColonizeManager::m_incollect = false;
    ColonizeManager::m_collectCount = ColonizeManager::m_hunkSum = 0;
    ColonizeShip_Model::m_collectSumMetal = ColonizeShip_Model::m_collectSumCoin = 0;
  }

  // Localised texts read "key" and the chat formats "key:{0}".
  void localizeAsKeyColonArgument() {
    plat::ui::Localization::SetTable("EN",
                                     {{"add_res_metal", "add_res_metal:{0}"}, {"add_res_coin", "add_res_coin:{0}"}});
  }
  void level(std::int16_t value) { Player::player->LevelSid(value); }
  ColonizeShip_Model& model() { return *view->m_model; }

  // The stage's model of the station, made the home planet's ship in orbit.
  ColonizeShipBehaviour* putInOrbit(const std::shared_ptr<ColonizeStation>& s) {
    orbit = plat::Ref<ColonizeShipBehaviour>(s ? ColonizeStageBehaviour::CreateForRefine(s) : nullptr);
    return orbit.get();
  }
  // Another of the player's stations of the rig's row.
  std::shared_ptr<ColonizeStation> addStation(std::int32_t uid, std::int32_t levelValue, std::int8_t type,
                                              ColonizeStation::State state = ColonizeStation::FREE) {
    auto s = tables->colonizeStation.getInstance(kStationRow);
    s->uid = uid;
    s->level = levelValue;
    s->type = type;
    s->state = state;
    Player::player->ColonizeStationList().push_back(s);
    return s;
  }
  // Places the refinery of that refine type on the station.
  void place(std::int32_t refineType, float x) {
    if (auto* r = station->buildings.find(static_cast<std::int8_t>(refineType))) (*r)->positionX = x;
  }
  // Opens the screen on the orbit ship of station 42, the battle session's home station.
  void open(const Corvane::UI::UIArgs& args = {}) {
    putInOrbit(station);
    BattleManager::currentShip = station;
    view->show(args);
    frame();
  }
  // Opens panel 9 from its package template through the panel manager, on the orbit
  // ship of station 42; null when the panel has no view.
  ColonizeShip_View* openFromPackage(const Corvane::UI::UIArgs& args = {}) {
    if (!manager) startManager();
    putInOrbit(station);
    BattleManager::currentShip = station;
    manager->Enter(Corvane::UI::UiTag::ColonizeShip, args);
    frame();
    return panelComponent<ColonizeShip_View>(Corvane::UI::UiTag::ColonizeShip);
  }
  std::vector<std::int32_t> rowUids() {
    std::vector<std::int32_t> out;
    for (const auto& row : model().ColonShipList.items()) out.push_back(row->shipUID);
    return out;
  }
  void choose(std::int32_t uid) {
    auto rows = model().ColonShipList.items();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->shipUID == uid) model().ColonShipList.SelectItem(static_cast<int>(i));
    }
  }

  // The speed-up pop-up's page argument of its last show; -1 when it never showed.
  std::int32_t speedUpPage() {
    for (auto* probe : ui.root().GetComponentsInChildren<testing_support::Probe_View>(true)) {
      if (probe->gameObject().name().find("POP_StepUpProduction") == std::string::npos || probe->lastArgs.empty()) continue;
      const std::int32_t* page = std::any_cast<std::int32_t>(&probe->lastArgs[0]);
      return page ? *page : -1;
    }
    return -1;
  }

  ColonizeShip_View* view = nullptr;
  plat::Ref<ColonizeShipBehaviour> orbit;
  std::vector<std::int32_t> replaced;
  int logouts = 0;
};

}  // namespace colonize_tests
