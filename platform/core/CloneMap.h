#pragma once
// Which copy Instantiate made of each object and component of the original tree.
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace plat {

class CloneMap {
 public:
  void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }
  // The copy of original, or null when original is outside the copied tree.
  Object* Find(const Object& original) const {
    auto it = copies_.find(&original);
    return it == copies_.end() ? nullptr : it->second;
  }
  template <class T>
  T* Find(const T& original) const {
    return static_cast<T*>(Find(static_cast<const Object&>(original)));
  }
  // Points a reference into the original tree at the copy; others stay as they are.
  template <class T>
  void Remap(Ref<T>& ref) const {
    if (T* target = ref.get()) {
      if (T* copy = Find(*target)) ref = Ref<T>(copy);
    }
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace plat
