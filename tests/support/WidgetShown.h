#pragma once
// Whether an object is shown as the visibility bindings show it: active with its
// widget drawn; the second form looks the object up by its path under a row or panel.
// And the component of the object at a path under a row or panel, or null.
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

template <class T>
const T* componentAt(const plat::GameObject* under, std::string_view path) {
  const plat::GameObject* object = under ? under->FindChild(path) : nullptr;
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace testing_support
