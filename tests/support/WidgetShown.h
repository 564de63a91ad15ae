#pragma once
// Whether an object is shown as the visibility bindings show it: active with its
// widget drawn; the second form looks the object up by its path under a row or panel.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace testing_support {

inline bool widgetShown(const plat::GameObject* object) {
  const auto* widget = object ? object->GetComponent<plat::ui::Widget>() : nullptr;
  return widget && widget->isVisible();
}

inline bool widgetShown(const plat::GameObject* under, std::string_view path) {
  return widgetShown(under ? under->FindChild(path) : nullptr);
}

}  // namespace testing_support
