#pragma once
// The battle screens against the stand-in game server over a loopback socket: the hub
// installed as the game installs it, the scenario's tables, templates and battle scene,
// the main orbit camera, the battle screens from the test package (their piloting
// panel stood in for by a bare sub-panel), a probe panel to
// start from, and one scripted battle on the server. A frame runs on the fake clock and
// the connection is pumped after it, as the network pump does.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/screens/BattleScreen_View.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "scene/camera/TBOrbit.h"
#include "platform/math/Vector2.h"
#include "tests/hub/LoopbackHubRig.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/BattleSideManagersStub.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/ScriptedBattle.h"
#include "ui/services/ResourcesLoader.h"

namespace hub_testing {

class BattleScreensWireRig : public LoopbackHubRig {
 public:
  // Runs before the panel manager makes its panels, the rig's templates and player set.
  using BeforePanels = void (*)(BattleScreensWireRig&);

  explicit BattleScreensWireRig(testing_support::ScriptedBattle::Options options = {},
                                BeforePanels beforePanels = nullptr);
  ~BattleScreensWireRig();

  // The loadout's tactical weapon: its type and how many the player holds.
  static constexpr std::int8_t kWeaponType = 1;
  static constexpr std::int32_t kWeaponCount = 2;
  // The scene's tuning: seconds a tactical weapon charges.
  static constexpr float kChargeSeconds = 2.0f;


  BattleScreen_View* screen() { return panelComponent<BattleScreen_View>(Corvane::UI::UiTag::Battle); }
  // The in-battle display's model; none before the screen is open.
  BattlePanel_Model* display();
  // One tap on the battle scene by a finger: pressed in one frame, lifted in the next.
  void tapScene();
  // Two fingers pinching together over the scene by the step in pixels a frame, for frames.
  void pinchScene(float step, int frames);
  // A finger put down at the point over the scene (held from the next frame on), or lifted.
  void holdTouch(bool down, plat::Vector2 at = {300.0f, 200.0f});
  Corvane::UI::UiTag current() const { return manager->currentTag; }

  testing_support::ScriptedBattle battle;
  TBOrbit* camera = nullptr;

  // Where the rig's templates come from, and its battle-scene report: a derived rig
  // puts its own sources in front.
  ResourcesLoader::Hooks loaderHooks();

 private:
  // The ready panel offers the start only with ships in the attack fleets.
  testing_support::BattleSideManagersStub fleetHoldsShips_;
  std::shared_ptr<SampleFactory> scenarioTables_;
  plat::Ref<plat::GameObject> scene_;
};

}  // namespace hub_testing
