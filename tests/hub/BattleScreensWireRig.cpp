#include "tests/hub/BattleScreensWireRig.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/refinery/RefineryBattle.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "battle/ammo/AmmoManager.h"
#include "battle/effects/BattleComponents.h"
#include "battle/factories/UnitComponents.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Combat.h"
#include "hub/scene/SceneComponents.h"
#include "platform/gesture/Gesture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiRuntime.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/BareBattlePanel.h"
#include "tests/support/BattleClockPump.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"

namespace hub_testing {

namespace {

namespace scenario = testing_support::scenario;

// The stand-in for the screen's piloting panel: a bare sub-panel that only shows and hides.
void registerWireSubPanels() {
  // The registry is reached statically while each test builds its own rig, so a later rig finds
  // the name taken and skips the registration.
  if (!plat::ui::TemplateRegistry::Has("TestDrivePanel")) {
    plat::ui::TemplateRegistry::Register<testing_support::BareBattlePanel>("TestDrivePanel");
  }
}

// A screen of the package stood in for by its bare view.
nlohmann::json wirePanel(const char* view) {
  // For "BattleEnd_View" this gives [{"type":"DataContext"},{"type":"BattleEnd_View"}]: the
  // doubled braces make each entry an object, not a two-string array.
  return nlohmann::json::array({{{"type", "DataContext"}}, {{"type", view}}});
}

// The raiders, their first fleet's ships with the blueprint.
testing_support::BattleScenario wireScenario() {
  testing_support::ScenarioSide raiders = testing_support::NamedSide("raiders");
  // Only the front fleet gets the blueprint, so a test finds the skill on fleet button 0. It has
  // to be set before raiders is moved into the scenario.
  raiders.fleetShips.front().second.blueprint = testing_support::ScenarioBlueprint();
  return testing_support::BattleScenario(7, std::move(raiders), testing_support::NamedSide("outpost"));
}

// The attacking fleet's ship types in the shipyard, as the player's ships.
void holdScenarioShips(const SampleFactory& tables) {
  auto ships = std::make_shared<ShipFactoryManager::ShipMap>();
  for (std::int8_t type = 1; type <= 3; ++type) ships->emplace(type, tables.shipSample.getInstance(scenario::shipSid(type)));
  // Replaces the whole ship map, so ships held before are gone; without a shipyard manager the new
  // map is simply dropped.
  if (ShipFactoryManager* yard = ShipFactoryManager::Find()) yard->ReplaceShips(std::move(ships));
}

// A weapon factory with one slot, and the scenario's tactical weapon in it.
void holdTacticalWeapon(Player& player, const SampleFactory& tables) {
  auto factory = std::make_shared<TacticsWeaponBuilding>();
  factory->slotCount = 1;
  // Works on a copy of the building map, or an empty one if the player has none: other buildings
  // are kept, and the map already handed out stays unchanged.
  auto buildings = player.Buildings() ? std::make_shared<Player::BuildingMap>(*player.Buildings())
                                      : std::make_shared<Player::BuildingMap>();
  (*buildings)[Building::BLD_WEAPON_FACTORY] = factory;
  player.Buildings(std::move(buildings));
  std::shared_ptr<Ammo> weapon = tables.ammoSample.getInstance(scenario::kAmmoRows[0]);
  weapon->type = BattleScreensWireRig::kWeaponType;
  weapon->weaponSid = scenario::kTactical;
  weapon->Count = BattleScreensWireRig::kWeaponCount;
  weapon->carryLimit = BattleScreensWireRig::kWeaponCount;
  weapon->PosIndex = 1;
  // insert_or_assign lets this weapon win over one already stored under the same type.
  AmmoManager::ammos.insert_or_assign(weapon->type, weapon);
}

}  // namespace

BattleScreensWireRig::BattleScreensWireRig(testing_support::ScriptedBattle::Options options,
                                           BeforePanels beforePanels)
    : battle(server, wireScenario(), std::move(options)) {
  RegisterServiceComponents();
  RegisterBattleComponents();
  RegisterUnitComponents();
  RegisterSceneComponents();
  InstallRefineryBattle();
  registerWireSubPanels();
  addStandIn("BattleResult", wirePanel("BattleEnd_View"));
  addStandIn("BattleReplay", wirePanel("BattleReplay_View"));
  ResourcesLoader::SetHooks(loaderHooks());
  h.engine().CreateObject("Settings").AddComponent<CommonSetting>().战术武器读条时间 = kChargeSeconds;
  testing_support::BattleClockPump::AttachTo(h.engine());
  Player& player = makePlayer();
  // The caller's hook runs once the player and loader hooks exist but before a panel opens, so
  // what it changes is in place when the panels are built.
  if (beforePanels) beforePanels(*this);
  openMain();
  // The ready panel offers the start only with ships in the attack fleets.
  fleetHoldsShips_.hasShipInFleet = [] { return true; };
  fleetHoldsShips_.Reregister();
  scenarioTables_ = testing_support::ScenarioTables();
  holdScenarioShips(*scenarioTables_);
  holdTacticalWeapon(player, *scenarioTables_);
  // {0} takes the countdown value; the ready panel test looks for the prefix "start in ".
  plat::ui::Localization::SetTable("EN", {{"Automatically_Start_Fighting", "start in {0}"}, {"No_Corps", "no corps"}});

  scene_ = ResourcesLoader::loadInstance(testing_support::scenario::kScenePath);
  frame();
  // The main orbit camera, which the hub gives the battle; the scene carries its view
  // settings. The orbit moves the main camera, through which a tactical weapon aims.
  plat::GameObject& eye = h.engine().CreateObject("Main Camera");
  eye.setTag("MainCamera");
  eye.AddComponent<plat::Camera>();
  camera = &eye.AddComponent<TBOrbit>();
  TBOrbit::mainOrbit = plat::Ref<TBOrbit>(camera);
  frame();
}

// The order of the lookups decides which template wins: the scene path is matched before
// ScenarioTemplate is asked, and the package is the last resort. The source captures this rig, so
// it may be called only while the rig lives.
ResourcesLoader::Hooks BattleScreensWireRig::loaderHooks() {
  ResourcesLoader::Hooks hooks;
  hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
    // The package's screen with a bare stand-in for its piloting panel.
    if (path == "Battle") return testing_support::BattleScreenTemplate();
    if (auto found = fromBook(path)) return found;
    // The package's battle scene carries the player's commands and the orbit view settings.
    if (path == testing_support::scenario::kScenePath) return LoadTemplateFromPackage(path);
    if (auto found = testing_support::ScenarioTemplate(path)) return found;
    return LoadTemplateFromPackage(path);
  };
  // Every state but BATTLE_END counts as in battle, the ready phase and the look-over included.
  hooks.inBattleScene = [] { return BattleManager::sceneState != BattleState::BATTLE_END; };
  return hooks;
}

BattleScreensWireRig::~BattleScreensWireRig() {
  hangUp();
  // scene_ may no longer hold an object, hence the check; the engine is still needed here, so
  // stop() comes last.
  if (plat::GameObject* scene = scene_.get()) h.engine().DestroyImmediate(*scene);
  BattleSceneBehaviour::ClearScene();
  TBOrbit::mainOrbit.reset();
  AmmoManager::ammos.clear();
  AmmoManager::RealBattleAmmo.clear();
  AmmoManager::battleUseAmmo.reset();
  stop();
}

// Null while the screen is absent or its battle panel is not a BattlePanel, so callers check the
// result before use.
BattlePanel_Model* BattleScreensWireRig::display() {
  BattleScreen_View* shell = screen();
  auto* panel = shell ? dynamic_cast<BattlePanel*>(shell->m_battlePanel.get()) : nullptr;
  return panel ? panel->m_model.get() : nullptr;
}

void BattleScreensWireRig::tapScene() {
  holdTouch(true);
  // A frame between press and release lets the touch be seen as down; the second step plays out
  // the release.
  step();
  holdTouch(false);
  step();
}

void BattleScreensWireRig::pinchScene(float step, int frames) {
  constexpr int kLeft = 8, kRight = 9;
  constexpr float kMiddle = 300.0f, kGap = 200.0f, kHeight = 200.0f;
  auto& touches = ui.runtime().touches();
  touches.Press(kLeft, {kMiddle - kGap, kHeight});
  touches.Press(kRight, {kMiddle + kGap, kHeight});
  // Both fingers rest for one frame at the full distance, which gives the pinch a starting gap to
  // shrink from.
  this->step();
  for (int frame = 1; frame <= frames; ++frame) {
    // kGap is half the distance, so the fingers start 400 apart, at x 100 and 500, and step is
    // what the whole distance loses per frame. With step 20, half is 190 after frame 1 and 100
    // after frame 10, putting the fingers at 200 and 400.
    const float half = kGap - step * static_cast<float>(frame) / 2.0f;
    touches.Move(kLeft, {kMiddle - half, kHeight});
    touches.Move(kRight, {kMiddle + half, kHeight});
    this->step();
  }
  touches.Release(kLeft);
  touches.Release(kRight);
  this->step();
}

// Steps no frame itself: the finger stays down until a call with false, which ignores `at`. Its id
// differs from the two pinchScene uses, so the gestures don't share a finger.
void BattleScreensWireRig::holdTouch(bool down, plat::Vector2 at) {
  constexpr int kFinger = 7;
  if (down) {
    ui.runtime().touches().Press(kFinger, at);
  } else {
    ui.runtime().touches().Release(kFinger);
  }
}

}  // namespace hub_testing
