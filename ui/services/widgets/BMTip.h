#pragma once
// The tooltip text an item icon carries: item cells write it, the 2D camera's
// press-and-hold reads it from the icon under the finger.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

class BMTip : public plat::Behaviour {
 public:
  std::string tip;
};

// Hands the text to the tooltip holder on the cell widget's child at `iconPath`, when
// the widget, the child and its holder are there.
void HandTipToIcon(plat::GameObject* widget, std::string_view iconPath, const std::string& tip);
