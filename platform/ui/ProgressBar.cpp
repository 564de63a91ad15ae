/*
 * Keeps a value from 0 to 1 and shows it by filling or resizing the foreground and placing the
 * thumb along the track. A new value is clamped, snapped, stored, shown and then announced, so
 * once the bar is awake listeners find the widgets up to date. The slider projects the current
 * touch onto its track and sends the result through the same setter.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"

namespace plat::ui {

bool ProgressBar::vertical() const {
  return fillDirection == BarDirection::BottomToTop || fillDirection == BarDirection::TopToBottom;
}

bool ProgressBar::inverted() const {
  return fillDirection == BarDirection::RightToLeft || fillDirection == BarDirection::TopToBottom;
}

void ProgressBar::setValue(float value) {
  // NaN would pass through clamp and never equal the stored value, so it is replaced first.
  if (std::isnan(value)) value = 0.0f;
  value = std::clamp(value, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    // n steps have n - 1 gaps: with 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5.
    const float steps = static_cast<float>(numberOfSteps - 1);
    value = std::round(value * steps) / steps;
  }
  if (value == value_) return;
  value_ = value;
  ForceUpdate();
  onChange.emit(value_);
}

void ProgressBar::ForceUpdate() {
  // Before waking, the widgets it drives may not have their sizes yet.
  if (!woke_) return;
  Widget* foreground = foregroundWidget.get();
  if (auto* sprite = dynamic_cast<Sprite*>(foreground); sprite && sprite->type == SpriteType::Filled) {
    sprite->setFillAmount(value_);
    sprite->invert = inverted();
  } else if (foreground) {
    // Measured before the first resize, since afterwards the widget's size already reflects the
    // value. This covers a foreground assigned after waking; -1 means not measured yet.
    if (fullSize_ < 0) fullSize_ = vertical() ? foreground->height : foreground->width;
    const int size = static_cast<int>(std::lround(static_cast<float>(fullSize_) * value_));
    (vertical() ? foreground->height : foreground->width) = size;
  }
  GameObject* knob = thumb.get();
  Widget* track = backgroundWidget.get() ? backgroundWidget.get() : foreground;
  if (knob && track) {
    const std::array<Vector3, 4> corners = track->worldCorners();
    // The ends below run left to right or bottom to top, so an inverted bar at 0.2 puts its thumb
    // at 0.8.
    const float t = inverted() ? 1.0f - value_ : value_;
    const Vector3 start = vertical() ? Vector3::Lerp(corners[0], corners[3], 0.5f) : Vector3::Lerp(corners[0], corners[1], 0.5f);
    const Vector3 end = vertical() ? Vector3::Lerp(corners[1], corners[2], 0.5f) : Vector3::Lerp(corners[3], corners[2], 0.5f);
    knob->transform().setPosition(Vector3::Lerp(start, end, t));
  }
}

void ProgressBar::Awake() {
  // Must come before ForceUpdate, which does nothing until it is set. A value set earlier was
  // stored and announced, and is first shown here.
  woke_ = true;
  if (Widget* foreground = foregroundWidget.get()) fullSize_ = vertical() ? foreground->height : foreground->width;
  ForceUpdate();
}

void ProgressBar::RemapReferences(const CloneMap& map) {
  map.Remap(foregroundWidget);
  map.Remap(backgroundWidget);
  map.Remap(thumb);
}

float Slider::ValueAtScreenPoint(Vector2 screenPoint) const {
  const Widget* track = backgroundWidget.get() ? backgroundWidget.get() : foregroundWidget.get();
  const UiCamera* camera = UiCamera::current();
  // Giving back the current value makes the following setValue change nothing.
  if (!track || !camera) return value();
  const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
  const Vector3 local = track->transform().InverseTransformPoint(world);
  const std::array<Vector3, 4> corners = track->localCorners();
  // Measured in the track's own space, from its low edge: x = 50 on a track from -100 to 100 gives
  // 150 / 200 = 0.75. The lower limit on the length avoids dividing by zero.
  float t = vertical() ? (local.y - corners[0].y) / std::max(1e-6f, corners[1].y - corners[0].y)
                       : (local.x - corners[0].x) / std::max(1e-6f, corners[3].x - corners[0].x);
  t = std::clamp(t, 0.0f, 1.0f);
  return inverted() ? 1.0f - t : t;
}

void Slider::OnUiPress(bool pressed) {
  if (!pressed) return;
  if (const TouchRecord* touch = UiCamera::currentTouch()) setValue(ValueAtScreenPoint(touch->position));
}

void Slider::OnUiDrag(Vector2) {
  // Uses the touch's position, not the summed deltas, so a finger that went past the end and
  // returns does not leave the value shifted.
  if (const TouchRecord* touch = UiCamera::currentTouch()) setValue(ValueAtScreenPoint(touch->position));
}

void Slider::OnUiDragEnd() { onDragFinished.emit(value()); }

}  // namespace plat::ui
