#pragma once
// What the map panel's rigs share on a UI rig: the template source (what the rig serves:
// its book, then the test package, which holds the panel's two sounds and the fleet ring;
// then the map scene rig's stand-ins), and the map objects as the game builds
// them (BuildSlgMap) beside a home scene object, both registered in the scene reference
// map. Header-only: it needs the strategy library, which only the test programs that
// include it link.
#include <string_view>
#include <utility>

#include "core/scene/SceneReference.h"
#include "platform/core/Engine.h"
#include "strategy/map/SlgMapScene.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/UiRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"

namespace testing_support {

inline void addMapPanelTemplates(UiRig& rig) {
  ResourcesLoader::Hooks hooks;
  hooks.source = [&rig](std::string_view path) -> ResourcesLoader::TemplatePtr {
    if (auto found = rig.fromBook(path)) return found;
    if (auto packaged = rig.rigTemplate(path)) return packaged;
    return MapSceneRig::sceneTemplate(path);
  };
  ResourcesLoader::SetHooks(std::move(hooks));
}

struct MapPanelScene {
  SlgMapObjects map;
  plat::GameObject* home = nullptr;
};

inline MapPanelScene buildMapPanelScene(plat::Engine& e) {
  MapPanelScene scene;
  scene.map = BuildSlgMap(e);
  scene.home = &e.CreateObject("HomeScene");
  plat::GameObject& references = e.CreateObject("SceneReference");
  references.SetActive(false);
  auto& refs = references.AddComponent<SceneReference>();
  refs.references.emplace_back(*scene.map.root);
  refs.references.emplace_back(*scene.map.camera);
  refs.references.emplace_back(*scene.home);
  references.SetActive(true);
  return scene;
}

}  // namespace testing_support
