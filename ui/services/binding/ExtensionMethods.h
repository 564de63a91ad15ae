#pragma once
// Scene-graph and list extensions: child search and lists, bounds, layers, routines
// with a finish action, distances, and a list read with a wrapping index.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

class SceneObjectExtensionMethods {
 public:
  // The first descendant with exactly that name: each child is tested before its own
  // subtree is searched; null if none.
  static plat::GameObject* FindChild(const plat::GameObject& object, std::string_view name);
  // The bounds of every renderer on the object and its active descendants, grown one
  // by one; a zero box at the origin when there is none.
  static plat::Bounds GetBounds(const plat::GameObject& object);
  static std::vector<plat::GameObject*> Children(const plat::GameObject& object);
  static void SetLayer(plat::GameObject& object, int layer);
  // Runs the routine on the hidden host (it outlives the object) and then the finish
  // action, if any; the handle of the outer routine.
  static plat::RoutineHandle StartRoutine(const plat::GameObject& object, plat::Routine routine,
                                          std::function<void()> finish);
};

class TransformExtensionMethods {
 public:
  static float DistanceTo(const plat::Transform& transform, const plat::Vector3& point);
  static std::vector<plat::Transform*> Children(const plat::Transform& transform);
};

class CollectionExtensionMethods {
 public:
  // The item at the index brought into range: -1 is the last, count the first.
  // Throws std::out_of_range on an empty list.
  template <class T>
  static const T& Get(const std::vector<T>& list, long long index) {
    if (list.empty()) throw std::out_of_range("CollectionExtensionMethods::Get on an empty list");
    const auto count = static_cast<long long>(list.size());
    long long wrapped = index % count;
    if (wrapped < 0) wrapped += count;
    return list[static_cast<std::size_t>(wrapped)];
  }
};
