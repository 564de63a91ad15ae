#pragma once
// The component T on the child of root at path ("A/B/C"), as a handle that is
// empty when the child or the component is missing.
#include <string_view>

#include "platform/core/GameObject.h"

template <class T>
plat::Ref<T> ComponentAt(plat::GameObject& root, std::string_view path) {
  plat::GameObject* child = root.FindChild(path);
  return plat::Ref<T>(child ? child->template GetComponent<T>() : nullptr);
}
