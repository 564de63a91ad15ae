#pragma once
// The process-wide state of UI event delivery shared by UiCamera and TouchRouter: the
// camera and touch being delivered, the last touch position, hover and selection.
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UiCamera.h"

namespace plat::ui::detail {

struct UiEventState {
  Ref<UiCamera> currentCamera;
  // The camera of the last event delivered, which stays current between events.
  Ref<UiCamera> lastEventCamera;
  const TouchRecord* currentTouch = nullptr;
  Vector2 lastTouchPosition;
  Vector3 lastWorldPosition;
  Ref<GameObject> hovered;
  Ref<GameObject> selected;
  UiCamera::TouchHook clickHook;
  UiCamera::TouchHook dragEndHook;
};

UiEventState& eventState();

}  // namespace plat::ui::detail
