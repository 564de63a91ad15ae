#pragma once
// The home planet: it spins, takes taps (which launch the docked colony ship, or
// fade to the defending ship in orbit and open the colony ship panel), shows its
// name tag, and holds the colony ship shown in orbit.
#include <memory>
#include <string>
#include <string_view>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Vector3.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/services/anchored/DUIAdapter.h"

class PlanetBehaviour : public plat::Behaviour, public DUIBindTarget {
 public:
  static constexpr plat::Vector3 kOrbitPoint{605.0f, 350.0f, -1127.0f};
  static constexpr float kFadeOutSeconds = 1.0f;
  static constexpr float kFadeInSeconds = 3.0f;

  // The planet created last.
  static inline plat::Ref<PlanetBehaviour> selectedPlanet;

  plat::Ref<ColonizeShipBehaviour> playerColonialShip;
  // Degrees per second about the planet's own axes; set with the scene.
  plat::Vector3 planetRotation;
  bool isRotate = true;
  std::string planetType;
  plat::Ref<DUIAdapter> nameTag;

  bool Rotate() const { return isRotate; }
  void Rotate(bool on) { isRotate = on; }
  const std::string& PlanetType() const { return planetType; }
  void PlanetType(std::string type) { planetType = std::move(type); }

  void Awake() override;
  void Start() override;
  void Update() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;
  bool OnDUIBind(std::string_view method, DUIAdapter& adapter) override;

  void bindPlanetTag(DUIAdapter& adapter);
  void OnTap(const plat::Gesture& gesture);
  void OnTapPlanet(bool upgrade, bool showUpPanel);
  void loginColonialShip(bool upgrade, bool showUpPanel);
  // What the login does before the panel opens: the chosen station's ship (the one
  // defending home when none is chosen) in orbit, the planet still and out of taps.
  void orbitColonialShip();
  void resetAsteroidField();
  ColonizeShipBehaviour* ReplaceColonialShip(const std::shared_ptr<ColonizeStation>& station);
  // Acts on selectedPlanet, whatever planet it is called on.
  void SetMyShipVisible(bool visible);
  void logoutColonialShip();
  static plat::Vector3 getOrbitPoint() { return kOrbitPoint; }

 private:
  void setCollider(bool on);
};
