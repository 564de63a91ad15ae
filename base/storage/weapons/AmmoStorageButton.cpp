/*
 * Publishes one weapon cell's values and fills them from a weapon row. SetAmmo also records the
 * row's unit count, which ScrapLeft later compares with the count left by a scrap, so a cell must
 * be filled before its change means anything.
 */
#include "base/storage/weapons/AmmoStorageButton.h"

#include "base/storage/StorageGrid.h"
#include "battle/ammo/AmmoManager.h"
#include "core/tables/rows/Combat.h"
#include "player/PlayerServices.h"

AmmoStorageButton::AmmoStorageButton() {
  registerProperty("IsLock", IsLockProperty);
  registerProperty("AmmoCount", AmmoCountProperty);
  registerProperty("NoAmmo", NoAmmoProperty);
  registerProperty("AmmoLevel", AmmoLevelProperty);
}

void AmmoStorageButton::SetAmmo(const std::shared_ptr<Ammo>& ammo) {
  if (!ammo) {
    HasItem(false);
    m_ammo.reset();
    return;
  }
  HasItem(true);
  m_ammo = ammo;
  // Recorded ahead of the lock test, so the later comparison uses this row even when the labels
  // are not updated.
  heldUnits_ = ammo->Count;
  Icon(ammo->buildIconPath.empty() ? std::string(kDefaultIcon) : ammo->buildIconPath);
  IsLockProperty.set(AmmoManager::isLocked(*ammo));
  if (AmmoManager::isLocked(*ammo)) return;
  AmmoCountProperty.set(ammo->Count);
  NoAmmoProperty.set(ammo->Count == 0);
  AmmoLevelProperty.set(FormatDataText("{0}{1}", localizedKey("LV"), ammo->level));
}

std::int32_t AmmoStorageButton::ScrapLeft(std::int32_t left) {
  // With 10 units held and 4 left the change is -6; storing the 4 makes a repeated report give 0.
  const std::int32_t change = left - heldUnits_;
  heldUnits_ = left;
  AmmoCountProperty.set(left);
  return change;
}
