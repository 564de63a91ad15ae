#pragma once
// SoloGuidePos: a guide highlight over the map; a tap on it selects the map cell
// under the touch (the board's RayPos), as a tap on the map would.
#include "platform/core/Behaviour.h"
#include "platform/ui/UiEvents.h"

class SoloGuidePos : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  void OnUiClick() override;
};
