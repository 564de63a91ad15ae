#pragma once
// The equipment cell of the warehouse equipment tab, also the make pop-up's: the
// piece shown, its first position's icon, its level, whether no station of the
// player has reached its ship level, and its new mark, which raises the
// warehouse's equipment mark (E_REFRESH_NEW, kind 5) whenever a new piece is shown.
#include <cstdint>
#include <memory>
#include <string>

#include "base/storage/StorageButton.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"

class EquipStorageButton : public StorageButton {
 public:
  // The E_REFRESH_NEW kind of a new piece.
  static constexpr std::int32_t kNewKind = 5;

  EquipStorageButton();

  // The piece shown, or none.
  std::shared_ptr<Equipment> myEquipment;
  // The uid of the last piece shown; kept when the cell is emptied.
  std::int32_t uid = 0;

  plat::bind::Property<std::string> PosIconProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<bool> IsNewProperty{false};

  bool IsNew() const { return IsNewProperty.get(); }
  void IsNew(bool v) { IsNewProperty.set(v); }

  // Fills the cell with the piece; none empties it, keeping the other values.
  // The tween flag changes nothing here.
  void SetEquipment(const std::shared_ptr<Equipment>& piece, bool isPlayTween = false);
  // IsLock again, for the player's stations as they stand.
  void Refresh();
};
