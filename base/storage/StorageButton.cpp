#include "base/storage/StorageButton.h"

StorageButton::StorageButton() {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("TurretLevel", TurretLevelProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Quality", QualityProperty);
  registerProperty("HasItem", HasItemProperty);
}
