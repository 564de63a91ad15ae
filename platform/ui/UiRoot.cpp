/*
 * Keeps the layout size and derives the object's uniform scale from its height.
 */
#include "platform/ui/UiRoot.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Screen.h"

namespace plat::ui {

void UiRoot::setManualHeight(int height) {
  if (height < 1) {
    // The old height stays. Refusing values below 1 keeps both divisions by manualHeight_ away
    // from zero.
    log::warning(fmt::format("UiRoot: manual height {} refused", height));
    return;
  }
  manualHeight_ = height;
  UpdateScale();
}

void UiRoot::setManualWidth(int width) {
  if (width < 1) {
    log::warning(fmt::format("UiRoot: manual width {} refused", width));
    return;
  }
  manualWidth_ = width;
}

float UiRoot::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / static_cast<float>(manualHeight_); }

void UiRoot::Awake() { UpdateScale(); }

void UiRoot::UpdateScale() {
  // An orthographic size of 1 shows 2 world units of height: at 640 the scale is 0.003125, and 640
  // units span exactly 2.
  const float s = 2.0f / static_cast<float>(manualHeight_);
  transform().setLocalScale({s, s, s});
}

}  // namespace plat::ui
