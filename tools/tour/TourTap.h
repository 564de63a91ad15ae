#pragma once
// A player's tap on a widget of the running client, through the platform's touch path:
// a press and a release (or a finger held there, Hold then Lift) over the centre of the
// widget's collider, injected for the next frames and routed by the UI cameras as a
// finger's would be. A widget the tap cannot
// reach (inactive, its collider off, a disabled button, no camera, covered by another
// widget) is not touched; why is said instead. A covered widget (the package's panels
// carry no laid-out sizes, so widgets overlap on a screen without art) can still be
// given the tap's events through the UI's own delivery (TapCovered). A panel's button may
// be tapped by its command (TapCommand). Main thread.
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEventDelivery.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiRuntime.h"
#include "platform/ui/binding/ClickCommandBinding.h"

namespace client_road {

inline constexpr const char* kCovered = "covered by";

// Why a tap cannot reach the object; nothing when it can, with the screen point to tap.
inline std::optional<std::string> Unreachable(const plat::GameObject& object, plat::Vector2& point) {
  if (!object.activeInHierarchy()) return "hidden";
  if (const auto* button = object.GetComponentIfAny<plat::ui::Button>(); button && !button->isEnabled()) {
    return "disabled";
  }
  const plat::ui::Collider* collider = object.GetComponentIfAny<plat::ui::Collider>();
  if (!collider) return "without a collider";
  if (!collider->isActiveAndEnabled()) return "with its collider off";
  const plat::ui::UiCamera* camera = plat::ui::UiCamera::FindCameraFor(object);
  if (!camera) return "seen by no camera that takes touches";
  const plat::Vector3 screen = camera->WorldToScreenPoint(collider->worldCenter());
  point = {screen.x, screen.y};
  const std::optional<plat::ui::UiHit> hit = plat::ui::UiCamera::RaycastAllCameras(point);
  if (!hit || hit->object != &object) {
    const std::string over = hit && hit->object ? hit->object->name() : std::string("nothing (clipped away)");
    return std::string(kCovered) + " \"" + over + "\"";
  }
  return std::nullopt;
}

// Where a tap on the world point lands on the screen under the camera; nothing (with why)
// when the point is behind the camera or off its screen. covered names the widget over
// the point, if one is.
inline std::optional<plat::Vector2> ScenePoint(const plat::Camera& lens, const plat::Vector3& world, std::string& why,
                                               std::string& covered) {
  covered.clear();
  const plat::Vector3 screen = lens.WorldToScreenPoint(world);
  const plat::Vector2 point{screen.x, screen.y};
  if (!(screen.z > 0.0f) || !lens.pixelRect().Contains(point)) {
    why = "off the screen";
    return std::nullopt;
  }
  if (plat::ui::UiCamera::IsOverUi(point)) {
    const std::optional<plat::ui::UiHit> hit = plat::ui::UiCamera::RaycastAllCameras(point);
    covered = hit && hit->object ? hit->object->name() : std::string("a widget");
  }
  return point;
}

inline constexpr int kTapFinger = 1;

// Queues a tap at the point on the running UI: pressed in the next frame, released in the
// one after. False when no UI runtime takes touches.
inline bool Tap(plat::Vector2 point) {
  plat::ui::UiRuntime* runtime = plat::ui::UiRuntime::current();
  if (!runtime) return false;
  runtime->touches().Press(kTapFinger, point);
  runtime->touches().Release(kTapFinger);
  return true;
}

// A finger put down at the point in the next frame and held there until Lift; false when
// no UI runtime takes touches.
inline bool Hold(plat::Vector2 point) {
  plat::ui::UiRuntime* runtime = plat::ui::UiRuntime::current();
  if (!runtime) return false;
  runtime->touches().Press(kTapFinger, point);
  return true;
}

// The held finger lifted in the next frame.
inline void Lift() {
  if (plat::ui::UiRuntime* runtime = plat::ui::UiRuntime::current()) runtime->touches().Release(kTapFinger);
}

// The events a routed tap gives the object it lands on (press, release, click), given
// to a covered object through the UI's delivery: its handlers run as for a tap, a
// throwing one logged as an exception.
inline void TapCovered(plat::GameObject& object) {
  using plat::ui::UiEventHandler;
  plat::ui::detail::Deliver(object, "press", [](UiEventHandler& h) { h.OnUiPress(true); });
  plat::ui::detail::Deliver(object, "press", [](UiEventHandler& h) { h.OnUiPress(false); });
  plat::ui::detail::Deliver(object, "click", [](UiEventHandler& h) { h.OnUiClick(); });
}

// Taps the widget, or gives a covered one the tap's events; why neither, when the tap
// cannot reach it otherwise (hidden, disabled, no collider, no camera, no touch path).
inline std::optional<std::string> TapReaching(plat::GameObject& object) {
  plat::Vector2 point;
  const std::optional<std::string> unreachable = Unreachable(object, point);
  if (!unreachable) return Tap(point) ? std::nullopt : std::optional<std::string>("no touch path to tap it");
  if (!unreachable->starts_with(kCovered)) return unreachable;
  TapCovered(object);
  return std::nullopt;
}

// Whether a shown button bound to the command below root takes a tap (a covered one
// included, as TapCommand gives it the tap's events).
inline bool CommandTappable(plat::GameObject& root, const std::string& command) {
  for (plat::ui::ClickCommandBinding* button : root.GetComponentsInChildren<plat::ui::ClickCommandBinding>(false)) {
    if (button->path != command) continue;
    plat::Vector2 point;
    const std::optional<std::string> why = Unreachable(button->gameObject(), point);
    if (!why || why->starts_with(kCovered)) return true;
  }
  return false;
}

// The button bound to the command below root, tapped as a player taps it (a covered one
// gets the tap's events through the UI's delivery); why not, when it cannot be.
inline std::optional<std::string> TapCommand(plat::GameObject& root, const std::string& command) {
  for (plat::ui::ClickCommandBinding* button : root.GetComponentsInChildren<plat::ui::ClickCommandBinding>(false)) {
    if (button->path != command) continue;
    if (const std::optional<std::string> why = TapReaching(button->gameObject())) return command + " " + *why;
    return std::nullopt;
  }
  return "no button of " + command;
}

}  // namespace client_road
