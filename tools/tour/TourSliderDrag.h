#pragma once
// A player's drag on a slider of the running client, through the platform's touch path:
// the finger put down at the start of the slider's track, drawn along it to the point of
// the value asked for, and lifted, so that the slider takes the value as it is dragged and
// reports the drag's end. Main thread.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRuntime.h"
#include "platform/ui/Widget.h"
#include "tools/tour/TourTap.h"

namespace client_road {

// The moves between the finger's press and its lift: enough to pass any drag threshold.
inline constexpr int kDragMoves = 4;

// Drags the shown slider at the path below the root to the value (0 to 1); why not, when
// the slider cannot be dragged (none there, hidden or covered, no track, no touch path).
inline std::optional<std::string> DragSlider(plat::GameObject& root, const std::string& path, float value) {
  plat::GameObject* object = root.FindChild(path);
  plat::ui::Slider* slider = object ? object->GetComponentIfAny<plat::ui::Slider>() : nullptr;
  if (!slider) return "no slider there";
  plat::Vector2 point;
  if (std::optional<std::string> why = Unreachable(*object, point)) return why;
  const plat::ui::Widget* track = slider->backgroundWidget ? slider->backgroundWidget.get() : slider->foregroundWidget.get();
  const plat::ui::UiCamera* camera = plat::ui::UiCamera::FindCameraFor(*object);
  plat::ui::UiRuntime* runtime = plat::ui::UiRuntime::current();
  if (!track || !camera || !runtime) return "no track or no touch path to drag it";
  // The track's two ends along its middle, across and up; the one whose values differ is
  // the way the slider runs (either way round).
  const std::array<plat::Vector3, 4> corners = track->worldCorners();
  const auto screen = [camera](const plat::Vector3& world) {
    const plat::Vector3 at = camera->WorldToScreenPoint(world);
    return plat::Vector2{at.x, at.y};
  };
  const auto middle = [](const plat::Vector3& a, const plat::Vector3& b) { return (a + b) * 0.5f; };
  plat::Vector2 from = screen(middle(corners[0], corners[1]));
  plat::Vector2 to = screen(middle(corners[2], corners[3]));
  if (std::fabs(slider->ValueAtScreenPoint(to) - slider->ValueAtScreenPoint(from)) < 0.5f) {
    from = screen(middle(corners[0], corners[3]));
    to = screen(middle(corners[1], corners[2]));
  }
  const float start = slider->ValueAtScreenPoint(from);
  const float span = slider->ValueAtScreenPoint(to) - start;
  if (std::fabs(span) < 0.5f) return "a track the slider's values do not run along";
  const float t = (value - start) / span;
  const plat::Vector2 target{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
  runtime->touches().Press(kTapFinger, from);
  for (int move = 1; move <= kDragMoves; ++move) {
    const float part = static_cast<float>(move) / kDragMoves;
    runtime->touches().Move(kTapFinger, {from.x + (target.x - from.x) * part, from.y + (target.y - from.y) * part});
  }
  runtime->touches().Release(kTapFinger);
  return std::nullopt;
}

}  // namespace client_road
