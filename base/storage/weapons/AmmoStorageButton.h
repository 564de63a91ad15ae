#pragma once
// The warehouse cell of one tactical weapon: its row, whether it is locked, how many
// are owned and its level label.
#include <cstdint>
#include <memory>
#include <string>

#include "base/storage/StorageButton.h"
#include "platform/bind/Property.h"

class Ammo;

class AmmoStorageButton : public StorageButton {
 public:
  // Shown for a weapon row without a build icon.
  static constexpr const char* kDefaultIcon = "Icon_ammo_02";

  AmmoStorageButton();

  // The weapon row shown, or none.
  std::shared_ptr<Ammo> m_ammo;

  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<std::int32_t> AmmoCountProperty{0};
  plat::bind::Property<bool> NoAmmoProperty{false};
  plat::bind::Property<std::string> AmmoLevelProperty;

  bool IsLock() const { return IsLockProperty.get(); }
  std::int32_t AmmoCount() const { return AmmoCountProperty.get(); }
  bool NoAmmo() const { return NoAmmoProperty.get(); }
  const std::string& AmmoLevel() const { return AmmoLevelProperty.get(); }

  // Fills the cell with the weapon, or empties it for none. A locked weapon keeps
  // the count, owned mark and level label shown before.
  void SetAmmo(const std::shared_ptr<Ammo>& ammo);
  // A scrap left that many units: the count label shows it (nothing else changes)
  // and the answer is the change in the weapon's units.
  std::int32_t ScrapLeft(std::int32_t left);

 private:
  // The units of the row shown, as it was filled or last scrapped, also while the
  // labels of a locked weapon show another weapon's count.
  std::int32_t heldUnits_ = 0;
};
