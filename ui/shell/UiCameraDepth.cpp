/*
 * Captures the UI camera's depth and writes it back later.
 */
#include "ui/shell/UiCameraDepth.h"

void UiCameraDepth::FindUiCamera() { _uicamera = plat::ui::UiCamera::FindCameraForLayer(kUiLayer); }

void UiCameraDepth::RememberDepth() {
  const plat::ui::UiCamera* camera = _uicamera.get();
  // The cast drops the fraction, so a depth of 0.5 also becomes 80.
  const int depth = camera ? static_cast<int>(camera->depth) : 0;
  uiCameraDepth = depth == 0 ? kDefaultDepth : depth;
}

void UiCameraDepth::RestoreDepth() const {
  if (plat::ui::UiCamera* camera = _uicamera.get()) camera->depth = static_cast<float>(uiCameraDepth);
}
