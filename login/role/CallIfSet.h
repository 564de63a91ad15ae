#pragma once
// Calling an optional hook: an empty std::function entry does nothing.
#include <utility>

template <class F, class... Args>
void callIfSet(const F& entry, Args&&... args) {
  if (entry) entry(std::forward<Args>(args)...);
}
