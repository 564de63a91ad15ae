/*
 * Registers the warehouse cell's values under the names its widget binds to, and plays temporary
 * effects at the object the cell is attached to.
 */
#include "base/storage/StorageButton.h"

#include "platform/core/GameObject.h"
#include "ui/services/effects/UIEffectManager.h"

StorageButton::StorageButton() {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("TurretLevel", TurretLevelProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Quality", QualityProperty);
  registerProperty("HasItem", HasItemProperty);
}

void StorageButton::PlayEffect(std::string_view name) const {
  UIEffectManager::ShowTemporaryEffectAt(name, itemObject.get());
}
