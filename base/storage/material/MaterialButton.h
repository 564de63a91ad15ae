#pragma once
// The material cell of the warehouse material tab and of the material shop: the
// material shown with its count and new mark, which raises the warehouse's
// material mark (E_REFRESH_NEW, kind 6) whenever a new material is shown; in the
// shop also the goods it stands for.
#include <cstdint>
#include <memory>

#include "base/storage/StorageButton.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"

class MaterialButton : public StorageButton {
 public:
  static constexpr std::int32_t kNewKind = 6;

  MaterialButton();

  std::shared_ptr<Props> mMaterial;
  // The shop goods of the cell, none in the warehouse tab.
  std::shared_ptr<const MilitaryGoods> goods;

  plat::bind::Property<std::int32_t> NumberProperty{0};
  plat::bind::Property<bool> IsNewProperty{false};

  std::int32_t Number() const { return NumberProperty.get(); }
  void Number(std::int32_t v) { NumberProperty.set(v); }
  bool IsNew() const { return IsNewProperty.get(); }
  void IsNew(bool v) { IsNewProperty.set(v); }

  // A material, or none to empty the cell; the tween flag changes nothing here.
  void SetMaterial(const std::shared_ptr<Props>& material, bool isPlayTween = false);
};
