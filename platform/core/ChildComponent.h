#pragma once
// A component found by child path, for views that wire their widgets in Awake.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/SourcePlace.h"

namespace plat {

// The first T on the object at the path below root (FindChild); null when the object or
// the component is missing. Either miss is counted as the caller's (core/LookupMisses.h),
// the component's as GetComponent counts it.
template <class T>
T* FindChildComponent(const GameObject& root, std::string_view path,
                      const plat::SourcePlace& where = plat::SourcePlace::here()) {
  GameObject* child = root.FindChild(path, where);
  return child ? child->GetComponent<T>(where) : nullptr;
}

}  // namespace plat
