#pragma once
// The cell of one material in the warehouse's material tab and the material
// shop: its icon ("nuke_LV2" without one), quality colour, held count and new
// mark; a shown new mark raises the warehouse's material mark (E_REFRESH_NEW 6).
#include <cstdint>
#include <memory>

#include "base/storage/StorageButton.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"

class MaterialButton : public StorageButton {
 public:
  MaterialButton();
  // For shop goods: the goods' held material (added with count 0 when not held).
  explicit MaterialButton(std::shared_ptr<const MilitaryGoods> shopGoods);

  std::shared_ptr<Props> mMaterial;
  std::shared_ptr<const MilitaryGoods> goods;
  plat::bind::Property<std::int32_t> NumberProperty{0};
  plat::bind::Property<bool> IsNewProperty{false};
  plat::bind::Property<bool> BeSelectedProperty{false};

  std::int32_t Number() const { return NumberProperty.get(); }
  void Number(std::int32_t v) { NumberProperty.set(v); }
  bool IsNew() const { return IsNewProperty.get(); }
  void IsNew(bool v) { IsNewProperty.set(v); }

  // The animate flag is not used.
  void SetMaterial(std::shared_ptr<Props> material, bool animate = false);
};
