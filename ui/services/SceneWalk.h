#pragma once
// Walks over an object and its active descendants.
#include <vector>

#include "platform/core/GameObject.h"

// The components of type T on the object and its active descendants, depth first.
template <class T>
std::vector<T*> ComponentsInActiveTree(const plat::GameObject& object) {
  std::vector<T*> found;
  auto walk = [&](auto& self, const plat::GameObject& node) -> void {
    for (T* component : node.GetComponents<T>()) found.push_back(component);
    for (std::size_t i = 0; i < node.childCount(); ++i) {
      const plat::GameObject* child = node.GetChild(i);
      if (child && !child->destroying() && child->activeInHierarchy()) self(self, *child);
    }
  };
  walk(walk, object);
  return found;
}
