#pragma once
// UiRoot: the top of a UI tree. It scales its object so that the screen is
// manualHeight UI units high for a camera of orthographic size 1 below it: widget
// sizes and positions are then in those units whatever the screen's pixels.
// manualWidth is the width the layout is made for: screens that place things at the
// screen's edge read it; the scale follows the height alone.
#include "platform/core/Behaviour.h"

namespace plat::ui {

class UiRoot : public Behaviour {
 public:
  int manualHeight() const { return manualHeight_; }
  // A height below 1 is refused with a warning.
  void setManualHeight(int height);
  int manualWidth() const { return manualWidth_; }
  // A width below 1 is refused with a warning.
  void setManualWidth(int width);
  // Screen pixels per UI unit.
  float pixelsPerUnit() const;

  void Awake() override;
  // Applies the scale now.
  void UpdateScale();

 private:
  int manualHeight_ = 640;
  int manualWidth_ = 960;
};

}  // namespace plat::ui
