#pragma once
// One process-wide count of the changes to what a walk of the scenes meets: objects
// created, marked for destruction or taken away, components attached or removed, an
// object's activity or a behaviour's enabled state changed, a parent or scene changed.
// A reader that keeps what it learned from such a walk (the UI ray, UiCamera.cpp) looks
// again only when the count has moved. Transforms have their own write stamp
// (Transform.h); plain fields of components are compared by their readers.
#include <cstdint>

namespace plat {

class TreeChanges {
 public:
  static std::uint64_t count() { return count_; }
  static void Note() { ++count_; }

 private:
  static inline std::uint64_t count_ = 0;
};

}  // namespace plat
