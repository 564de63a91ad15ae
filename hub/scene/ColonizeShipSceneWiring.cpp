/*
 * Fills the shared hooks object of the colonize ship screen with functions over the selected
 * planet and the player's station. Each hook reads the current planet or station when it is
 * called, so a later change of selection is picked up without installing again.
 */
#include "hub/scene/ColonizeShipSceneWiring.h"

#include "hub/ShareFacts.h"
#include "hub/scene/PlanetBehaviour.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "platform/core/GameObject.h"
#include "strategy/colonize/ColonizeShipScene.h"

void InstallColonizeShipScene() {
  ColonizeShipScene& scene = ColonizeShipScene::hooks();
  scene.orbitShip = []() -> ColonizeShipBehaviour* {
    PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get();
    // Null means either no planet or a planet without a ship; the caller cannot tell the two
    // apart.
    return planet ? planet->playerColonialShip.get() : nullptr;
  };
  scene.setMyShipVisible = [](bool visible) {
    if (PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get()) planet->SetMyShipVisible(visible);
  };
  scene.replaceColonialShip = [](const std::shared_ptr<ColonizeStation>& station) -> ColonizeShipBehaviour* {
    PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get();
    return planet ? planet->ReplaceColonialShip(station) : nullptr;
  };
  scene.logoutColonialShip = [] {
    if (PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get()) planet->logoutColonialShip();
  };
  scene.setHomeStationVisible = [](bool visible) {
    if (SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get()) station->gameObject().SetActive(visible);
  };
  scene.destroyFreeShip = [] {
    SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
    // Only the ship object is destroyed, and without a station or a free ship nothing happens.
    ColonizeShipBehaviour* free = station ? station->freeColonialShip.get() : nullptr;
    if (free) plat::Destroy(free->gameObject());
  };
  // Stores the function itself, so the share switch is evaluated at each call and not at
  // installation.
  scene.canShare = CanShareNow;
}
