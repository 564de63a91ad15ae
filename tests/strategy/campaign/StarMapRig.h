#pragma once
// The campaign star screen over the package's "Starmap" scene template: the eight stars
// of the campaign tables (101-104 on the normal map, 201-204 on the elite one), their
// labels under the anchored layers, the 2D UI camera, the registered campaign manager
// and the requests recorded. The panel is the package's "StarMap" template.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/GeneralManager.h"
#include "core/scene/SceneReference.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "scene/camera/CameraComponents.h"
#include "strategy/campaign/CampaignComponents.h"
#include "strategy/campaign/SelectStarMap_View.h"
#include "strategy/campaign/StarBehaviour.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "strategy/campaign/StarMapManager.h"
#include "strategy/campaign/StarMap_Model.h"
#include "strategy/campaign/StarMap_View.h"
#include "tests/support/CampaignTables.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/StarMapScene.h"
#include "tests/support/UiRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/anchored/DUIManager.h"

namespace campaign_tests {

class StarMapRig : public testing_support::UiRig {
 public:
  // The campaign tables by default; a test of the shipped map passes the package's own.
  explicit StarMapRig(std::shared_ptr<SampleFactory> rows = testing_support::campaignTables()) : UiRig(&resetOwn) {
    RegisterCampaignComponents();
    RegisterCameraComponents();
    GeneralManager::ResetForTests();
    InstallStarMapManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    tables = std::move(rows);
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    sent.install();
    start();
    buildScene();
  }
  ~StarMapRig() {
    stop();
    if (plat::GameObject* scene = h.engine().Find("Scene")) h.engine().DestroyImmediate(*scene);
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }

  StarMapManager& campaign() { return *StarMapManager::Find(); }
  StarMapBehaviour& map() { return *StarMapBehaviour::instance; }
  StarMap_Model& model() { return *view->model; }
  // The star object of that row id on either map.
  StarBehaviour& star(std::int16_t sid) {
    for (StarBehaviour* s : starmap->GetComponentsInChildren<StarBehaviour>(true)) {
      if (s->sid == sid) return *s;
    }
    throw std::runtime_error("no star " + std::to_string(sid));
  }
  std::shared_ptr<FieldStar> own(Player::StarMap& list, std::int16_t sid, std::int8_t score, bool reoccupy = false) {
    auto record = tables->fieldStarSample.getInstance(sid);
    record->score = score;
    record->reoccupy = reoccupy;
    list[sid] = record;
    return record;
  }
  // Opens the screen on the campaign and lets the first set-up and choice run.
  void open(PveType campaign, const Corvane::UI::UIArgs& args = {}) {
    this->campaign().CurPveType = campaign;
    view->show(args);
    advance(0.6f);
  }

  std::shared_ptr<SampleFactory> tables;
  testing_support::RequestRecorder sent;
  plat::GameObject* starmap = nullptr;
  plat::ui::UiCamera* uiCamera = nullptr;
  StarMap_View* view = nullptr;

 private:
  static void resetOwn() {
    testing_support::resetStarMapScene();
    battleSessionHooks() = {};
    FieldStar::campaign = {};
    BattleManager::sceneState = BattleState::BATTLE_END;
    BattleManager::battleMode = BattleType::NONE;
    MissionManager::localGuideMissionDic.clear();
  }

  void buildScene() {
    const testing_support::StarMapScene scene = testing_support::buildStarMapScene(h.engine());
    starmap = scene.starmap;
    uiCamera = scene.uiCamera;
    plat::Ref<plat::GameObject> panel = ResourcesLoader::loadInstance("StarMap", plat::Ref<plat::GameObject>(ui.root()));
    if (!panel) throw std::runtime_error("no StarMap panel template");
    view = panel->GetComponent<StarMap_View>();
    if (!view) throw std::runtime_error("the StarMap panel has no view");
    frame();
  }
};

}  // namespace campaign_tests
