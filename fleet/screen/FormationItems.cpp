/*
 * Each item publishes its state through registered properties and turns a click into a broadcast,
 * so it needs no link to the screen that holds it. A track's Index counts from one while its click
 * event counts from zero; a share button sends its index unchanged.
 */
#include "fleet/screen/FormationItems.h"

#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "fleet/screen/ScreenReads.h"

FormationListItem::FormationListItem(std::int32_t formationType) {
  registerProperty("BeSelected", BeSelectedProperty);
  registerProperty("Index", IndexProperty);
  IndexProperty.set(formationType);
}

IndexListItem::IndexListItem(std::int32_t number, bool locked, bool full) {
  registerProperty("Index", IndexProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("IsFull", IsFullProperty);
  registerProperty("BeSelected", BeSelectedProperty);
  registerProperty("ShowLockTip", ShowLockTipProperty);
  registerProperty("LockTip", LockTipProperty);
  registerCommand("OnClick", [this] { OnClick(); });
  IndexProperty.set(number);
  Refresh(locked, full);
}

void IndexListItem::Refresh(bool locked, bool full) {
  IsLockProperty.set(locked);
  IsFullProperty.set(full);
  // Turned off first, because the return below would otherwise leave an old tip showing.
  ShowLockTipProperty.set(false);
  std::shared_ptr<Building> hangar = fleet_screen::OwnBuilding(Building::BLD_HANGAR);
  if (!hangar || hangar->level > 5 || !locked) return;
  // With a level 3 hangar the locked item 4 shows the tip and item 5 does not, though both get the
  // text.
  ShowLockTipProperty.set(IndexProperty.get() == hangar->level + 1);
  LockTipProperty.set(fleet_screen::Localized("Lock_Hungar", IndexProperty.get()));
}

void IndexListItem::OnClick() { Messenger::Broadcast(EGameEvent::E_FormationChange, IndexProperty.get() - 1); }

ShareButton::ShareButton(std::int32_t index) {
  registerProperty("Index", IndexProperty);
  registerCommand("ShareAttackFleetToOther", [this] { ShareAttackFleetToOther(); });
  IndexProperty.set(index);
}

void ShareButton::ShareAttackFleetToOther() { Messenger::Broadcast(EGameEvent::E_ClickShareShip, IndexProperty.get()); }
