/*
 * Fills one cell of returned goods with an icon and an amount text, plus a quality colour when a
 * material is given. The constructor registers the properties before either Refresh sets them and
 * picks the overload by whether a material was passed. SetIcon depends on ReturnType and m_props,
 * so both must be set before it runs.
 */
#include "base/items/DecomposeReturnGoods.h"

#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"

DecomposeReturnGoods::DecomposeReturnGoods(std::int32_t kind, std::int64_t amount,
                                           std::shared_ptr<const Props> material)
    : ReturnType(kind) {
  registerProperty("ReturnMaterialNumber", ReturnMaterialNumberProperty);
  registerProperty("ReturnIcon", ReturnIconProperty);
  registerProperty("ReturnMaterialQuality", ReturnMaterialQualityProperty);
  if (material) {
    Refresh(std::move(material), amount);
  } else {
    Refresh(amount);
  }
}

void DecomposeReturnGoods::Refresh(std::int64_t amount) {
  SetIcon();
  ReturnNumber(NumberTexts::GetNumberAbbreviation(amount));
}

void DecomposeReturnGoods::Refresh(std::shared_ptr<const Props> material, std::int64_t amount) {
  m_props = std::move(material);
  ReturnNumber(std::to_string(amount));
  SetIcon();
  // An unknown quality or a null material gives empty text, which clears the colour of a material
  // shown before.
  const auto colour = m_props ? ResourceDefine::GetEquipQulityCololr(m_props->quality) : std::nullopt;
  ReturnMaterialQualityProperty.set(colour ? std::string(*colour) : std::string());
}

void DecomposeReturnGoods::SetIcon() {
  switch (ReturnType) {
    case Type_Crystal:
      ReturnIconProperty.set("IC_crystal_01");
      break;
    case Type_Metal:
      ReturnIconProperty.set("IC_mineral");
      break;
    case Type_Exp:
      ReturnIconProperty.set("IC_exp");
      break;
    case Type_Material:
      ReturnIconProperty.set(m_props && !m_props->path.empty() ? m_props->path : std::string("nuke_LV2"));
      break;
    default:
      break;
  }
}
