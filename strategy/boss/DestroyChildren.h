#pragma once
// Destroys every child of an object (deferred as plat::Destroy is); the object stays.
#include <cstddef>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

inline void DestroyChildren(plat::GameObject& parent) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    if (plat::GameObject* child = parent.GetChild(i); child && !child->destroying()) plat::Destroy(*child);
  }
}
