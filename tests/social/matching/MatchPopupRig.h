#pragma once
// The match pop-ups over templates written here, opened through the matching
// manager's openers: the player "me", a segment table of five rows (sids 1 to
// 5, "seg_1" .. "seg_5" in colour "c1" .. "c5") and the requests sent.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "platform/core/Engine.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "social/matching/InstallMatch3v3Screens.h"
#include "social/matching/MatchingManager.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"

namespace match_popup_testing {

using plat::ui::TemplateBuilder;

class MatchPopupRig : public testing_support::UiRig {
 public:
  MatchPopupRig() : UiRig(&MatchPopupRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    for (std::int16_t sid = 1; sid <= 5; ++sid) {
      auto row = testing_support::row<SoloSlgSegment>(sid);
      row->name = "seg_" + std::to_string(sid);
      row->color = "c" + std::to_string(sid);
      tables->soloSegment.Add(row);
    }
    SampleFactoryComponent::setTables(tables);
    InstallMatch3v3Screens();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "Rank"}) addProbePanel(name, "Probe_View");
    requests.install();
    start();
    startManager();
  }
  ~MatchPopupRig() { stop(); }

  static void resetOwn() {
    UninstallMatch3v3Screens();
    Player::player.reset();
    MatchingManager::ResetForTests();
    SampleFactoryComponent::setTables(nullptr);
    MissionManager::dailyMissionList.clear();
    MissionManager::mainMissionList.clear();
    MissionManager::mainLine.Missionshow.set("");
  }

  // The component of the pop-up made beside the panels, or null.
  template <class View>
  View* popup(const std::string& name) {
    plat::GameObject* made = h.engine().Find("UIRoot/" + name + "(Clone)");
    return made ? made->GetComponent<View>() : nullptr;
  }
  void switchPanel() {
    manager->Enter(Corvane::UI::UiTag::Rank);
    frame();
  }

  testing_support::RequestRecorder requests;
};

}  // namespace match_popup_testing
