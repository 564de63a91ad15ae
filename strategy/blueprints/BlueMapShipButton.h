#pragma once
// One entry of the blueprint screen's ship list: the ship type's build icon, name,
// number of owned blueprints, its lock and the reason for it, the selection and the
// new-blueprint mark. Its Select command broadcasts the selection. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class Ship;

class BlueMapShipButton : public plat::bind::Context {
 public:
  explicit BlueMapShipButton(std::shared_ptr<Ship> ship);

  std::int32_t index = 0;
  std::shared_ptr<Ship> m_ship;
  bool canSelect = true;

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> ShipNameProperty;
  plat::bind::Property<std::string> ShipNumProperty;
  plat::bind::Property<bool> IsLockedProperty{false};
  plat::bind::Property<bool> IsSelectProperty{false};
  plat::bind::Property<bool> HasNewBlueprintProperty{false};
  plat::bind::Property<std::string> ShipOpenConditionProperty;

  bool IsLocked() const { return IsLockedProperty.get(); }
  bool IsSelect() const { return IsSelectProperty.get(); }
  bool HasNewBlueprint() const { return HasNewBlueprintProperty.get(); }
  const std::string& ShipNum() const { return ShipNumProperty.get(); }
  const std::string& ShipOpenCondition() const { return ShipOpenConditionProperty.get(); }

  std::int16_t shipType() const;
  // Fills the button again from the ship; the shop leaves the new mark as it is.
  void RefrshShipItem(std::shared_ptr<Ship> ship, bool inShop);
  // E_SelectShip with the index, then E_SelectShipWithShip; nothing while !canSelect.
  void Select();

 private:
  void fillShown();
  // Locked by the ship's own rule, with its production text.
  void lockByShip();
  // Locked while the tech building is below the type's needed level; a player
  // without the building has no such lock.
  void lockByTechLevel();
};
