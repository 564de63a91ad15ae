#pragma once
// The buff tab's cell: one buff item (PageType 1) or one speed-up hourglass
// (PageType 2). A buff item of the catalogue shows the player's held record of its
// row id when there is one. Emptying forgets the entry whole, so an empty cell is
// never taken for either kind. The cell owns none of the records it shows.
#include <cstdint>
#include <memory>
#include <string>

#include "base/storage/StorageButton.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"

// The coin price of one buff item: its Gear row's coinCost, looked up in the props
// table for a record of another class; 0 for a row the table lacks.
std::int32_t GearCoinCost(const Props& gear);

class BuffStorageButton : public StorageButton {
 public:
  static constexpr std::int32_t Type_Buff = 1, Type_TimeHourglass = 2;

  BuffStorageButton();

  std::shared_ptr<const Props> prop;
  std::shared_ptr<const TimeHourglass> m_timeHourglass;
  std::int32_t coinCost = 0;

  plat::bind::Property<std::int32_t> PageTypeProperty{0};
  plat::bind::Property<std::string> NumberProperty;
  plat::bind::Property<bool> NoBuffProperty{false};

  std::int32_t PageType() const { return PageTypeProperty.get(); }
  const std::string& Number() const { return NumberProperty.get(); }
  bool NoBuff() const { return NoBuffProperty.get(); }

  // A buff item, or none to empty the cell.
  void SetBuff(const std::shared_ptr<const Props>& gear);
  // An hourglass, or none to empty the cell.
  void SetHourglass(const std::shared_ptr<const TimeHourglass>& hourglass);
  // The row id of the entry shown; 0 when empty.
  std::int16_t sid() const;

 private:
  void empty();
  void showCount(std::int32_t count);
};
