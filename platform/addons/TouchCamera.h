#pragma once
// TouchCamera: a top-down camera moved by touch over the ground plane (x and z): a
// one-finger drag pans, a pinch zooms about its centre, the view stays over the area
// [boundaryMin, boundaryMax] with some over-drag that springs back, and a drag leaves a
// glide that dies away per physics step.
//
// Input: the gesture recognisers it adds to its object (finger events, tap, one-finger
// drag, pinch; thresholds are the settings below) call the InputController... operations,
// which tests may also call directly. A finger that goes down over a UI widget (the UI's
// hover test) still lets the pick events fire but makes no map click; a drag that starts
// over a widget never moves the camera.
//
// Per frame (LateUpdate): the camera follows its target while dragging or pinching, then
// the glide and the over-drag spring, the clamp to the limits, and the zoom spring. A
// move asked by MoveTargetPosition counts as a drag until a frame moves nothing.
//
// Derived cameras hear the map click (OnMapClick) and every view change (OnViewMoved).
#include <deque>

#include "platform/bind/Signal.h"
#include "platform/core/Behaviour.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace plat {
class Camera;
class GameObject;
}  // namespace plat

namespace plat::addons {

class TouchCamera : public Behaviour {
 public:
  enum class PerspectiveZoomMode { FIELD_OF_VIEW = 0, TRANSLATION = 1 };
  enum class AutoScrollDampMode { DEFAULT = 0, SLOW_FADE_OUT = 1 };

  static constexpr int kMomentumSamplesCount = 5;
  // MoveTargetPosition's ray from the screen centre reaches this far.
  static constexpr float kGroundProbeDistance = 1000.0f;

  // Zoom: field of view in degrees, or the distance to the ground along the view.
  PerspectiveZoomMode perspectiveZoomMode = PerspectiveZoomMode::TRANSLATION;
  float camZoomMin = 100.0f;
  float camZoomMax = 600.0f;
  float camOverzoomMargin = 20.0f;
  float zoomBackSpringFactor = 20.0f;
  // Zoom units per pixel of pinch gap change.
  float customZoomSensitivity = 0.5f;
  // Height of the ground plane the camera projects the screen on.
  float groundLevelOffset = 0.0f;

  // The ground area the view must stay over (x, z).
  Vector2 boundaryMin{-1000.0f, -1000.0f};
  Vector2 boundaryMax{1000.0f, 1000.0f};
  float camOverdragMargin = 10.0f;
  float dragBackSpringFactor = 10.0f;

  float camFollowFactor = 15.0f;
  bool IsSmoothingEnabled = true;
  AutoScrollDampMode autoScrollDampMode = AutoScrollDampMode::DEFAULT;
  float autoScrollDamp = 5.0f;
  float autoScrollVelocityMax = 500.0f;
  // SLOW_FADE_OUT: the damping grows by this factor per second since the drag stopped.
  float dampFactorTimeMultiplier = 2.0f;

  // Input thresholds, given to the recognisers when the camera wakes.
  float dragStartDistance = 5.0f;     // pixels before a press becomes a drag
  float pinchStartDistance = 5.0f;    // pixels of gap change before a pinch starts
  float clickMoveTolerance = 20.0f;   // pixels a click may move
  float doubleClickDelay = 0.3f;      // seconds between the clicks of a double click
  float longTapDuration = 0.8f;       // seconds held that make a long tap

  // Fired by a click with the object the camera's ray hits (3D colliders), and a double
  // click too; no ray is cast while neither has listeners.
  bind::Signal<GameObject&> OnPickItem;
  bind::Signal<GameObject&> OnPickItemDoubleClick;

  // Run-time state.
  Vector3 targetPositionClamped;
  bool IsDragging = false;
  bool IsPinching = false;
  bool isDraggingSceneObject = false;
  Vector3 dragStartCamPos;
  Vector3 cameraScrollVelocity;
  std::deque<Vector3> DragCameraMoveVector;
  Vector3 posOld;
  bool isOverUI = false;

  // The seven input callbacks; positions are screen pixels.
  void InputControllerOnFingerDown(Vector2 position);
  void InputControllerOnFingerUp();
  void InputControllerOnInputClick(Vector2 position, bool isDoubleClick, bool isLongTap);
  void InputControllerOnDragStart(Vector2 dragPosStart, bool isLongTap);
  void InputControllerOnDragUpdate(Vector2 dragPosStart, Vector2 dragPosCurrent, Vector3 correctionOffset);
  void InputControllerOnDragStop(Vector2 dragStopPos, Vector2 dragFinalMomentum);
  // The pinch: its centre and the change of the gap between the fingers since the last
  // report, in pixels.
  void InputControllerOnPinchStart(Vector2 centre);
  void InputControllerOnPinchUpdate(Vector2 centre, float gapDelta);
  void InputControllerOnPinchStop();

  // Brings a ground point to the centre of the view, gliding (see the top of the file);
  // a glide in progress stops. A point that is not finite is ignored with a warning.
  void MoveTargetPosition(const Vector3& position, bool dragBase);

  // The allowed camera positions (x, z) for the view at the current pose and zoom: the
  // screen corners projected on the ground stay inside the boundary. A view wider than
  // the boundary is held at its middle.
  void ComputeCamBoundaries();
  // p with x and z clamped to the allowed positions, widened by the over-drag margin
  // when asked.
  Vector3 GetClampToBoundaries(const Vector3& p, bool allowOverdrag = true) const;
  Vector2 camPosMin() const { return camPosMin_; }
  Vector2 camPosMax() const { return camPosMax_; }

  // Field of view or distance to the ground, by the zoom mode; setting moves the camera
  // along its view (or sets the field of view).
  float CamZoom() const;
  void SetCamZoom(float zoom);
  bool IsAutoScrolling() const { return !cameraScrollVelocity.Equals(Vector3::zero); }

  // The screen point projected on the ground plane by the camera, or none when the ray
  // runs away from it (then the point at the far plane's distance, flattened).
  Vector3 ScreenToGround(Vector2 screenPoint) const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  bool ReceiveGesture(std::string_view method, const Gesture& gesture) override;

 protected:
  // A click that did not start over a widget and was not a long tap.
  virtual void OnMapClick(Vector2 /*position*/) {}
  // After a drag update, a MoveTargetPosition and every frame's position update.
  virtual void OnViewMoved() {}

  // One frame's position update (7.2 to 7.5 of the camera's frame).
  void UpdatePosition(float dt);
  Camera* cam() const;

 private:
  void OnFingerDownGesture(const Gesture& gesture);
  void OnFingerUpGesture(const Gesture& gesture);
  void OnTapGesture(const Gesture& gesture);
  void OnDragGesture(const Gesture& gesture);
  void OnPinchGesture(const Gesture& gesture);
  void ZoomSpring(float dt);
  float now() const;
  float realNow() const;

  Vector2 camPosMin_{-1000.0f, -1000.0f};
  Vector2 camPosMax_{1000.0f, 1000.0f};
  float fingerDownTime_ = 0.0f;
  int fingersDown_ = 0;
  bool draggedSinceDown_ = false;
  float scrollStopRealTime_ = 0.0f;
  Vector2 lastDragMomentum_;
  mutable bool warnedNoCamera_ = false;
};

}  // namespace plat::addons
