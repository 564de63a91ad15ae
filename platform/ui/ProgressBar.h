#pragma once
// ProgressBar: a value from 0 to 1 shown by a foreground widget: a filled sprite shows
// it as its fill, any other widget as its width (or height) against its full size.
// Slider: a progress bar the player sets by pressing or dragging on it.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Event.h"
#include "platform/ui/UiEvents.h"

namespace plat::ui {

class Widget;

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ProgressBar : public Behaviour {
 public:
  Ref<Widget> foregroundWidget;
  Ref<Widget> backgroundWidget;
  Ref<GameObject> thumb;
  BarDirection fillDirection = BarDirection::LeftToRight;
  // 0 or 1: any value; n > 1: values snap to n evenly spaced steps.
  int numberOfSteps = 0;
  // Raised after every change of the value.
  Event<float> onChange;

  float value() const { return value_; }
  // Clamped to 0..1 (NaN counts as 0) and snapped to the steps.
  void setValue(float value);
  // Shows the value on the foreground widget and the thumb.
  void ForceUpdate();

  void Awake() override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  bool vertical() const;
  bool inverted() const;

 private:
  float value_ = 1.0f;
  int fullSize_ = -1;
  bool woke_ = false;
};

class Slider : public ProgressBar, public UiEventHandler {
 public:
  // Raised with the value when the player lets go after dragging; onChange still
  // fires on every change, programmatic sets included.
  Event<float> onDragFinished;

  // The value at a screen point over the bar's background (or foreground) widget.
  float ValueAtScreenPoint(Vector2 screenPoint) const;

  void OnUiPress(bool pressed) override;
  void OnUiDrag(Vector2 delta) override;
  void OnUiDragEnd() override;
};

}  // namespace plat::ui
