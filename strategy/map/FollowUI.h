#pragma once
// FollowUI: a mark pointer's tap. On start it becomes its object's click handler;
// a tap moves the map camera to the centre of the cell (baseX, baseY).
#include <cstdint>

#include "platform/core/Behaviour.h"

class FollowUI : public plat::Behaviour {
 public:
  std::int32_t baseX = 0;
  std::int32_t baseY = 0;

  void Start() override;
  void MarkPointClick(plat::GameObject& tapped);
};
