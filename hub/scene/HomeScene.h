#pragma once
// The least of the home scene objects that the main screen reaches: the
// station (with its unlocked-building refresh and the colonize ship's jump
// home), the home planet's tap and the planet view's asteroid field. The
// home-scene work fills them in place.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class SpaceStationBehaviour : public plat::Behaviour {
 public:
  static inline plat::Ref<SpaceStationBehaviour> playerStation;

  std::int32_t unlockRefreshes = 0;
  std::int32_t colonizeShipsSent = 0;

  void Awake() override { playerStation = plat::Ref<SpaceStationBehaviour>(this); }
  void refreshAllUnlockBuildings() { ++unlockRefreshes; }
  // Starts the free colonize ship's jump home.
  void sendColonizeShip() { ++colonizeShipsSent; }
};

class PlanetBehaviour : public plat::Behaviour {
 public:
  std::int32_t taps = 0;
  bool lastUpgrade = false;
  bool lastShowUpPanel = false;

  void OnTapPlanet(bool upgrade, bool showUpPanel) {
    ++taps;
    lastUpgrade = upgrade;
    lastShowUpPanel = showUpPanel;
  }
};

class AsteroidFieldInstance : public plat::Behaviour {
 public:
  static inline plat::Ref<plat::GameObject> planetAsteroidField;
};
