#pragma once
// Small scene switches the campaign's screens and scene objects share.
#include "platform/core/GameObject.h"
#include "ui/services/anchored/DUIManager.h"

// Switches an object's own active state only when it differs, so an unchanged object
// sees no enable or disable; nothing for none.
inline void SetActiveWhenChanged(plat::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

// The second UI root's layer of the tag (None: no layer); nothing without the root.
inline void SwitchAnchoredLayer(DUIManager::UiTag tag) {
  if (DUIManager* anchored = DUIManager::Instance()) anchored->switchTo(tag);
}
