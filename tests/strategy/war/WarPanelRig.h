#pragma once
// The panel manager over the test package with the map manager installed (which
// registers the war panels), the requests recorded, and the UI effects' root. The
// main screen, the hub and the map are probe panels.
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/Messenger.h"
#include "fleet/screen/PanelParts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapWire.h"
#include "tests/support/ProbeView.h"
#include "tests/support/UiEffects.h"
#include "tests/support/UiRig.h"
#include "ui/services/effects/UIEffectManager.h"

namespace testing_support {

class WarPanelRig : public UiRig {
 public:
  WarPanelRig() : UiRig(&resetMap) {
    installMapManager();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
      sent.push_back(decodeMapRequest(payload, main));
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    // The main screen, the hub and the map stand as probes: panels the war screens come
    // from and go to.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    for (const char* name : {"MainScreen", "Expedition_View", "SLG"}) addProbePanel(name, "Probe_View");
    start();
    effects = &testing_support::installEffects(*this);
    startManager();
  }
  ~WarPanelRig() { stop(); }

  static void resetMap() {
    Slg::ResetForTests();
    GalaxyBattleManager::ResetForTests();
    CorpsManager::myCorp.reset();
    Player::player.reset();
    BattleManager::slgLimitLevel = 0;
    BattleManager::battleMode = BattleType::NONE;
    fleet_screen::statusBar = {};
    uninstallMapManager();
    SetGameRequestSender({});
  }

  Slg& slg() { return Slg::instance(); }
  template <class View>
  View* view(Corvane::UI::UiTag tag) {
    return manager->GetView<View>(tag);
  }

  // The requests sent since the last call, as "main/sub".
  std::vector<std::string> takeSent() {
    std::vector<std::string> out;
    for (const MapRequest& r : sent) out.push_back(std::to_string(r.main) + "/" + std::to_string(r.sub));
    sent.clear();
    return out;
  }

  UIEffectManager* effects = nullptr;
  std::vector<MapRequest> sent;
};

inline std::string ids(const MapRequest& request) {
  return std::to_string(request.main) + "/" + std::to_string(request.sub);
}

}  // namespace testing_support
