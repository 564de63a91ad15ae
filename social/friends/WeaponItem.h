#pragma once
// One cell of a player's ships and tactical weapons: a ship (its icon, model level and
// blueprint), a tactical weapon (its icon and level line), or a ship of a shared fleet.
// Ship and weapon cells are refreshed in place by Refresh; the cell template shows the
// ship's values on a ship cell and the level line on a weapon cell only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class Ship;
class Ammo;
struct ShareShipItem;

class WeaponItem : public plat::bind::Context {
 public:
  static constexpr std::int32_t Type_Ship = 1;
  static constexpr std::int32_t Type_Ammo = 2;

  explicit WeaponItem(const Ship& ship);
  explicit WeaponItem(const Ammo& ammo);
  // The icon of the player's own ship of that type (none: no icon).
  explicit WeaponItem(const ShareShipItem& item);
  // A cell of neither kind, for checks of an empty list (its constructors tie on a blank
  // record).
  static std::shared_ptr<WeaponItem> BlankSample();

  plat::bind::Property<std::int32_t> WeaponTypeProperty{0};
  plat::bind::Property<std::string> WeaponIconProperty;
  plat::bind::Property<std::int32_t> StarLevelProperty{0};
  plat::bind::Property<std::string> WeaponLevelProperty;
  plat::bind::Property<bool> HasBlueProperty{false};
  plat::bind::Property<bool> HasGoldMapProperty{false};
  plat::bind::Property<std::string> ShipTypeIconProperty;
  plat::bind::Property<std::string> BlueMapColorProperty;

  void Refresh(const Ship& ship);
  // The ship-only properties keep their values.
  void Refresh(const Ammo& ammo);

 private:
  WeaponItem();
};
