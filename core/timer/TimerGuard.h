#pragma once
// Timer actions that outlive their owner safely: the wrapped action runs only
// while the owner lives, and does nothing once it is gone. Use it whenever an
// action reaches back into an engine object or any object it does not own.
//
//   TimeEventManager::Instance().DelyAction(0.5f, WhileAlive(plat::Ref<Panel>(this), [this] { Refresh(); }));
#include <memory>
#include <utility>

#include "platform/core/Ref.h"

template <class T, class F>
auto WhileAlive(plat::Ref<T> owner, F action) {
  return [owner = std::move(owner), action = std::move(action)](auto&&... args) mutable {
    if (owner) action(std::forward<decltype(args)>(args)...);
  };
}

// For owners held by shared_ptr: the action holds no ownership of them.
template <class T, class F>
auto WhileAlive(std::weak_ptr<T> owner, F action) {
  return [owner = std::move(owner), action = std::move(action)](auto&&... args) mutable {
    if (auto held = owner.lock()) action(std::forward<decltype(args)>(args)...);
  };
}
