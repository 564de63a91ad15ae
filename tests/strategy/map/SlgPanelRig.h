#pragma once
// The map panel "SLG" of the test package under the panel manager, over the map
// objects as the game builds them (BuildSlgMap, registered in the scene reference
// map), with the map manager installed and its requests recorded. Sounds and
// the selection ring are the map panel scene's templates; every other scene template
// is the map scene rig's. Statics of the panel, the map and the shell are reset on
// the way in and out. A demo adds its services and panels through prepare, which
// runs before the managers are made and the panel manager starts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/boot/GameComponent.h"
#include "core/scene/SceneReference.h"
#include "core/tables/rows/ColonizeStation.h"
#include "fleet/formation/FormatManager.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "strategy/map/SlgMapScene.h"
#include "strategy/map/Slg_View.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapPanelScene.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/MapWire.h"
#include "tests/support/UiRig.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/sound/SoundKit.h"

namespace map_tests {

class SlgPanelRig : public testing_support::UiRig {
 public:
  using Prepare = void (*)(SlgPanelRig&);
  explicit SlgPanelRig(Prepare prepare = nullptr) : UiRig(&resetMap) {
    if (prepare) prepare(*this);
    testing_support::installMapManager();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
      sent.push_back(testing_support::decodeMapRequest(payload, main));
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    GameComponent::m_isFXSoundOpen = true;
    testing_support::addMapPanelTemplates(*this);
    Slg& model = Slg::instance();
    model.MaxX(9);
    model.MaxY = 9;
    model.basePosition = {2, 3};
    start();
    const testing_support::MapPanelScene scene = testing_support::buildMapPanelScene(h.engine());
    map = scene.map;
    home = scene.home;
    startManager();
  }
  ~SlgPanelRig() { stop(); }

  static void resetMap() {
    Slg::ResetForTests();
    Slg_Model::ResetForTests();
    SoundKit::ResetForTests();
    GameComponent::m_isFXSoundOpen = false;
    CorpsManager::myCorp.reset();
    Player::player.reset();
    Slg3v3Manager::needExtract = false;
    BattleManager::isSlg = false;
    BattleManager::isShowColoEditor = false;
    FormationEditTarget::ifslg = false;
    FormationEditTarget::slgFleetUID = 0;
    testing_support::uninstallMapManager();
    SetGameRequestSender({});
  }

  Slg& slg() { return Slg::instance(); }
  // Enters the panel and steps a frame; the panel's view, or null.
  Slg_View* open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(Corvane::UI::UiTag::SLG, args);
    frame();
    return panel();
  }
  Slg_View* panel() { return manager->GetView<Slg_View>(Corvane::UI::UiTag::SLG); }
  Slg_Model& model() { return *panel()->model; }

  // An own attack fleet standing on a cell.
  std::shared_ptr<FleetMarch> addAttackMarch(std::int32_t uid, std::int32_t x, std::int32_t y, std::int32_t state = 0) {
    auto fleet = std::make_shared<AtkFleet>();
    fleet->uid = uid;
    auto march = std::make_shared<FleetMarch>(fleet, uid, uid);
    march->starX = march->endX = x;
    march->starY = march->endY = y;
    march->state = state;
    slg().slgAtkMarth.insert_or_assign(uid, march);
    return march;
  }
  // An own colonize ship on the map, of a station with that uid.
  std::shared_ptr<FleetMarch> addColonizeMarch(std::int32_t uid, std::int32_t state = 0) {
    auto station = std::make_shared<ColonizeStation>();
    station->uid = uid;
    auto march = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(station, 0), uid);
    march->state = state;
    slg().slgColonMarth.insert_or_assign(uid, march);
    return march;
  }
  // A station of the player in the given state.
  void addStation(std::int32_t uid, Player::CS state) {
    auto station = std::make_shared<ColonizeStation>();
    station->uid = uid;
    station->state = state;
    Player::player->ColonizeStationList().push_back(station);
  }

  // "main/sub" of every request sent since the last call.
  std::vector<std::string> takeSent() {
    std::vector<std::string> ids;
    for (const auto& r : sent) ids.push_back(std::to_string(r.main) + "/" + std::to_string(r.sub));
    sent.clear();
    return ids;
  }

  SlgMapObjects map;
  plat::GameObject* home = nullptr;
  std::vector<testing_support::MapRequest> sent;
};

}  // namespace map_tests
