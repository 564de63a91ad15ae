/*
 * Fills the battle screens' hook table with calls into the home scene, the strategic map and the
 * player info panel. The lambdas capture nothing and look up the orbit, planet or battle scene
 * when called, so the wiring holds no pointer to a scene object that may go away.
 */
#include "hub/BattleScreenWiring.h"

#include "battle/screens/BattleScreenHooks.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "fleet/screen/PanelParts.h"
#include "hub/camera/TBOrbit.h"
#include "hub/camera/TBOrbitAdapter.h"
#include "hub/scene/PlanetBehaviour.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "strategy/map/Slg.h"

namespace {

void wireHomeScene(BattleScreenHooks& hooks) {
  hooks.showStatusBar = [](bool shown) { fleet_screen::ShowStatusBar(shown); };
  hooks.orbitActive = [](bool active) {
    // Without a main orbit the call does nothing, as with the lock and pinch hooks below.
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(active);
  };
  hooks.lockOrbit = [](bool locked) {
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->IsLockCamera(locked);
  };
  hooks.allowPinch = [](bool allowed) {
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->allowPinchZoom = allowed;
  };
  hooks.orbitMinDistance = [] {
    TBOrbit* orbit = TBOrbit::mainOrbit.get();
    // Zero stands for no orbit, so a caller cannot tell it from a minimum distance of zero.
    return orbit ? orbit->minDistance : 0.0f;
  };
  // The battle scene opens in its preset far view next time.
  hooks.resetOrbitView = [] {
    BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get();
    // The adapter is sought on the battle scene's own object; without the scene or the adapter,
    // nothing is preset.
    auto* adapter = scene ? scene->gameObject().GetComponent<Corvane::Camera::TBOrbitAdapter>() : nullptr;
    if (!adapter) return;
    adapter->usePersetView = true;
    adapter->initViewMode = Corvane::Camera::ViewMode::FAR_MODE;
  };
  hooks.replacePlanetShip = [](std::shared_ptr<ColonizeStation> station) {
    if (PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get(); planet && station) {
      planet->ReplaceColonialShip(station);
    }
  };
}

void wireMapWar(BattleScreenHooks& hooks) {
  hooks.inCorpsWar = [] { return Slg::instance().InCorpsWar(); };
  hooks.in3V3 = [] { return Slg::instance().In3V3(); };
  hooks.inDrillWar = [] { return Slg::instance().InDrillWar(); };
  hooks.inSoloOrCamp = [] { return Slg::instance().InSoloWar() || Slg::instance().InCampBattle(); };
  // Hands out the map's own container, not a copy, so changes made through it reach the map. It is
  // null outside a solo war or camp battle, the same test as inSoloOrCamp, and callers must check
  // for that.
  hooks.mapAmmos = []() -> plat::OrderedMap<std::int8_t, std::shared_ptr<Ammo>>* {
    Slg& map = Slg::instance();
    return map.InSoloWar() || map.InCampBattle() ? &map.Ammos : nullptr;
  };
  hooks.soloEnergy = [] { return Slg::instance().EnergyCount(); };
}

}  // namespace

void WireBattleScreens() {
  BattleScreenHooks& hooks = battleScreenHooks();
  wireHomeScene(hooks);
  wireMapWar(hooks);
  hooks.lookOverPlayerInfoAgain = [] { OtherPlayerInfoManager::LookOverPlayerInfoAgain(); };
}
