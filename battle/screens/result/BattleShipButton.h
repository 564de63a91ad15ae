#pragma once
// One type of unit lost in a battle, as the result screen lists it.
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class BattleShipButton : public plat::bind::Context {
 public:
  BattleShipButton(std::string icon, int count, bool restricted);

  plat::bind::Property<std::string> ShipIconProperty;
  plat::bind::Property<int> CountProperty{0};
  plat::bind::Property<bool> IsRestrictedProperty{false};
};
