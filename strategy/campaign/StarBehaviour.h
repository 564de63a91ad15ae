#pragma once
// The star object's component: the star row id it stands for. The least form the star
// list file needs; the star map scene grows it.
#include <cstdint>

#include "platform/core/Behaviour.h"

class StarBehaviour : public plat::Behaviour {
 public:
  std::int16_t sid = 0;
};
