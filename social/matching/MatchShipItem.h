#pragma once
// One ship of the 3v3 ships pop-up: its name, build icon and "level/cap", and for a ship
// with a fitted blueprint the background by the blueprint's real level, its skill icon
// and the selection colour; Troggle while it is the selected one.
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class Ship;

class MatchShipItem : public plat::bind::Context {
 public:
  explicit MatchShipItem(std::shared_ptr<Ship> ship);

  // The manager's copy.
  std::shared_ptr<Ship> m_ship;

  plat::bind::Property<std::string> ShipNameProperty;
  plat::bind::Property<std::string> ShipIconProperty;
  plat::bind::Property<std::string> ShipLevelProperty;
  plat::bind::Property<std::string> BgIconProperty;
  plat::bind::Property<std::string> BluePrintIconProperty;
  plat::bind::Property<std::string> SelectColorProperty;
  plat::bind::Property<bool> TroggleProperty{false};

  // Fills the item again from the ship (its own without one).
  void Refresh(std::shared_ptr<Ship> ship);
  void Refresh() { Refresh(m_ship); }

  // The selection colour of a blueprint's real level; "dcdcdc" outside 1 to 8.
  static std::string ColorOfRealLevel(std::int32_t realLevel);
  // The level cap of a model level: 0, 20, 40, 60, 80, the last above 4.
  static std::int32_t LevelCap(std::int32_t modelLevel);
};
