#include "tests/hub/BossRaidWireRig.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/phys/Collider.h"
#include "platform/res/Package.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/corps/CorpsManager.h"
#include "scene/camera/CameraComponents.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/BossRaidTables.h"
#include "ui/services/TemplateFiles.h"

namespace hub_testing {

namespace {

// The raid's panels whose screens may not be registered yet, by their view component.
constexpr std::pair<const char*, const char*> kLandingPanels[] = {{"BossMapView", "BossMapView_View"},
                                                                 {"POP_BossMonsterList", "POP_BossMonsterList_View"}};

}  // namespace

void BossRaidWireRig::addRaidTemplates(BattleScreensWireRig& rig) {
  for (const auto& [panel, view] : kLandingPanels) {
    if (!plat::ui::TemplateRegistry::Has(view)) rig.addProbePanel(panel, "HubProbe_View");
  }
  ResourcesLoader::Hooks hooks = rig.loaderHooks();
  hooks.source = [&rig, next = std::move(hooks.source)](std::string_view path) -> ResourcesLoader::TemplatePtr {
    // The real battle-mode hub, not the hub rig's probe.
    if (path == "Expedition_View") return LoadTemplateFromPackage(path);
    if (auto found = rig.fromBook(path)) return found;
    return next(path);
  };
  ResourcesLoader::SetHooks(std::move(hooks));
}

BossRaidWireRig::BossRaidWireRig() : BattleScreensWireRig({}, &addRaidTemplates) {
  raid.install(server);
  // The attack on a cell readies the raid's battle as any battle request does.
  server.on(3006, 42, [this](const testing_support::ServerRequest&) {
    return std::vector<testing_support::Frame>{testing_support::ScriptedServer::reply(1007, battle.scenario().body1007())};
  });
  tables_ = testing_support::ScenarioTables();
  testing_support::addBossRaidRows(*tables_);

  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->corpsName = kCorpsName;
  CorpsManager::corpsId = "c1";
  makeBossMap();
}

void BossRaidWireRig::makeBossMap() {
  RegisterCameraComponents();
  if (!plat::ui::TemplateRegistry::Has("BoxCollider")) {
    plat::ui::TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
  }
  // Woken as it is made, then parked inactive, as the universe scene's loader makes its stages.
  if (plat::GameObject* made = ResourcesLoader::loadInstance(kBossMapStage).get()) made->SetActive(false);
  frame();
}

BossRaidWireRig::~BossRaidWireRig() {
  hangUp();
  CorpsManager::myCorp.reset();
}

std::string BossRaidWireRig::panelPath(const std::string& panel, const std::string& child) {
  std::string path = "UIRoot/UIManager/" + panel;
  if (!child.empty()) path += "/" + child;
  return path;
}

std::string BossRaidWireRig::pathOf(const plat::GameObject& object) {
  std::string path = object.name();
  for (const plat::GameObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

}  // namespace hub_testing
