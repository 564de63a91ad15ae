#pragma once
// The missions road's stage: the package's overview window "AllMissions" (its chapter,
// daily and achievement tabs), the promotion pop-up and the reward tip under one panel
// manager on a probe main screen, the mission manager with its replies, the mission
// script's rows, and a stand-in game server playing the mission script for the player
// "me", reached through the recorded loopback road. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/SampleFactoryComponent.h"
#include "guide/missions/AllAchieves_View.h"
#include "guide/missions/AllMissions_View.h"
#include "guide/missions/DailyMissions_View.h"
#include "guide/missions/InstallMissionScreens.h"
#include "guide/missions/MainMission_View.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/MissionScript.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RecordedRoad.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/UiRig.h"

namespace missions_road_testing {

using Corvane::UI::UiTag;

class MissionsRoadRig : public testing_support::UiRig {
 public:
  MissionsRoadRig() : UiRig(&MissionsRoadRig::resetOwn) {
    auto tables = testing_support::playerSampleTables();
    testing_support::MissionScript::addRows(*tables);
    SampleFactoryComponent::setTables(tables);
    InstallMissionScreens();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    start();
    startManager();
    road.manager = manager;
    missions_.RegistNetHandler();
    // The snapshot's chapter reaches the manager, as the client's feature calls hand it on.
    features_.setMissionChapter = MissionManager::SetChapter;
    testing_support::MissionScript::install(server);
  }
  ~MissionsRoadRig() {
    road.close();
    stop();
  }

  static void resetOwn() {
    MissionManager().UnInitialize();
    MissionManager::chapter = nullptr;
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  // Logs in through the road and shows the main screen; false when the connection or
  // the snapshot fails.
  bool login() {
    if (!road.login()) return false;
    manager->Enter(UiTag::MainScreen);
    frame();
    return true;
  }

  // A reply the server sends unasked.
  void push(const std::vector<std::uint8_t>& payload) { server.push({testing_support::framedPayload(payload)}); }

  // The overview window while it is current, and its tabs' models; null otherwise.
  AllMissions_View* overview() {
    auto* view = manager->GetView<AllMissions_View>(UiTag::AllMissions);
    return view && manager->currentTag == UiTag::AllMissions ? view : nullptr;
  }
  MainMission_Model* chapterTab() {
    AllMissions_View* view = overview();
    return view && view->mainMissionView ? view->mainMissionView->model.get() : nullptr;
  }
  DailyMissions_Model* dailyTab() {
    AllMissions_View* view = overview();
    return view && view->dailyMissionView ? view->dailyMissionView->model.get() : nullptr;
  }
  AllAchieves_Model* achievementsTab() {
    AllMissions_View* view = overview();
    return view && view->allAchieveView ? view->allAchieveView->model.get() : nullptr;
  }

  testing_support::FakeGameServer server{testing_support::MissionScript::snapshot()};
  testing_support::RecordedRoad road{server, [this] { frame(); }};

 private:
  MissionManager missions_;
  testing_support::PlayerFeaturesStub features_;
};

}  // namespace missions_road_testing
