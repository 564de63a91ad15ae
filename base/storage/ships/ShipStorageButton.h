#pragma once
// The warehouse cell of one ship type: its row, whether it is locked, restricted or
// not owned, how many are owned and its stage (or, restricted, its limit) label.
#include <cstdint>
#include <memory>
#include <string>

#include "base/storage/StorageButton.h"
#include "platform/bind/Property.h"

class Ship;

class ShipStorageButton : public StorageButton {
 public:
  // Shown for a ship row without a build icon.
  static constexpr const char* kDefaultIcon = "m_ship_05";

  ShipStorageButton();

  // The ship row shown, or none.
  std::shared_ptr<Ship> m_ship;

  plat::bind::Property<bool> NoShipProperty{false};
  plat::bind::Property<bool> RestrictedProperty{false};
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<std::int32_t> ShipCountProperty{0};
  plat::bind::Property<std::string> ShipLevelProperty;

  bool NoShip() const { return NoShipProperty.get(); }
  bool Restricted() const { return RestrictedProperty.get(); }
  bool IsLock() const { return IsLockProperty.get(); }
  std::int32_t ShipCount() const { return ShipCountProperty.get(); }
  void ShipCount(std::int32_t v) { ShipCountProperty.set(v); }
  const std::string& ShipLevel() const { return ShipLevelProperty.get(); }

  // Fills the cell with the ship, or empties it for none (the other values stay).
  // A locked ship keeps the count, owned mark and level label shown before.
  void SetShip(const std::shared_ptr<Ship>& ship);
};
