#pragma once
// A component found by child path, for views that wire their widgets in Awake.
#include <string_view>

#include "platform/core/GameObject.h"

namespace plat {

// The first T on the object at the path below root (FindChild); null when the object or
// the component is missing.
template <class T>
T* FindChildComponent(const GameObject& root, std::string_view path) {
  GameObject* child = root.FindChild(path);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace plat
