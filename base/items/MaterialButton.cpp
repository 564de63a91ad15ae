/*
 * Fills a material cell from one shared material record. The shop constructor asks the warehouse
 * service for the record its goods row sells, then takes the same path as a direct SetMaterial
 * call. The number and new mark are copied into bound properties, so a later change to the record
 * needs another SetMaterial to show.
 */
#include "base/items/MaterialButton.h"

#include "base/items/EquipStorageManager.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"

namespace {
constexpr std::int32_t kMaterialMark = 6;
}  // namespace

MaterialButton::MaterialButton() {
  registerProperty("Number", NumberProperty);
  registerProperty("IsNew", IsNewProperty);
  registerProperty("BeSelected", BeSelectedProperty);
}

MaterialButton::MaterialButton(std::shared_ptr<const MilitaryGoods> shopGoods) : MaterialButton() {
  goods = std::move(shopGoods);
  EquipStorageManager* storage = EquipStorageManager::Find();
  SetMaterial(goods && storage ? storage->GoodsMaterial(goods->sid) : nullptr);
}

// Passing none clears HasItem and returns, so the icon, quality and number keep their last values.
void MaterialButton::SetMaterial(std::shared_ptr<Props> material, bool) {
  mMaterial = std::move(material);
  HasItem(mMaterial != nullptr);
  if (!mMaterial) return;
  IsNewProperty.set(mMaterial->IsNew);
  if (mMaterial->IsNew) Messenger::Broadcast(EGameEvent::E_REFRESH_NEW, std::int32_t{kMaterialMark});
  Icon(mMaterial->path.empty() ? std::string("nuke_LV2") : mMaterial->path);
  Quality(std::string(ResourceDefine::GetEquipQulityCololr(mMaterial->quality).value_or("")));
  NumberProperty.set(mMaterial->number());
}
