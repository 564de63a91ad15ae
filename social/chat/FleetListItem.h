#pragma once
// One of the player's six fleet slots in the share card's slot list: the slot (0 to
// 5) and the name of the player's attack fleet in it, or the localised
// "SelectSquad" when the slot holds none. Choosing a slot is the selection of its
// row in the list; Click only announces E_SaveShareShip with the slot.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class FleetListItem : public plat::ui::ItemContext {
 public:
  // The fleet name is the one the formation manager holds for the slot now.
  explicit FleetListItem(std::int32_t slot);

  std::int32_t index = 0;
  plat::bind::Property<std::string> PlayerLevel;

  void Click();
};
