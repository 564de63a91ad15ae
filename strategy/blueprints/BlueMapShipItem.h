#pragma once
// A plain ship entry of other ship lists (the red exchange list, ship choosers): the
// ship's name and build icon, and the toggle the list using it sets.
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class Ship;

class BlueMapShipItem : public plat::bind::Context {
 public:
  explicit BlueMapShipItem(std::shared_ptr<Ship> ship);

  std::shared_ptr<Ship> m_ship;

  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::string> ShipNameProperty;
  plat::bind::Property<std::string> ShipIconProperty;

  const std::string& ShipName() const { return ShipNameProperty.get(); }
  const std::string& ShipIcon() const { return ShipIconProperty.get(); }

  // Fills the entry again from another ship.
  void Refrsh(std::shared_ptr<Ship> ship);
};
