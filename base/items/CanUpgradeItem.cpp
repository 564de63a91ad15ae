/*
 * Registers both bound properties once, then sets them from whichever equipment row it is given.
 */
#include "base/items/CanUpgradeItem.h"

CanUpgradeItem::CanUpgradeItem(const Equipment& row) {
  registerProperty("Icon", IconProperty);
  registerProperty("Name", NameProperty);
  Refresh(row);
}

void CanUpgradeItem::Refresh(const Equipment& row) {
  IconProperty.set(row.ShowIcon());
  NameProperty.set(row.ShowName());
}
