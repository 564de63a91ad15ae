#pragma once
// The campaign's scene objects as the game builds them, shared by the star screen's rigs:
// the "Scene" root with the anchored layers of both campaign maps, the 2D UI camera, the
// package's "Starmap" template and the scene reference map naming both; its stars by row id;
// what its objects leave in statics, reset.
// Header-only: it
// needs the strategy library, which only the test programs that include it link.
#include <cstdint>
#include <stdexcept>

#include "core/scene/SceneReference.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiCamera.h"
#include "strategy/campaign/SelectStarMap_View.h"
#include "strategy/campaign/StarBehaviour.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/anchored/DUIManager.h"

namespace testing_support {

struct StarMapScene {
  plat::GameObject* starmap = nullptr;
  plat::ui::UiCamera* uiCamera = nullptr;
};

inline StarMapScene buildStarMapScene(plat::Engine& e) {
  StarMapScene built;
  plat::GameObject& scene = e.CreateObject("Scene");
  plat::GameObject& anchored = e.CreateObject("DUI", &scene);
  anchored.SetActive(false);
  for (const char* layer : {"StarMap", "EliteStarMap"}) e.CreateObject(layer, &anchored);
  anchored.AddComponent<DUIManager>();
  anchored.SetActive(true);
  plat::GameObject& camera2d = e.CreateObject("2dCamera", &scene);
  built.uiCamera = &camera2d.AddComponent<plat::ui::UiCamera>();
  plat::Ref<plat::GameObject> loaded = ResourcesLoader::loadInstance("Starmap");
  if (!loaded) throw std::runtime_error("no Starmap template");
  built.starmap = loaded.get();
  built.starmap->setName("Starmap");
  built.starmap->SetParent(&scene);
  plat::GameObject& references = e.CreateObject("SceneReference", &scene);
  references.SetActive(false);
  auto& refs = references.AddComponent<SceneReference>();
  refs.references.emplace_back(*built.starmap);
  refs.references.emplace_back(camera2d);
  references.SetActive(true);
  return built;
}

// The star of the row id on the star map scene, if the map has it.
inline StarBehaviour* mapStar(std::int16_t sid) {
  StarMapBehaviour* map = StarMapBehaviour::instance.get();
  if (!map) return nullptr;
  for (StarBehaviour* star : map->gameObject().GetComponentsInChildren<StarBehaviour>(true)) {
    if (star->sid == sid) return star;
  }
  return nullptr;
}

// The chosen star, the selection box and the map's instances the scene left behind.
inline void resetStarMapScene() {
  StarBehaviour::currentSid = 0;
  StarBehaviour::lastSelect(nullptr);
  StarMapBehaviour::instance = {};
  StarMapBehaviour::starmapCamera = {};
  SelectStarMap_View::hideStarMapStars = {};
}

}  // namespace testing_support
