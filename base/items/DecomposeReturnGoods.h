#pragma once
// One thing a decompose returns, as a cell of the decompose dialog's list:
// crystal, metal, experience or a material with its amount.
#include <cstdint>
#include <memory>
#include <string>

#include "base/storage/StorageButton.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"

class DecomposeReturnGoods : public StorageButton {
 public:
  static constexpr std::int32_t Type_Crystal = 1, Type_Metal = 2, Type_Exp = 3, Type_Material = 4;

  // With a material: Refresh(material, amount); without: Refresh(amount).
  DecomposeReturnGoods(std::int32_t kind, std::int64_t amount, std::shared_ptr<const Props> material = nullptr);

  std::shared_ptr<const Props> m_props;
  std::int32_t ReturnType = 0;
  plat::bind::Property<std::string> ReturnMaterialNumberProperty;
  plat::bind::Property<std::string> ReturnIconProperty;
  plat::bind::Property<std::string> ReturnMaterialQualityProperty;

  const std::string& ReturnNumber() const { return ReturnMaterialNumberProperty.get(); }
  void ReturnNumber(const std::string& v) { ReturnMaterialNumberProperty.set(v); }

  // The amount abbreviated.
  void Refresh(std::int64_t amount);
  // The material, the amount in plain decimal and the material's quality colour.
  void Refresh(std::shared_ptr<const Props> material, std::int64_t amount);
  // The icon of the kind; the material's path, or "nuke_LV2" without one, for
  // kind 4; another kind keeps the icon.
  void SetIcon();
};
