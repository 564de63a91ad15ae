/*
 * Hands the battle screens their access to the orbit camera, the planet, the shipyard, the login
 * and the player info, as callbacks stored in the one set of hooks that battleScreenHooks()
 * returns. The callbacks capture nothing: those that need a scene object or manager look it up
 * when called, so the wiring can come before that object exists. A missing target makes the call
 * do nothing, or return null or zero.
 */
#include "app/BattleScreenWiring.h"

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "fleet/screen/PanelParts.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "hub/scene/PlanetBehaviour.h"
#include "hub/ShareFacts.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "social/friends/OtherPlayerInfoManager.h"

namespace {

// The orbit view settings on the battle scene object, when there is one.
void setBattleOrbitView(bool usePresetView, Corvane::Camera::ViewMode mode) {
  BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get();
  auto* adapter = scene ? scene->gameObject().GetComponent<Corvane::Camera::TBOrbitAdapter>() : nullptr;
  // Covers both a missing battle scene and a scene object without the adapter; neither setting is
  // touched then.
  if (!adapter) return;
  adapter->usePersetView = usePresetView;
  adapter->initViewMode = mode;
}

void wireHomeScene(BattleScreenHooks& hooks) {
  hooks.showStatusBar = [](bool shown) { fleet_screen::ShowStatusBar(shown); };
  hooks.orbitActive = [](bool active) {
    // Switches the whole camera object off or on, while the hooks below leave it active and change
    // one behaviour.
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
    // Zero means there is no orbit camera, so a caller can't tell it from a real minimum of zero.
    return orbit ? orbit->minDistance : 0.0f;
  };
  hooks.allowOrbitMotion = [](bool allowed) {
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->allowMotion = allowed;
  };
  // The battle scene opens in its preset far view next time.
  hooks.resetOrbitView = [] { setBattleOrbitView(true, Corvane::Camera::ViewMode::FAR_MODE); };
  // A replay starts in the far view without the preset.
  hooks.freeOrbitView = [] { setBattleOrbitView(false, Corvane::Camera::ViewMode::FAR_MODE); };
  // The fight: the camera chooses its view by itself.
  hooks.autoOrbitView = [] { setBattleOrbitView(false, Corvane::Camera::ViewMode::AUTO_MODE); };
  hooks.replacePlanetShip = [](std::shared_ptr<ColonizeStation> station) {
    // A null station leaves the planet's present ship in place.
    if (PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get(); planet && station) {
      planet->ReplaceColonialShip(station);
    }
  };
}

// The shipyard's ship of that type in a ship map, or none.
std::shared_ptr<Ship> shipOfType(const std::shared_ptr<ShipFactoryManager::ShipMap>& ships, std::int8_t shipType) {
  // A missing map and an unknown type give the same null, so callers need one test.
  if (!ships) return nullptr;
  // find leaves the shared map as it was, where operator[] would insert an empty entry for an
  // unknown type.
  const auto found = ships->find(shipType);
  return found == ships->end() ? nullptr : found->second;
}

void wireServices(BattleScreenHooks& hooks) {
  hooks.realShip = [](std::int8_t shipType) {
    const ShipFactoryManager* yard = ShipFactoryManager::Find();
    return yard ? shipOfType(yard->RealShips(), shipType) : nullptr;
  };
  hooks.ownShip = [](std::int8_t shipType) {
    const ShipFactoryManager* yard = ShipFactoryManager::Find();
    return yard ? shipOfType(yard->Ships(), shipType) : nullptr;
  };
  hooks.canShare = [] { return CanShareNow(); };
  hooks.networkDelay = [] {
    const LoginManager* login = FindLoginManager();
    // Without a login manager the delay reads as 0.
    return login ? login->NetworkDelay() : 0;
  };
}

}  // namespace

void WireBattleScreens() {
  // Must stay a reference: filling a copy would leave the screens unwired.
  BattleScreenHooks& hooks = battleScreenHooks();
  wireHomeScene(hooks);
  wireServices(hooks);
  hooks.lookOverPlayerInfoAgain = [] { OtherPlayerInfoManager::LookOverPlayerInfoAgain(); };
}
