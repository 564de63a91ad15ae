#pragma once
// The defence editor that sits on a colonize ship model's range marker, or none.
#include "battle/units/ColonizeShipBehaviour.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "platform/core/GameObject.h"

inline DefendEditBehaviour* EditorOfModel(ColonizeShipBehaviour* model) {
  plat::GameObject* range = model ? model->defendRange.get() : nullptr;
  return range ? range->GetComponent<DefendEditBehaviour>() : nullptr;
}
