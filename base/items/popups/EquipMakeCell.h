#pragma once
// One line offered by the make pop-up: a fresh copy of the line's first row,
// its icon, level, quality colour and the lock mark shown while the player's
// best station is below the row's needShipLevel.
#include <memory>
#include <string>

#include "base/storage/StorageButton.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"

class EquipMakeCell : public StorageButton {
 public:
  EquipMakeCell();

  std::shared_ptr<Equipment> m_equipment;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<bool> IsLockProperty{false};

  void SetEquipment(std::shared_ptr<Equipment> item);
};
