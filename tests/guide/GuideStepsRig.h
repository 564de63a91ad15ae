#pragma once
// A new player's first guide steps on a headless "universe": the overlay, the movie and
// its four scenes, the trigger engine reading the given "triggers" bytes as the package's
// streaming asset, the panel manager with a main screen (its station button at
// "MenuBG/Station") and a building panel, the package's mission rows and English texts, a
// player holding the guide missions 2001 (type 1) and 2025 (type 3), both under way, and
// the mission manager's replies. The panel manager starts, and with it the triggers' load,
// at startPanels(). Requests are recorded as "MAIN/SUB" in place of the network.
// Header-only, for the guide tests and the guide's demos.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "guide/movie/MovieBehavior.h"
#include "guide/trigger/AtOnceActions.h"
#include "guide/trigger/BusEvents.h"
#include "guide/trigger/ListenedEvents.h"
#include "guide/trigger/ShowMovie.h"
#include "guide/trigger/StateConditions.h"
#include "guide/trigger/TriggerManager.h"
#include "platform/nrbf/TreeJson.h"
#include "platform/nrbf/Writer.h"
#include "platform/sys/AppPaths.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/missions/MissionManager.h"
#include "tests/guide/overlay/OverlayRig.h"
#include "tests/support/AuthoredTriggers.h"
#include "tests/support/MissionWire.h"
#include "tests/support/PackageTexts.h"
#include "tests/support/ProbeView.h"
#include "tests/support/TempDir.h"

namespace guide_steps {

constexpr std::int16_t kFirstMission = 2001, kNextMission = 2025;

// The package's tables and texts live here.
inline std::filesystem::path packageFolder() { return std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package"; }

using testing_support::authoredTriggers;
using testing_support::readWholeFile;

inline void registerGuideKinds() {
  RegisterStateConditions();
  RegisterBusEvents();
  RegisterListenedEvents();
  RegisterAtOnceActions();
  RegisterShowMovie();
}

struct GuideStepsRig : overlay_tests::OverlayRig {
  // `triggers`: the bytes of the streaming asset; none writes no file.
  explicit GuideStepsRig(const std::optional<std::string>& triggers) : pathsBefore(plat::appPaths()) {
    registerGuideKinds();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    // The main screen stood in for, with the station button the guide points at.
    addStandIn("MainScreen", nlohmann::json::array({{{"type", "DataContext"}}, {{"type", "Probe_View"}}}), {"MenuBG/Station"});
    addProbePanel("Building", "Probe_View");
    loadTexts();
    loadTables();
    holdGuideMissions();

    plat::setAppPaths(plat::AppPaths::under(dir / "package", dir / "data"));
    std::filesystem::create_directories(plat::appPaths().streamingAssets);
    if (triggers) dir.write("package/StreamingAssets/triggers", *triggers);

    missions.RegistNetHandler();
    Corvane::Trigger::InstallTriggerEngine();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      const auto& bytes = payload.byteArry();
      const int mainId = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
      requests.push_back(std::to_string(mainId) + "/" + std::to_string(bytes[2]));
    });

    makeOverlay();
    h.engine().CreateObject("Movie").AddComponent<MovieBehavior>();
    engine = &h.engine().CreateObject("TriggerManager").AddComponent<Corvane::Trigger::TriggerManager>();
  }
  ~GuideStepsRig() {
    if (Corvane::Trigger::TriggerManager* live = Corvane::Trigger::TriggerManager::Instance()) live->Release();
    SetGameRequestSender({});
    Corvane::Trigger::UninstallTriggerEngine();
    missions.UnInitialize();
    SampleFactoryComponent::setTables(nullptr);
    plat::setAppPaths(pathsBefore);
  }

  // The panel manager starts: the triggers are read and the first guide mission's go live.
  void startPanels() { makeManager(); }
  // The first panel opened (0.5 s after the manager started).
  void openFirstPanel() { advance(Corvane::UI::UIManager::kFirstPanelDelaySeconds + 0.1f); }

  // A reply as the network pump hands it on: its id, then the body.
  static void deliver(std::int16_t id, const mission_wire::Bytes& body) {
    Corvane::Net::ByteBuffer b(mission_wire::reply(id, body));
    const std::int16_t read = b.readShort();
    if (auto handler = GeneralManager::FindHandler(read)) handler(read, b);
  }
  // The claim's answer: the guide mission's reward in coin.
  static void claimed(std::int16_t sid) { deliver(1090, mission_wire::claimed(sid, 200, 1000, 1000, 0)); }
  // A refresh bringing the mission under way.
  static void refreshed(std::int16_t sid, std::int32_t value = 0) {
    deliver(1089, mission_wire::refresh({{.sid = sid, .value = value, .resType = 3}}));
  }

  // The triggers of a mission that listen now, by number in the file.
  std::vector<std::int32_t> liveTriggers(std::int16_t sid) const {
    std::vector<std::int32_t> ids;
    if (!engine->triggers) return ids;
    for (const auto& t : *engine->triggers) {
      if (t->sid == sid && t->live()) ids.push_back(t->id);
    }
    return ids;
  }

  testing_support::TempDir dir;
  plat::AppPaths pathsBefore;
  MissionManager missions;
  Corvane::Trigger::TriggerManager* engine = nullptr;
  std::vector<std::string> requests;

 private:
  // The package's English texts.
  static void loadTexts() { testing_support::LoadPackageTexts(); }
  // The package's mission rows.
  static void loadTables() {
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, [](std::string_view name) {
      return readWholeFile(packageFolder() / (std::string(name) + ".xml"));
    });
    tables->missionSample = tables->LoadTable<Mission>("sample.mission.xml", false);
    SampleFactoryComponent::setTables(tables);
  }
  static void holdGuideMissions() {
    auto map = std::make_shared<Player::MissionMap>();
    for (std::int16_t sid : {kFirstMission, kNextMission}) {
      if (auto mission = SampleFactoryComponent::Tables()->missionSample.getInstance(sid)) map->insert_or_assign(sid, mission);
    }
    Player::player->Missions(map);
  }
};

}  // namespace guide_steps
