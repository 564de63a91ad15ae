#include "tests/hub/BattleScreensWireRig.h"

#include <string>
#include <string_view>
#include <utility>

#include "battle/effects/BattleComponents.h"
#include "battle/factories/UnitComponents.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSides.h"
#include "hub/camera/TBOrbitAdapter.h"
#include "hub/scene/SceneComponents.h"
#include "net/wiring/GameConnection.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "tests/support/BareBattlePanel.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"

namespace hub_testing {

namespace {

using testing_support::ScriptedServer;

// The in-battle display and the piloting panel the test package's screen names, as bare
// sub-panels that only show and hide.
void registerWireSubPanels() {
  for (const char* name : {"TestBattlePanel", "TestDrivePanel"}) {
    if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<testing_support::BareBattlePanel>(name);
  }
}

plat::ui::TemplateBuilder wirePanel(const std::string& name, const char* view) {
  return plat::ui::TemplateBuilder(name).layer(8).component("DataContext").component(view);
}

testing_support::BattleScenario wireScenario() {
  return testing_support::BattleScenario(7, testing_support::NamedSide("raiders"), testing_support::NamedSide("outpost"));
}

}  // namespace

BattleScreensWireRig::BattleScreensWireRig(testing_support::ScriptedBattle::Options options)
    : battle(server, wireScenario(), std::move(options)) {
  RegisterServiceComponents();
  RegisterBattleComponents();
  RegisterUnitComponents();
  RegisterSceneComponents();
  registerWireSubPanels();
  addTemplate("BattleResult", wirePanel("BattleResult", "BattleEnd_View"));
  addTemplate("BattleReplay", wirePanel("BattleReplay", "BattleReplay_View"));
  ResourcesLoader::Hooks hooks;
  hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
    // The test package keeps the screen under its own name (its sub-panels are the tests').
    if (path == "Battle") return LoadTemplateFromPackage("BattleScreens");
    if (auto found = fromBook(path)) return found;
    if (auto found = testing_support::ScenarioTemplate(path)) return found;
    return LoadTemplateFromPackage(path);
  };
  hooks.inBattleScene = [] { return BattleManager::sceneState != BattleState::BATTLE_END; };
  ResourcesLoader::SetHooks(std::move(hooks));
  makePlayer();
  openMain();
  // The ready panel offers the start only with ships in the attack fleets.
  battleSideServices().hasShipInFleet = [] { return true; };
  scenarioTables_ = testing_support::ScenarioTables();
  plat::ui::Localization::SetTable("EN", {{"Automatically_Start_Fighting", "start in {0}"}, {"No_Corps", "no corps"}});

  scene_ = ResourcesLoader::loadInstance(testing_support::scenario::kScenePath);
  frame();
  // The main orbit camera, which the hub gives the battle; the scene carries its view settings.
  if (plat::GameObject* scene = scene_.get()) scene->AddComponent<Corvane::Camera::TBOrbitAdapter>();
  camera = &h.engine().CreateObject("Main Camera").AddComponent<TBOrbit>();
  TBOrbit::mainOrbit = plat::Ref<TBOrbit>(camera);
  frame();

  Corvane::Net::NetWiring wiring;
  wiring.tables = [] { return std::shared_ptr<const SampleFactory>(); };
  Corvane::Net::wireConnection(*connection, wiring);
  connected = !connection->PreConect(ScriptedServer::kHost, std::to_string(server.port())) && !connection->Connect();
  std::weak_ptr<Corvane::Net::GameTcpClient> weak = connection;
  SetGameRequestSender([weak](Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
    if (auto live = weak.lock()) live->Send(payload, mainId, subId);
  });
}

BattleScreensWireRig::~BattleScreensWireRig() {
  SetGameRequestSender({});
  connection->DisConnect();
  if (plat::GameObject* scene = scene_.get()) h.engine().DestroyImmediate(*scene);
  BattleSceneBehaviour::ClearScene();
  battleSideServices() = {};
  TBOrbit::mainOrbit.reset();
  stop();
}

void BattleScreensWireRig::step() {
  frame();
  connection->Update();
}

void BattleScreensWireRig::stepFor(float seconds) {
  const int frames = static_cast<int>(seconds / h.frameSeconds() + 0.5f);
  for (int i = 0; i < frames; ++i) step();
}

bool BattleScreensWireRig::arrived(std::int16_t mainId, std::int32_t subId, std::size_t count) {
  for (int i = 0; i < 100; ++i) {
    connection->Update();
    if (server.waitFor(mainId, subId, count, std::chrono::milliseconds(50))) return server.waitIdle();
  }
  return false;
}

std::size_t BattleScreensWireRig::sentCount(std::int16_t mainId, std::int32_t subId) const {
  return server.count(mainId, subId);
}

std::vector<std::uint8_t> BattleScreensWireRig::lastBody(std::int16_t mainId, std::int32_t subId) const {
  std::vector<std::uint8_t> body;
  for (const testing_support::ServerRequest& r : server.requests()) {
    if (r.mainId == mainId && r.subId == subId) body.assign(r.payload.begin() + 3, r.payload.end());
  }
  return body;
}

}  // namespace hub_testing
