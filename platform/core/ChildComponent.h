#pragma once
// A component found by child path, for views that wire their widgets in Awake.
#include <string_view>
#include <typeinfo>

#include "platform/core/Diagnostics.h"
#include "platform/core/GameObject.h"
#include "platform/core/LookupMisses.h"
#include "platform/core/SourcePlace.h"

namespace plat {

// The first T on the object at the path below root (FindChild); null when the object or
// the component is missing. Either miss is counted as the caller's (core/LookupMisses.h):
// a child there without a T as a component miss named "path:T".
template <class T>
T* FindChildComponent(const GameObject& root, std::string_view path,
                      const plat::SourcePlace& where = plat::SourcePlace::here()) {
  GameObject* child = root.FindChild(path, where);
  if (!child) return nullptr;
  T* found = child->GetComponent<T>();
  if (!found && lookups::Enabled()) {
    lookups::Record(lookups::Kind::Component, std::string(path) + ":" + typeName(typeid(T)), root.name(), where);
  }
  return found;
}

}  // namespace plat
