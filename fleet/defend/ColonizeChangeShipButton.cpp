/*
 * Presents one colonize station as a button with bound properties. The constructor registers the
 * properties and the command, then refresh copies the station's values into them. The station
 * stays shared in myShip, which the sign icons and the rename command read later, but a change in
 * the station appears only after another refresh.
 */
#include "fleet/defend/ColonizeChangeShipButton.h"

#include "core/ResourceDefine.h"
#include "core/WiringInventory.h"
#include "platform/ui/Markup.h"

ColonizeChangeShipButton::ColonizeChangeShipButton(std::shared_ptr<ColonizeStation> station) {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Sign", SignProperty);
  registerProperty("SignToggle", SignToggleProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Name", NameProperty);
  registerProperty("SkinName", SkinNameProperty);
  registerProperty("Cystal", CystalProperty);
  registerProperty("Metal", MetalProperty);
  registerCommand("ChangeName", [this] { ChangeName(); });
  refresh(std::move(station));
}

void ColonizeChangeShipButton::refresh(std::shared_ptr<ColonizeStation> station) {
  // A null station leaves the button showing the former one.
  if (!station) return;
  myShip = std::move(station);
  const ColonizeStation& ship = *myShip;
  IconProperty.set(ResourceDefine::GetColonizeShipIcon(ship.type));
  shipUID = ship.uid;
  LevelProperty.set(ship.level);
  // Metal carries the number of forts, 0 without a fort list, and Cystal below carries the current
  // pop number.
  MetalProperty.set(ship.forts ? static_cast<std::int32_t>(ship.forts->size()) : 0);
  CystalProperty.set(ship.currentPopNum());
  // The name is escaped so that markup characters in it appear as plain text.
  NameProperty.set(plat::ui::EscapeMarkup(ship.GetName()));
  SetSignIcon();
}

// Sets both sign icons as a pair from the state. A state without a case leaves the earlier icons
// in place, which matters when the button is reused for another station.
void ColonizeChangeShipButton::SetSignIcon() {
  if (!myShip) return;
  switch (myShip->state) {
    case ColonizeStation::FREE:
      SignProperty.set("IC_JPdestroy");
      SignToggleProperty.set("IC_available");
      break;
    case ColonizeStation::BROKEN:
      SignProperty.set("IC_maintenance_1");
      SignToggleProperty.set("IC_maintenance");
      break;
    case ColonizeStation::REPAIRING:
      SignProperty.set("IC_combat_1");
      SignToggleProperty.set("IC_combat");
      break;
    default:
      break;
  }
}

void ColonizeChangeShipButton::ChangeName() {
  // Does nothing until a station is set and the hook is installed; only the uid is handed over.
  if (myShip && openChangeName) openChangeName({myShip->uid});
}

CORVANE_HOOK_SLOT("ColonizeChangeShipButton", openChangeName, ColonizeChangeShipButton::openChangeName);
