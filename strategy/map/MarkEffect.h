#pragma once
// MarkEffect: the on-screen pointer of one mark object in the map. Each physics
// step the mark, brought within 200 of the point the map camera looks at, is
// projected into the UI; the pointer shows only while that point lies outside the
// area between the two anchors, pinned to the area's border and turned towards
// the mark. Without the main or the UI camera the pointer is hidden; without a UI
// camera set, the one that draws the pointer serves.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiCamera.h"

class MarkEffect : public plat::Behaviour {
 public:
  // How far from the looked-at point a mark is drawn in, in the map plane.
  static constexpr float kNearDistance = 200.0f;

  plat::Ref<plat::ui::UiCamera> uicamera;
  plat::Ref<plat::GameObject> followUI;
  plat::Ref<plat::GameObject> TL_Anchor;
  plat::Ref<plat::GameObject> BR_Anchor;
  std::int32_t baseX = 0;
  std::int32_t baseY = 0;
  // The pointer is pinned to the border this step.
  bool isActive = false;

  void FixedUpdate() override;
  // Returns the pointer to its pool by its name.
  void DestroyEffect();
};
