#pragma once
// Adapt the UI root's reference height, and a 3D camera's field of view, to the
// screen's proportions. Scene events call them; the client's code does not.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRoot.h"

class AdaptiveScreen2D : public plat::Behaviour {
 public:
  plat::Ref<plat::ui::UiRoot> uiRoot;
  // Screens taller than 640:960 get a reference height that keeps the width at 960.
  void AdaptiveUI();
};

class AdaptiveScreen3D : public plat::Behaviour {
 public:
  std::int32_t ManualWidth = 960;
  std::int32_t ManualHeight = 640;
  plat::Ref<plat::ui::UiRoot> uiRoot;
  plat::Ref<plat::Camera> camera3d;
  // As AdaptiveScreen2D with ManualWidth and ManualHeight, then the field of view
  // becomes 60 times the whole quotient of the new height by ManualHeight.
  void AdaptiveUI();
};
