#include "hub/SceneWiring.h"

#include <fmt/format.h>

#include "core/scene/SceneHooks.h"
#include "core/scene/SceneReference.h"
#include "scene/camera/TB2DOrbit.h"
#include "hub/scene/BuildingScreenSceneWiring.h"
#include "hub/scene/ColonizeShipSceneWiring.h"
#include "hub/scene/PlanetBehaviour.h"
#include "hub/scene/SceneComponents.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "hub/scene/VisualScripts.h"
#include "login/road/LoginRoad.h"
#include "login/role/StationScene.h"
#include "platform/addons/Fog.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/ui/UiCamera.h"
#include "player/Player.h"
#include "base/buildings/BuildingBehaviour.h"
#include "base/refinery/RefineryScene.h"
#include "base/colonize/ColonizeBehaviorFactory.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/map/SlgMapScene.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/shell/UiCameraDepth.h"

namespace {

constexpr const char* kHomeSceneTemplate = "universe_home";
constexpr const char* kStarMapTemplate = "Starmap";
constexpr const char* kBattleSceneTemplate = "BattleScene";
// The UI effect layer: the effect manager with its anchor, camera and pool.
constexpr const char* kUiEffectTemplate = "UIEffect";

plat::GameObject* homeworld() {
  const SceneReference* scene = SceneReference::Instance();
  plat::GameObject* home = scene ? scene->FindReference("HomeScene") : nullptr;
  return home ? home->FindChild("homeworld") : nullptr;
}

void wireStationSceneObjects() {
  StationScene& station = stationScene();
  station.planetCollider = [](bool enabled) {
    plat::GameObject* planet = homeworld();
    if (auto* collider = planet ? planet->GetComponent<plat::phys::Collider>() : nullptr) collider->setEnabled(enabled);
  };
  station.showPlanetNameTag = [] {
    PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get();
    if (DUIAdapter* tag = planet ? planet->nameTag.get() : nullptr) tag->IsVisiable(true);
  };
  station.homeScene = [](bool shown) {
    if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(shown);
  };
  station.prepareColonizePort = [](std::int32_t uid) {
    SpaceStationBehaviour* s = SpaceStationBehaviour::playerStation.get();
    if (!s || !Player::player) return;
    if (auto colonize = Player::player->getColonizeStationByUID(uid)) s->initColonizeShipPort(colonize);
  };
  station.refreshColonizePort = [] {
    if (SpaceStationBehaviour* s = SpaceStationBehaviour::playerStation.get()) s->refreshColonizeShipPort();
  };
  // A dredger mines the asteroid nearest to it in the field shown: the station's, or the
  // planet's.
  RefineryScene::hooks().nearestAsteroid = [](const plat::Vector3& position) -> Asteroid* {
    return NearestAsteroid(position);
  };
  // The centre's upgrade look shows the next level's core as a hologram on the station.
  BuildingBehaviour::centreUpgradeStarted = [](const std::shared_ptr<Building>& centre) {
    if (SpaceStationBehaviour* s = SpaceStationBehaviour::playerStation.get()) s->BuildStartEvent(centre);
  };
}

// A scene template of the package as a root of the active scene; null with a warning when
// the package has none.
plat::GameObject* sceneRoot(const char* path, const char* what) {
  plat::Ref<plat::GameObject> scene = ResourcesLoader::loadInstance(path);
  if (!scene) plat::log::warning(fmt::format("the package has no {} \"{}\"", what, path));
  return scene.get();
}

// The UI camera is the UI root's, made with the game scene apart from the home scene's
// template: the scene shares it as "2dCamera", with the tooltip probe on its object. A
// scene built without the UI (a demo) has none to share.
void shareUiCamera() {
  SceneReference* references = SceneReference::Instance();
  plat::ui::UiCamera* camera = plat::ui::UiCamera::FindCameraForLayer(UiCameraDepth::kUiLayer);
  if (!references || !camera) return;
  plat::GameObject& object = camera->gameObject();
  if (!object.GetComponent<TB2DOrbit>()) object.AddComponent<TB2DOrbit>();
  references->Register("2dCamera", object);
}

}  // namespace

Asteroid* NearestAsteroid(const plat::Vector3& position) {
  for (const plat::Ref<plat::GameObject>& field :
       {AsteroidFieldInstance::spaceStationField, AsteroidFieldInstance::planetAsteroidField}) {
    const plat::GameObject* shown = field.get();
    if (!shown || !shown->activeInHierarchy()) continue;
    Asteroid* nearest = nullptr;
    float best = 0.0f;
    for (Asteroid* asteroid : shown->GetComponentsInChildren<Asteroid>()) {
      const float distance = plat::Vector3::Distance(asteroid->transform().position(), position);
      if (!nearest || distance < best) {
        nearest = asteroid;
        best = distance;
      }
    }
    return nearest;
  }
  return nullptr;
}

plat::GameObject* BuildHomeScene() {
  plat::GameObject* home = sceneRoot(kHomeSceneTemplate, "home scene");
  shareUiCamera();
  return home;
}

plat::GameObject* BuildStarMap() {
  SceneReference* references = SceneReference::Instance();
  if (!references) {
    plat::log::warning("no home scene to register the star map in; it is not built");
    return nullptr;
  }
  plat::GameObject* map = sceneRoot(kStarMapTemplate, "star map");
  if (!map) return nullptr;
  // The template's root is active, so the map has woken (its stars and camera known)
  // before it is hidden for its screen.
  map->SetActive(false);
  // The screens look it up by the scene object's name, not the copy's.
  map->setName(kStarMapTemplate);
  if (!references->Register(*map)) {
    plat::Destroy(*map);
    return nullptr;
  }
  return map;
}

plat::GameObject* BuildBattleScene() {
  plat::GameObject* battle = sceneRoot(kBattleSceneTemplate, "battle scene");
  // The battle screens find the battle scene's root through the home scene's references.
  if (SceneReference* references = SceneReference::Instance(); battle && references)
    references->Register(kBattleSceneTemplate, *battle);
  return battle;
}

plat::GameObject* BuildUiEffects() { return sceneRoot(kUiEffectTemplate, "UI effect layer"); }

plat::GameObject* BuildMapScene(plat::Engine& engine) {
  SceneReference* references = SceneReference::Instance();
  if (!references) {
    plat::log::warning("no home scene to register the strategic map in; it is not built");
    return nullptr;
  }
  const SlgMapObjects map = BuildSlgMap(engine);
  // The screens find the map's root and its camera through the home scene's references.
  if (!references->Register(*map.root) || !references->Register(*map.camera)) {
    plat::Destroy(*map.root);
    return nullptr;
  }
  // The fog of war, awake beside the hidden map so that the board finds it when sized.
  engine.CreateObject("FogOfWar").AddComponent<plat::addons::Fog>();
  return map.root;
}

void BuildUniverseScenes(plat::Engine& engine) {
  BuildHomeScene();
  BuildStarMap();
  BuildMapScene(engine);
  BuildBattleScene();
  BuildUiEffects();
}

void InstallHomeScene() {
  RegisterSceneComponents();
  SetUniverseContent([](plat::Engine& engine) { BuildUniverseScenes(engine); });
  wireStationSceneObjects();
  SceneHooks& hooks = sceneHooks();
  hooks.startAlphaFade = [](const plat::Color& color, bool fadeIn, float duration, float delay) {
    Corvane::Effect::CameraFade::StartAlphaFade(color, fadeIn, duration, delay);
  };
  hooks.loadInstance = [](std::string_view path) -> plat::GameObject* { return ResourcesLoader::loadInstance(path).get(); };
  ColonizeBehaviorFactory::planetModelMade = [](ColonizeShipBehaviour& model) {
    if (PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get()) {
      planet->playerColonialShip = plat::Ref<ColonizeShipBehaviour>(&model);
    }
    ColonizeBehaviorFactory::TargetCamera(model);
  };
  // The colonize manager going away hands the planet's orbit model back to the pool of
  // its template.
  ColonizeManager::hooks.releasePlanetModel = [] {
    PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get();
    ColonizeShipBehaviour* ship = planet ? planet->playerColonialShip.get() : nullptr;
    if (!ship) return;
    const std::string path = ship->colonizeStation ? ship->colonizeStation->path : ship->gameObject().name();
    ResourcesLoader::returnObjectByName(path, plat::Ref<plat::GameObject>(&ship->gameObject()));
  };
  InstallColonizeShipScene();
  InstallBuildingScreenScene();
}

void RefreshStationWorkingEffect(std::int8_t buildingType) {
  if (SpaceStationBehaviour* s = SpaceStationBehaviour::playerStation.get()) s->CheckWorkingEffect(buildingType);
}
