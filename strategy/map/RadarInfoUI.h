#pragma once
// RadarInfoUI: the radar card of a scanned cell; Init shows it.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

class RadarInfoUI : public plat::Behaviour {
 public:
  void Init(std::int32_t /*key*/) { gameObject().SetActive(true); }
};
