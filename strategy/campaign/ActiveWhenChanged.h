#pragma once
// Switches an object's own active state only when it differs, so an unchanged object
// sees no enable or disable; nothing for none.
#include "platform/core/GameObject.h"

inline void SetActiveWhenChanged(plat::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}
