#include "ui/services/scene/AdaptiveScreen.h"

#include <cmath>

#include "platform/ui/Screen.h"

namespace {

constexpr float kBaseFieldOfView = 60.0f;

// The reference height for a design of width x height: kept when the screen is at
// most that tall, else the height that keeps the design's width (halves to even).
std::int32_t referenceHeight(std::int32_t width, std::int32_t height) {
  const float screenWidth = static_cast<float>(plat::ui::Screen::width());
  const float screenHeight = static_cast<float>(plat::ui::Screen::height());
  if (width <= 0 || screenHeight / screenWidth <= static_cast<float>(height) / static_cast<float>(width)) return height;
  return static_cast<std::int32_t>(std::nearbyint(static_cast<float>(width) / screenWidth * screenHeight));
}

}  // namespace

void AdaptiveScreen2D::AdaptiveUI() {
  if (plat::ui::UiRoot* root = uiRoot.get()) root->setManualHeight(referenceHeight(960, 640));
}

void AdaptiveScreen3D::AdaptiveUI() {
  plat::ui::UiRoot* root = uiRoot.get();
  if (!root) return;
  root->setManualHeight(referenceHeight(ManualWidth, ManualHeight));
  if (plat::Camera* camera = camera3d.get()) {
    const std::int32_t quotient = ManualHeight != 0 ? root->manualHeight() / ManualHeight : 0;
    camera->fieldOfView = kBaseFieldOfView * static_cast<float>(quotient);
  }
}
