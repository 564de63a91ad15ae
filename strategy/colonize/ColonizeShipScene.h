#pragma once
// What the colonize ship screen asks of the home scene and the shell above it, behind
// hooks installed with the home scene. An empty hook does nothing and answers none/no.
#include <functional>
#include <memory>

class ColonizeShipBehaviour;
class ColonizeStation;

struct ColonizeShipScene {
  // The home planet's ship in orbit, or none (also without a planet).
  std::function<ColonizeShipBehaviour*()> orbitShip;
  std::function<void(bool visible)> setMyShipVisible;
  // Puts the station's ship in orbit (the stage's animated swap when one is there).
  std::function<ColonizeShipBehaviour*(const std::shared_ptr<ColonizeStation>& station)> replaceColonialShip;
  // The ship leaves orbit and the planet takes taps again.
  std::function<void()> logoutColonialShip;
  // The home station's own model object.
  std::function<void(bool visible)> setHomeStationVisible;
  // Destroys the free colonize ship model of the station scene, when one is there.
  std::function<void()> destroyFreeShip;
  // Sharing screenshots is offered.
  std::function<bool()> canShare;

  static ColonizeShipScene& hooks();
};
