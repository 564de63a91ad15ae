#pragma once
// Gesture recognisers: behaviours that read the touches the global touch filter lets
// through (UiRuntime::onGestureTouches, at the frame's UI events point) and report
// gestures by event name through SendGesture (MessageTable methods taking a Gesture):
// to their own object, or with sendToSelection to the object the pick camera picks under
// the gesture's start point (their own object when nothing is picked).
//
//   TapRecognizer     "OnTap"         press and release in place; taps counts a quick run
//   DragRecognizer    "OnDrag"        one finger (fingers) moving; Started, Updated, Ended
//   PinchRecognizer   "OnPinch"       two fingers moving apart or together
//   SwipeRecognizer   "OnSwipe"       one quick stroke, reported once on release with its direction
//   FingerEvents      "OnFingerDown" / "OnFingerUp"  each finger going down and up
//
// Every report also reaches the process-wide observers (ObserveAll), after the handlers it
// was sent to, with the kind of the recogniser that made it (GestureKind).
//
// A recogniser listens from OnEnable to OnDisable to the UI runtime installed when it was
// enabled (none installed: a warning, and it hears nothing). The pick casts the ray of the
// pick camera (setPickCamera; the main camera while none is set or once it is gone) into the
// physics world, where disabled colliders take no part; tests may replace it (setPicker).
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bind/Signal.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Ray.h"

namespace plat {

class Camera;

// What a pick found under a screen point: the object and the hit point.
struct GesturePick {
  Ref<GameObject> object;
  Vector3 point;
};
using GesturePicker = std::function<std::optional<GesturePick>(const Ray& ray)>;

class GestureRecognizer : public Behaviour {
 public:
  std::string eventName;
  bool sendToSelection = false;

  // The ray query used for selections; null restores the default, the physics world's
  // nearest hit.
  static void setPicker(GesturePicker picker);
  // The camera selections are cast through; null goes back to the main camera.
  static void setPickCamera(Camera* camera);
  // The set pick camera while it lives, else the main camera (null when neither).
  static Camera* PickCamera();
  // The object under the screen point through the pick camera, or none.
  static std::optional<GesturePick> Pick(Vector2 screenPoint);
  // Hears every recogniser's every report, after the handlers it went to, for as long as
  // the subscription is held. Main thread only.
  [[nodiscard]] static bind::Subscription ObserveAll(std::function<void(const Gesture&)> observer);

  // What this recogniser's class recognises; its gestures carry it.
  GestureKind kind() const { return kind_; }

  void OnEnable() override;
  void OnDisable() override { subscription_.reset(); }

 protected:
  GestureRecognizer(std::string event, GestureKind kind) : eventName(std::move(event)), kind_(kind) {}
  GestureRecognizer(const GestureRecognizer& other)
      : Behaviour(other), eventName(other.eventName), sendToSelection(other.sendToSelection), kind_(other.kind_) {}

  virtual void OnTouches(const std::vector<Touch>& touches) = 0;
  // A gesture with the recogniser's event name and kind, and the pick at its start point.
  Gesture Begin(Vector2 startPosition) const;
  // To the handlers, then to the observers.
  void Send(const Gesture& gesture);
  float now() const;

 private:
  GestureKind kind_;
  bind::Subscription subscription_;
};

class TapRecognizer : public GestureRecognizer {
 public:
  TapRecognizer() : GestureRecognizer("OnTap", GestureKind::Tap) {}
  // 0: every tap reports with the run's count so far; n: the n-th tap of a run reports.
  int requiredTaps = 0;
  // Seconds between taps of one run, and pixels the taps of a run may lie apart.
  float maxDelayBetweenTaps = 0.25f;
  float moveTolerance = 20.0f;
  // Longest press that still counts as a tap (0: no limit).
  float maxDuration = 0.0f;

  // The time of the last tap; inside OnTap the previous tap's (so handlers can measure
  // the gap). Negative infinity before the first tap.
  float LastTapTime() const { return lastTapTime_; }

 protected:
  void OnTouches(const std::vector<Touch>& touches) override;

 private:
  int finger_ = -1;
  Vector2 pressPosition_;
  float pressTime_ = 0.0f;
  bool moved_ = false;
  int runCount_ = 0;
  Vector2 runPosition_;
  float lastTapTime_ = -std::numeric_limits<float>::infinity();
};

class DragRecognizer : public GestureRecognizer {
 public:
  DragRecognizer() : GestureRecognizer("OnDrag", GestureKind::Drag) {}
  explicit DragRecognizer(std::string event) : GestureRecognizer(std::move(event), GestureKind::Drag) {}
  // Fingers the drag needs, exactly.
  int fingers = 1;
  // Pixels the fingers move before the drag starts.
  float moveTolerance = 5.0f;
  // The scene's recogniser settings, kept as state: this recognition runs each
  // recogniser on its own and measures a drag at the fingers' centre, so none of them
  // changes what is reported.
  bool exclusive = false;
  int maxSimultaneousGestures = 0;  // 0: no limit
  bool requireSameDirection = true;

 protected:
  void OnTouches(const std::vector<Touch>& touches) override;

 private:
  bool active_ = false;
  bool pressed_ = false;
  Gesture gesture_;
  Vector2 last_;
};

class PinchRecognizer : public GestureRecognizer {
 public:
  PinchRecognizer() : GestureRecognizer("OnPinch", GestureKind::Pinch) {}
  // Pixels the gap changes before the pinch starts.
  float minDelta = 5.0f;

 protected:
  void OnTouches(const std::vector<Touch>& touches) override;

 private:
  bool active_ = false;
  bool pressed_ = false;
  float startGap_ = 0.0f;
  Gesture gesture_;
};

class SwipeRecognizer : public GestureRecognizer {
 public:
  SwipeRecognizer() : GestureRecognizer("OnSwipe", GestureKind::Swipe) {}
  // Pixels the finger must travel, and the longest stroke in seconds.
  float minDistance = 50.0f;
  float maxDuration = 0.5f;
  // Degrees a stroke may lie off its axis and still count in that direction.
  float directionTolerance = 30.0f;

  // The direction of a stroke, None when it lies between the axes.
  static SwipeDirection DirectionOf(Vector2 move, float toleranceDegrees);

 protected:
  void OnTouches(const std::vector<Touch>& touches) override;

 private:
  int finger_ = -1;
  Vector2 pressPosition_;
  float pressTime_ = 0.0f;
};

class FingerEvents : public GestureRecognizer {
 public:
  FingerEvents() : GestureRecognizer("OnFingerDown", GestureKind::Finger) {}
  std::string upEventName = "OnFingerUp";

 protected:
  void OnTouches(const std::vector<Touch>& touches) override;
};

// The recogniser of kind T on the object with that event name; one is added (with the
// name) when there is none.
template <class T>
T& EnsureGesture(GameObject& object, std::string_view eventName) {
  for (T* recognizer : object.GetComponents<T>()) {
    if (recognizer->eventName == eventName) return *recognizer;
  }
  T& added = object.AddComponent<T>();
  added.eventName = std::string(eventName);
  return added;
}

}  // namespace plat
