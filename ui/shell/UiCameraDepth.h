#pragma once
// The UI camera depth the shared dialogs give back when they hide: the camera
// that renders the UI layer, found when the dialog wakes, and the depth
// remembered from it (80 until remembered, or when the camera reads 0).
#include "platform/core/Ref.h"
#include "platform/ui/UiCamera.h"

class UiCameraDepth {
 public:
  static constexpr int kUiLayer = 8;
  static constexpr int kDefaultDepth = 80;

  plat::Ref<plat::ui::UiCamera> _uicamera;
  int uiCameraDepth = kDefaultDepth;

  // Finds the camera that renders the UI layer.
  void FindUiCamera();
  // Remembers the found camera's depth as a whole number.
  void RememberDepth();
  // Gives the camera the remembered depth; nothing without a camera.
  void RestoreDepth() const;
};
