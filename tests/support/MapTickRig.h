#pragma once
// The map scene (MapSceneRig) with the manager installed as the game installs it and
// the countdown listener on a boot object, so that star gates and radars tick with the
// engine's physics steps. A corps war held by "blue".
#include <cstdint>

#include "platform/core/Engine.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapSceneRig.h"

namespace testing_support {

struct MapTickRig {
  MapSceneRig scene;
  Corvane::Net::NetEventListner* listener = nullptr;
  Slg& model = Slg::instance();

  MapTickRig() {
    installMapManager();
    listener = &scene.h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
    scene.h.frames(1);
    model.CurSlgType = SlgType::CorpsWar;
    model.selfCorpsID = "blue";
  }
  ~MapTickRig() { uninstallMapManager(); }
  MapTickRig(const MapTickRig&) = delete;
  MapTickRig& operator=(const MapTickRig&) = delete;

  void steps(int count) { scene.h.fixedSteps(count); }
  // Closing and opening the map's root, as leaving and entering the map panel does.
  void reopenMap() {
    scene.map.root->SetActive(false);
    scene.map.root->SetActive(true);
  }
};

}  // namespace testing_support
