#pragma once
// The panel manager over the test package with the map manager installed (which
// registers the war panels), the requests recorded, and the UI effects' root.
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "fleet/screen/PanelParts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/Corps_Model.h"
#include "player/map/Slg.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapWire.h"
#include "tests/support/UiRig.h"
#include "ui/services/effects/UIEffectManager.h"

namespace war_tests {

using testing_support::MapRequest;
using Corvane::UI::UiTag;

class WarPanelRig : public testing_support::UiRig {
 public:
  WarPanelRig() : UiRig(&resetMap) {
    testing_support::installMapManager();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
      sent.push_back(testing_support::decodeMapRequest(payload, main));
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    addTemplate("UI_Eff_coin_finish", plat::ui::TemplateBuilder("UI_Eff_coin_finish").component("ParticleSystem"));
    start();
    plat::GameObject& effectRoot = h.engine().CreateObject("UIEffect", &ui.root());
    effectRoot.SetActive(false);
    h.engine().CreateObject("EffectAnchor", &effectRoot);
    h.engine().CreateObject("Pool", &effectRoot);
    h.engine().CreateObject("Camera", &effectRoot).AddComponent<plat::ui::UiCamera>();
    effects = &effectRoot.AddComponent<UIEffectManager>();
    effectRoot.SetActive(true);
    startManager();
  }
  ~WarPanelRig() { stop(); }

  static void resetMap() {
    Slg::ResetForTests();
    CorpsManager::myCorp.reset();
    Player::player.reset();
    BattleManager::slgLimitLevel = 0;
    BattleManager::battleMode = BattleType::NONE;
    fleet_screen::statusBar = {};
    testing_support::uninstallMapManager();
    SetGameRequestSender({});
  }

  Slg& slg() { return Slg::instance(); }
  template <class View>
  View* view(UiTag tag) {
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

}  // namespace war_tests
