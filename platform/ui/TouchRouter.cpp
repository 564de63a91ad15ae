/*
 * Turns the raw touches of each frame into hover, press, drag, drop, tooltip and click events for
 * the objects under the fingers. Process matches touches to records by finger id and passes them
 * through begin, move and end, which all call track to find the object now below the finger. Drags
 * and the release go to the object that was pressed, even after the finger has left it, while
 * hover and drop follow the object currently below. Delivering publishes the camera and touch in
 * the shared event state while handlers run.
 */
#include "platform/ui/TouchRouter.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/UiEventDelivery.h"
#include "platform/ui/UiEventState.h"

namespace plat::ui {

namespace {

// Marks the camera and touch being delivered for the length of one step.
class Delivering {
 public:
  // The destructor clears currentCamera and currentTouch but leaves lastEventCamera, so the last
  // camera stays known between steps. It does not restore earlier values, so two of these must not
  // overlap.
  Delivering(UiCamera* camera, const TouchRecord& record) : state_(detail::eventState()) {
    state_.currentCamera = Ref<UiCamera>(camera);
    if (camera) state_.lastEventCamera = state_.currentCamera;
    state_.currentTouch = &record;
  }
  ~Delivering() {
    state_.currentCamera.reset();
    state_.currentTouch = nullptr;
  }
  Delivering(const Delivering&) = delete;
  Delivering& operator=(const Delivering&) = delete;

 private:
  detail::UiEventState& state_;
};

// Looks the target up at each send, so an object destroyed by an earlier handler is skipped.
void send(const Ref<GameObject>& target, std::string_view event, const std::function<void(UiEventHandler&)>& call) {
  if (GameObject* object = target.get()) detail::Deliver(*object, event, call);
}

void runHook(const UiCamera::TouchHook& hook, const TouchRecord& record) {
  if (!hook) return;
  UiCamera::TouchHook call = hook;
  call(record);
}

}  // namespace

TouchRouter::~TouchRouter() {
  detail::UiEventState& state = detail::eventState();
  state.hovered.reset();
  state.selected.reset();
  state.currentCamera.reset();
  state.lastEventCamera.reset();
  state.currentTouch = nullptr;
}

void TouchRouter::Process(Engine& engine) {
  const float now = engine.time().realtimeSinceStartup();
  std::vector<int> seen;
  // A copy: handlers may change the input.
  const std::vector<Touch> touches = engine.input().touches();
  for (const Touch& touch : touches) {
    seen.push_back(touch.fingerId);
    auto found = touches_.find(touch.fingerId);
    if (found == touches_.end()) {
      if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
      begin(touch, now);
      continue;
    }
    if (touch.phase == TouchPhase::Began) {
      // A new press on a finger we still track: the old one ended unseen.
      end(found->second, true, now);
      begin(touch, now);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      // The final position is delivered as movement first, so a drag gets its last step before the
      // drag end.
      move(found->second, touch, now);
      end(found->second, touch.phase == TouchPhase::Canceled, now);
    } else {
      move(found->second, touch, now);
    }
  }
  // Fingers that vanished from the input without an end.
  std::vector<int> lost;
  // Collected first because end erases from touches_, which would break this loop.
  for (const auto& [finger, record] : touches_) {
    if (std::find(seen.begin(), seen.end(), finger) == seen.end()) lost.push_back(finger);
  }
  for (int finger : lost) {
    auto found = touches_.find(finger);
    if (found != touches_.end()) end(found->second, true, now);
  }
}

UiCamera* TouchRouter::track(TouchRecord& record) {
  detail::UiEventState& state = detail::eventState();
  UiCamera* camera = nullptr;
  std::optional<UiHit> hit = UiCamera::RaycastAllCameras(record.position, &camera);
  // When the raycast names no camera, the current one supplies the world position and the caller's
  // thresholds.
  if (!camera) camera = UiCamera::current();
  state.lastTouchPosition = record.position;
  if (hit) {
    record.worldPosition = hit->point;
  } else if (camera) {
    record.worldPosition = camera->ScreenToWorldPoint({record.position.x, record.position.y, 0.0f});
  }
  state.lastWorldPosition = record.worldPosition;

  GameObject* now = hit ? hit->object : nullptr;
  GameObject* before = record.current.get();
  // Hover is sent only on a change of object: the old one hears false, then the new one true.
  if (now != before) {
    Delivering delivering(camera, record);
    send(record.current, "hover", [](UiEventHandler& h) { h.OnUiHover(false); });
    record.current = Ref<GameObject>(now);
    state.hovered = record.current;
    send(record.current, "hover", [](UiEventHandler& h) { h.OnUiHover(true); });
  }
  return camera;
}

void TouchRouter::begin(const Touch& touch, float now) {
  TouchRecord& record = touches_[touch.fingerId];
  record = TouchRecord{};
  record.fingerId = touch.fingerId;
  record.position = touch.position;
  record.pressPosition = touch.position;
  record.pressTime = now;
  auto click = clickTimes_.find(touch.fingerId);
  // Time of this finger's previous click, 0 if none; clickTimes_ keeps it after the touch record
  // is erased.
  record.clickTime = click == clickTimes_.end() ? 0.0f : click->second;

  // Runs before Delivering is created, because a hover change inside track clears the current
  // camera and touch on its way out.
  UiCamera* camera = track(record);
  record.pressed = record.current;
  Delivering delivering(camera, record);
  UiCamera::SetSelectedObject(record.pressed.get());
  send(record.pressed, "press", [](UiEventHandler& h) { h.OnUiPress(true); });
}

void TouchRouter::move(TouchRecord& record, const Touch& touch, float now) {
  record.delta = touch.position - record.position;
  record.position = touch.position;
  UiCamera* camera = track(record);
  // A press that began on nothing still hovers but never drags or shows a tooltip.
  if (!record.pressed) return;
  Delivering delivering(camera, record);
  const float threshold = camera ? camera->dragThreshold : 10.0f;
  // With a threshold of 10, a press at x 100 that moves to 106 starts no drag; at 112 it starts
  // one and sends 12 at once, and a move to 115 then sends 3.
  if (!record.dragStarted && (record.position - record.pressPosition).magnitude() > threshold) {
    record.dragStarted = true;
    if (record.tooltipShown) {
      record.tooltipShown = false;
      send(record.pressed, "tooltip", [](UiEventHandler& h) { h.OnUiTooltip(false); });
    }
    send(record.pressed, "drag start", [](UiEventHandler& h) { h.OnUiDragStart(); });
    // The first drag carries the whole way from the press, so no movement is lost.
    const Vector2 travelled = record.position - record.pressPosition;
    send(record.pressed, "drag", [travelled](UiEventHandler& h) { h.OnUiDrag(travelled); });
    return;
  }
  if (record.dragStarted && (record.delta.x != 0.0f || record.delta.y != 0.0f)) {
    const Vector2 delta = record.delta;
    send(record.pressed, "drag", [delta](UiEventHandler& h) { h.OnUiDrag(delta); });
  }
  const float delay = camera ? camera->tooltipDelay : 1.0f;
  if (!record.dragStarted && !record.tooltipShown && now - record.pressTime >= delay) {
    record.tooltipShown = true;
    send(record.pressed, "tooltip", [](UiEventHandler& h) { h.OnUiTooltip(true); });
  }
}

// Closes whatever is still open: press, tooltip, drag and hover. A canceled touch gets the same
// closing events and only loses its click.
void TouchRouter::end(TouchRecord& record, bool canceled, float now) {
  const int finger = record.fingerId;
  UiCamera* camera = track(record);
  {
    Delivering delivering(camera, record);
    send(record.pressed, "press", [](UiEventHandler& h) { h.OnUiPress(false); });
    if (record.tooltipShown) send(record.pressed, "tooltip", [](UiEventHandler& h) { h.OnUiTooltip(false); });
    if (record.dragStarted) {
      GameObject* dragged = record.pressed.get();
      if (dragged && record.current && record.current.get() != dragged) {
        const Ref<GameObject> draggedRef(dragged);
        send(record.current, "drop", [draggedRef](UiEventHandler& h) {
          if (GameObject* still = draggedRef.get()) h.OnUiDrop(*still);
        });
      }
      send(record.pressed, "drag end", [](UiEventHandler& h) { h.OnUiDragEnd(); });
      runHook(detail::eventState().dragEndHook, record);
    } else if (!canceled && record.pressed && record.current.get() == record.pressed.get()) {
      send(record.pressed, "click", [](UiEventHandler& h) { h.OnUiClick(); });
      runHook(detail::eventState().clickHook, record);
      clickTimes_[finger] = now;
    }
    send(record.current, "hover", [](UiEventHandler& h) { h.OnUiHover(false); });
  }
  // Another finger may have set hovered since; its object then stays.
  if (detail::eventState().hovered.get() == record.current.get()) detail::eventState().hovered.reset();
  // Destroys record, so nothing may use it after this.
  touches_.erase(finger);
}

}  // namespace plat::ui
