/*
 * Builds one lost-unit entry: its properties are registered under their binding names, then given
 * the constructor's values.
 */
#include "battle/screens/result/BattleShipButton.h"

BattleShipButton::BattleShipButton(std::string icon, int count, bool restricted) {
  registerProperty("ShipIcon", ShipIconProperty);
  registerProperty("Count", CountProperty);
  registerProperty("IsRestricted", IsRestrictedProperty);
  ShipIconProperty.set(std::move(icon));
  CountProperty.set(count);
  IsRestrictedProperty.set(restricted);
}
