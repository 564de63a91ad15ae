#pragma once
// The sort keys of a grid child, set with the template; no behaviour of its own.
#include <cstdint>

#include "platform/core/Behaviour.h"

class SortSid : public plat::Behaviour {
 public:
  std::int32_t m_sid = 0;
  std::int32_t m_sortId = 0;
};
