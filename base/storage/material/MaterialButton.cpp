/*
 * Shows one material in a cell, with a stand-by icon when its row names none; emptying drops only
 * the material and the item flag.
 */
#include "base/storage/material/MaterialButton.h"

#include <string>

#include "core/Messenger.h"
#include "core/ResourceDefine.h"

MaterialButton::MaterialButton() {
  registerProperty("Number", NumberProperty);
  registerProperty("IsNew", IsNewProperty);
}

void MaterialButton::SetMaterial(const std::shared_ptr<Props>& material, bool) {
  if (!material) {
    HasItem(false);
    mMaterial.reset();
    return;
  }
  IsNew(material->IsNew);
  // Sent on every fill with a new material, so redrawing the same one raises the mark again.
  if (material->IsNew) Messenger::Broadcast(EGameEvent::E_REFRESH_NEW, kNewKind);
  HasItem(true);
  mMaterial = material;
  Icon(material->path.empty() ? std::string("nuke_LV2") : material->path);
  Quality(std::string(ResourceDefine::GetEquipQulityCololr(material->quality).value_or("")));
  Number(material->number());
}
