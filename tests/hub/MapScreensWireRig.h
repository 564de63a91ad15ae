#pragma once
// The map screens against the stand-in game server over a loopback socket: the hub
// installed as the game installs it (the map, its panels and its war replies among it),
// the map scene as the game builds it (registered in the scene reference map beside the
// home scene), the map's clock on the boot object, the test package's map templates,
// the player "pilot" of corps "A", and the scripted corps war on the server. A frame runs
// on the fake clock and the connection is pumped after it, as the network pump does.
#include <cstdint>

#include "strategy/map/SlgMapScene.h"
#include "strategy/map/Slg_View.h"
#include "tests/hub/LoopbackHubRig.h"
#include "tests/support/MapWarScript.h"
#include "tests/support/PlayerViewStub.h"

class SLGStatusBar_View;
class UISelectUnit;

namespace hub_testing {

class MapScreensWireRig : public LoopbackHubRig {
 public:
  testing_support::PlayerViewStub playerScreens;
  MapScreensWireRig();
  ~MapScreensWireRig();

  // Steps without waiting until `done`, for at most that long on the fake clock.
  template <class Done>
  bool stepUntil(float seconds, Done done) {
    for (float passed = 0.0f; passed < seconds; passed += h.frameSeconds()) {
      step();
      if (done()) return true;
    }
    return false;
  }

  // A finger down and up over the cell's centre through the touch injector, then the
  // frames the tap takes.
  void tapCell(std::int32_t x, std::int32_t y);

  Slg_View* panel() { return manager->GetView<Slg_View>(Corvane::UI::UiTag::SLG); }
  SLGStatusBar_View* statusBar();
  // The cell HUD once a first selection has made it, else null.
  UISelectUnit* hud();
  Corvane::UI::UiTag current() const { return manager->currentTag; }

  testing_support::MapWarScript war{testing_support::MapWarScript::kCorpsWar};
  SlgMapObjects map;
  plat::GameObject* home = nullptr;

 private:
  int nextFinger_ = 1;
};

}  // namespace hub_testing
