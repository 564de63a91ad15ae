#pragma once
// The tooltip text a blueprint-box icon carries.
#include <string>

#include "platform/core/Behaviour.h"

class BMTip : public plat::Behaviour {
 public:
  std::string tip;
};
