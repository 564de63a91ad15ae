#pragma once
// The tooltip text a blueprint-box icon carries: item cells write it, the 2D camera's
// press-and-hold reads it from the icon under the finger.
#include <string>

#include "platform/core/Behaviour.h"

class BMTip : public plat::Behaviour {
 public:
  std::string tip;
};

// Registers "BMTip" with the template registry once, for the screens whose item icons
// carry it.
void RegisterBMTip();
