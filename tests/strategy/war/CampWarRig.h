#pragma once
// The camp war's managers as the map installs them, under a panel manager that
// knows the hub and the camp war panel (probes), with every request recorded as
// its bytes and whether it was watched.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/ProbeView.h"
#include "tests/support/UiRig.h"

namespace camp_war_tests {

struct SentRequest {
  std::vector<std::uint8_t> bytes;
  bool watched = false;
};

class CampWarRig : public testing_support::UiRig {
 public:
  CampWarRig() : UiRig(&resetCampWar) {
    testing_support::installMapManager();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t watchedMain, std::int32_t) {
      sent.push_back({payload.byteArry(), watchedMain != 0});
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"Expedition_View", "GalaxyBattle_View"}) addProbePanel(name, "Probe_View");
    start();
    makeManager();
  }
  ~CampWarRig() { stop(); }

  static void resetCampWar() {
    Slg::ResetForTests();
    Slg_Model::ResetForTests();
    GalaxyBattleManager::ResetForTests();
    CorpsManager::myCorp.reset();
    Player::player.reset();
    testing_support::uninstallMapManager();
    SetGameRequestSender({});
  }

  // The success toast is up; it is put away for the next look.
  bool takeToast() {
    plat::GameObject* toast = Corvane::UI::UITopManager::successObj();
    if (!toast || !toast->activeSelf()) return false;
    toast->SetActive(false);
    return true;
  }

  std::vector<SentRequest> sent;
};

}  // namespace camp_war_tests
