/*
 * Turns finger gestures into movement and zoom of the camera on this object. Awake sets up the
 * recognizers, ReceiveGesture routes their messages to the gesture methods, and those call the
 * InputController callbacks. A drag sets targetPositionClamped, which UpdatePosition follows from
 * LateUpdate, whereas zooming by distance moves the camera at once and then resets the target.
 * Speeds sampled while following become cameraScrollVelocity on release, and FixedUpdate fades
 * that glide. UpdatePosition clamps the camera to limits that ComputeCamBoundaries derives from
 * the ground in view.
 */
#include "platform/addons/TouchCamera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Recognizers.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Plane.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"

namespace plat::addons {

namespace {

// Below this speed (units per second) a glide has stopped.
constexpr float kGlideStopSpeed = 0.01f;

// Each name is given to a recognizer in Awake and is a key of the table in ReceiveGesture; a name
// missing from either place would leave its gesture unhandled here.
constexpr std::string_view kFingerDown = "OnTouchCameraFingerDown";
constexpr std::string_view kFingerUp = "OnTouchCameraFingerUp";
constexpr std::string_view kTap = "OnTouchCameraTap";
constexpr std::string_view kDrag = "OnTouchCameraDrag";
constexpr std::string_view kPinch = "OnTouchCameraPinch";

float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

float TouchCamera::now() const { return engine().time().time(); }
float TouchCamera::realNow() const { return engine().time().realtimeSinceStartup(); }

// Looks the camera up on each call, so callers must test for null. The flag keeps the warning from
// being logged again on later frames.
Camera* TouchCamera::cam() const {
  Camera* camera = gameObject().GetComponentIfAny<Camera>();
  if (!camera && !warnedNoCamera_) {
    warnedNoCamera_ = true;
    log::warning("TouchCamera on " + gameObject().name() + " has no Camera: touches do not move it");
  }
  return camera;
}

// The thresholds are copied into the recognizers here, so changing those fields after waking does
// not reach them. longTapDuration is different: it is read at each gesture.
void TouchCamera::Awake() {
  GameObject& self = gameObject();
  FingerEvents& fingers = EnsureGesture<FingerEvents>(self, kFingerDown);
  fingers.upEventName = std::string(kFingerUp);
  TapRecognizer& tap = EnsureGesture<TapRecognizer>(self, kTap);
  tap.maxDelayBetweenTaps = doubleClickDelay;
  tap.moveTolerance = clickMoveTolerance;
  DragRecognizer& drag = EnsureGesture<DragRecognizer>(self, kDrag);
  drag.fingers = 1;
  drag.moveTolerance = dragStartDistance;
  PinchRecognizer& pinch = EnsureGesture<PinchRecognizer>(self, kPinch);
  pinch.minDelta = pinchStartDistance;
}

void TouchCamera::Start() {
  // Following moves towards this target, so it has to hold the camera's own position before the
  // first gesture.
  targetPositionClamped = transform().position();
  ComputeCamBoundaries();
}

bool TouchCamera::ReceiveGesture(std::string_view method, const Gesture& gesture) {
  static const MessageTable<TouchCamera> table{{kFingerDown, &TouchCamera::OnFingerDownGesture},
                                               {kFingerUp, &TouchCamera::OnFingerUpGesture},
                                               {kTap, &TouchCamera::OnTapGesture},
                                               {kDrag, &TouchCamera::OnDragGesture},
                                               {kPinch, &TouchCamera::OnPinchGesture}};
  return table.Invoke(*this, method, gesture) || Behaviour::ReceiveGesture(method, gesture);
}

// --- gestures into the seven callbacks

void TouchCamera::OnFingerDownGesture(const Gesture& gesture) {
  // Only the first finger begins a touch. Further fingers are just counted, so the down time and
  // the UI test stay those of the first.
  if (fingersDown_++ > 0) return;
  fingerDownTime_ = now();
  draggedSinceDown_ = false;
  InputControllerOnFingerDown(gesture.position);
}

void TouchCamera::OnFingerUpGesture(const Gesture& /*gesture*/) {
  // An up without a counted down is ignored, which keeps the count from going negative.
  if (fingersDown_ == 0) return;
  if (--fingersDown_ > 0) return;
  InputControllerOnFingerUp();
}

void TouchCamera::OnTapGesture(const Gesture& gesture) {
  // A drag or pinch since the first finger went down rules out a click when the fingers lift.
  if (draggedSinceDown_) return;
  // With longTapDuration at 0.5, a finger down at 10.0 and a tap reported at 10.6 make a long tap.
  const bool longTap = now() - fingerDownTime_ >= longTapDuration;
  InputControllerOnInputClick(gesture.startPosition, gesture.taps >= 2, longTap);
}

void TouchCamera::OnDragGesture(const Gesture& gesture) {
  switch (gesture.phase) {
    case GesturePhase::Started:
      draggedSinceDown_ = true;
      lastDragMomentum_ = Vector2{};
      InputControllerOnDragStart(gesture.startPosition, now() - fingerDownTime_ >= longTapDuration);
      // The update follows at once with the current position, so the distance covered before the
      // drag was recognised is not lost.
      InputControllerOnDragUpdate(gesture.startPosition, gesture.position, Vector3::zero);
      break;
    case GesturePhase::Updated: {
      const float dt = engine().time().deltaTime();
      // A frame with no elapsed time keeps the previous momentum instead of dividing by zero.
      if (dt > 0.0f) lastDragMomentum_ = gesture.deltaMove / dt;
      InputControllerOnDragUpdate(gesture.startPosition, gesture.position, Vector3::zero);
      break;
    }
    case GesturePhase::Ended:
      InputControllerOnDragStop(gesture.position, lastDragMomentum_);
      break;
  }
}

void TouchCamera::OnPinchGesture(const Gesture& gesture) {
  switch (gesture.phase) {
    case GesturePhase::Started:
      draggedSinceDown_ = true;
      InputControllerOnPinchStart(gesture.position);
      InputControllerOnPinchUpdate(gesture.position, gesture.delta);
      break;
    case GesturePhase::Updated:
      InputControllerOnPinchUpdate(gesture.position, gesture.delta);
      break;
    case GesturePhase::Ended:
      InputControllerOnPinchStop();
      break;
  }
}

// --- the callbacks

void TouchCamera::InputControllerOnFingerDown(Vector2 position) {
  cameraScrollVelocity = Vector3::zero;
  isOverUI = ui::UiCamera::IsOverUi(position);
}

void TouchCamera::InputControllerOnFingerUp() {}

void TouchCamera::InputControllerOnInputClick(Vector2 position, bool isDoubleClick, bool isLongTap) {
  if (isLongTap) return;
  // The ray is cast only when somebody listens for a pick.
  if (OnPickItem.size() > 0 || OnPickItemDoubleClick.size() > 0) {
    if (Camera* camera = cam()) {
      phys::RaycastHit hit;
      if (phys::Physics::Raycast(camera->ScreenPointToRay({position.x, position.y, 0.0f}), hit) && hit.collider) {
        Ref<GameObject> picked = hit.collider->gameObject();
        OnPickItem.emit(*picked);
        // Tested again because a listener of the first event may have destroyed the object.
        if (isDoubleClick && picked) OnPickItemDoubleClick.emit(*picked);
      }
    }
  }
  if (isOverUI) return;
  OnMapClick(position);
}

void TouchCamera::InputControllerOnDragStart(Vector2 dragPosStart, bool /*isLongTap*/) {
  if (isDraggingSceneObject || ui::UiCamera::IsOverUi(dragPosStart)) return;
  cameraScrollVelocity = Vector3::zero;
  dragStartCamPos = transform().position();
  IsDragging = true;
  // Samples and target from an earlier move are replaced; otherwise old speeds would enter the
  // next glide and the camera would be pulled towards the old target.
  DragCameraMoveVector.clear();
  targetPositionClamped = dragStartCamPos;
}

void TouchCamera::InputControllerOnDragUpdate(Vector2 dragPosStart, Vector2 dragPosCurrent,
                                              Vector3 correctionOffset) {
  // The UI is tested at the start point, so a drag that began on the UI stays without effect,
  // while one that began on the ground may pass over the UI.
  if (isDraggingSceneObject || ui::UiCamera::IsOverUi(dragPosStart) || !cam()) {
    IsDragging = false;
    return;
  }
  // Both points are projected through the camera as it stands now, so its sideways travel since
  // the start cancels out of the difference.
  Vector3 dragVector = ScreenToGround(dragPosCurrent) - ScreenToGround(dragPosStart) + correctionOffset;
  dragVector.y = 0.0f;
  if (!isFinite(dragVector)) return;
  // The camera moves against the finger so that the ground follows it: a ground drag from x = 2 to
  // x = 5 takes a camera that started at x = 10 to x = 7.
  targetPositionClamped = GetClampToBoundaries(dragStartCamPos - dragVector);
  OnViewMoved();
}

void TouchCamera::InputControllerOnDragStop(Vector2 /*dragStopPos*/, Vector2 /*dragFinalMomentum*/) {
  if (!isDraggingSceneObject) {
    // The glide starts at the mean of the recent samples, capped in length. Samples of 2 and 4
    // along x give 3, or 2.5 if autoScrollVelocityMax is 2.5. With no samples there is no glide.
    Vector3 sum;
    for (const Vector3& sample : DragCameraMoveVector) sum += sample;
    Vector3 velocity = DragCameraMoveVector.empty() ? Vector3::zero : sum / static_cast<float>(DragCameraMoveVector.size());
    if (velocity.magnitude() > autoScrollVelocityMax) velocity = velocity.normalized() * autoScrollVelocityMax;
    cameraScrollVelocity = velocity;
    // SLOW_FADE_OUT measures the age of the glide from this moment.
    scrollStopRealTime_ = realNow();
    DragCameraMoveVector.clear();
  }
  IsDragging = false;
}

void TouchCamera::InputControllerOnPinchStart(Vector2 /*centre*/) { IsPinching = true; }

void TouchCamera::InputControllerOnPinchUpdate(Vector2 centre, float gapDelta) {
  Camera* camera = cam();
  if (!camera || !std::isfinite(gapDelta)) return;
  const float before = CamZoom();
  // A positive gapDelta lowers the zoom value: from 20, a delta of 5 at sensitivity 1 asks for 15.
  // The margin lets a pinch go past the limits for a while; ZoomSpring brings it back afterwards.
  const float wanted = Mathf::Clamp(before - gapDelta * customZoomSensitivity, camZoomMin - camOverzoomMargin,
                                    camZoomMax + camOverzoomMargin);
  if (perspectiveZoomMode == PerspectiveZoomMode::FIELD_OF_VIEW) {
    camera->fieldOfView = wanted;
    return;
  }
  // Along the ray through the pinch centre, so the ground under it stays under it. The
  // distance to the ground along the view changes with the height alone.
  const Ray ray = camera->ScreenPointToRay({centre.x, centre.y, 0.0f});
  const float forwardDown = transform().forward().y;
  // A ray or view that is level or points upward does not meet the ground below, and a ray with
  // almost no slope would make the division below blow up.
  if (ray.direction.y >= -Vector3::kEpsilon || forwardDown >= -Vector3::kEpsilon) return;
  // The step along the ray is chosen so that the distance along the view changes by before -
  // wanted. With 20 to 15, forwardDown -0.8 and a ray slope of -0.5, the step is 5 * -0.8 / -0.5 =
  // 8; the camera drops 4, and 4 / 0.8 is the 5 asked for.
  transform().setPosition(transform().position() + ray.direction * ((before - wanted) * forwardDown / ray.direction.y));
  // Without this, following in UpdatePosition would pull the camera back to where it was before
  // the zoom.
  targetPositionClamped = transform().position();
}

void TouchCamera::InputControllerOnPinchStop() { IsPinching = false; }

// --- moves, limits and zoom

void TouchCamera::MoveTargetPosition(const Vector3& position, bool /*dragBase*/) {
  if (!isFinite(position)) {
    log::warning("TouchCamera::MoveTargetPosition: a point that is not finite is ignored");
    return;
  }
  // Stays at the origin when the probe below hits nothing.
  Vector3 ground = Vector3::zero;
  Camera* main = Camera::main();
  if (!main) {
    log::warning("TouchCamera::MoveTargetPosition: no main camera; the ground point is the origin");
  } else {
    phys::RaycastHit hit;
    if (phys::Physics::Raycast(main->ViewportPointToRay({0.5f, 0.5f, 0.0f}), hit, kGroundProbeDistance)) {
      ground = hit.point;
    }
  }
  const Vector3 eye = main ? main->transform().position() : transform().position();
  // Keeps the offset between the eye and the ground it looks at, so the given point ends up at the
  // centre of the view. An eye at (0, 10, -10) looking at the origin and sent to (5, 0, 5) gets
  // the target (5, 10, -5). The limits are applied later, in UpdatePosition.
  targetPositionClamped = position + (eye - ground);
  // A glide left running would carry the camera past the point.
  cameraScrollVelocity = Vector3::zero;
  OnViewMoved();
  // Makes UpdatePosition follow the target although no finger is down; it clears the flag once the
  // camera stops moving.
  IsDragging = true;
}

Vector3 TouchCamera::ScreenToGround(Vector2 screenPoint) const {
  Camera* camera = cam();
  if (!camera) return transform().position();
  const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  const Plane ground(Vector3::up, Vector3{0.0f, groundLevelOffset, 0.0f});
  float enter = 0.0f;
  if (ground.Raycast(ray, enter)) return ray.GetPoint(enter);
  // A ray that misses the plane, such as one above the horizon, still needs a usable answer: the
  // point at the far clip distance, set to ground height.
  Vector3 far = ray.GetPoint(camera->farClipPlane);
  far.y = groundLevelOffset;
  return far;
}

// Finds where the camera may stand so that the ground seen at the four screen corners stays inside
// the boundary. In the Vector2 limits, y holds world z.
void TouchCamera::ComputeCamBoundaries() {
  Camera* camera = cam();
  if (!camera) return;
  const Rect pixels = camera->pixelRect();
  const std::array<Vector2, 4> corners{Vector2{pixels.x, pixels.y}, Vector2{pixels.x + pixels.width, pixels.y},
                                       Vector2{pixels.x, pixels.y + pixels.height},
                                       Vector2{pixels.x + pixels.width, pixels.y + pixels.height}};
  const Vector3 eye = transform().position();
  Vector2 low{Mathf::Infinity, Mathf::Infinity};
  Vector2 high{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  for (const Vector2& corner : corners) {
    const Vector3 offset = ScreenToGround(corner) - eye;
    low = {std::min(low.x, offset.x), std::min(low.y, offset.z)};
    high = {std::max(high.x, offset.x), std::max(high.y, offset.z)};
  }
  auto axis = [](float boundLow, float boundHigh, float offsetLow, float offsetHigh, float& outLow, float& outHigh) {
    // With a boundary of -50 to 50 and corners reaching -10 to 10 from the eye, the camera may
    // range from -40 to 40.
    outLow = boundLow - offsetLow;
    outHigh = boundHigh - offsetHigh;
    // A view wider than the boundary turns the limits round, so both become their midpoint:
    // corners at -60 and 60 give 10 and -10, hence 0. The negated comparison also catches NaN,
    // which finiteOr then replaces with 0.
    if (!(outLow <= outHigh)) outLow = outHigh = (outLow + outHigh) * 0.5f;
  };
  axis(boundaryMin.x, boundaryMax.x, low.x, high.x, camPosMin_.x, camPosMax_.x);
  axis(boundaryMin.y, boundaryMax.y, low.y, high.y, camPosMin_.y, camPosMax_.y);
  camPosMin_ = {finiteOr(camPosMin_.x, 0.0f), finiteOr(camPosMin_.y, 0.0f)};
  camPosMax_ = {finiteOr(camPosMax_.x, 0.0f), finiteOr(camPosMax_.y, 0.0f)};
}

// Height passes through unchanged, so zooming by distance is not limited here.
Vector3 TouchCamera::GetClampToBoundaries(const Vector3& p, bool allowOverdrag) const {
  const float margin = allowOverdrag ? camOverdragMargin : 0.0f;
  return {Mathf::Clamp(p.x, camPosMin_.x - margin, camPosMax_.x + margin), p.y,
          Mathf::Clamp(p.z, camPosMin_.y - margin, camPosMax_.y + margin)};
}

// The value depends on the mode: the field of view, or the distance to the ground along the view.
// Without a camera, or when the view misses the ground, it is 0.
float TouchCamera::CamZoom() const {
  Camera* camera = cam();
  if (!camera) return 0.0f;
  if (perspectiveZoomMode == PerspectiveZoomMode::FIELD_OF_VIEW) return camera->fieldOfView;
  const Plane ground(Vector3::up, Vector3{0.0f, groundLevelOffset, 0.0f});
  float enter = 0.0f;
  const Ray view{transform().position(), transform().forward()};
  return ground.Raycast(view, enter) ? enter : 0.0f;
}

void TouchCamera::SetCamZoom(float zoom) {
  Camera* camera = cam();
  if (!camera || !std::isfinite(zoom)) return;
  if (perspectiveZoomMode == PerspectiveZoomMode::FIELD_OF_VIEW) {
    camera->fieldOfView = zoom;
    return;
  }
  // Moving forward by a length shortens the distance by the same length, so going from 20 to 15 is
  // 5 units forward. A larger zoom gives a negative length and moves back.
  transform().setPosition(transform().position() + transform().forward() * (CamZoom() - zoom));
  targetPositionClamped = transform().position();
}

void TouchCamera::ZoomSpring(float dt) {
  const float zoom = CamZoom();
  float excess = 0.0f;
  if (zoom < camZoomMin) excess = camZoomMin - zoom;
  if (zoom > camZoomMax) excess = camZoomMax - zoom;
  if (excess == 0.0f) return;
  // Closes part of the gap each frame: with a minimum of 10, a zoom of 8, a factor of 5 and dt
  // 0.02, the step is 0.2 and the zoom becomes 8.2.
  float step = Mathf::Lerp(0.0f, excess, zoomBackSpringFactor * dt);
  // Caps the step at the gap, so a long frame cannot carry the zoom past the limit.
  if (std::fabs(step) > std::fabs(excess)) step = excess;
  SetCamZoom(zoom + step);
}

// --- per frame and per step

void TouchCamera::LateUpdate() {
  const float dt = engine().time().deltaTime();
  UpdatePosition(dt);
  // During a pinch the spring would work against the fingers, so it waits until neither a pinch
  // nor a drag is going on.
  if (!IsPinching && !IsDragging) ZoomSpring(dt);
}

// The order matters: follow the target, add the glide, spring back, clamp, and only then measure
// what the camera really moved.
void TouchCamera::UpdatePosition(float dt) {
  const bool following = IsDragging || IsPinching;
  if (following) {
    posOld = transform().position();
    transform().setPosition(IsSmoothingEnabled ? Vector3::Lerp(posOld, targetPositionClamped,
                                                               Mathf::Clamp01(dt * camFollowFactor))
                                               : targetPositionClamped);
  }
  Vector3 p = transform().position();
  // Subtracted because the speed samples are taken as old position minus new.
  p.x -= cameraScrollVelocity.x * dt;
  p.z -= cameraScrollVelocity.z * dt;
  if (!IsDragging && !IsPinching) {
    // With the fingers off, the camera is drawn from the overdrag margin back to the strict
    // limits, a share of the remaining distance each frame.
    const Vector3 spring = GetClampToBoundaries(p, false) - p;
    if (spring.magnitude() > Mathf::Epsilon) p += spring * (dt * dragBackSpringFactor);
  }
  transform().setPosition(GetClampToBoundaries(p));
  if (following) {
    // Measured after the clamp: a target beyond the limits is as far as the camera gets,
    // so the move ends there instead of jumping out and back every frame.
    const Vector3 moved = posOld - transform().position();
    if (dt > 0.0f) DragCameraMoveVector.push_back(moved / dt);
    // Drops the oldest samples, so the glide reflects the last part of the drag and not its whole
    // length.
    while (DragCameraMoveVector.size() > static_cast<std::size_t>(kMomentumSamplesCount)) {
      DragCameraMoveVector.pop_front();
    }
    // Ends a move begun by MoveTargetPosition, which has no finger to lift.
    if (moved.Equals(Vector3::zero)) IsDragging = false;
  }
  // The corner offsets change with the camera's height and field of view, so the limits are worked
  // out again for the next clamp.
  ComputeCamBoundaries();
  OnViewMoved();
}

void TouchCamera::FixedUpdate() {
  if (!IsAutoScrolling()) return;
  const float step = engine().time().fixedDeltaTime();
  float damp = autoScrollDamp;
  if (autoScrollDampMode == AutoScrollDampMode::SLOW_FADE_OUT) {
    // The damping grows with the time since release: a damp of 5 and a multiplier of 2 give 15
    // after one second.
    damp *= 1.0f + (realNow() - scrollStopRealTime_) * dampFactorTimeMultiplier;
  }
  // Takes off a share of the speed per step: a damp of 5 at a step of 0.02 removes a tenth, so 10
  // becomes 9.
  cameraScrollVelocity = Vector3::Lerp(cameraScrollVelocity, Vector3::zero, Mathf::Clamp01(damp * step));
  // A proportional fade gets ever closer to zero without a clear end, so a very small speed is cut
  // to zero.
  if (cameraScrollVelocity.magnitude() < kGlideStopSpeed) cameraScrollVelocity = Vector3::zero;
}

}  // namespace plat::addons
