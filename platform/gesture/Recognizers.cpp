/*
 * Turns batches of touches into tap, drag, pinch, swipe and finger gestures. OnEnable subscribes
 * to the UI runtime, whose batches reach the OnTouches of each recogniser class; that method keeps
 * its state between batches, builds a gesture with Begin, which also picks the object under the
 * start point, and delivers it with Send. A negative finger_ means that no finger is being
 * followed. The picker, the pick camera and the observers are shared by all recognisers in the
 * process.
 */
#include "platform/gesture/Recognizers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRuntime.h"

namespace plat {

namespace {

// The main-camera pick: the nearest collider the ray meets, on the default cast layers.
std::optional<GesturePick> physicsPick(const Ray& ray) {
  phys::RaycastHit hit;
  if (!phys::Physics::Raycast(ray, hit) || !hit.collider) return std::nullopt;
  return GesturePick{hit.collider->gameObject(), hit.point};
}

GesturePicker& picker() {
  // A function-local static is built on first use, so callers do not depend on the order in which
  // statics are initialised.
  static GesturePicker hook = physicsPick;
  return hook;
}

bind::Signal<const Gesture&>& observers() {
  static bind::Signal<const Gesture&> signal;
  return signal;
}

Ref<Camera>& pickCamera() {
  static Ref<Camera> camera;
  return camera;
}

// A touch that ended or was cancelled is still in its batch but no longer counts as a finger on
// the screen.
bool isDown(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

const Touch* findFinger(const std::vector<Touch>& touches, int fingerId) {
  for (const Touch& touch : touches) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

// The first finger that went down in this batch, or none.
const Touch* firstPress(const std::vector<Touch>& touches) {
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began) return &touch;
  }
  return nullptr;
}

// The pointers lead into the batch, so they must not be kept after OnTouches returns.
std::vector<const Touch*> fingersDown(const std::vector<Touch>& touches) {
  std::vector<const Touch*> down;
  for (const Touch& touch : touches) {
    if (isDown(touch)) down.push_back(&touch);
  }
  return down;
}

Vector2 centreOf(const std::vector<const Touch*>& touches) {
  Vector2 sum;
  for (const Touch* touch : touches) sum += touch->position;
  // An empty list gives the zero vector instead of a division by zero.
  return touches.empty() ? sum : sum / static_cast<float>(touches.size());
}

}  // namespace

// An empty hook brings the physics pick back.
void GestureRecognizer::setPicker(GesturePicker hook) { picker() = hook ? std::move(hook) : GesturePicker(physicsPick); }

void GestureRecognizer::setPickCamera(Camera* camera) { pickCamera() = Ref<Camera>(camera); }

Camera* GestureRecognizer::PickCamera() {
  // The camera is held through a Ref; when that yields none, the main camera serves.
  if (Camera* camera = pickCamera().get()) return camera;
  return Camera::main();
}

std::optional<GesturePick> GestureRecognizer::Pick(Vector2 screenPoint) {
  Camera* camera = PickCamera();
  if (!camera || !picker()) return std::nullopt;
  return picker()(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}));
}

bind::Subscription GestureRecognizer::ObserveAll(std::function<void(const Gesture&)> observer) {
  return observers().connect(std::move(observer));
}

void GestureRecognizer::OnEnable() {
  ui::UiRuntime* runtime = ui::UiRuntime::current();
  if (!runtime) {
    log::warning("Gesture recogniser " + eventName + " on " + gameObject().name() + " hears nothing: no UI runtime");
    return;
  }
  subscription_ = runtime->onGestureTouches([this](const std::vector<Touch>& touches) { OnTouches(touches); });
}

// Phase, finger count and finger id keep the Gesture defaults, so callers set those that differ.
// Without a pick, selection stays empty.
Gesture GestureRecognizer::Begin(Vector2 startPosition) const {
  Gesture gesture;
  gesture.eventName = eventName;
  gesture.kind = kind_;
  gesture.startPosition = startPosition;
  gesture.position = startPosition;
  if (std::optional<GesturePick> pick = Pick(startPosition)) {
    gesture.selection = pick->object;
    gesture.hitPoint = pick->point;
  }
  return gesture;
}

void GestureRecognizer::Send(const Gesture& gesture) {
  GameObject* target = &gameObject();
  if (sendToSelection) {
    // The selection is looked up again at each send; if it no longer resolves, the recogniser's
    // own object gets the gesture.
    if (GameObject* selected = gesture.selection.get()) target = selected;
  }
  target->SendGesture(gesture.eventName, gesture);
  // A handler that destroyed this recogniser leaves its memory (and gesture_) until the frame ends.
  observers().emit(gesture);
}

float GestureRecognizer::now() const { return engine().time().time(); }

// Follows one finger from press to release and counts quick taps near each other as a run. Other
// fingers are ignored meanwhile.
void TapRecognizer::OnTouches(const std::vector<Touch>& touches) {
  if (finger_ < 0) {
    const Touch* press = firstPress(touches);
    if (!press) return;
    finger_ = press->fingerId;
    pressPosition_ = press->position;
    pressTime_ = now();
    moved_ = false;
  }
  const Touch* touch = findFinger(touches, finger_);
  // A finger missing from the batch or cancelled drops the press without a report, leaving the
  // recogniser ready for the next one.
  if (!touch || touch->phase == TouchPhase::Canceled) {
    finger_ = -1;
    return;
  }
  // The flag stays set: a finger that strays past the tolerance and comes back is still no tap.
  if (Vector2::Distance(touch->position, pressPosition_) > moveTolerance) moved_ = true;
  if (touch->phase != TouchPhase::Ended) return;
  finger_ = -1;
  const float time = now();
  if (moved_ || (maxDuration > 0.0f && time - pressTime_ > maxDuration)) return;
  // The delay runs from release to release, and the distance is measured from the previous tap of
  // the run, since runPosition_ moves along with each one.
  const bool continuesRun = runCount_ > 0 && time - lastTapTime_ <= maxDelayBetweenTaps &&
                            Vector2::Distance(pressPosition_, runPosition_) <= moveTolerance;
  runCount_ = continuesRun ? runCount_ + 1 : 1;
  runPosition_ = pressPosition_;
  Gesture gesture = Begin(pressPosition_);
  gesture.taps = runCount_;
  gesture.fingerId = touch->fingerId;
  // With requiredTaps at 2, the first tap reports nothing, the second reports taps = 2 and resets
  // the run, and a third starts again at 1. At zero or less, every tap is reported with its count.
  const bool reports = requiredTaps <= 0 || runCount_ == requiredTaps;
  if (requiredTaps > 0 && runCount_ >= requiredTaps) runCount_ = 0;
  // Handlers read the previous tap's time; this tap's is kept after they ran.
  if (reports) Send(gesture);
  lastTapTime_ = time;
}

// pressed_ means the right number of fingers is down and the origin is set; active_ means the drag
// passed the tolerance and Started was sent. Ended is sent only for an active drag.
void DragRecognizer::OnTouches(const std::vector<Touch>& touches) {
  const std::vector<const Touch*> down = fingersDown(touches);
  // The count must match exactly, so an extra finger ends a drag just as a lifted one does.
  const bool held = static_cast<int>(down.size()) == fingers;
  if (!held) {
    if (active_) {
      gesture_.phase = GesturePhase::Ended;
      gesture_.deltaMove = Vector2{};
      Send(gesture_);
    }
    active_ = false;
    pressed_ = false;
    return;
  }
  const Vector2 centre = centreOf(down);
  if (!pressed_) {
    pressed_ = true;
    // The first batch with the right fingers only sets the origin. The object is picked here once,
    // and later reports carry the same selection.
    gesture_ = Begin(centre);
    gesture_.fingerCount = fingers;
    gesture_.fingerId = down.front()->fingerId;
    last_ = centre;
    return;
  }
  const Vector2 delta = centre - last_;
  last_ = centre;
  gesture_.position = centre;
  gesture_.totalMove = centre - gesture_.startPosition;
  if (!active_) {
    if (gesture_.totalMove.magnitude() <= moveTolerance) return;
    active_ = true;
    gesture_.phase = GesturePhase::Started;
    // The first report carries the whole way from the origin, including what the tolerance held
    // back, so the deltaMove values add up to totalMove.
    gesture_.deltaMove = gesture_.totalMove;
    Send(gesture_);
    return;
  }
  if (delta.sqrMagnitude() == 0.0f) return;
  gesture_.phase = GesturePhase::Updated;
  gesture_.deltaMove = delta;
  Send(gesture_);
}

// Works as the drag does, but on the gap between exactly two fingers. With minDelta at 10 and a
// start gap of 200, a gap of 208 sends nothing, 215 sends Started with delta 15, and 220 sends
// Updated with delta 5.
void PinchRecognizer::OnTouches(const std::vector<Touch>& touches) {
  const std::vector<const Touch*> down = fingersDown(touches);
  if (down.size() != 2) {
    if (active_) {
      gesture_.phase = GesturePhase::Ended;
      gesture_.delta = 0.0f;
      Send(gesture_);
    }
    active_ = false;
    pressed_ = false;
    return;
  }
  const float gap = Vector2::Distance(down[0]->position, down[1]->position);
  const Vector2 centre = centreOf(down);
  if (!pressed_) {
    pressed_ = true;
    startGap_ = gap;
    gesture_ = Begin(centre);
    gesture_.fingerCount = 2;
    gesture_.fingerId = down.front()->fingerId;
    gesture_.gap = gap;
    return;
  }
  // gesture_.gap holds the gap last reported, or the starting gap before any report.
  const float delta = gap - gesture_.gap;
  gesture_.position = centre;
  if (!active_) {
    if (std::fabs(gap - startGap_) <= minDelta) return;
    active_ = true;
    gesture_.phase = GesturePhase::Started;
    gesture_.delta = gap - startGap_;
    gesture_.gap = gap;
    Send(gesture_);
    return;
  }
  // Two fingers that move together keep their gap, and so cause no report.
  if (delta == 0.0f) return;
  gesture_.phase = GesturePhase::Updated;
  gesture_.delta = delta;
  gesture_.gap = gap;
  Send(gesture_);
}

SwipeDirection SwipeRecognizer::DirectionOf(Vector2 move, float toleranceDegrees) {
  if (move.sqrMagnitude() == 0.0f) return SwipeDirection::None;
  // The clamp to 45 degrees keeps the horizontal and vertical sectors from overlapping. At 30
  // degrees the factor is about 0.577: a move of (100, 50) is Right because 50 is under 57.7,
  // while (100, 70) fits neither axis and gives None.
  const float tolerance = std::tan(std::clamp(toleranceDegrees, 0.0f, 45.0f) * 3.14159265f / 180.0f);
  const float ax = std::fabs(move.x);
  const float ay = std::fabs(move.y);
  if (ay <= ax * tolerance) return move.x < 0.0f ? SwipeDirection::Left : SwipeDirection::Right;
  if (ax <= ay * tolerance) return move.y < 0.0f ? SwipeDirection::Down : SwipeDirection::Up;
  return SwipeDirection::None;
}

// Judges a stroke only by its two ends and its duration; the path between them is not looked at.
void SwipeRecognizer::OnTouches(const std::vector<Touch>& touches) {
  if (finger_ < 0) {
    if (const Touch* press = firstPress(touches)) {
      finger_ = press->fingerId;
      pressPosition_ = press->position;
      pressTime_ = now();
    }
    // The batch with the press only records it; a release is looked for from the next batch on.
    return;
  }
  const Touch* touch = findFinger(touches, finger_);
  if (!touch || touch->phase == TouchPhase::Canceled) {
    finger_ = -1;
    return;
  }
  if (touch->phase != TouchPhase::Ended) return;
  finger_ = -1;
  const Vector2 move = touch->position - pressPosition_;
  if (move.magnitude() < minDistance || now() - pressTime_ > maxDuration) return;
  Gesture gesture = Begin(pressPosition_);
  gesture.phase = GesturePhase::Ended;
  gesture.position = touch->position;
  gesture.totalMove = move;
  gesture.fingerId = touch->fingerId;
  // A stroke too slanted for the tolerance is still sent, with direction None.
  gesture.direction = DirectionOf(move, directionTolerance);
  Send(gesture);
}

void FingerEvents::OnTouches(const std::vector<Touch>& touches) {
  for (const Touch& touch : touches) {
    const bool began = touch.phase == TouchPhase::Began;
    // Only presses and lifts are reported; a cancelled touch counts as a lift.
    if (!began && isDown(touch)) continue;
    // The pick is made at the touch's present position, so a lift selects what lies under the
    // finger then, not what was pressed.
    Gesture gesture = Begin(touch.position);
    // Replaces the name that Begin filled in, since lifts go out under a name of their own.
    gesture.eventName = began ? eventName : upEventName;
    gesture.phase = began ? GesturePhase::Started : GesturePhase::Ended;
    gesture.fingerId = touch.fingerId;
    Send(gesture);
    // A handler may have detached or destroyed this recogniser during Send; the rest of the batch
    // is then left unreported.
    if (!attached() || destroying()) return;
  }
}

}  // namespace plat
