/*
 * Start puts the picture under a new pivot object; zooming scales the pivot, and panning moves the
 * picture itself. Update reads the touches each frame, handles the one-finger pan and the double
 * tap, then passes on to checkForMultiTouch for two fingers. scaleFromPosition moves the pivot to
 * the fingers' midpoint before scaling, so the zoom grows from there. KeepInside and Restore bring
 * the picture back within its limits.
 */
#include "scene/camera/PinchZoom.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"

namespace {

bool ending(const plat::Touch& touch) {
  return touch.phase == plat::TouchPhase::Ended || touch.phase == plat::TouchPhase::Canceled;
}

// With no main camera, the screen coordinates themselves serve as the world point.
plat::Vector3 mainWorldPoint(const plat::Vector2& screen) {
  const plat::Camera* camera = plat::Camera::main();
  return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : plat::Vector3{screen.x, screen.y, 0.0f};
}

}  // namespace

plat::Vector3 PinchZoom::pivotScale() const {
  const plat::GameObject* pivot = parentObject.get();
  return pivot ? pivot->transform().localScale() : plat::Vector3::one;
}

void PinchZoom::Start() {
  const plat::Vector3 at = transform().position();
  // The pivot is created under the picture's present parent, so it slips into the hierarchy
  // between the two.
  plat::GameObject& pivot = engine().CreateObject("ParentObject", gameObject().transform().parent()
                                                                        ? &gameObject().transform().parent()->gameObject()
                                                                        : nullptr);
  pivot.transform().setPosition({-at.x, -at.y, at.z});
  gameObject().SetParent(&pivot);
  parentObject = pivot;
  const plat::Vector3 corner = mainWorldPoint(
      {static_cast<float>(plat::ui::Screen::width()), static_cast<float>(plat::ui::Screen::height())});
  ScreenSize = {corner.x, corner.y};
  originalPos = at;
  isMousePressed = false;
}

void PinchZoom::Restore() {
  if (plat::GameObject* pivot = parentObject.get()) {
    pivot->transform().setLocalScale(plat::Vector3::one);
    pivot->transform().setPosition({-originalPos.x, -originalPos.y, originalPos.z});
  }
  // Set last, because changing the pivot's scale and position also moves the picture beneath it.
  transform().setPosition(originalPos);
}

void PinchZoom::KeepInside(plat::Vector3 position) {
  const plat::Vector3 scale = pivotScale();
  // The allowed offset grows with the zoom: with a ScreenSize.x of 5, scale 3 allows -10 to 10,
  // and scale 1 allows only 0. Below scale 1 the product is negative, and fabs keeps clamp's lower
  // bound from exceeding its upper one.
  const float spanX = std::fabs(ScreenSize.x * (scale.x - 1.0f));
  const float spanY = std::fabs(ScreenSize.y * (scale.y - 1.0f));
  position.x = std::clamp(position.x, -spanX, spanX);
  position.y = std::clamp(position.y, -spanY, spanY);
  transform().setPosition(position);
}

void PinchZoom::Update() {
  const plat::Input& input = engine().input();
  const auto& touches = input.touches();
  // The flag follows the first touch only, from its start until it ends or is cancelled.
  if (!touches.empty() && touches[0].phase == plat::TouchPhase::Began) isMousePressed = true;
  if (!touches.empty() && ending(touches[0])) isMousePressed = false;
  const plat::Vector3 scale = pivotScale();
  if (isMousePressed && touches.size() == 1 && touches[0].phase == plat::TouchPhase::Moved &&
      (scale.x > MIN_SCALE || scale.y > MIN_SCALE)) {
    // A tenth of the finger's movement is applied, so a delta of 30 moves the picture by 3.
    const plat::Vector2 move = touches[0].deltaPosition * 0.1f;
    const plat::Vector3 at = transform().position();
    KeepInside({at.x + move.x, at.y + move.y, at.z});
    checkForMultiTouch();
    return;
  }
  if (touches.size() == 1 && touches[0].phase == plat::TouchPhase::Began && touches[0].tapCount == 2) Restore();
  checkForMultiTouch();
}

void PinchZoom::checkForMultiTouch() {
  const auto& touches = engine().input().touches();
  if (touches.size() != 2) return;
  const plat::Touch& a = touches[0];
  const plat::Touch& b = touches[1];
  const plat::Vector3 scale = pivotScale();
  if (a.phase == plat::TouchPhase::Moved && b.phase == plat::TouchPhase::Moved) {
    const plat::Vector3 mid = mainWorldPoint((a.position + b.position) * 0.5f);
    midPoint = {mid.x, mid.y};
    curDist = a.position - b.position;
    // Subtracting each delta gives last frame's finger positions. Fingers now at x 100 and 300
    // with deltas of -10 and 10 were at 110 and 290, so the distance grew from 180 to 200 and the
    // picture zooms in.
    prevDist = (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
    const float change = curDist.magnitude() - prevDist.magnitude();
    plat::Vector3 next;
    if (change > 0.0f) {
      // At the limit this returns before the pivot is moved. Otherwise each frame adds a fixed
      // scale_factor, however far the fingers moved, and min stops at the limit: 5.97 becomes 6,
      // not 6.04.
      if (!(scale.x < MAXSCALE && scale.y < MAXSCALE)) return;
      next = {std::min(scale.x + scale_factor, MAXSCALE), std::min(scale.y + scale_factor, MAXSCALE), 1.0f};
    } else if (change < 0.0f) {
      if (!(scale.x > MIN_SCALE && scale.y > MIN_SCALE)) return;
      next = {std::max(scale.x - scale_factor, MIN_SCALE), std::max(scale.y - scale_factor, MIN_SCALE), 1.0f};
    } else {
      return;
    }
    scaleFromPosition(next, {midPoint.x, midPoint.y, 0.0f});
    return;
  }
  if (ending(a) || ending(b)) {
    // When a finger lifts, a picture smaller than its normal size springs back. Otherwise its
    // position is limited again, since zooming out narrows the allowed offset.
    if (scale.x < 1.0f || scale.y < 1.0f) {
      Restore();
    } else {
      KeepInside(transform().position());
    }
  }
}

void PinchZoom::scaleFromPosition(const plat::Vector3& scale, const plat::Vector3& fromPos) {
  plat::GameObject* pivot = parentObject.get();
  if (!pivot) return;
  if (fromPos != prevPos) {
    const plat::Vector3 before = pivot->transform().position();
    pivot->transform().setPosition(fromPos);
    const plat::Vector3 d = pivot->transform().position() - before;
    const plat::Vector3 pivotScale = pivot->transform().localScale();
    const plat::Vector3 local = transform().localPosition();
    // Moving the pivot carried the picture along, so the same distance is taken off its local
    // position, divided by the pivot's scale because local units are scaled. A pivot moved by 4 at
    // scale 2 takes 2 off the local position.
    transform().setLocalPosition({local.x - d.x / pivotScale.x, local.y - d.y / pivotScale.y, transform().position().z});
  }
  pivot->transform().setLocalScale(scale);
  prevPos = fromPos;
}
